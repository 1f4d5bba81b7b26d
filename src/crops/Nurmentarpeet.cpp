/*
 * Turns the limits of a grass parcel's soil samples into one requirement per application and
 * explains them in text. For each nutrient, one function gives a result per sample, the next
 * averages these into one value per application, and for P and K a third writes the same list out
 * as lines. Between the steps the applications travel as joined strings in which -1 marks one
 * without a value. The remaining functions decide the manure-P exception and which crop choices,
 * rows and establishment boxes the form offers. No state is kept between calls: results come back
 * by value or through a reference argument.
 */
#include "crops/Nurmentarpeet.h"

#include "common/Kuukaudet.h"
#include "common/NumberRules.h"
#include "fertilisers/FosforiJaKaliumrajat.h"
#include "fertilisers/Kertajono.h"
#include "fertilisers/Ravinnetaulukot.h"
#include "fertilisers/VahennetytRajat.h"

#include <QStringList>

namespace crops::nurmet {

namespace {

using Arvot = std::array<std::optional<qint16>, 3>;

// A part of a per-round text as a number; none for a part that is no number.
std::optional<qint16> luku(const QString& osa)
{
    bool ok = false;
    const int x = osa.trimmed().toInt(&ok);
    // Only whole numbers pass: "12" gives 12, while "12,5" gives none. The value has to fit a
    // qint16.
    if (!ok)
        return std::nullopt;
    return qint16(x);
}

// Two kinds of missing value come out of here: none for a part that is not a number, and -1, which
// is a number and passes through. Callers have to test for both.
Arvot arvot(const QString& kertajono)
{
    const Kertajono::Osat osat = Kertajono::FRMPilkoJono(kertajono);
    return {luku(osat.tulos1), luku(osat.tulos2), luku(osat.tulos3)};
}

// The value of an application for the explanation lines; -1 for no number.
std::array<qint16, 3> arvotTaiMiinus(const QString& kertajono)
{
    const Arvot a = arvot(kertajono);
    return {a[0].value_or(-1), a[1].value_or(-1), a[2].value_or(-1)};
}

// 250 over 3 samples gives 83. lkm must not be 0, which the callers make sure of before they get
// here.
qint16 keskiarvo(qint32 summa, qsizetype lkm)
{
    return qint16(common::Int(double(summa) / double(lkm)));
}

// The sums of the applications over the samples; -1 for an application that
// some sample gives no value for.
struct Summat {
    std::array<qint32, 3> summa{0, 0, 0};

    void lisaa(int i, std::optional<qint16> arvo, bool hyvaksyttava)
    {
        // A lost application stays lost. Samples of 40, none and 50 end at -1; without this return
        // the 50 would be added to the mark and give 49.
        if (summa[i] == -1)
            return;
        // hyvaksyttava carries the caller's own rule: N refuses only -1, while P and K refuse
        // every negative value.
        if (!arvo || !hyvaksyttava)
            summa[i] = -1;
        else
            summa[i] += *arvo;
    }

