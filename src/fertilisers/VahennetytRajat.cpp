/*
 * Looks up reduced nitrogen and phosphorus limits from constant tables, in kg/ha, with -1 for no
 * amount. The three nitrogen lookups first check region and soil group, because both then serve as
 * array indices, while the phosphorus lookup needs just the class text and the crop. Cereals and
 * the other field crops are found by scanning rows for the crop name, and the first row that lists
 * it decides. Grass goes through a chain of crop and production form tests to a base row, which
 * shared lannoita2007 functions then correct for re-establishment and nitrogen refinement. The
 * tables are never written to; results are built in local values and returned.
 */
#include "fertilisers/VahennetytRajat.h"

#include "common/Presenter.h"
#include "common/Viljavuusluokat.h"
#include "fertilisers/NTarkennus.h"

#include <QStringList>
#include <array>
#include <optional>

namespace lannoita2007_vahennetty {

namespace {

using LANNOITA::Maalajiryhma;
using lannoita2007::NMaarat;

// Marks a missing amount in the tables. It must stay negative: the lookups test raja >= 0, and 0
// is a real limit meaning that no nitrogen may be given.
constexpr qint16 ei = -1;

// Must pass before alue or ryhma reaches a table, since int(ryhma) indexes arrays of three and
// nothing later checks the range again. A caller that fails it gets the default result.
bool onAlueJaRyhma(qint16 alue, Maalajiryhma ryhma)
{
    return alue >= 0 && alue <= 2 && LANNOITA::onTunnettu(ryhma);
}

// The bool is also used as an array index: false picks the column of regions 0-1, true that of
// region 2.
bool pohjoinen(qint16 alue)
{
    return alue == 2;
}

// Needed by the grass tables that have two soil columns, where the first two soil groups share
// one. Tables with three columns are indexed by int(ryhma) instead.
bool eloperainen(Maalajiryhma ryhma)
{
    return ryhma == Maalajiryhma::Eloperaiset;
}

// ---- Cereals and oil crops

struct Vilja {
    // Compared exactly, including case, so a spelling must match the crop list letter by letter.
    QStringList kasvit;
    // Limit by soil group and by regions 0-1 / region 2.
    std::array<std::array<qint16, 2>, 3> raja;
    // Given for the winter crops only.
    qint16 syysN;
    const char* selite;
};

// The inner pairs are regions 0-1 and region 2, one pair per soil group. "Ohra" in the second soil
// group gives 80 in regions 0-1 and 70 in region 2. "Kevätruis" has no limit in region 2, which is
// reported as not found although the row itself matches.
const Vilja viljat[] = {
    {{"Kevätvehnä"}, {{{110, 90}, {100, 80}, {60, 60}}}, ei, "kevätvehnä"},
    {{"Ohra", "Kaura", "Mallasohra"}, {{{90, 80}, {80, 70}, {50, 50}}}, ei, "ohra tai kaura"},
    {{"Syysvehnä", "Ruisvehnä", "Spelttivehnä"},
     {{{110, 90}, {100, 80}, {40, 40}}},
     20,
     "s.vehnä, ruisvehnä tai spelttivehnä"},
    {{"Syysruis"}, {{{90, 50}, {80, 50}, {40, 40}}}, 20, "syysruis"},
    {{"Kevätruis"}, {{{80, ei}, {70, ei}, {40, ei}}}, ei, "kevätruis"},
    {{"Kevätrypsi", "Kevätrapsi", "Ruistankio"},
     {{{100, 90}, {90, 80}, {70, 70}}},
     ei,
     "kevätrypsi, kevätrapsi, ruistankio"},
    {{"Syysrypsi", "Syysrapsi"}, {{{100, 90}, {90, 80}, {70, 70}}}, 20, "syysrypsi tai syysrapsi"},
    {{"Muu vilja", "Ohra/kaura seosvilja"}, {{{80, 70}, {70, 60}, {40, 40}}}, ei, "muut viljat"},
};

// ---- Grass

using Kerrat = std::array<qint16, 3>;

// One table row: the amounts for up to three applications and the total for the season.
struct Rivi {
    Kerrat n;
    // Stored separately because it need not be the sum of the amounts. Clover silage with one cut
    // holds 80 and 50 but a total of 100.
    qint16 yhteensa;
};

// Guards the index kerrat - 1: zero cuts would otherwise read before the table, and too many would
// read past it. The upper bound is 3 for silage, pasture and the other grass stands, 2 for hay.
bool onKerrat(qint16 kerrat, qint16 enintaan)
{
    return kerrat >= 1 && kerrat <= enintaan;
}

// "Muut nurmikasvustot" by cuts 1-3, regions 0-1 / 2 and soil group.
// clang-format off
const Rivi muutNurmikasvustot[3][2][3] = {
    {{{{110, ei, ei}, 110}, {{90, ei, ei}, 90}, {{80, ei, ei}, 80}},
     {{{90, ei, ei}, 90},   {{80, ei, ei}, 80}, {{70, ei, ei}, 70}}},
    {{{{70, 40, ei}, 110},  {{70, 20, ei}, 90}, {{60, 20, ei}, 80}},
     {{{70, 20, ei}, 90},   {{60, 20, ei}, 80}, {{50, 20, ei}, 70}}},
    {{{{70, 20, 20}, 110},  {{50, 20, 20}, 90}, {{50, 15, 15}, 80}},
     {{{50, 20, 20}, 90},   {{50, 15, 15}, 80}, {{40, 15, 15}, 70}}},
};
// clang-format on

// The rows of silage, pasture and hay: the leys and the green-fodder and
// whole-crop cereals share one row, the two clover leys have their own.
enum Nurmi { Nurmet, Apilapitoinen, Apilavaltainen };

// The enumerator returned is also the first index of the silage, pasture and hay tables, so its
// order must follow theirs. No value means the crop is not among the listed leys; silage and
// pasture then have no row, while hay falls back to the first one.
std::optional<Nurmi> nurmi(const QString& kasvi)
{
    static const QStringList nurmet{"Monivuotinen nurmi",
                                    "1 v. raiheinä",
                                    "Vihantavilja+raiheinä",
                                    "Vihantavilja suojakasvina (perustaminen)",
                                    "Kokovilja suojakasvina (perustaminen)",
                                    "Vihantavilja",
                                    "Kokovilja"};
    if (nurmet.contains(kasvi))
        return Nurmet;
    if (kasvi == "Apilapitoinen nurmi")
        return Apilapitoinen;
    if (kasvi == "Apilavaltainen nurmi")
        return Apilavaltainen;
    return std::nullopt;
}

// Silage by crop row, soil group 0-1 / 2 and cuts 1-3. The clover leys' third
// application is -1, no application, whatever the cuts: the clover-rich ley
// gives no third amount either, and the crop forms average the figure into the
// third round.
// clang-format off
const Rivi sailorehu[3][2][3] = {
    {{{{100, 0, 0}, 100},  {{100, 80, 0}, 180},  {{90, 50, 40}, 180}},
     {{{100, 0, 0}, 100},  {{90, 60, 0}, 150},   {{80, 40, 30}, 150}}},
    {{{{80, 50, ei}, 100}, {{80, 50, ei}, 180},  {{80, 50, ei}, 180}},
     {{{80, 50, ei}, 100}, {{80, 50, ei}, 150},  {{80, 50, ei}, 150}}},
    {{{{60, 40, ei}, 100}, {{60, 40, ei}, 180},  {{60, 40, ei}, 180}},
     {{{60, 40, ei}, 100}, {{60, 40, ei}, 150},  {{60, 40, ei}, 150}}},
};

// Pasture by crop row, regions 0-1 / 2, soil group 0-1 / 2 and cuts 1-3.
const Rivi laidun[3][2][2][3] = {
    {{{{{80, 0, 0}, 100}, {{80, 70, 0}, 150}, {{70, 50, 30}, 150}},
      {{{80, 0, 0}, 100}, {{60, 40, 0}, 100}, {{50, 30, 20}, 100}}},
     {{{{80, 0, 0}, 100}, {{80, 60, 0}, 140}, {{70, 40, 30}, 140}},
      {{{80, 0, 0}, 100}, {{60, 40, 0}, 100}, {{50, 30, 20}, 100}}}},
    {{{{{60, 0, 0}, 100}, {{60, 40, 0}, 150}, {{60, 40, 20}, 150}},
      {{{50, 0, 0}, 100}, {{50, 30, 0}, 100}, {{50, 30, 20}, 100}}},
     {{{{60, 0, 0}, 100}, {{60, 40, 0}, 140}, {{60, 40, 20}, 140}},
      {{{50, 0, 0}, 100}, {{50, 30, 0}, 100}, {{50, 30, 20}, 100}}}},
    {{{{{50, 0, 0}, 100}, {{50, 30, 0}, 150}, {{50, 30, 20}, 150}},
      {{{40, 0, 0}, 100}, {{40, 20, 0}, 100}, {{40, 20, 0}, 100}}},
     {{{{50, 0, 0}, 100}, {{50, 30, 0}, 140}, {{50, 30, 20}, 140}},
      {{{40, 0, 0}, 100}, {{40, 20, 0}, 100}, {{40, 20, 0}, 100}}}},
};

// Hay by crop row, soil group 0-1 / 2 and cuts 1-2, the same in every region;
// the first row stands for every crop but the clover leys.
const Rivi kuivaheina[3][2][2] = {
    {{{{90, 0, ei}, 90}, {{90, 60, ei}, 150}}, {{{60, 0, ei}, 60}, {{60, 40, ei}, 100}}},
    {{{{80, 0, ei}, 90}, {{80, 50, ei}, 150}}, {{{60, 0, ei}, 60}, {{60, 40, ei}, 100}}},
    {{{{60, 0, ei}, 90}, {{60, 40, ei}, 150}}, {{{40, 0, ei}, 60}, {{40, 30, ei}, 100}}},
};
// clang-format on

NMaarat maarat(const Rivi& r)
{
    // The total comes first in NMaarat but last in Rivi, so the order changes here.
    return {r.yhteensa, r.n[0], r.n[1], r.n[2]};
}

// The amounts and total by the crop and production form, before the season's
// corrections, with what they were taken from appended to the explanation;
// nothing when no row applies.
std::optional<NMaarat> kasvinRajat(qint16 alue, Maalajiryhma ryhma, const QString& kasvi, qint16 tuotantomuoto,
                                   qint16 kerrat, QString& selite)
{
    // Soil index for the two-column tables: 1 for organic soil, 0 for the other groups.
    const int maa = eloperainen(ryhma) ? 1 : 0;
    // The establishment crops and "Muut nurmikasvustot" are settled before the switch, so they get
    // an answer even when the production form is none of 0, 1 and 2.
    if (kasvi == "Perust. ilman suojaviljaa (kevät)") {
        selite += "perustaminen keväällä ilman suojaviljaa, tuotantomuoto: " + TuotantomuodonNimi(tuotantomuoto);
        // With two cuts the total is 80 + 30 = 110, or 70 + 30 = 100 on organic soil.
        const qint16 n1 = eloperainen(ryhma) ? 70 : 80;
        // One cut takes the first amount (less for hay on organic soil); any
        // other number of cuts takes both amounts, as the full rule does.
        const qint16 yhteensa = kerrat != 1 ? n1 + 30 : eloperainen(ryhma) && tuotantomuoto == 2 ? 60 : n1;
        // The second amount stays 30 even for one cut; it is the total that reflects the number of
        // cuts.
        return NMaarat{yhteensa, n1, 30, ei};
    }
    if (kasvi == "Perustaminen kesällä") {
        selite += "perustaminen kesällä ilman suojaviljaa, tuotantomuoto: " + TuotantomuodonNimi(tuotantomuoto);
        // Summer establishment is a single application, so this one figure serves as both the
        // total and the first amount.
        const qint16 n1 = lannoita2007::KesaperustamisenNRaja(alue, ryhma);
        return NMaarat{n1, n1, ei, ei};
    }
    if (kasvi == "Perustaminen syksyllä") {
        selite += "perustaminen syksyllä";
        // A flat 30 in a single application, whatever the region, soil group or number of cuts.
        return NMaarat{30, 30, ei, ei};
    }
    if (kasvi == "Muut nurmikasvustot") {
        selite += "muut nurmikasvustot";
        if (!onKerrat(kerrat, 3))
            return std::nullopt;
        // Indexed by cuts, region and all three soil groups. Two cuts in region 2 on the second
        // soil group give 60 + 20, total 80.
        return maarat(muutNurmikasvustot[kerrat - 1][pohjoinen(alue)][int(ryhma)]);
    }
    const std::optional<Nurmi> n = nurmi(kasvi);
    switch (tuotantomuoto) {
    case 0:
        // Silage tests the crop before adding to the explanation, while pasture and hay add their
        // word first. An unlisted crop therefore leaves no form name for silage but does leave
        // "laidun" for pasture.
        if (!n)
            return std::nullopt;
        selite += "säilörehu";
        if (!onKerrat(kerrat, 3))
            return std::nullopt;
        // An ordinary ley on mineral soil with two cuts gives 100 and 80, total 180. The region
        // plays no part for silage.
        return maarat(sailorehu[*n][maa][kerrat - 1]);
    case 1:
        selite += "laidun";
        if (!n || !onKerrat(kerrat, 3))
            return std::nullopt;
        return maarat(laidun[*n][pohjoinen(alue)][maa][kerrat - 1]);
    case 2:
        // Two cuts mean hay followed by an aftermath harvest, and the text says so. It is added
        // before the range check, so a rejected number of cuts still leaves the word.
        selite += kerrat == 2 ? "kuivaheinä+odelma" : "kuivaheinä";
        if (!onKerrat(kerrat, 2))
            return std::nullopt;
        // Hay accepts a crop that nurmi() does not know and gives it the ley row: two cuts on
        // mineral soil yield 90 and 60, total 150.
        return maarat(kuivaheina[n.value_or(Nurmet)][maa][kerrat - 1]);
    default:
        return std::nullopt;
    }
}

// ---- Other field crops

struct Solu {
    // The defaults make an unfilled cell mean "no limit", so an empty Maalajeittain{} says the
    // crop has none in that region. Sugar beet uses this for region 2.
    qint16 raja = ei;
    qint16 tarve = ei;
};

constexpr Solu sama(qint16 n)
{
    return {n, n};
}

using Maalajeittain = std::array<Solu, 3>;

// The parameters must keep this order, because the resulting array is indexed by int(ryhma).
constexpr Maalajeittain kaikilla(qint16 savi, qint16 karkea, qint16 eloperaiset)
{
    return {sama(savi), sama(karkea), sama(eloperaiset)};
}

// The row's explanation is the crop as it was compared.
constexpr const char* kasvinNimi = nullptr;

struct MuuKasvi {
    QStringList kasvit;
    Maalajeittain etela;     // regions 0-1
    Maalajeittain pohjoinen; // region 2
    // Three cases: nullptr returns the crop name, an empty string returns no explanation, and
    // other text is returned as it stands.
    const char* selite;      // "" explains nothing
};

const char* const perusraja = "käyt. perusrajaa, joka on alempi kuin vähennetty lannoitus ryhmässä \"muut kasvit\"";
// Zeros count as a found limit, unlike -1: these crops are known and are allowed no nitrogen.
const Maalajeittain nollat = kaikilla(0, 0, 0);
const Maalajeittain perustaminen = kaikilla(50, 50, 40);

// Where a cell is written as a Solu with two numbers, the limit comes first and the need second:
// "Kumina, perustettava" may get 90 on the first soil group but needs 50. Names must not be
// repeated between rows, since the later one would never be reached.
const MuuKasvi muutKasvit[] = {
    {{"-", "Vapaa..."}, nollat, nollat, ""},
    {{"Viherlannoitusnurmi", "Hoidettu viljelemätön pelto", "Luonnonhoitopelto", "LHP, nurmikasvit",
      "LHP, niittykasvit", "LHP, maisema", "LHP, riista", "Kesanto"},
     nollat,
     nollat,
     kasvinNimi},
    {{"Luonnonhoitopelto, perustaminen", "Viherkesannon perustaminen (nurmisiemen)",
      "Riista- t. maisemakesannon perustaminen", "Viherlannoitusnurmen perustaminen",
      "Hoid. viljelemättömän pellon nurmen perustaminen"},
     perustaminen,
     perustaminen,
     perusraja},
    {{"Tärkkelysperuna"}, kaikilla(80, 80, 65), kaikilla(80, 80, 65), kasvinNimi},
    {{"Varhaisperuna", "Varhaisperuna+kerääjäkasvi"}, kaikilla(50, 50, 50), kaikilla(50, 50, 50), kasvinNimi},
    {{"Ruokaperuna", "Ruokateollisuusperuna", "Siemenperuna"},
     kaikilla(60, 60, 45),
     kaikilla(60, 60, 45),
     "muu peruna"},
    {{"Sokerijuurikas"}, kaikilla(120, 120, 100), Maalajeittain{}, kasvinNimi},
    {{"Herne", "Härkäpapu", "Rehulupiini"}, kaikilla(40, 40, 25), kaikilla(40, 40, 25), kasvinNimi},
    {{"Siemennurmi timotei", "Siemennurmi koiranheinä", "Siemennurmi nurminata", "Siemennurmi w.raiheinä"},
     {sama(100), Solu{100, 90}, sama(50)},
     kaikilla(80, 70, 40),
     "siemennurmet"},
    {{"Ruokohelpi perustamisvuonna"}, kaikilla(60, 60, 40), kaikilla(60, 50, 40), perusraja},
    {{"Ruokohelpi satovuosina"},
     kaikilla(80, 70, 40),
     kaikilla(70, 60, 40),
     "käyt. ohjetta \"alennettu lannoitus, muut kasvit\""},
    {{"Kumina, perustettava"},
     {Solu{90, 50}, Solu{80, 40}, Solu{50, 30}},
     {Solu{90, 50}, Solu{80, 40}, Solu{50, 30}},
     ""},
    {{"Kumina, satovuodet"},
     {Solu{90, 80}, Solu{80, 70}, Solu{50, 50}},
     {Solu{90, 80}, Solu{80, 70}, Solu{50, 50}},
     ""},
    {{"Muut peltokasvit"},
     kaikilla(80, 70, 40),
     kaikilla(70, 60, 40),
     "käyt. ohjetta \"vähennetty lannoitus, muut kasvit\""},
};

// ---- Phosphorus

// Columns "Arv. korkea", "Korkea", "Hyvä", "Tyydyttävä", "Välttävä",
// "Huononlainen", "Huono", and last "-" or any other text.
using Luokittain = std::array<qint16, 8>;

struct PRivi {
    QStringList kasvit;
    Luokittain maarat;
};

// Holds the crops that differ from muidenKasvienP; a crop not listed here gets that general row.
// Empty braces fill all eight classes with zero, so those crops are allowed no phosphorus in any
// class.
const PRivi pRivit[] = {
    {{"Vapaa..."}, {}},
    {{"Siemenperuna", "Ruokaperuna", "Ruokateollisuusperuna", "Tärkkelysperuna", "Varhaisperuna",
      "Varhaisperuna+kerääjäkasvi"},
     {0, 0, 0, 20, 35, 35, 35, 0}},
    {{"Sokerijuurikas"}, {0, 0, 0, 15, 30, 30, 30, 0}},
    {{"Kesanto", "Viherlannoitusnurmi", "Hoidettu viljelemätön pelto", "Luonnonhoitopelto", "LHP, nurmikasvit",
      "LHP, niittykasvit", "LHP, maisema", "LHP, riista"},
     {}},
    {{"Viherkesannon perustaminen (nurmisiemen)", "Riista- t. maisemakesannon perustaminen",
      "Viherlannoitusnurmen perustaminen", "Hoid. viljelemättömän pellon nurmen perustaminen",
      "Luonnonhoitopelto, perustaminen"},
     {0, 0, 0, 8, 15, 15, 15, 0}},
};

// Cereals, grasses, the other field crops, berries and vegetables.
const Luokittain muidenKasvienP{0, 0, 0, 10, 15, 15, 15, 0};

QString puuttuvaLisatoimenpide(const QString& toimenpide)
{
    return "Ohjelmasta puuttuu tieto siitä, onko tilalle valittu lisätoimenpide \"" + toimenpide +
           "\". Ennen suunnittelun aloittamista Sinun on määritettävä se suunnitteluikkunan valikosta PERUSTIEDOT "
           "(-TILATIEDOT).";
}

} // namespace

ViljanNRajaVahennetty HaeViljanNRajaVahennetty(qint16 alue, Maalajiryhma ryhma, const QString& kasvi)
{
    ViljanNRajaVahennetty tulos;
    if (!onAlueJaRyhma(alue, ryhma))
        return tulos;
    // The crop name alone selects the row. For "Ohra" on the first soil group in region 2 the
    // result is 80 for both limit and need, with syysN -1.
    for (const Vilja& v : viljat) {
        if (!v.kasvit.contains(kasvi))
            continue;
        lannoita2007::ViljanNRaja& r = tulos.rajat;
        r.raja = v.raja[int(ryhma)][pohjoinen(alue)];
        r.tarve = r.raja;
        r.syysN = v.syysN;
        // Separates a row without a limit in this region from a usable one. The explanation below
        // is set in both cases.
        r.loytyi = r.raja >= 0;
        tulos.selite = v.selite;
        break;
    }
    return tulos;
}

lannoita2007::NurmenNRajat HaeNurmenNRajatVahennetty(qint16 alue, Maalajiryhma ryhma, const QString& kasvi,
                                                     qint16 tuotantomuoto, qint16 korjuukerrat,
                                                     bool perustaminenKesalla, bool perustaminenSyksylla,
                                                     qint16 tarkennuksenTyyppi, double analyysi)
{
    lannoita2007::NurmenNRajat r;
    if (!onAlueJaRyhma(alue, ryhma))
        return r;
    // Must be set before kasvinRajat, which appends to it. When no row is found, this prefix and
    // whatever was appended are still returned.
    r.selite = "Vähennetty lannoitus: ";
    const std::optional<NMaarat> m = kasvinRajat(alue, ryhma, kasvi, tuotantomuoto, korjuukerrat, r.selite);
    // Without base amounts neither correction below is run.
    if (!m)
        return r;
    r.maarat = *m;
    // Runs on the base amounts and before the refinement, so the refinement corrects amounts that
    // already include the re-establishment.
    lannoita2007::LisaaPerustaminenSadonJalkeen(alue, ryhma, korjuukerrat, perustaminenKesalla, perustaminenSyksylla,
                                                r);
    // An unknown refinement type changes nothing here, where the full rule
    // gives no value.
    const lannoita2007::NVahennykset v = lannoita2007::LaskeNTarkennuksenVahennys(tarkennuksenTyyppi, analyysi);
    lannoita2007::KorjaaNRajat(tarkennuksenTyyppi, v, r.maarat);
    return r;
}

MuunKasvinNRajaVahennetty HaeMuidenKasvienNRajaVahennetty(qint16 alue, Maalajiryhma ryhma, const QString& kasvi,
                                                          qint16 /*satotaso*/)
{
    MuunKasvinNRajaVahennetty tulos;
    if (!onAlueJaRyhma(alue, ryhma))
        return tulos;
    // The lower-case form is also what the explanation shows, so "Sokerijuurikas" comes back as
    // "sokerijuurikas". The table keeps capitals, hence the case-insensitive search.
    const QString nimi = kasvi.trimmed().toLower();
    lannoita2007::MuunKasvinNRaja& r = tulos.rajat;
    for (const MuuKasvi& k : muutKasvit) {
        if (!k.kasvit.contains(nimi, Qt::CaseInsensitive))
            continue;
        const Solu& solu = (pohjoinen(alue) ? k.pohjoinen : k.etela)[int(ryhma)];
        r.raja = solu.raja;
        r.tarve = solu.tarve;
        // The null test has to come first: a QString built from a null pointer is an empty string,
        // and the crop name would be lost from the explanation.
        tulos.selite = k.selite == kasvinNimi ? nimi : QString(k.selite);
        break;
    }
    r.loytyi = r.raja >= 0;
    // Keeps the need from exceeding the limit once a limit exists. A need of 90 against a limit of
    // 80 would become 80, and a missing need takes the limit itself.
    if (r.loytyi && (r.tarve == -1 || r.tarve > r.raja))
        r.tarve = r.raja;
    return tulos;
}

qint16 HaePRajaVahennetty(const QString& pLuokka, const QString& kasvi)
{
    // This index must follow the column order of Luokittain. In column 3, "Tyydyttävä", sugar beet
    // gets 15 and a crop without its own row gets 10.
    const int sarake = PERUS::ViljavuusluokanKuvanIndeksi(pLuokka);
    for (const PRivi& rivi : pRivit) {
        if (rivi.kasvit.contains(kasvi))
            return rivi.maarat[sarake];
    }
    return muidenKasvienP[sarake];
}

// The numbers must stay in step with the switch in kasvinRajat, which reads the same production
// form.
QString TuotantomuodonNimi(qint16 tuotantomuoto)
{
    switch (tuotantomuoto) {
    case 0:
        return "säilörehu";
    case 1:
        return "laidun";
    case 2:
        return "kuivaheinä";
    default:
        return "?";
    }
}

// Shows at most one message per call. If both answers are 0, the one about reduced fertilisation
// is shown, and the grassland one can appear only in a call where the first is no longer 0.
void IlmoitaPuuttuvaLisatoimenpide(qint16 vahennettyLannoitus, qint16 laajaperainenNurmituotanto)
{
    if (vahennettyLannoitus == 0)
        common::show(puuttuvaLisatoimenpide("vähennetty lannoitus"), common::Icon::Information);
    else if (laajaperainenNurmituotanto == 0)
        common::show(puuttuvaLisatoimenpide("laajaperäinen nurmituotanto"), common::Icon::Information);
}

} // namespace lannoita2007_vahennetty
