#pragma once

#include <QString>
#include <array>

// The environmental aid's phosphorus and potassium amounts of cereals, grass and
// the other field crops, for the P or K class of one soil sample. Amounts are
// kg/ha; -1 means the rule has no value for the crop or the class.
namespace lannoita2007 {

// One amount per class, in the columns "-", "Arv. korkea", "Korkea", "Hyvä",
// "Tyydyttävä", "Välttävä", "Huononlainen", "Huono", and last any other text.
using Luokittain = std::array<qint16, 9>;

// The amount of the class text, trimmed and compared as it stands otherwise
// ("hyvä" and "" take the last column).
qint16 LuokanMaara(const Luokittain& rivi, const QString& luokka);

// A base by the class ("Muu vilja" has a lower one), then a correction by the
// crop: oats 4 off, barley and malting barley 2 more, the barley-oat mix 1 off;
// never below 0. The crop is compared as it stands.
qint16 HaeViljanFosforiraja(const QString& pLuokka, const QString& kasvi);

// A cereal sown as the cover crop of a new ley.
qint16 HaeSuojaviljanFosforiraja(const QString& pLuokka);

// Grass phosphorus for the applications before each cut.
struct NurmenPRajat {
    qint16 P1 = -1;
    qint16 P2 = -1;
    qint16 P3 = -1;
    // The sum of the amounts of 0 or more.
    qint16 yhteensa = 0;
    // What the first amount was taken from; empty when the crop has no row.
    QString selite;

    // The per-round text of the three amounts.
    QString kertajono() const;

    bool operator==(const NurmenPRajat&) const = default;
};

// The crop as the grass list writes it, compared as it stands. Cuts 1 to 3 set
// the later applications (0 after a cut, -1 beyond the last); any other number
// leaves only the first. Production form 0 "Säilörehu", 1 "Laidun",
// 2 "Kuivaheinä": pasture has its own first amount for every crop but the
// establishment crops. The flag says the ley is re-established after harvest
// (summer or autumn): the first amount then comes from the re-establishment row
// whatever the crop, and the establishment amount goes to the application after
// the last cut (none is left after three).
NurmenPRajat HaeNurmenPRajat(const QString& pLuokka, const QString& kasvi, qint16 korjuukerrat, qint16 tuotantomuoto,
                             bool uudelleenperustaminen);

// The crops of the other-crops form, compared as they stand; -1 for another crop.
qint16 HaeMuidenKasvienFosforiraja(const QString& pLuokka, const QString& kasvi);

// Potassium of the seed grasses.
qint16 HaeMuidenKasvienKaliraja(const QString& kLuokka);

// Potassium of reed canary grass in its establishment year and in the harvest
// years; 0 for any other crop (compared as it stands).
qint16 HaeRuokohelvenKaliraja(const QString& kLuokka, const QString& kasvi);

// The group of a crop of the other-crops form, by which the form chooses its
// potassium rule: 1 potatoes, 2 sugar beet, 3 peas, beans, lupin, the sown
// set-asides and "Muut peltokasvit" (1 to 3 take the potassium need tables),
// 4 seed grasses, 5 caraway, 6 reed canary grass, 7 fallow and uncultivated
// fields (no potassium), 0 any other text. The crop is compared as it stands.
qint16 HaeMuunKasvinRyhma(const QString& kasvi);

} // namespace lannoita2007
