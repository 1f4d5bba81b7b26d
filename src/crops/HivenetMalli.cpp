/*
 * Plans trace element and magnesium fertilising on five pages, one for each element, indexed alike
 * in all the arrays here. A page's crop group and soil class give a need from a table; the supply
 * already counted is taken off, and the remainder gives a fertiliser rate and the N, P and K that
 * come with it. ValitseKasviryhma does this for one page and HaeKaikki for all with their default
 * groups. Figures pass from step to step as the texts shown. TarkistaLiikalannoitus must accept
 * the pages before tulokset gives anything but an empty result.
 */
#include "crops/HivenetMalli.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "fertilisers/Hivenravinteet.h"
#include "plandb/bas10Versio.h"

#include <algorithm>

namespace {

using Hivenosa = QString LANNOITA::Hivenlannoitteet::*;
using Hivenmaara = qint16 LANNOITA::Hivenlannoitteet::*;

// The figures are shown with a point, as they are read back.
QString luku(double x)
{
    return common::Format(x, "0.00", u'.');
}

// Tells a real entry from a blank or a dash. It serves soil classes as well as fertiliser names.
bool onNimi(const QString& lannoite)
{
    const QString nimi = lannoite.trimmed();
    return !nimi.isEmpty() && nimi != HivenetMalli::Viiva;
}

} // namespace

// The index is not checked here or in the lookups below, so it must be from 0 to Sivuja - 1.
QString HivenetMalli::otsikko(int hiven)
{
    static const std::array<QString, Sivuja> t{"Boori", "Kupari", "Sinkki", "Mangaani", "Magnesium"};
    return t[hiven];
}

QString HivenetMalli::kehote(int hiven)
{
    return "Kasviryhmä jolle " + sana(hiven) + "lannoitus suunnitellaan";
}

QString HivenetMalli::sana(int hiven)
{
    static const std::array<QString, Sivuja> t{"boori", "kupari", "sinkki", "mangaani", "magnesium"};
    return t[hiven];
}

QString HivenetMalli::symboli(int hiven)
{
    static const std::array<QString, Sivuja> t{"B", "Cu", "Zn", "Mn", "Mg"};
    return t[hiven];
}

QString HivenetMalli::lannoitteenOtsikko(int hiven)
{
    return hiven == Mg ? "Lannoite" : "Hivenlannoite";
}

QString HivenetMalli::maaranOtsikko(int hiven)
{
    return hiven == Mg ? "Lannoitetta kg/ha" : "Hivenlannoitetta kg/ha";
}

// The rate in kg/ha above which TarkistaLiikalannoitus asks about a fertiliser that has no
// recommendation to be compared with.
qint16 HivenetMalli::kayttajanRaja(int hiven)
{
    static const std::array<qint16, Sivuja> t{200, 200, 330, 400, 400};
    return t[hiven];
}

const QStringList& HivenetMalli::kasviryhmat(int hiven)
{
    // The position is the group the element's need table takes.
    static const std::array<QStringList, Sivuja> t{
        QStringList{"-", "Juurikasvit ja härkäpapu. Sijoituslannoitus", "Öljykasvit ja siemenapila. Sijoituslannoitus",
                    "Herne, peruna, vilja, nurmet. Sijoituslannoitus", "Mansikka", "Herukat, vadelma, karviainen",
                    "Omena", "Kurkku, palkokasvit, salaatti, varhaisperuna", "Kurpitsa, sipuli", "Kukkakaali, purjo",
                    "Kiinankaali, punajuuri", "Porkkana, selleri", "Lanttu", "Keräkaali"},
        QStringList{"-", "Juurikasvit, palkokasvit", "Vilja, peruna, nurmet, öljykasvit", "Marjakasvit ja omena",
                    "Avomaan kurkku, kurpitsa, palkokasvit", "Sipulikasvit, salaatti, varhaisperuna", "Juurikasvit",
                    "Kaalikasvit"},
        QStringList{"-", "Vihanta- ja nurmirehukasvit", "Viljat, jos olkisato rehuksi", "Marjakasvit ja omena",
                    "Kaikki vihanneskasvit"},
        QStringList{"-", "Juurikasvit", "Muut kuin juurikasvit", "Marjakasvit ja omena", "Avomaan kurkku, kurpitsa",
                    "Palkokasvit", "Varhaisperuna", "Sipulikasvit, salaatti", "Juurikasvit", "Kaalikasvit"},
        QStringList{"-", "Viljat, nurmet, öljy- ja palkokasvit", "Peruna, juurikasvit, vihanneskasvit, marjakasvit"},
    };
    return t[hiven];
}

