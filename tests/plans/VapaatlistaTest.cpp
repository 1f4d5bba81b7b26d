/*
 * Pins the text, order and parts of the lines in a parcel list, and the text a parcel passes to
 * the calculator. A line's parts go through LohkolistanRivi::tee, which keeps them beside the
 * finished text, so later readers take the name, area and crop from the fields. VertaaRiveja
 * decides the order, Lisayspaikka finds the place for one new line, and Jarjestys orders a whole
 * list at once. The last two must agree, or a list would look different after opening a plan than
 * after adding the same parcels by hand.
 */
#include "common/Vapaatlista.h"

#include "calculators/Rivilaskin.h"
#include "plandb/Lohkot.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The parts are trimmed, and an empty one takes its separator with it: a blank number leaves no
// leading space and an empty id no "()". The area shows at most four decimals without trailing
// zeros, so 1.23456 gives 1.2346 and 2.0 gives 2. The two blanks at the end belong to the line,
// since the crop label follows them.
TEST(VapaatlistaTest, LineShowsNumberNameIdAndArea)
{
    const struct {
        QString numero, nimi, tunnus;
        float pala;
        QString rivi;
    } cases[] = {
        {"01", "Kotipelto           ", "12", 2.35f, "01 Kotipelto (12); 2.35ha  "},
        {"  ", "Kotipelto", "", 2.0f, "Kotipelto; 2ha  "},
        {"", " Niitty ", " 7 ", 0.5f, "Niitty (7); 0.5ha  "},
        {"3", "Aho", "", 1.23456f, "3 Aho; 1.2346ha  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rivi.toStdString());
        EXPECT_EQ(lohkolista::VapaatListanRivi(c.numero, c.nimi, c.tunnus, c.pala), c.rivi);
    }
}

// The label comes without the punctuation that closes it: "Ohra Saana. " before the "|" gives
// "Ohra Saana", and "Peruna." before the first blank gives "Peruna".
TEST(VapaatlistaTest, CropLabelComesFromThePlanText)
{
    const struct {
        QString teksti, nimike;
    } cases[] = {
        {"Ohra Saana. |Y 22-3-10 400 kg/ha", "Ohra Saana"},
        {"Timotei, | NK 300", "Timotei"},
        {"A|b c", "A|b"}, // "|" at the second character: the text up to the first blank
        {"Kesanto", ""},  // no "|" and no blank
        {"Peruna. lisää", "Peruna"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.teksti.toStdString());
        EXPECT_EQ(lohkolista::Kasvinimike(c.teksti), c.nimike);
    }
}

TEST(VapaatlistaTest, LinesGoInFinnishTextOrder)
{
    const QStringList jarjestyksessa{"01 Kotipelto; 1ha  ", "2 Pelto; 1ha  ", "Alpha; 1ha  ", "zeta; 1ha  ",
                                     "Åkeri; 1ha  ",        "Ähtäri; 1ha  ",  "Öljy; 1ha  "};
    // Neighbours are compared both ways, so a comparison that answers the same sign whichever line
    // comes first fails here.
    for (qsizetype i = 0; i + 1 < jarjestyksessa.size(); ++i) {
        SCOPED_TRACE(jarjestyksessa[i].toStdString());
        EXPECT_LT(lohkolista::VertaaRiveja(jarjestyksessa[i], jarjestyksessa[i + 1]), 0);
        EXPECT_GT(lohkolista::VertaaRiveja(jarjestyksessa[i + 1], jarjestyksessa[i]), 0);
    }
    EXPECT_EQ(lohkolista::VertaaRiveja("aho; 1ha  ", "AHO; 1ha  "), 0) << "case does not count";

    // Added one by one in any order, the lines end up in that order.
    const QStringList lisattavat{"Öljy; 1ha  ",  "zeta; 1ha  ",         "2 Pelto; 1ha  ", "Ähtäri; 1ha  ",
                                 "Alpha; 1ha  ", "01 Kotipelto; 1ha  ", "Åkeri; 1ha  "};
    // Each place is looked up in the list built so far, which is in order because every earlier
    // line went to its own place.
    QStringList lista;
    for (const QString& rivi : lisattavat)
        lista.insert(lohkolista::Lisayspaikka(lista, rivi), rivi);
    EXPECT_EQ(lista, jarjestyksessa);

    // Of two lines equal but for case the one already there stays first.
    const QStringList ahot{"Aho; 1ha  ", "Pelto; 1ha  "};
    // "aho" equals the "Aho" at 0, so it goes after it, to 1. A digit sorts before letters, which
    // puts "1 Aho" at 0.
    EXPECT_EQ(lohkolista::Lisayspaikka(ahot, "aho; 1ha  "), 1);
    EXPECT_EQ(lohkolista::Lisayspaikka(ahot, "1 Aho; 1ha  "), 0);
    EXPECT_EQ(lohkolista::Lisayspaikka({}, "Aho; 1ha  "), 0);

    // Placed all at once as a plan opens: the order of one by one, equal lines as given.
    const QStringList kaikki =
        lisattavat + QStringList{"AHO; 1ha  ", "aho (2); 1ha  ", "aho; 1ha  ", "Ähtäri; 1ha  ", "Aho; 1ha  "};
    // The twelve lines include "AHO", "aho" and "Aho", which compare equal, so Jarjestys has to be
    // stable to match. It returns indexes into the given list, not the lines themselves.
    QStringList yksitellen;
    for (const QString& rivi : kaikki)
        yksitellen.insert(lohkolista::Lisayspaikka(yksitellen, rivi), rivi);
    QStringList kerralla;
    for (const qsizetype i : lohkolista::Jarjestys(kaikki))
        kerralla << kaikki[i];
    EXPECT_EQ(kerralla, yksitellen);
}

// A line is made of its parts, and what it shows is read from them, never from
// its text: a name may hold ";", "[" or "]", a label may be empty.
TEST(VapaatlistaTest, ALineIsMadeOfItsPartsWhateverTheNameHolds)
{
    using lohkolista::Kasvi;
    const struct {
        QString nimi;
        float ala;
        // No value means no brackets and Kasvi::Ei. An empty string is still a label: it shows as
        // "[]" and reads as Kasvi::Rikki.
        std::optional<QString> nimike;
        QString teksti;
        Kasvi::Laji laji;
        QString kasvi;
    } cases[] = {
        {"01 Kotipelto (12)", 2.35f, QString("Ohra Saana"), "01 Kotipelto (12); 2.35ha  [Ohra Saana]", Kasvi::On,
         "ohra saana"},
        {"Aho", 2, std::nullopt, "Aho; 2ha  ", Kasvi::Ei, ""},
        {"Aho", 0.5f, QString(), "Aho; 0.5ha  []", Kasvi::Rikki, ""},
        {"Pelto;8", 15.97f, std::nullopt, "Pelto;8; 15.97ha  ", Kasvi::Ei, ""},
        {"Koti;pelto", 2.5f, QString("Kaura"), "Koti;pelto; 2.5ha  [Kaura]", Kasvi::On, "kaura"},
        {"Aho [A]", 1, QString("Ohra"), "Aho [A]; 1ha  [Ohra]", Kasvi::On, "ohra"},
        {"Aho] [", 1, std::nullopt, "Aho] [; 1ha  ", Kasvi::Ei, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.teksti.toStdString());
        const LohkolistanRivi rivi = LohkolistanRivi::tee(c.nimi, c.ala, 7, c.nimike);
        EXPECT_EQ(rivi.teksti, c.teksti);
        EXPECT_EQ(rivi.keyLohko, 7);
        EXPECT_EQ(rivi.nimi, c.nimi);
        // Exact equality of floats holds because the area is kept as given and not read back from
        // its rounded text.
        EXPECT_EQ(rivi.ala, c.ala);
        EXPECT_EQ(rivi.kasvi().laji, c.laji);
        EXPECT_EQ(rivi.kasvi().nimi, c.kasvi);
    }
    // Replanned, the label is replaced; rewritten, the label is kept.
    const LohkolistanRivi ohra = LohkolistanRivi::tee("Aho", 1, 1, QString("Ohra"));
    // The new line is built from the name and area fields. Built from the old text it would carry
    // "[Ohra]" along in front of "[Kaura]".
    EXPECT_EQ(LohkolistanRivi::tee(ohra.nimi, ohra.ala, 1, QString("Kaura")).teksti, "Aho; 1ha  [Kaura]");
    EXPECT_EQ(LohkolistanRivi::tee("02 Uusi aho (5)", 1.5f, 1, ohra.kasvinimike).teksti,
              "02 Uusi aho (5); 1.5ha  [Ohra]");
}

TEST(VapaatlistaTest, CalculatorRowTextTakesWhatTheSettingsKeep)
{
    // The comma and two blanks appear only between two parts that are both there, so "Suo" without
    // a crop stays "Suo" even with both settings on.
    const struct {
        QString nimi, kasvi;
        bool siirraNimi, siirraKasvi;
        QString teksti;
    } cases[] = {
        {"01 Kotipelto (12)", "ohra", true, true, "01 Kotipelto (12),  ohra"},
        {"01 Kotipelto (12)", "ohra", true, false, "01 Kotipelto (12)"},
        {"01 Kotipelto (12)", "ohra", false, true, "ohra"},
        {"01 Kotipelto (12)", "ohra", false, false, ""},
        {"Suo", "", true, true, "Suo"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(calculators::SiirronTeksti(c.nimi, c.kasvi, c.siirraNimi, c.siirraKasvi), c.teksti);
}

} // namespace
