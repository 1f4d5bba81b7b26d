/*
 * Finds phosphorus and potassium amounts by looking up a row for the crop and then a column for
 * the fertility class. LuokanMaara does the column step for all the tables, so they must share its
 * nine-column order. Grass goes through an ordered list of conditions where the first match wins,
 * and the result is a set of up to three applications with a total and an explanation. The other
 * crops use plain lists matched by exact name. The tables are constant and no call affects
 * another.
 */
#include "fertilisers/FosforiJaKaliumrajat.h"

#include "common/Viljavuusluokat.h"
#include "fertilisers/Kertajono.h"

#include <QStringList>
#include <algorithm>

namespace lannoita2007 {

namespace {

// No amount is known, as opposed to 0, which is a known amount of nothing.
constexpr qint16 ei = -1;

// Column 0 is the class "-", columns 1 to 7 run from "Arv. korkea" to "Huono", and column 8 is for
// any other text. The other tables follow the same order.
const Luokittain nollat{0, 0, 0, 0, 0, 0, 0, 0, 0};

// Crops that share one row of amounts.
struct Rivi {
    QStringList kasvit;
    Luokittain maarat;
};

// Returns a pointer into the table it was given, so the table must outlive the result. Names must
// match exactly; a crop in no row gives nullptr.
const Rivi* haeRivi(const auto& rivit, const QString& kasvi)
{
    for (const Rivi& r : rivit) {
        if (r.kasvit.contains(kasvi))
            return &r;
    }
    return nullptr;
}

// Grass: the rows of the first application, the first that applies.
enum class Ehto {
    Uudelleenperustaminen, // the flag is set, whatever the crop
    Kasvi,                 // the crop is in the row's list
    Laidun,                // the production form is pasture
};

// The crop list is read only under Ehto::Kasvi; the rows with other conditions leave it empty.
struct NurmenRivi {
    Ehto ehto;
    QStringList kasvit;
    Luokittain P1;
    QString selite;
};

// The establishment amount also goes after the last cut of a re-established ley.
const Luokittain perustaminen{0, 0, 0, 15, 24, 28, 32, 36, ei};
// Differs from the perennial row only in class "Hyvä", 12 against 8. The grass tables end in ei,
// so an unknown class text gives no amount, while the other crops' tables end in 0.
const Luokittain yksivuotiset{0, 0, 0, 12, 16, 24, 32, 40, ei};
const Luokittain monivuotiset{0, 0, 0, 8, 16, 24, 32, 40, ei};

// The establishment crops come before pasture and keep their own rows under it;
// the harvested crops after it give way to it.
const NurmenRivi nurmenRivit[] = {
    {Ehto::Uudelleenperustaminen,
     {},
     {0, 0, 0, 0, 4, 8, 12, 16, ei},
     "Nurmi keväällä ennen kesäperustamista+nurmen perustaminen kesällä/syksyllä"},
    {Ehto::Kasvi,
     {"Perust. ilman suojaviljaa (kevät)", "Perustaminen kesällä", "Perustaminen syksyllä"},
     perustaminen,
     "Nurmen perustaminen kesällä/syksyllä. Ei edeltävää satoa"},
    {Ehto::Kasvi,
     {"Kokovilja suojakasvina (perustaminen)", "Vihantavilja suojakasvina (perustaminen)"},
     {0, 0, 0, 20, 28, 36, 44, 52, ei},
     "Nurmen perustaminen suojaviljaan. Ei edeltävää satoa"},
    {Ehto::Laidun, {}, {0, 0, 0, 0, 8, 16, 24, 32, ei}, "Laitumen fosforilannoitus"},
    {Ehto::Kasvi, {"Kokovilja"}, yksivuotiset, "Kokoviljasäilörehu"},
    {Ehto::Kasvi, {"1 v. raiheinä", "Vihantavilja+raiheinä", "Vihantavilja"}, yksivuotiset, "Yksivuotiset rehunurmet"},
    {Ehto::Kasvi, {"Muut nurmikasvustot"}, monivuotiset, "Muu nurmi"},
    {Ehto::Kasvi,
     {"Monivuotinen nurmi", "Apilapitoinen nurmi", "Apilavaltainen nurmi"},
     monivuotiset,
     "Monivuotinen nurmi"},
};

// Tests one row alone. Which of several fitting rows is used depends on their order in
// nurmenRivit.
bool sopii(const NurmenRivi& r, const QString& kasvi, qint16 tuotantomuoto, bool uudelleenperustaminen)
{
    switch (r.ehto) {
    case Ehto::Uudelleenperustaminen:
        return uudelleenperustaminen;
    case Ehto::Kasvi:
        return r.kasvit.contains(kasvi);
    case Ehto::Laidun:
        return tuotantomuoto == 1;
    }
    return false;
}

const Luokittain palkokasvit{0, 0, 0, 8, 12, 20, 24, 32, 0};
const Luokittain siemennurmet{0, 0, 0, 4, 8, 16, 20, 28, 0};
const Luokittain muutPeltokasvit{0, 0, 0, 5, 10, 15, 20, 30, 0};

// No crop is in two rows, so the order of the rows is free. A crop added here also needs a place
// in muidenKasvienRyhmat, or its group will be 0.
const Rivi muutKasvit[] = {
    {{"Vapaa..."}, nollat},
    {{"Siemenperuna", "Ruokaperuna", "Ruokateollisuusperuna", "Tärkkelysperuna", "Varhaisperuna",
      "Varhaisperuna+kerääjäkasvi"},
     {0, 0, 20, 35, 55, 70, 70, 70, 0}},
    {{"Sokerijuurikas"}, {0, 0, 14, 26, 43, 60, 63, 63, 0}},
    {{"Herne", "Härkäpapu", "Rehulupiini"}, palkokasvit},
    {{"Siemennurmi timotei", "Siemennurmi nurminata", "Siemennurmi koiranheinä", "Siemennurmi w.raiheinä"},
     siemennurmet},
    {{"Ruokohelpi perustamisvuonna"}, {0, 0, 0, 10, 20, 30, 40, 50, 0}},
    {{"Ruokohelpi satovuosina"}, muutPeltokasvit},
    {{"Kumina, perustettava", "Kumina, satovuodet"}, palkokasvit},
    {{"Kesanto"}, nollat},
    // Sown set-asides and nature-management fields take the seed grasses' amounts.
    {{"Viherkesannon perustaminen (nurmisiemen)", "Riista- t. maisemakesannon perustaminen",
      "Viherlannoitusnurmen perustaminen", "Hoid. viljelemättömän pellon nurmen perustaminen",
      "Luonnonhoitopelto, perustaminen"},
     siemennurmet},
    {{"Viherlannoitusnurmi", "Hoidettu viljelemätön pelto", "Luonnonhoitopelto", "LHP, nurmikasvit",
      "LHP, niittykasvit", "LHP, maisema", "LHP, riista"},
     nollat},
    {{"Muut peltokasvit"}, muutPeltokasvit},
};

// Potassium amounts; the phosphorus amounts of the same two crops are in muutKasvit.
const Rivi ruokohelvet[] = {
    {{"Ruokohelpi perustamisvuonna"}, {0, 0, 10, 20, 40, 55, 75, 90, 0}},
    {{"Ruokohelpi satovuosina"}, {0, 0, 10, 20, 30, 40, 50, 60, 0}},
};

struct Ryhma {
    qint16 numero;
    QStringList kasvit;
};

// The groups do not follow the phosphorus rows: the sown set-asides share amounts with the seed
// grasses, yet belong to group 3 and not 4.
const Ryhma muidenKasvienRyhmat[] = {
    {1,
     {"Siemenperuna", "Ruokaperuna", "Ruokateollisuusperuna", "Tärkkelysperuna", "Varhaisperuna",
      "Varhaisperuna+kerääjäkasvi"}},
    {2, {"Sokerijuurikas"}},
    {3,
     {"Herne", "Härkäpapu", "Rehulupiini", "Viherkesannon perustaminen (nurmisiemen)",
      "Riista- t. maisemakesannon perustaminen", "Viherlannoitusnurmen perustaminen",
      "Hoid. viljelemättömän pellon nurmen perustaminen", "Luonnonhoitopelto, perustaminen", "Muut peltokasvit"}},
    {4, {"Siemennurmi timotei", "Siemennurmi nurminata", "Siemennurmi koiranheinä", "Siemennurmi w.raiheinä"}},
    {5, {"Kumina, perustettava", "Kumina, satovuodet"}},
    {6, {"Ruokohelpi perustamisvuonna", "Ruokohelpi satovuosina"}},
    {7,
     {"Kesanto", "Vapaa...", "Viherlannoitusnurmi", "Hoidettu viljelemätön pelto", "Luonnonhoitopelto",
      "LHP, nurmikasvit", "LHP, niittykasvit", "LHP, maisema", "LHP, riista"}},
};

} // namespace

qint16 LuokanMaara(const Luokittain& rivi, const QString& luokka)
{
    // "-" must be picked out first, because the icon index does not tell it from an unknown text.
    // The other classes move one column to the right: "Hyvä" has icon 2 and reads column 3.
    if (luokka.trimmed() == "-")
        return rivi[0];
    // The class icons run "Arv. korkea" 0 ... "Huono" 6 and 7 for any other text.
    return rivi[PERUS::ViljavuusluokanKuvanIndeksi(luokka) + 1];
}

qint16 HaeViljanFosforiraja(const QString& pLuokka, const QString& kasvi)
{
    static const Luokittain muuVilja{0, 0, 0, 5, 10, 15, 20, 30, 0};
    static const Luokittain viljat{0, 0, 0, 8, 12, 20, 24, 32, 0};
    struct Korjaus {
        const char* kasvi;
        qint16 muutos;
    };
    static const Korjaus korjaukset[] = {{"Kaura", -4}, {"Ohra", 2}, {"Mallasohra", 2}, {"Ohra/kaura seosvilja", -1}};
    const qint16 perus = LuokanMaara(kasvi == "Muu vilja" ? muuVilja : viljat, pLuokka);
    // A class with no base amount stays at 0; otherwise barley would get 2 from its correction
    // alone.
    if (perus == 0)
        return 0;
    // In class "Hyvä" the base is 8, so oats get 4, barley 10 and the mix 7. The lower bound of 0
    // matters only if a base smaller than a deduction is added to the tables.
    for (const Korjaus& k : korjaukset) {
        if (kasvi == k.kasvi)
            return std::max<qint16>(0, perus + k.muutos);
    }
    return perus;
}

qint16 HaeSuojaviljanFosforiraja(const QString& pLuokka)
{
    // The same amounts as the cover-crop row of the grass table, except that an unknown class text
    // gives 0 here and -1 there. A change to one usually concerns the other.
    static const Luokittain suojavilja{0, 0, 0, 20, 28, 36, 44, 52, 0};
    return LuokanMaara(suojavilja, pLuokka);
}

QString NurmenPRajat::kertajono() const
{
    return Kertajono::Muodosta(P1, P2, P3);
}

NurmenPRajat HaeNurmenPRajat(const QString& pLuokka, const QString& kasvi, qint16 korjuukerrat, qint16 tuotantomuoto,
                             bool uudelleenperustaminen)
{
    NurmenPRajat r;
    // Further cuts get an explicit 0, which marks them as applications that take place without
    // phosphorus.
    if (korjuukerrat == 2 || korjuukerrat == 3)
        r.P2 = 0;
    if (korjuukerrat == 3)
        r.P3 = 0;
    // The first fitting row ends the search. In class "Tyydyttävä" a pasture of "Monivuotinen
    // nurmi" gets 8, not 16, because the pasture row comes earlier, while "Perustaminen kesällä"
    // keeps its 24 even as pasture. If no row fits, P1 and the explanation keep their initial
    // values.
    for (const NurmenRivi& rivi : nurmenRivit) {
        if (sopii(rivi, kasvi, tuotantomuoto, uudelleenperustaminen)) {
            r.P1 = LuokanMaara(rivi.P1, pLuokka);
            r.selite = rivi.selite;
            break;
        }
    }
    // The establishment amount takes the place after the last cut. In class "Välttävä" with two
    // cuts P1 is 8, P2 is 0 and P3 becomes 28. Three cuts already fill all three places, so
    // nothing is added.
    if (uudelleenperustaminen) {
        if (korjuukerrat == 1)
            r.P2 = LuokanMaara(perustaminen, pLuokka);
        else if (korjuukerrat == 2)
            r.P3 = LuokanMaara(perustaminen, pLuokka);
    }
    // Negative amounts mean none and must not lower the total; the example of 8, 0 and 28 adds 36.
    for (qint16 p : {r.P1, r.P2, r.P3})
        r.yhteensa += p >= 0 ? p : 0;
    return r;
}

qint16 HaeMuidenKasvienFosforiraja(const QString& pLuokka, const QString& kasvi)
{
    // An unlisted crop gives -1, so the caller can tell it from a listed crop whose amount is 0.
    const Rivi* rivi = haeRivi(muutKasvit, kasvi);
    return rivi ? LuokanMaara(rivi->maarat, pLuokka) : ei;
}

qint16 HaeMuidenKasvienKaliraja(const QString& kLuokka)
{
    // This local potassium row hides the phosphorus row of the same name above; the two are
    // changed separately.
    static const Luokittain siemennurmet{0, 0, 0, 10, 30, 40, 55, 70, 0};
    return LuokanMaara(siemennurmet, kLuokka);
}

qint16 HaeRuokohelvenKaliraja(const QString& kLuokka, const QString& kasvi)
{
    const Rivi* rivi = haeRivi(ruokohelvet, kasvi);
    // Unlike the phosphorus lookup, an unlisted crop gives 0 here, the same as a class that needs
    // nothing.
    return rivi ? LuokanMaara(rivi->maarat, kLuokka) : 0;
}

qint16 HaeMuunKasvinRyhma(const QString& kasvi)
{
    // The numbers come from the table, not from the position of the row; 0 is left for a crop in
    // no group.
    for (const Ryhma& r : muidenKasvienRyhmat) {
        if (r.kasvit.contains(kasvi))
            return r.numero;
    }
    return 0;
}

} // namespace lannoita2007