// Gives the groups HaeKaikki uses, in page order. 0 means that the element is not fertilised, and
// -1 that no group is known, which HaeKaikki reports. Crop 1 gets {3, 2, -1, 2, 1}: zinc is left
// for the user and the others are looked up.
std::array<int, HivenetMalli::Sivuja> HivenetMalli::oletusryhmat(qint16 pKasvi)
{
    switch (pKasvi) {
    case 1:
        return {3, 2, -1, 2, 1};
    case 2:
        return {3, 1, 0, 2, 1};
    case 3:
        return {3, 2, 0, 2, 2};
    case 4:
        return {3, 2, 1, 2, 1};
    case 5:
        return {2, 2, 0, 2, 1};
    case 8:
        return {1, 1, 0, 1, 2};
    default:
        return {-1, -1, -1, -1, -1};
    }
}

common::Syottosaanto HivenetMalli::MaaranSaanto()
{
    return common::kokonaisluku(4, 9999);
}

common::Syottosaanto HivenetMalli::NimenSaanto()
{
    return common::nimi(25);
}

common::Syottosaanto HivenetMalli::PaaravinteenSaanto()
{
    return common::kokonaisluku(3, 100);
}

int HivenetMalli::PaaravinteenNappain(const Tekstikentta& kentta, int nappain)
{
    // The same limits as in PaaravinteenSaanto, three digits and 100; the two must be changed
    // together.
    return PERUS::TarkistaKokonaislukuNappain(kentta, 3, nappain, 100);
}

int HivenetMalli::MaaranNappain(const Tekstikentta& kentta, int nappain)
{
    return PERUS::TarkistaKokonaislukuNappain(kentta, 4, nappain, 9999);
}

int HivenetMalli::NimenNappain(const Tekstikentta& kentta, int nappain)
{
    // A box with 25 characters takes nothing but backspace, which agrees with the length in
    // NimenSaanto.
    return kentta.teksti.size() > 24 && nappain != PERUS::Askelpalautin ? 0 : nappain;
}

HivenetMalli::HivenetMalli()
{
    // Gives each page its "-" row, so that index 0 is valid before a catalogue has been read.
    TaytaLannoitteet({});
}

// Replaces the catalogue on all pages. listat_ and rivit_ grow together, so one index serves both,
// and row 0 is "-" with an empty record.
void HivenetMalli::TaytaLannoitteet(const QList<clsHivenlannoite>& luettelo)
{
    for (int i = 0; i < Sivuja; ++i) {
        listat_[i] = QStringList{Viiva};
        rivit_[i] = {HivenlannoiteRivi{}};
    }
    for (const clsHivenlannoite& l : luettelo) {
        for (int i = 0; i < Sivuja; ++i) {
            if (l.sRavinne != symboli(i))
                continue;
            listat_[i] << l.sNimi;
            rivit_[i] << HivenlannoiteRivi{common::CSng(l.dRavinnePitoisuus), l.iVaroitusrajaKgHa, l.dNpitoisuus,
                                           l.dPpitoisuus, l.dKpitoisuus};
        }
    }
}

bool HivenetMalli::LueLannoitteet(const QString& yhteinenTietokanta)
{
    QList<clsHivenlannoite> luettelo;
    const bool luettu = bas10Versio::LueHivenlannoitteet(yhteinenTietokanta, luettelo);
    // Filled even when the reading failed, so the pages don't keep an earlier catalogue.
    TaytaLannoitteet(luettelo);
    return luettu;
}

