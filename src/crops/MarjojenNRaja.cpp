/*
 * Works out how much nitrogen one berry, fruit or vegetable crop may get on one soil, and how that
 * splits into a first and a second dose. HaeMarjojenNRaja picks a branch by the crop's name.
 * Berries with a recommendation table take their doses from basMarjat and their limit from the
 * tables here, vegetables with two doses do the same through basVihannekset, and the other known
 * crops give the whole limit as the first dose. The value -1 stands for not found, and summatesti
 * turns a limit that cannot hold both doses into it. The flag loytyi is settled last from the
 * limit and the first dose.
 */
#include "crops/MarjojenNRaja.h"

#include "crops/basMarjat.h"
#include "crops/basVihannekset.h"

#include <QStringList>
#include <array>
#include <optional>

namespace lannoita2007 {

namespace {

using LANNOITA::Maalajiryhma;

// A value for a stand established this year and one for the annual fertilisation.
struct Pari {
    qint16 perustaminen;
    qint16 vuotuinen;
};

// Limits on clay and coarse mineral soils by humus vm, m, rm, erm, and the one
// limit of organic soils.
struct Rajat {
    std::array<Pari, 4> savi;
    std::array<Pari, 4> karkea;
    Pari eloperainen;
};

// The groups run clay, coarse, organic, and in each pair the establishment value comes first. In
// muutMarjat, clay with "m, multava" holds {50, 85}: 50 in the year of establishment, 85 in later
// years.
const Rajat taimitarhat{
    {{{140, 120}, {140, 120}, {120, 100}, {120, 100}}}, {{{140, 120}, {140, 120}, {120, 100}, {120, 100}}}, {100, 90}};
const Rajat mansikatJaMustat{
    {{{50, 70}, {50, 70}, {30, 60}, {30, 50}}}, {{{35, 60}, {35, 55}, {20, 45}, {20, 40}}}, {15, 30}};
const Rajat muutMarjat{
    {{{60, 90}, {50, 85}, {40, 80}, {30, 70}}}, {{{50, 80}, {40, 75}, {30, 65}, {20, 50}}}, {20, 40}};
const Rajat hedelmat{
    {{{65, 125}, {60, 100}, {45, 75}, {30, 70}}}, {{{50, 100}, {40, 80}, {30, 70}, {20, 60}}}, {20, 50}};

// -1 for an organic-matter text outside the four on a mineral soil.
qint16 raja(const Rajat& r, Maalajiryhma ryhma, const QString& multavuus, bool perustaminen)
{
    // A text's position here is the index into the savi and karkea arrays, so the order must stay
    // that of the table columns.
    static const QStringList tekstit{"vm, vähämultainen", "m, multava", "rm, runsasmultainen", "erm, erit.runsasm."};
    const auto valitse = [perustaminen](Pari p) { return perustaminen ? p.perustaminen : p.vuotuinen; };
    // Organic soils are answered before the text is looked up, so their limit does not depend on
    // it, even when it is unknown.
    if (ryhma == Maalajiryhma::Eloperaiset)
        return valitse(r.eloperainen);
    const qsizetype i = tekstit.indexOf(multavuus);
    if (i < 0)
        return -1;
    return valitse((ryhma == Maalajiryhma::Savimaat ? r.savi : r.karkea)[i]);
}

QString vaihe(bool perustaminen)
{
    return perustaminen ? "perustamisvaihe" : "vuotuislannoitus";
}

// Voids the limit and the first dose together when the limit is smaller than the two doses. With a
// limit of 50 and doses of 30 and 30, 50 < 60 sets both to -1, while the second dose stays 30; a
// limit of exactly 60 passes. A limit already at -1 takes a real first dose down with it.
void summatesti(MarjojenNRaja& t)
{
    if (t.raja < t.ensimmainen + t.toinen) {
        t.raja = -1;
        t.ensimmainen = -1;
    }
}

// The doses of a berry from its recommendation table; nothing for another crop.
std::optional<basMarjat::MarjanNtarve> marjanAnnokset(const QString& kasvi, Maalajiryhma ryhma,
                                                      const QString& multavuus, bool perustaminen)
{
    const auto mansikka = [](basMarjat::MansikanNtarve m) {
        // Strawberries have no summer dose; the limit's second dose stays 0.
        return basMarjat::MarjanNtarve{m.loytyi, m.kevatannos, 0};
    };
    if (kasvi == "Mansikka, voimakas N")
        return mansikka(basMarjat::HaeMansikanNtarveVoimakas(ryhma, multavuus, perustaminen));
    if (kasvi == "Mansikka, niukka N")
        return mansikka(basMarjat::HaeMansikanNtarveNiukka(ryhma, multavuus, perustaminen));
    if (kasvi == "Vadelma")
        return basMarjat::HaeVadelmanNtarve(ryhma, multavuus, perustaminen);
    if (kasvi == "Mustaherukka")
        return basMarjat::HaeMustaherukanNtarve(ryhma, multavuus, perustaminen);
    if (kasvi == "Puna- ja valkoherukka")
        return basMarjat::HaePunaherukanNtarve(ryhma, multavuus, perustaminen);
    if (kasvi == "Karviainen")
        return basMarjat::HaeKarviaisenNtarve(ryhma, multavuus, perustaminen);
    // An empty result sends HaeMarjojenNRaja on to its later branches, so "Muut marjat",
    // "Hedelmät" and the vegetables must not be answered here.
    return std::nullopt;
}

struct Vihannesryhma {
    QStringList kasvit;
    // Indexed with the numeric value of Maalajiryhma, so the three limits must stand in that
    // enum's order.
    std::array<qint16, 3> raja; // by soil group
    QString selite;             // empty: the crop's own name
};

const Vihannesryhma vihannekset[] = {
    {{"Keräkaali", "Ruusukaali", "Kukkakaali", "Lanttu", "Purjo"}, {240, 230, 230}, QString()},
    {{"Muut sipulikasvit", "Sipuli"}, {120, 110, 100}, "Muut sipulikasvit"},
    {{"Muut kaalit", "Kiinankaali"}, {175, 160, 130}, "Muut kaalit"},
    {{"Kesäporkkana", "Varastoporkkana"}, {180, 170, 160}, "Porkkana"},
    {{"Punajuuri"}, {180, 170, 160}, "Muut juurekset"},
    {{"Tarhaherne", "Papu"}, {55, 50, 40}, "Palkokasvit"},
    {{"Keräsalaatti", "Lehtisalaatti"}, {130, 120, 100}, "Kerä- ja lehtisalaatit"},
};

// Crops whose whole limit is given at the first application.
struct Kertaraja {
    QStringList kasvit;
    std::array<qint16, 3> raja; // by soil group
    QString selite;
};

const Kertaraja kertarajat[] = {
    {{"Muut vihannekset", "Yrtit"}, {160, 140, 125}, "Muut vihannekset ja yrtit"},
    {{"Siemenmausteet", "Muut kasvit"}, {90, 80, 50}, "Siemenmausteet ja muut kasvit"},
};

} // namespace

MarjojenNRaja HaeMarjojenNRaja(Maalajiryhma ryhma, const QString& multavuusTeksti, const QString& kasviTeksti,
                               bool perustaminen)
{
    MarjojenNRaja t;
    t.multavuus = multavuusTeksti.trimmed();
    // Leaves before any table is read: the limits stay -1 and only the trimmed text is returned.
    // The check also keeps maa usable as an index into the three-value arrays below.
    if (!LANNOITA::onTunnettu(ryhma))
        return t;
    const QString kasvi = kasviTeksti.trimmed();
    const QString& multavuus = t.multavuus;
    const QString kuvaus = vaihe(perustaminen) + ", " + multavuus.toLower();
    const int maa = int(ryhma);

    // No crop chosen is a found result with a limit of 0, not a missing one, because loytyi tests
    // against -1 alone.
    if (kasvi == "-") {
        t.raja = 0;
        t.ensimmainen = 0;
    } else if (kasvi == "Taimitarhakasvit") {
        // Limit and first dose get the same value, so an unknown organic-matter text on a mineral
        // soil makes both -1 and the result not found, though the explanation is still written.
        t.raja = t.ensimmainen = raja(taimitarhat, ryhma, multavuus, perustaminen);
        t.selite = "Taimitarhakasvit, " + kuvaus;
    } else if (const auto annokset = marjanAnnokset(kasvi, ryhma, multavuus, perustaminen)) {
        const bool mansikka = kasvi.startsWith("Mansikka");
        const bool mustat = mansikka || kasvi == "Vadelma" || kasvi == "Mustaherukka";
        t.ensimmainen = annokset->kevatannos;
        t.toinen = annokset->kesaannos;
        // The strawberries, raspberry and blackcurrant get a limit only with a dose.
        if (!mustat || annokset->loytyi)
            t.raja = raja(mustat ? mansikatJaMustat : muutMarjat, ryhma, multavuus, perustaminen);
        // Must follow the limit, since it compares the limit with the doses just set. For
        // raspberry on multava clay in a later year the limit is 70, so doses of 40 and 40 would
        // void it.
        summatesti(t);
        // The name follows the table the limit came from: both strawberries become "Mansikka",
        // while gooseberry and red and white currant are told as "Muut marjat".
        t.selite = (mansikka ? "Mansikka" : mustat ? kasvi : QString("Muut marjat")) + ", " + kuvaus;
    } else if (kasvi == "Muut marjat") {
        t.raja = t.ensimmainen = raja(muutMarjat, ryhma, multavuus, perustaminen);
        t.selite = "Muut marjat, " + kuvaus;
    } else if (kasvi == "Hedelmät") {
        t.raja = t.ensimmainen = raja(hedelmat, ryhma, multavuus, perustaminen);
        t.selite = "Hedelmät, " + kuvaus;
    } else {
        // No crop stands in both this table and kertarajat, so at most one of the two loops fills
        // the result. A crop in neither leaves the limits at -1.
        for (const Vihannesryhma& v : vihannekset) {
            if (!v.kasvit.contains(kasvi))
                continue;
            const basVihannekset::VihanneksenNtarve annokset = basVihannekset::HaeVihanneksenNtarve(kasvi, ryhma);
            t.ensimmainen = annokset.ensimmainen;
            t.toinen = annokset.toinen;
            t.raja = annokset.loytyi ? v.raja[maa] : qint16(-1);
            summatesti(t);
            t.selite = v.selite.isEmpty() ? kasvi : v.selite;
            break;
        }
        for (const Kertaraja& k : kertarajat) {
            if (!k.kasvit.contains(kasvi))
                continue;
            t.raja = t.ensimmainen = k.raja[maa];
            t.selite = k.selite;
            break;
        }
    }
    t.loytyi = t.raja != -1 && t.ensimmainen != -1;
    return t;
}

// Compares the text exactly, without the trimming that HaeMarjojenNRaja does, so a name with
// spaces around it is not recognised. The local list hides the table of the same name above.
bool OnkoVihannes(const QString& kasvi)
{
    static const QStringList vihannekset{
        "Keräkaali",         "Ruusukaali",      "Kukkakaali",    "Kiinankaali",    "Muut kaalit",  "Lanttu",
        "Kesäporkkana",      "Varastoporkkana", "Punajuuri",     "Muut juurekset", "Sipuli",       "Purjo",
        "Muut sipulikasvit", "Tarhaherne",      "Papu",          "Palkokasvit",    "Keräsalaatti", "Lehtisalaatti",
        "Muut vihannekset",  "Yrtit",           "Siemenmausteet"};
    return vihannekset.contains(kasvi);
}

} // namespace lannoita2007
