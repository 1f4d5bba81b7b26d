/*
 * Looks up a nitrogen limit and a need for cereals and for other field crops by region, soil group
 * and, for some potatoes, yield level. Both lookups first check the region and the group, because
 * these index the tables, then take the first row that fits the crop and hand the figures to
 * sovitaTarve, which sets the found flag and keeps the need within the limit. In the tables -1
 * means no value, whereas 0 is a real limit.
 */
#include "fertilisers/PeltokasvienNRajat.h"

#include <QStringList>
#include <array>

namespace lannoita2007 {

namespace {

constexpr qint16 ei = -1;

bool onAlue(qint16 alue)
{
    return alue >= 0 && alue <= 2;
}

// Regions 0 and 1 share their values; region 2 has its own.
int alueenSarake(qint16 alue)
{
    return alue == 2 ? 1 : 0;
}

// The need follows the limit that was found.
void sovitaTarve(qint16 raja, qint16& tarve, bool& loytyi)
{
    // A limit of 0 counts as found; -1 does not, and then the need is left as it was. A need of -1
    // or above the limit takes the limit, so 120 under a limit of 100 becomes 100.
    loytyi = raja >= 0;
    if (loytyi && (tarve == -1 || tarve > raja))
        tarve = raja;
}

// One row serves all crops that share figures; a -1 in raja makes the crop count as not found in
// that region.
struct Vilja {
    QStringList kasvit;
    // Limit by soil group and by regions 0-1 / region 2.
    std::array<std::array<qint16, 2>, 3> raja;
    // Autumn N on soil groups 0-1 / 2.
    std::array<qint16, 2> syysN;
};

const Vilja viljat[] = {
    {{"Kevätvehnä"}, {{{120, 100}, {110, 90}, {70, 70}}}, {ei, ei}},
    {{"Ohra", "Kaura", "Ohra/kaura seosvilja", "Mallasohra"}, {{{100, 90}, {90, 80}, {60, 60}}}, {ei, ei}},
    {{"Syysvehnä", "Ruisvehnä", "Spelttivehnä"}, {{{120, 100}, {110, 90}, {50, 50}}}, {30, 20}},
    {{"Syysruis"}, {{{100, 60}, {90, 60}, {40, 40}}}, {30, 20}},
    {{"Kevätruis"}, {{{90, ei}, {80, ei}, {50, ei}}}, {ei, ei}},
    {{"Kevätrypsi", "Kevätrapsi", "Ruistankio"}, {{{110, 100}, {100, 90}, {60, 60}}}, {ei, ei}},
    {{"Syysrypsi", "Syysrapsi"}, {{{110, 100}, {100, 90}, {60, 60}}}, {30, 20}},
    {{"Muu vilja"}, {{{90, 80}, {80, 70}, {50, 50}}}, {ei, ei}},
};

// Malting barley needs less than its limit: by soil group and region 0, 1, 2.
const std::array<std::array<qint16, 3>, 3> mallasohranTarve{{{90, 90, 80}, {80, 70, 60}, {60, 50, 40}}};

// A limit and a need for one soil group; both start at -1, so an empty cell reads as no value.
struct Solu {
    qint16 raja = ei;
    qint16 tarve = ei;
};

constexpr Solu sama(qint16 n)
{
    return {n, n};
}

using Maalajeittain = std::array<Solu, 3>;

// A crop whose figures vary with the yield has one row per level, such as "Tärkkelysperuna" at 35
// and 40.
struct MuuKasvi {
    QStringList kasvit;
    qint16 satotaso;         // 0: the row does not depend on it
    Maalajeittain etela;     // regions 0-1
    Maalajeittain pohjoinen; // region 2
};

const Maalajeittain nollat{sama(0), sama(0), sama(0)};
const Maalajeittain perustaminen{sama(50), sama(50), sama(40)};
// Empty braces give every cell the -1 defaults, so a crop that uses this for a region is not found
// there.
const Maalajeittain eiArvoa{};

const MuuKasvi muutKasvit[] = {
    {{"-", "Vapaa...", "Viherlannoitusnurmi", "Hoidettu viljelemätön pelto", "Luonnonhoitopelto", "LHP, nurmikasvit",
      "LHP, niittykasvit", "LHP, maisema", "LHP, riista", "Kesanto"},
     0,
     nollat,
     nollat},
    {{"Viherkesannon perustaminen (nurmisiemen)", "Riista- t. maisemakesannon perustaminen",
      "Viherlannoitusnurmen perustaminen", "Hoid. viljelemättömän pellon nurmen perustaminen",
      "Luonnonhoitopelto, perustaminen"},
     0,
     perustaminen,
     perustaminen},
    {{"Tärkkelysperuna"}, 35, {sama(105), sama(105), sama(70)}, {sama(105), sama(105), sama(70)}},
    {{"Tärkkelysperuna"}, 40, {sama(120), sama(120), sama(80)}, {sama(120), sama(120), sama(80)}},
    {{"Varhaisperuna"}, 0, {sama(60), sama(60), sama(60)}, {sama(60), sama(60), sama(60)}},
    {{"Varhaisperuna+kerääjäkasvi"}, 0, {sama(80), sama(80), sama(80)}, {sama(80), sama(80), sama(80)}},
    {{"Ruokaperuna", "Ruokateollisuusperuna", "Siemenperuna"},
     35,
     {Solu{85, 60}, Solu{85, 60}, Solu{60, 50}},
     {Solu{85, 60}, Solu{85, 60}, Solu{60, 50}}},
    {{"Ruokaperuna", "Ruokateollisuusperuna", "Siemenperuna"},
     40,
     {Solu{100, 80}, Solu{100, 80}, Solu{70, 60}},
     {Solu{100, 80}, Solu{100, 80}, Solu{70, 60}}},
    {{"Sokerijuurikas"}, 0, {sama(140), sama(140), sama(120)}, eiArvoa},
    {{"Herne", "Härkäpapu", "Rehulupiini"}, 0, {sama(45), sama(45), sama(30)}, {sama(45), sama(45), sama(30)}},
    {{"Siemennurmi timotei", "Siemennurmi koiranheinä"},
     0,
     {Solu{110, 100}, Solu{110, 90}, sama(60)},
     {sama(90), sama(80), sama(40)}},
    {{"Siemennurmi w.raiheinä"}, 0, {Solu{110, 100}, Solu{110, 100}, sama(60)}, {sama(90), sama(80), sama(40)}},
    {{"Siemennurmi nurminata"}, 0, {sama(110), sama(110), sama(60)}, {sama(90), sama(80), sama(40)}},
    {{"Ruokohelpi perustamisvuonna"}, 0, {sama(60), sama(60), sama(40)}, {sama(60), sama(50), sama(40)}},
    {{"Ruokohelpi satovuosina"}, 0, {sama(90), sama(80), sama(60)}, {sama(80), sama(80), sama(60)}},
    {{"Kumina, perustettava"},
     0,
     {Solu{90, 50}, Solu{80, 40}, Solu{50, 30}},
     {Solu{90, 50}, Solu{80, 40}, Solu{50, 30}}},
    {{"Kumina, satovuodet"}, 0, {Solu{90, 80}, Solu{80, 70}, Solu{50, 50}}, {Solu{90, 80}, Solu{80, 70}, Solu{50, 50}}},
    {{"Muut peltokasvit"}, 0, {sama(110), sama(100), sama(60)}, {sama(100), sama(90), sama(60)}},
};

} // namespace

ViljanNRaja HaeViljanNRaja(qint16 alue, LANNOITA::Maalajiryhma ryhma, const QString& kasvi)
{
    ViljanNRaja tulos;
    if (!onAlue(alue) || !LANNOITA::onTunnettu(ryhma))
        return tulos;
    const int maa = int(ryhma);
    for (const Vilja& v : viljat) {
        if (!v.kasvit.contains(kasvi))
            continue;
        // "Kevätvehnä" on soil group 0 gives 120 in regions 0 and 1 and 100 in region 2.
        tulos.raja = v.raja[maa][alueenSarake(alue)];
        tulos.syysN = v.syysN[ryhma == LANNOITA::Maalajiryhma::Eloperaiset ? 1 : 0];
        // The malting barley table has a column for each of the three regions, so it is indexed by
        // the region itself: group 0 in region 2 has a limit of 90 and a need of 80.
        tulos.tarve = kasvi == "Mallasohra" ? mallasohranTarve[maa][alue] : tulos.raja;
        break;
    }
    sovitaTarve(tulos.raja, tulos.tarve, tulos.loytyi);
    return tulos;
}

MuunKasvinNRaja HaeMuidenKasvienNRaja(qint16 alue, LANNOITA::Maalajiryhma ryhma, const QString& kasvi, qint16 satotaso)
{
    MuunKasvinNRaja tulos;
    if (!onAlue(alue) || !LANNOITA::onTunnettu(ryhma))
        return tulos;
    // The name is trimmed here and matched without regard to case, while the cereal lookup
    // compares it as it stands.
    const QString nimi = kasvi.trimmed();
    for (const MuuKasvi& k : muutKasvit) {
        // A yield level must match exactly: "Tärkkelysperuna" on soil group 0 gives 105 at 35 and
        // 120 at 40, and at 38 no row fits.
        if ((k.satotaso != 0 && k.satotaso != satotaso) || !k.kasvit.contains(nimi, Qt::CaseInsensitive))
            continue;
        const Solu& solu = (alue == 2 ? k.pohjoinen : k.etela)[int(ryhma)];
        tulos.raja = solu.raja;
        tulos.tarve = solu.tarve;
        break;
    }
    sovitaTarve(tulos.raja, tulos.tarve, tulos.loytyi);
    return tulos;
}

} // namespace lannoita2007