void HivenetMalli::Avaa(qint16 pKasvi, const LANNOITA::Hivensummat& saanti, const std::array<QString, Sivuja>& luokat,
                        bool automaattinen)
{
    cmdHae_ = automaattinen;
    // The supplies are put in page order, the same order as luokat and the default groups.
    const std::array<double, Sivuja> vahennykset{saanti.b, saanti.Cu, saanti.Zn, saanti.Mn, saanti.Mg};
    const std::array<int, Sivuja> oletukset = oletusryhmat(pKasvi);
    for (int i = 0; i < Sivuja; ++i) {
        Sivu& s = sivut_[i];
        s.luokka = luokat[i];
        s.kuvake = luokat[i];
        s.lblVahennys = luku(vahennykset[i]);
        s.selauskohta = 0;
        // Group 0 empties the page. The default group is just stored below and waits for
        // HaeKaikki.
        ValitseKasviryhma(i, 0);
        s.lblNayteNroNakyvissa = false;
        s.lblNayteNro.clear();
        s.oletusryhma = oletukset[i];
    }
    etusivu_ = 0;
    // From here until the next accepted check, tulokset gives an empty result.
    hyvaksytty_ = false;
}

void HivenetMalli::tyhjennaSivu(int hiven)
{
    Sivu& s = sivut_[hiven];
    s.lblTarve = luku(0);
    s.lblJaannos = luku(0);
    // Row 0 also sets the rate to 0 and empties the N, P and K boxes.
    valitseLannoitteeksi(hiven, 0);
}

void HivenetMalli::ValitseKasviryhma(int hiven, int ryhma)
{
    Sivu& s = sivut_[hiven];
    s.kasviryhma = ryhma;
    s.lblValittu.clear();
    // The last group that gets the Varastolannoitus hint. Boron's group 3 still gets it and group
    // 4 gets Vuotuislannoitus; for the other elements the change comes after group 2.
    const int varastolannoitus = hiven == B ? 3 : 2;
    if (ryhma <= 0)
        s.lblOhje.clear();
    else
        s.lblOhje = ryhma <= varastolannoitus ? Varastolannoitus : Vuotuislannoitus;
    // A negative group goes on to the calculation too, which marks the page with a question mark.
    if (ryhma != 0)
        LaskeHivenenTarve(hiven, ryhma, true);
    else
        tyhjennaSivu(hiven);
}

void HivenetMalli::AsetaMarjoillaPerustaminen(int hiven, bool valittu)
{
    sivut_[hiven].chkMarjoillaPerustaminen = valittu;
    // Choosing the same group again recalculates the page, since kerroin reads the tick.
    ValitseKasviryhma(hiven, sivut_[hiven].kasviryhma);
}

void HivenetMalli::AsetaVihannesSijoittaen(bool valittu)
{
    vihannesSijoittaen_ = valittu;
    // Boron alone is recalculated, as kerroin uses this choice for no other element.
    ValitseKasviryhma(B, sivut_[B].kasviryhma);
}

double HivenetMalli::taulukonArvo(int hiven, int ryhma, const QString& luokka) const
{
    const auto r = qint16(ryhma);
    switch (hiven) {
    case B:
        return LANNOITA::HaeBoorintarve(r, luokka);
    case Cu:
        return LANNOITA::HaeKuparitarve(r, luokka);
    case Zn:
        return LANNOITA::HaeSinkkitarve(r, luokka);
    case Mn:
        return LANNOITA::HaeMangaanitarve(r, luokka);
    default:
        return LANNOITA::HaeMagnesiumtarve(r, luokka);
    }
}

// The share of the table's need to be given. A boron need of 1.5 becomes 0.5 for group 8 when
// placed, and 0.75 for group 5 unless the plantation is being established.
double HivenetMalli::kerroin(int hiven, int ryhma) const
{
    const bool perustaminen = sivut_[hiven].chkMarjoillaPerustaminen;
    if (hiven == B) {
        // Placed fertiliser reaches vegetables better; berries and apple take
        // the full dose only when the plantation is being established.
        if (ryhma >= 7 && ryhma <= 13 && vihannesSijoittaen_)
            return 1.0 / 3;
        if (ryhma >= 4 && ryhma <= 6 && !perustaminen)
            return 0.5;
    } else if (hiven != Mg && ryhma == 3 && !perustaminen) {
        // Group 3 is "Marjakasvit ja omena" for copper, zinc and manganese alike.
        return 0.5;
    }
    return 1;
}

