/*
 * Checks the phosphorus and potassium limits looked up for berries, fruit and vegetables from the
 * crop, the soil test class and the growing phase. The phosphorus lookup returns an amount with
 * the name of the crop group it used, the potassium lookup a bare amount. In both, -1 means that
 * no rule applies and 0 is a real answer, but the two differ in which crops they know, in how they
 * treat an empty class and in whether blanks around the crop name matter.
 */
#include "crops/MarjojenPKRajat.h"
#include "Hakuavaimet.h"

#include <gtest/gtest.h>

namespace {

using crops_tests::perustaminen;
using crops_tests::vuotuinen;
using lannoita2007::HaeMarjojenFosforiraja;
using lannoita2007::HaeMarjojenKaliraja;

TEST(MarjojenPKRajat, PhosphorusOfBerriesFruitAndVegetables)
{
    struct Tapaus {
        const char* kasvi;
        const char* luokka;
        bool vaihe;
        // Is 0 for the classes "-" and "", with the group name still given, and -1 with an empty
        // text when the crop itself is unknown.
        qint16 maara;
        const char* selite;
    };
    // The phase matters for some crops: blackcurrant at "Hyvä" gets 25 when planted and 20 in
    // later years. Names are matched as they stand, so " Sipuli" with its leading blank gives -1
    // where "Sipuli" finds its group.
    const Tapaus tapaukset[] = {
        {"Mustaherukka", "Hyvä", perustaminen, 25, "Mustaherukka"},
        {"Mustaherukka", "Hyvä", vuotuinen, 20, "Mustaherukka"},
        {"Mansikka, niukka N", "Huono", vuotuinen, 40, "Mansikka"},
        {"Mansikka, voimakas N", "Tyydyttävä", perustaminen, 40, "Mansikka"},
        {"Vadelma", "Korkea", vuotuinen, 10, "Vadelma"},
        {"Karviainen", "Huono", vuotuinen, 50, "Muut marjat"},
        {"Puna- ja valkoherukka", "Välttävä", perustaminen, 60, "Muut marjat"},
        {"Hedelmät", "Korkea", perustaminen, 25, "Hedelmät"},
        {"Hedelmät", "Korkea", vuotuinen, 10, "Hedelmät"},
        {"Taimitarhakasvit", "Huono", vuotuinen, 90, "Taimitarhakasvit"},
        {"Sipuli", "Arv. korkea", vuotuinen, 10, "Kaalit, sipulit"},
        {"Kukkakaali", "Huononlainen", perustaminen, 110, "Kaalit, sipulit"},
        {"Varastoporkkana", "Arv. korkea", vuotuinen, 20, "Varastoporkkana"},
        {"Lanttu", "Hyvä", vuotuinen, 35, "Juurekset"},
        {"Tarhaherne", "Välttävä", vuotuinen, 35, "Palkokasvit"},
        {"Keräsalaatti", "Välttävä", vuotuinen, 60, "Muut vihannekset"},
        {"Siemenmausteet", "Huono", vuotuinen, 32, "Yrtit ja siemenmausteet"},
        {"Muut kasvit", "Hyvä", perustaminen, 8, "Muut kasvit"},
        {"Mustaherukka", "-", vuotuinen, 0, "Mustaherukka"},
        {"Sipuli", "", vuotuinen, 0, "Kaalit, sipulit"},
        {" Sipuli", "Hyvä", vuotuinen, -1, ""},
        {"Selleri", "Hyvä", vuotuinen, -1, ""},
        {"Vapaa...", "Hyvä", vuotuinen, -1, ""},
    };
    for (const Tapaus& t : tapaukset) {
        // The class comes before the crop here, the reverse of HaeMarjojenKaliraja. Both are
        // strings, so the compiler would not notice a swap.
        const lannoita2007::MarjojenFosforiraja r = HaeMarjojenFosforiraja(t.luokka, t.kasvi, t.vaihe);
        EXPECT_EQ(r.maara, t.maara) << t.kasvi << " " << t.luokka;
        // Compared as std::string, which gtest prints readably without the QString printers.
        EXPECT_EQ(r.selite.toStdString(), t.selite) << t.kasvi << " " << t.luokka;
    }
}

TEST(MarjojenPKRajat, PotassiumOfBerriesFromTheirNeedTablesAndOfVegetablesFromTheirOwn)
{
    struct Tapaus {
        const char* kasvi;
        const char* luokka;
        bool vaihe;
        // Holds -1 for an empty class on berries and on vegetables with a table of their own, but
        // 0 for the class "-".
        qint16 maara;
    };
    // Blanks around a name are dropped here, so " Kurpitsa " gets its 220, but case matters in
    // crop and class alike. Spices with an empty class and "Muut kasvit" with "-" both get 70
    // instead of 0 or -1. Fruit has no potassium rule although it has a phosphorus one, and
    // "Selleri" is the other way round.
    const Tapaus tapaukset[] = {
        // Each berry reaches its own table.
        {"Mansikka, voimakas N", "Hyvä", perustaminen, 60},
        {"Mansikka, niukka N", "Hyvä", vuotuinen, 30},
        {"Vadelma", "Hyvä", perustaminen, 70},
        {"Mustaherukka", "Hyvä", vuotuinen, 45},
        {"Karviainen", "Hyvä", perustaminen, 85},
        {" Puna- ja valkoherukka ", "Hyvä", vuotuinen, 55},
        {"Mustaherukka", "-", perustaminen, 0},
        {"Mustaherukka", "", perustaminen, -1},
        // Vegetables.
        {"Kurpitsa", "Arv. korkea", vuotuinen, 0},
        {"Kurpitsa", "", vuotuinen, -1},
        {"Kurpitsa", "-", vuotuinen, 0},
        {" Kurpitsa ", "Huono", vuotuinen, 220},
        {"Avomaan kurkku", "Korkea", vuotuinen, 70},
        {"Kiinankaali", "Huononlainen", perustaminen, 180},
        {"Varastoporkkana", "Tyydyttävä", vuotuinen, 140},
        {"Selleri", "Välttävä", vuotuinen, 180},
        {"Sipuli", "Hyvä", vuotuinen, 60},
        {"Papu", "Huono", vuotuinen, 140},
        {"Keräsalaatti", "hyvä", vuotuinen, -1},
        // The plain potassium need.
        {"Yrtit", "Hyvä", vuotuinen, 30},
        {"Siemenmausteet", "", vuotuinen, 70},
        {"Muut kasvit", "-", vuotuinen, 70},
        {"Vapaa...", "Huono", vuotuinen, 0},
        // No rule.
        {"Hedelmät", "Hyvä", vuotuinen, -1},
        {"Muut marjat", "Hyvä", vuotuinen, -1},
        {"-", "Hyvä", vuotuinen, -1},
        {"kurpitsa", "Hyvä", vuotuinen, -1},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(HaeMarjojenKaliraja(t.kasvi, t.luokka, t.vaihe), t.maara) << t.kasvi << " " << t.luokka;
}

} // namespace