    std::array<qint16, 3> keskiarvot(qsizetype n) const
    {
        // The -1 stays until an average replaces it, so an empty list gives -1 for all three
        // applications.
        std::array<qint16, 3> k{-1, -1, -1};
        for (int i = 0; i < 3; ++i) {
            if (n > 0 && summa[i] > -1)
                k[i] = keskiarvo(summa[i], n);
        }
        return k;
    }
};

QString jono(const std::array<qint16, 3>& a)
{
    return Kertajono::Muodosta(a[0], a[1], a[2]);
}

struct PSummat {
    std::array<qint16, 3> arvot{-1, -1, -1};
    qsizetype nollia = 0;
};

// Averages P over the samples, but a sample with 0 in the first application takes the whole parcel
// to 0. First applications of 10, 0 and 20 would average 10 and still come out as 0, with nollia
// at 1. Applications already at -1 stay there, as they are missing and not zero.
PSummat pSummat(const QList<QString>& naytteittain)
{
    Summat s;
    PSummat tulos;
    for (const QString& j : naytteittain) {
        const Arvot a = arvot(j);
        // Follows the same rule as Summat::lisaa(), written out so that zeros can be counted too.
        // After a sample without a first value, later zeros are no longer counted.
        if (s.summa[0] != -1 && a[0] && *a[0] >= 0) {
            s.summa[0] += *a[0];
            if (*a[0] == 0)
                ++tulos.nollia;
        } else {
            s.summa[0] = -1;
        }
        for (int i = 1; i < 3; ++i)
            s.lisaa(i, a[i], a[i] && *a[i] >= 0);
    }
    tulos.arvot = s.keskiarvot(naytteittain.size());
    if (tulos.nollia > 0) {
        for (qint16& p : tulos.arvot) {
            if (p > -1)
                p = 0;
        }
    }
    return tulos;
}

// The count line and the samples' lines; "?" as soon as one line is "?".
std::optional<QString> naytteidenRivit(const QList<Naytetiedot>& naytteet, const QList<QString>& naytteittain,
                                       const QString& kirjain, QString Naytetiedot::*luokka, qint16 kierroksia)
{
    QString rivit;
    for (qsizetype i = 0; i < naytteittain.size(); ++i) {
        const std::array<qint16, 3> a = arvotTaiMiinus(naytteittain[i]);
        // naytteittain decides the number of lines. If naytteet is shorter, the class is left
        // blank instead of being read past the end.
        const QString teksti = i < naytteet.size() ? naytteet[i].*luokka : QString();
        rivit += MuodostaNaytteenKierrosrivi(i + 1, kirjain, teksti, kierroksia, a[0], a[1], a[2]);
        // A complete line ends with a line break, so a question mark at the end can only come from
        // a sample that lacks a value.
        if (rivit.endsWith(u'?'))
            return std::nullopt;
    }
    return "Näytteitä yhteensä " + common::Str(int(naytteittain.size())) + " kpl.\n" + rivit;
}

QString keskiarvonOsat(const QString& kirjain, const std::array<qint16, 3>& a)
{
    // Applications at -1 are left out: averages of 10, 5 and -1 tell the first two and say nothing
    // of the third.
    QString teksti = a[0] > -1 ? " " + kirjain + "1=" + common::Str(int(a[0])) : QString();
    for (int i = 1; i < 3; ++i) {
        if (a[i] > -1)
            teksti += "  " + kirjain + QString::number(i + 1) + "=" + common::Str(int(a[i]));
    }
    return teksti + " kg/ha";
}

} // namespace

QList<lannoita2007::NurmenNRajat> NaytteidenNRajat(const QList<Naytetiedot>& naytteet, const Nurmivalinnat& v)
{
    QList<lannoita2007::NurmenNRajat> rajat;
    for (const Naytetiedot& n : naytteet) {
        // The soil group comes from the sample and not from the form's menu, so the samples of one
        // parcel can get different N limits.
        const LANNOITA::Maalajiryhma ryhma = LANNOITA::HaeMaalajiryhma(n.maalaji);
        if (v.vahennetty)
            rajat << lannoita2007_vahennetty::HaeNurmenNRajatVahennetty(
                v.alue, ryhma, v.kasvi, v.tuotantomuoto, v.korjuukerrat, v.perustaminenKesalla, v.perustaminenSyksylla,
                v.tarkennuksenTyyppi, v.analyysi);
        else
            rajat << lannoita2007::HaeNurmenNRajat(v.alue, ryhma, v.kasvi, v.tuotantomuoto, v.korjuukerrat,
                                                   v.perustaminenKesalla, v.perustaminenSyksylla, v.tarkennuksenTyyppi,
                                                   v.analyysi, v.laajaperainen);
    }
    return rajat;
}

// Averages the applications and the season's total separately. Each is made a whole number on its
// own, so the three applications need not add up to the total.
NTarpeet LaskeNtarve(const QList<lannoita2007::NurmenNRajat>& naytteittain)
{
    NTarpeet tulos;
    // Returns the untouched defaults, since keskiarvo() below would otherwise divide by zero.
    if (naytteittain.isEmpty())
        return tulos;
    Summat s;
    qint32 yhteensa = 0;
    for (const lannoita2007::NurmenNRajat& r : naytteittain) {
        const Arvot a = arvot(r.kertajono());
        for (int i = 0; i < 3; ++i)
            s.lisaa(i, a[i], a[i] && *a[i] != -1);
        // Added even when the sample lacks an application, so the total can be there while a part
        // of the string is -1.
        yhteensa += r.maarat.yhteensa;
    }
    tulos.kertajono = jono(s.keskiarvot(naytteittain.size()));
    tulos.yhteensa = keskiarvo(yhteensa, naytteittain.size());
    return tulos;
}

QList<QString> NaytteidenPRajat(const QList<Naytetiedot>& naytteet, const Nurmivalinnat& v)
{
    QList<QString> rajat;
    for (const Naytetiedot& n : naytteet) {
        if (v.vahennetty) {
            // The reduced limit is a single figure that goes whole to the first application. Later
            // ones get 0 if there are enough harvests and -1 if not: a limit of 8 with two
            // harvests becomes 8, 0 and -1.
            const qint16 p = lannoita2007_vahennetty::HaePRajaVahennetty(n.pLuokka, v.kasvi);
            rajat << Kertajono::Muodosta(p, v.korjuukerrat >= 2 ? 0 : -1, v.korjuukerrat >= 3 ? 0 : -1);
        } else {
            rajat << lannoita2007::HaeNurmenPRajat(n.pLuokka, v.kasvi, v.korjuukerrat, v.tuotantomuoto,
                                                   v.perustaminenKesalla || v.perustaminenSyksylla)
                         .kertajono();
        }
    }
    return rajat;
}

// The warning flag is read and lowered through the reference, so the notice comes once and stays
// away until the caller raises the flag again.
PTarpeet LaskePtarve(const QList<QString>& naytteittain, bool& uudenLohkonPvaroitus)
{
    PTarpeet tulos;
    tulos.naytteita = naytteittain.size();
    if (naytteittain.isEmpty())
        return tulos;
    const PSummat s = pSummat(naytteittain);
    tulos.kertajono = jono(s.arvot);
    tulos.nollanaytteita = s.nollia;
    // The notice is for mixed parcels only. One zero among three samples brings it; three out of
    // three do not, as dividing the parcel would then free no part for P.
    if (s.nollia > 0 && s.nollia < tulos.naytteita && uudenLohkonPvaroitus) {
        tulos.ilmoitus = PERUS::LukuSanana(qint16(s.nollia)) +
                         " korkean näytteen vuoksi P-tarve on 0kg. Voit halutessasi jakaa lohkon kasvulohkoiksi ja "
                         "lannoittaa ne erillisinä, jolloin P-lannoitusta voidaan käyttää niillä lohkoilla, joilla se "
                         "P-leiman mukaan on sallittua.";
        uudenLohkonPvaroitus = false;
    }
    return tulos;
}

QList<QString> NaytteidenKTarpeet(const QList<Naytetiedot>& naytteet, const Nurmivalinnat& v)
{
    QList<QString> tarpeet;
    // Only the K class comes from the sample. The soil group and the ley's age are the form's
    // choices, the same for all samples, unlike in NaytteidenNRajat().
    for (const Naytetiedot& n : naytteet)
        tarpeet << LANNOITA::HaeNurmenPKTarve(n.kLuokka, v.korjuukerrat, v.ika, v.maalajiryhma, v.tuotantomuoto,
                                              v.perustaminenKesalla || v.perustaminenSyksylla);
    return tarpeet;
}

// A 0 is an ordinary value for K and only lowers the average: samples of 60 and 0 give 30, where P
// would drop to 0. With no samples every application comes out as -1.
QString LaskeKtarve(const QList<QString>& naytteittain)
{
    Summat s;
    for (const QString& j : naytteittain) {
        const Arvot a = arvot(j);
        for (int i = 0; i < 3; ++i)
            s.lisaa(i, a[i], a[i] && *a[i] >= 0);
    }
    return jono(s.keskiarvot(naytteittain.size()));
}

qint16 PoikkeuksenPTarve(const QString& kertajono)
{
    qint16 summa = 0;
    for (const std::optional<qint16>& p : arvot(kertajono)) {
        // The test keeps the -1 marks out of the sum, so 10, 5 and -1 give 15 and not 14.
        if (p && *p > 0)
            summa += *p;
    }
    return summa;
}

// Tells whether N, P and K all have a value for each of the first kierroksia applications; later
// ones may be missing. A 0 passes, since it is a value. With kierroksia 0 nothing is examined and
// the answer is true.
bool TarkistaKierrostenTarpeet(const QString& n, const QString& p, const QString& k, qint16 kierroksia)
{
    for (const QString* teksti : {&n, &p, &k}) {
        const Arvot a = arvot(*teksti);
        for (int i = 0; i < kierroksia && i < 3; ++i) {
            if (!a[i] || *a[i] == -1)
                return false;
        }
    }
    return true;
}

// Every harvest count other than 1 or 2 is explained with three rounds, 0 included.
qint16 SelityksenKierrokset(qint16 korjuukerrat)
{
    return korjuukerrat == 1 || korjuukerrat == 2 ? korjuukerrat : qint16(3);
}

// Gives one sample's line, or a bare question mark when a round asked for has no value. Sample 1
// of class HYVÄ with two rounds and values 10, 5 and -1 reads "1. HYVÄ: P1 = 10  P2 = 5 kg/ha";
// the -1 does no harm, as the third round is not asked for.
QString MuodostaNaytteenKierrosrivi(qsizetype nayte, const QString& kirjain, const QString& luokka, qint16 kierroksia,
                                    qint16 arvo1, qint16 arvo2, qint16 arvo3)
{
    QString rivi;
    if (kierroksia >= 1) {
        if (arvo1 > -1)
            rivi = QString::number(nayte) + ". " + luokka.trimmed() + ": " + kirjain + "1 = " + QString::number(arvo1);
        else
            rivi = "?";
    }
    const std::array<qint16, 2> myohemmat{arvo2, arvo3};
    for (int i = 0; i < 2; ++i) {
        if (kierroksia < i + 2)
            break;
        // A line that has become a question mark must stay one. If a later value were appended to
        // it, the line would end in kg/ha and naytteidenRivit() would take it for complete.
        if (myohemmat[i] > -1 && rivi != "?")
            rivi += "  " + kirjain + QString::number(i + 2) + " = " + QString::number(myohemmat[i]);
        else
            rivi = "?";
    }
    if (rivi == "?")
        return rivi;
    return rivi + " kg/ha\n";
}

QString PtarpeenSelitys(const QList<Naytetiedot>& naytteet, const QList<QString>& naytteittain, qint16 kierroksia,
                        bool vahennetty)
{
    const std::optional<QString> rivit =
        naytteidenRivit(naytteet, naytteittain, "P", &Naytetiedot::pLuokka, kierroksia);
    if (!rivit)
        return "?";
    // Calculated from the list by the same function as in LaskePtarve(), so the text and the
    // requirement agree on the zeros.
    const PSummat s = pSummat(naytteittain);
    QString teksti = *rivit;
    // With several samples a zero replaces the average by the sentence on the high sample. A lone
    // sample keeps the average line, which then shows its 0.
    if (s.nollia == 0 || naytteittain.size() < 2)
        teksti += "\nKeskiarvo:" + keskiarvonOsat("P", s.arvot);
    else
        teksti += "\nYksi näytteistä on niin korkea, että koko lohkolla ei sallita P-lannoitusta.";
    if (vahennetty)
        teksti += "\n\nLisätoimi: vähennetty lannoitus";
    return teksti;
}

QString KtarpeenSelitys(const QList<Naytetiedot>& naytteet, const QList<QString>& naytteittain, qint16 kierroksia)
{
    const std::optional<QString> rivit =
        naytteidenRivit(naytteet, naytteittain, "K", &Naytetiedot::kLuokka, kierroksia);
    if (!rivit)
        return "?";
    QString teksti = *rivit;
    const std::array<qint16, 3> k = arvotTaiMiinus(LaskeKtarve(naytteittain));
    // With an empty list the average is -1 and the line is left out.
    if (k[0] > -1)
        teksti += "\nKeskiarvo:" + keskiarvonOsat("K", k);
    return teksti;
}

// The first raised flag names the box; LannanPPoikkeusNaytteista() raises at most one. With none
// raised the title speaks of 20/30 kg in general.
QString LannanPPoikkeus::otsikko() const
{
    if (lannan20kgP)
        return "Salli 20kg lannan P";
    if (lannan30kgP)
        return "Salli 30kg lannan P";
    if (lannan15kgP)
        return "Salli 15kg lannan P";
    return "Salli 20/30kg lannan P";
}

QString PoikkeusruudunAlkuotsikko()
{
    return " Salli  lannan P-poikkeus";
}

LannanPPoikkeus LannanPPoikkeusNaytteista(const QList<Naytetiedot>& naytteet, qint16 pTarve, bool monivuotinen,
                                          bool tilallaLannan15KgP)
{
    LannanPPoikkeus p;
    if (naytteet.isEmpty())
        return p;
    // The classes are compared trimmed and in capitals, so the list has to be kept in capitals as
    // well.
    static const QStringList heikot{"TYYDYTTÄVÄ", "VÄLTTÄVÄ", "HUONONLAINEN", "HUONO"};
    bool arvKorkea = false, hyva = false;
    qsizetype heikkoja = 0;
    for (const Naytetiedot& n : naytteet) {
        const QString luokka = n.pLuokka.trimmed().toUpper();
        arvKorkea = arvKorkea || luokka == "ARV. KORKEA";
        hyva = hyva || luokka == "HYVÄ" || luokka == "KORKEA";
        if (heikot.contains(luokka))
            ++heikkoja;
    }
    // One such sample is enough to rule out every exception, whatever the others are.
    if (arvKorkea && tilallaLannan15KgP)
        return p;
    // One good sample is enough for the 20 kg case, while 30 kg needs every sample to be weak. The
    // requirement must stay below the figure: a perennial ley with a HYVÄ sample gets 20 kg at a
    // requirement of 18 but nothing at 20, because a matched case does not go on to the next.
    if (hyva && monivuotinen && tilallaLannan15KgP)
        p.lannan20kgP = pTarve < 20;
    else if (monivuotinen && heikkoja == naytteet.size() && tilallaLannan15KgP)
        p.lannan30kgP = pTarve < 30;
    else if (!monivuotinen && tilallaLannan15KgP)
        p.lannan15kgP = pTarve < 15;
    return p;
}

// Sets what the form offers for a crop. A name found in none of the cases leaves valinnat as the
// caller passed it, apart from the dry-hay rule at the end.
void AsetaNurmenValinnat(const QString& kasvi, bool perustaminenValittu, bool kuivaheina, NurmenValinnat& valinnat)
{
    // Names are matched letter by letter, so a crop renamed elsewhere has to be renamed here too.
    // For these leys the third harvest choice is open only while no establishment is chosen.
    static const QStringList nurmet{"Monivuotinen nurmi", "Apilapitoinen nurmi",   "Apilavaltainen nurmi",
                                    "1 v. raiheinä",      "Vihantavilja+raiheinä", "Muut nurmikasvustot"};
    static const QStringList viljat{"Vihantavilja", "Kokovilja"};
    static const QStringList suojakasvit{"Vihantavilja suojakasvina (perustaminen)",
                                         "Kokovilja suojakasvina (perustaminen)", "Perustaminen kesällä"};
    if (kasvi == "-")
        valinnat = {false, {false, false, false}, false};
    else if (nurmet.contains(kasvi))
        valinnat = {true, {true, true, !perustaminenValittu}, true};
    else if (viljat.contains(kasvi))
        valinnat = {true, {true, false, false}, true};
    else if (suojakasvit.contains(kasvi))
        valinnat = {true, {true, false, false}, false};
    else if (kasvi == "Perust. ilman suojaviljaa (kevät)")
        valinnat = {true, {true, true, false}, false};
    else if (kasvi == "Perustaminen syksyllä")
        valinnat = {false, {true, false, false}, false};
    // Runs after the crop has been settled, so that it overrides what the crop allowed.
    if (kuivaheina)
        valinnat.korjuukerrat[2] = false;
}

// Gives the index of a choice, not a number of harvests. The second choice is preferred to the
// first, and none is given when both are closed.
std::optional<qint16> OletusKorjuukerrat(const NurmenValinnat& valinnat)
{
    if (valinnat.korjuukerrat[1])
        return qint16(1);
    if (valinnat.korjuukerrat[0])
        return qint16(0);
    return std::nullopt;
}

// Rounds are counted from 1 and listed from the last one down: one round left gives 3 and 2, two
// give 3. Other values, 0 among them, remove nothing.
QList<qint16> PoistettavatLevityskerrat(qint16 kierroksia)
{
    if (kierroksia == 1)
        return {3, 2};
    if (kierroksia == 2)
        return {3};
    return {};
}

// r is the index of the last row in use: 0 shows one row, 1 two and 2 all three. At -1 the first
// row still shows, only without its scroll bar.
Kierrosrivit AsetaNakyvatTekstirivit(qint16 r)
{
    Kierrosrivit k;
    k.maarat = {true, r > 0, r == 2};
    k.tarpeet = {true, r > 0, r == 2};
    // Here true means hidden, so the tests are the reverse of those for the rows.
    k.lamppuPiiloon = {false, r <= 0, r != 2};
    k.vierityspalkit = {r >= 0, r > 0, r > 1};
    k.lannoitteet = {true, r > 0, r == 2};
    return k;
}

Perustamisruudut PerustamisruutuValittu(qint16 indeksi, bool kesalla, bool syksylla, qint16 korjuukerrat,
                                        bool vahennetty, bool valintojaAsetetaan, bool kasviValittu)
{
    Perustamisruudut t{kesalla, syksylla, std::nullopt, std::nullopt};
    // Reduced fertilisation allows neither box. Both are cleared, and the notice is given only if
    // one of them was on.
    if (vahennetty) {
        if (kesalla || syksylla) {
            t.ilmoitus = "Ymp. tuen ohjeiden epäselvyyden vuoksi tätä ruutua ei voida valita käytettäessä "
                         "vähennettyä lannoitusta.";
            t.kesalla = t.syksylla = false;
        }
        return t;
    }
    // The boxes exclude each other.
    if (indeksi == 0)
        t.syksylla = false;
    else
        t.kesalla = false;
    // Three harvests leave no round for an establishment. While the form itself is setting the
    // choices, the boxes are cleared without a notice.
    if (korjuukerrat == 3) {
        if (!valintojaAsetetaan)
            t.ilmoitus = "Ruutua ei voida valita, koska lannoituskertoja on jo kolme. Vähennä korjuukertoja.";
        t.kesalla = t.syksylla = false;
    } else if (korjuukerrat == 2 && t.kesalla) {
        if (!valintojaAsetetaan)
            t.ilmoitus = "Ruutua ei voida valita, koska lannoituskertoja on kaksi. Vähennä korjuukertoja.";
        // Two harvests refuse only the summer box; an autumn establishment may stay and takes the
        // third round.
        t.kesalla = false;
    } else if (kasviValittu && !valintojaAsetetaan) {
        // rivit is the index of the last row, as AsetaNakyvatTekstirivit() counts rows. Two
        // harvests with an autumn establishment give 2 + 1 - 1 = 2, so three rows; one harvest
        // without establishment gives 0, one row. In the other branches rivit stays unset.
        const qint16 kerrat = korjuukerrat == 1 || korjuukerrat == 2 ? korjuukerrat : qint16(0);
        t.rivit = qint16(kerrat + (t.kesalla || t.syksylla ? 1 : 0) - 1);
    }
    return t;
}

} // namespace crops::nurmet