// Fills a page's need, remainder and fertiliser, and tells how it went. The tests run in a fixed
// order: no class, unknown group, group 0, nothing left to give, no fertiliser listed, several
// listed. With ilmoita the user is told and chooses among several; without it the first is taken
// and the result says so, for HaeKaikki to collect.
HivenetMalli::Tulos HivenetMalli::LaskeHivenenTarve(int hiven, int ryhma, bool ilmoita)
{
    Sivu& s = sivut_[hiven];
    // Cleared first, so that a return at any point below leaves no rate from an earlier
    // calculation.
    tyhjennaSivu(hiven);
    s.lblValittu.clear();
    const bool eiLuokkaa = !onNimi(s.luokka);

    double arvo = 0;
    double k = 1;
    if (!eiLuokkaa && ryhma >= 1) {
        arvo = taulukonArvo(hiven, ryhma, s.luokka);
        k = kerroin(hiven, ryhma);
        // Asked even in "Hae kaikki": magnesium is usually given with the lime.
        if (hiven == Mg && arvo > 0 &&
            common::ask(ErillinenMg, common::Icon::Question, common::Buttons::YesNo, common::Answer::No) ==
                common::Answer::No) {
            // The page stays at the zeros set above and goes back to "no group".
            s.kasviryhma = 0;
            return EiLannoitusta;
        }
    }
    s.lblTarve = luku(k * arvo);
    // Read back from the rounded text, so the remainder agrees with the figures on the page: 2.00
    // needed and 0.50 supplied leave 1.50. A supply larger than the need leaves 0, not a negative
    // figure.
    const double tarve = common::Val(s.lblTarve);
    const double vahennys = common::Val(s.lblVahennys);
    s.lblJaannos = luku(vahennys < tarve ? tarve - vahennys : 0);

    if (eiLuokkaa) {
        if (ilmoita)
            common::show(EiLeimaa, common::Icon::Warning);
        s.lblValittu = LeimaaEiOle;
        s.kasviryhma = 0;
        return EiLuokkaaTaiLannoitetta;
    }
    if (ryhma < 0) {
        s.lblValittu = Kysymysmerkki;
        s.kasviryhma = 0;
        return EiRyhmaa;
    }
    if (ryhma == 0) {
        s.kasviryhma = 0;
        return EiLannoitusta;
    }
    if (common::Val(s.lblJaannos) == 0) {
        if (ilmoita)
            common::show(EiTarvita, common::Icon::Warning);
        s.lblValittu = EiTarvetta;
        // The group stays chosen here, unlike in the cases above, because the calculation itself
        // succeeded.
        return EiLannoitusta;
    }
    // Row 0, the "-", is not a fertiliser.
    const qsizetype lannoitteita = listat_[hiven].size() - 1;
    if (lannoitteita == 0) {
        s.lblValittu = Kysymysmerkki;
        return EiLuokkaaTaiLannoitetta;
    }
    if (lannoitteita > 1 && ilmoita) {
        // Nothing is chosen for the user: the page keeps its need and remainder, with "-" and a
        // rate of 0.
        common::show(UseampiaLannoitteita, common::Icon::Warning);
        return ValitseItse;
    }
    valitseLannoitteeksi(hiven, 1);
    // The rate can still be 0, for instance when the fertiliser's content of the element is 0.
    s.lblValittu = common::Val(s.txtLannoiteKgHa) > 0 ? Suunniteltu : EiTarvetta;
    return lannoitteita == 1 ? Yksi : EnsimmainenUseista;
}

// The rate that covers the remainder, from a content in per cent: 1.5 kg at 10 % gives 15 kg
// before rounding. The content must be above 0, which both callers make sure of first.
double HivenetMalli::ehdotus(int hiven, int indeksi) const
{
    const double pitoisuus = rivit_[hiven][indeksi].pitoisuus;
    return PERUS::PyoristaKymmeniin(common::Val(sivut_[hiven].lblJaannos) * 100 / pitoisuus);
}

// Takes the index as valid; ValitseLannoite checks the one that comes from outside.
void HivenetMalli::valitseLannoitteeksi(int hiven, int indeksi)
{
    Sivu& s = sivut_[hiven];
    s.lannoiteIndeksi = indeksi;
    s.lannoite = listat_[hiven][indeksi];
    qint32 maara = 0;
    if (indeksi > 0) {
        const HivenlannoiteRivi& rivi = rivit_[hiven][indeksi];
        // The proposal stops at the fertiliser's warning limit: 120 with a limit of 100 gives 100.
        if (rivi.pitoisuus > 0)
            maara = qint32(std::min(ehdotus(hiven, indeksi), double(rivi.varoitusraja)));
    } else {
        s.lblValittu.clear();
    }
    s.txtLannoiteKgHa = QString::number(maara);
    // Must follow the rate, which it reads back from the text.
    NaytaHivenlannoitteenNPK(hiven);
}

void HivenetMalli::ValitseLannoite(int hiven, int indeksi)
{
    if (indeksi >= 0 && indeksi < listat_[hiven].size())
        valitseLannoitteeksi(hiven, indeksi);
}

void HivenetMalli::KirjoitaLannoite(int hiven, const QString& teksti)
{
    sivut_[hiven].lannoite = teksti;
    // -1 marks a name typed by hand. It has no catalogue record, so the final check uses the fixed
    // limit instead of a recommendation.
    sivut_[hiven].lannoiteIndeksi = -1;
}

void HivenetMalli::MuutaMaaraa(int hiven, const QString& teksti)
{
    // Four characters are as many as MaaranSaanto accepts.
    sivut_[hiven].txtLannoiteKgHa = teksti.left(4);
    NaytaHivenlannoitteenNPK(hiven);
}

void HivenetMalli::MuutaNPK(int hiven, int ravinne, const QString& teksti)
{
    sivut_[hiven].txtHivenenNPK[ravinne] = teksti;
}

void HivenetMalli::NaytaHivenlannoitteenNPK(int hiven)
{
    Sivu& s = sivut_[hiven];
    // Without a catalogue row there are no contents to calculate from, so the boxes are emptied.
    if (s.lannoiteIndeksi <= 0) {
        s.txtHivenenNPK = {};
        return;
    }
    const HivenlannoiteRivi& rivi = rivit_[hiven][s.lannoiteIndeksi];
    const double maara = common::Val(s.txtLannoiteKgHa);
    const std::array<double, 3> pitoisuudet{rivi.n, rivi.p, rivi.k};
    // Rounded to the nearest whole kilogram: 12 % of 30 kg is 3.6, and Int(4.1) gives 4.
    for (int i = 0; i < 3; ++i)
        s.txtHivenenNPK[i] = QString::number(qint64(common::Int(pitoisuudet[i] / 100 * maara + 0.5)));
}

void HivenetMalli::PoistuMaarasta(int hiven)
{
    Sivu& s = sivut_[hiven];
    // A rate without a name, or a name without a rate, leaves the mark empty.
    s.lblValittu = common::Val(s.txtLannoiteKgHa) > 0 && onNimi(s.lannoite) ? Suunniteltu : QString();
    NaytaHivenlannoitteenNPK(hiven);
}

void HivenetMalli::PoistuLannoitteesta(int hiven)
{
    Sivu& s = sivut_[hiven];
    const double maara = common::Val(s.txtLannoiteKgHa);
    if (maara > 0 && onNimi(s.lannoite))
        s.lblValittu = Suunniteltu;
    else if (maara == 0)
        s.lblValittu = EiTarvetta;
    NaytaHivenlannoitteenNPK(hiven);
}

// Calculates all pages quietly with their default groups, then tells the problems in one message.
// The magnesium question may still come up on the way.
void HivenetMalli::HaeKaikki()
{
    QStringList eiLuokkaa;
    QStringList eiRyhmaa;
    QStringList ensimmaiset;
    for (int i = 0; i < Sivuja; ++i) {
        Sivu& s = sivut_[i];
        // Set before the calculation, which may put the group back to 0.
        s.kasviryhma = s.oletusryhma;
        switch (LaskeHivenenTarve(i, s.oletusryhma, false)) {
        case EiLuokkaaTaiLannoitetta:
            eiLuokkaa << sana(i);
            break;
        case EiRyhmaa:
            eiRyhmaa << sana(i);
            break;
        case EnsimmainenUseista:
            ensimmaiset << sana(i);
            break;
        default:
            break;
        }
    }
    if (eiLuokkaa.isEmpty() && eiRyhmaa.isEmpty() && ensimmaiset.isEmpty())
        return;
    QString teksti = "Ongelmat:\n";
    const std::array<std::pair<QString, const QStringList*>, 3> osat{{
        {"Viljavuusleimaa ei ole: ", &eiLuokkaa},
        {"Ohjelma ei tunnista oikeaa kasviryhmää: ", &eiRyhmaa},
        {"Käyttäjä voi valita myös muun lannoitteen: ", &ensimmaiset},
    }};
    // A problem that concerns no element gets no line; the others name theirs, as in "sinkki,
    // mangaani."
    for (const auto& [alku, sanat] : osat) {
        if (!sanat->isEmpty())
            teksti += alku + sanat->join(", ") + ".\n";
    }
    teksti += "\nSuunnittele erikseen käsin.";
    common::show(teksti, common::Icon::Warning);
}

// Moves a page to the next sample that has a class for its element. Positions count from 1, and 0
// means that none was found. With classes in samples 1 and 3, repeated calls give 1, 3 and then 1
// again.
void HivenetMalli::VaihdaNayte(int hiven, const clsColLohkonNaytteet& naytteet)
{
    Sivu& s = sivut_[hiven];
    const auto luokka = [hiven](const clsViljavuusnayte& n) {
        const std::array<const QString*, Sivuja> luokat{&n.naytB, &n.naytCu, &n.naytZn, &n.naytMn, &n.naytMg};
        return *luokat[hiven];
    };
    const int lkm = naytteet.naytteidenLkm();
    const auto luokallinen = [&](int kohta) {
        const auto nayte = naytteet.LueNayteIndeksilla(kohta);
        return nayte && onNimi(luokka(*nayte));
    };
    const auto seuraava = [&](int jalkeen) {
        for (int kohta = jalkeen + 1; kohta <= lkm; ++kohta) {
            if (luokallinen(kohta))
                return kohta;
        }
        return 0;
    };
    int luokallisia = 0;
    for (int kohta = 1; kohta <= lkm; ++kohta)
        luokallisia += luokallinen(kohta) ? 1 : 0;

    int loydetty = seuraava(s.selauskohta);
    // Starting over needs at least two samples with a class; with one it would just find the same
    // sample again.
    if (loydetty == 0 && luokallisia >= 2) {
        s.selauskohta = 0;
        loydetty = seuraava(0);
    }
    if (loydetty == 0) {
        common::show(EiNaytetta, common::Icon::Information);
        s.kuvake = Viiva;
    } else {
        if (luokallisia == 1)
            common::show(VainYksiNayte, common::Icon::Information);
        s.luokka = luokka(*naytteet.LueNayteIndeksilla(loydetty));
        s.kuvake = s.luokka;
        s.selauskohta = loydetty;
    }
    // The old fertiliser and rate were worked out from the former class, so they go before the new
    // calculation. With no group chosen the rate stays blank.
    valitseLannoitteeksi(hiven, 0);
    s.txtLannoiteKgHa.clear();
    if (s.kasviryhma > 0)
        LaskeHivenenTarve(hiven, s.kasviryhma, false);
    if (loydetty != 0) {
        s.lblNayteNroNakyvissa = true;
        s.lblNayteNro = "Näyte nro. " + QString::number(loydetty);
    }
}

// True when the rate is to be judged by kayttajanRaja and not by ehdotus. The test on the content
// also keeps ehdotus from dividing by 0.
bool HivenetMalli::kayttajanAntama(int hiven) const
{
    const Sivu& s = sivut_[hiven];
    // A listed fertiliser without the element has no recommendation to compare with.
    return s.lannoiteIndeksi <= 0 || s.kasviryhma < 1 || rivit_[hiven][s.lannoiteIndeksi].pitoisuus <= 0;
}

// Checks in three rounds: names and rates, then the main nutrients, then excessive rates. The
// first refusal turns etusivu_ to the page concerned and ends the check, so the questions about
// excess come up only when all entries fit their limits.
bool HivenetMalli::TarkistaLiikalannoitus()
{
    // A catalogue's name may be wider than the plan stores it, and the rate
    // proposed is capped only by the fertiliser's own warning limit.
    for (int i = 0; i < Sivuja; ++i) {
        const Sivu& s = sivut_[i];
        // tulokset leaves out the name and rate of such a page as well, so there is nothing to
        // check.
        if (!onNimi(s.lannoite) || common::Val(s.txtLannoiteKgHa) == 0)
            continue;
        const QString alku = symboli(i) + ": ";
        if (common::ilmoitaVika(alku + lannoitteenOtsikko(i), s.lannoite, NimenSaanto()) ||
            common::ilmoitaVika(alku + maaranOtsikko(i), s.txtLannoiteKgHa.trimmed(), MaaranSaanto())) {
            etusivu_ = i;
            return false;
        }
    }
    // The main nutrients are worked out from the rate and the contents: a large
    // rate can give more than the boxes take, which is told as typing it would be.
    for (int i = 0; i < Sivuja; ++i) {
        // Pages without a fertiliser are checked too, because tulokset adds up these boxes from
        // all the pages.
        for (int n = 0; n < 3; ++n) {
            const QString ruutu = symboli(i) + ": Lannoitteen pääravinteet " + QString("NPK")[n];
            if (common::ilmoitaVika(ruutu, sivut_[i].txtHivenenNPK[n].trimmed(), PaaravinteenSaanto())) {
                etusivu_ = i;
                return false;
            }
        }
    }
    for (int i = 0; i < Sivuja; ++i) {
        const Sivu& s = sivut_[i];
        const double maara = common::Val(s.txtLannoiteKgHa);
        if (maara == 0)
            continue;
        QString kysymys;
        if (kayttajanAntama(i)) {
            // A rate beside "-" is not asked about, since tulokset does not pass it on.
            if (s.lannoite.trimmed() != Viiva && maara > kayttajanRaja(i))
                kysymys = "Liiallinen lannoitus alentaa satoja.\n" + symboli(i) +
                          "-lannoite on käyttäjän antama. Määrä on epäilyttävän korkea. Onko määrä oikein?";
        } else if (maara > 1.05 * ehdotus(i, s.lannoiteIndeksi)) {
            kysymys = "Liiallinen hivenlannoitus alentaa satoja.\n" + symboli(i) +
                      "-lannoitetta on valittu enemmän kuin sen suositus on. Onko määrä oikein?";
        }
        if (!kysymys.isEmpty() && common::ask(kysymys, common::Icon::Stop, common::Buttons::YesNoDefaultNo,
                                              common::Answer::No) != common::Answer::Yes) {
            etusivu_ = i;
            return false;
        }
    }
    hyvaksytty_ = true;
    return true;
}

LANNOITA::Hivenlannoitteet HivenetMalli::tulokset() const
{
    using H = LANNOITA::Hivenlannoitteet;
    // Pairs each page with its own name and rate fields, so the order must be that of the pages.
    static const std::array<std::pair<Hivenosa, Hivenmaara>, Sivuja> osat{{
        {&H::pubBLanNimi, &H::pubBLanKg},
        {&H::pubCuLanNimi, &H::pubCuLanKg},
        {&H::pubZnLanNimi, &H::pubZnLanKg},
        {&H::pubMnLanNimi, &H::pubMnLanKg},
        {&H::pubMgLanNimi, &H::pubMgLanKg},
    }};
    H h;
    if (!hyvaksytty_)
        return h;
    for (int i = 0; i < Sivuja; ++i) {
        const Sivu& s = sivut_[i];
        const double maara = common::Val(s.txtLannoiteKgHa);
        if (onNimi(s.lannoite) && maara != 0) {
            h.*osat[i].first = s.lannoite;
            h.*osat[i].second = common::CInt(maara);
        }
        // Added even when the page has no named fertiliser, so nutrients typed by hand count in
        // the totals.
        h.mdHiventenN += common::Val(s.txtHivenenNPK[0]);
        h.mdHiventenP += common::Val(s.txtHivenenNPK[1]);
        h.mdHiventenK += common::Val(s.txtHivenenNPK[2]);
    }
    return h;
}

std::array<QString, HivenetMalli::Sivuja> lohkonHivenluokat(const LohkoTietue& lohko)
{
    // In page order, as Avaa expects its classes.
    return {lohko.b.trimmed(), lohko.Cu.trimmed(), lohko.Zn.trimmed(), lohko.Mn.trimmed(), lohko.Mg.trimmed()};
}
