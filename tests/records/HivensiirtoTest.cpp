// The planned trace fertilisation as one line of the trace-element page.
#include "records/Hivensiirto.h"

#include "common/Clock.h"
#include "records/SiirtoFixture.h"

#include <gtest/gtest.h>

namespace {

using A = common::Answer;
using basSUUNNITELMA::Hivenpaikka;
using S = testing_support::SiirtoFixture::Suunnitelma;

// Lists the five elements in a fixed order and keeps those with 0 kg in the list, so the tested
// function itself has to pass over them.
QList<Hivenpaikka> hivenet(qint16 b, qint16 cu, qint16 zn, qint16 mn, qint16 mg)
{
    // An element without kilos gets a null name, as in a plan where nothing was chosen for it.
    const auto nimi = [](qint16 kg, const char* n) { return kg != 0 ? QString(n) : QString(); };
    return {{"B", nimi(b, "Borax"), b},
            {"Cu", nimi(cu, "Kuparisulfaatti"), cu},
            {"Zn", nimi(zn, "Sinkkisulfaatti"), zn},
            {"Mn", nimi(mn, "Mangaanisulfaatti"), mn},
            {"Mg", nimi(mg, "Kieseriitti"), mg}};
}

TEST(Hivenlannoitusteksti, OneNamesTheFertiliserMoreNameTheElements)
{
    struct Tapaus {
        const char* nimi;
        QList<Hivenpaikka> hivenet;
        QString teksti;
    };
    // The blanks belong to the expected text: two stand after a comma, and a list that starts with
    // copper keeps the blank before it unless copper is alone. The last row shows the cut: "B-lan
    // 1000" is 10 characters and the four others are 15 each with their separators, 70 in total,
    // so " kg/ha" no longer fits.
    const QList<Tapaus> tapaukset{
        {"boron alone", hivenet(2, 0, 0, 0, 0), "Borax 2 kg/ha"},
        {"copper alone loses the leading comma", hivenet(0, 3, 0, 0, 0), "Kuparisulfaatti 3 kg/ha"},
        {"boron and copper", hivenet(2, 3, 0, 0, 0), "B-lan 2,  Cu-lan. 3 kg/ha"},
        {"copper and manganese keep one leading blank", hivenet(0, 3, 0, 5, 0), " Cu-lan. 3,  Mn-lan. 5 kg/ha"},
        {"more than 70 characters are cut", hivenet(1000, 1000, 1000, 1000, 1000),
         "B-lan 1000,  Cu-lan. 1000,  Zn-lan. 1000,  Mn-lan. 1000,  Mg-lan. 1000"},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(basSUUNNITELMA::Hivenlannoitusteksti(t.hivenet), t.teksti) << t.nimi;
}

// The clock is shared by the whole test program. It is fixed to a day in 2026 because the year
// written to the page comes from it, and the destructor puts it back so that later tests do not
// inherit the date.
class HivensiirtoTest : public testing_support::SiirtoFixture {
protected:
    HivensiirtoTest()
    {
        common::setClock([] { return QDate(2026, 6, 1); });
    }
    ~HivensiirtoTest() override { common::setClock({}); }
};

// The line and the year go into empty or equal fields; different ones are asked
// about (the line) or left with a warning (the year).
TEST_F(HivensiirtoTest, LineAndYearIntoThePage)
{
    struct Tapaus {
        const char* nimi;
        QString vanhaTeksti, vanhaVuosi;
        QList<A> vastaukset;
        QString teksti, vuosi;
        QStringList viestit;
    };
    const QString uusi = "B-lan 2,  Cu-lan. 3 kg/ha";
    const QString kysymys = "Hivenlannoitteen kirjanpidossa on merkintöjä. Saako ne muuttaa?";
    const QString paivita = "Päivitä käsin hivenlannoituksen toteutusvuosi.";
    // An answer is queued just for the rows that expect a question. The second row differs from
    // the new line by a leading blank, counts as equal, and ends up without that blank.
    const QList<Tapaus> tapaukset{
        {"empty fields", "", "", {}, uusi, "B, Cu: 2026", {}},
        {"equal fields ask nothing", " " + uusi, "B, Cu: 2026", {}, uusi, "B, Cu: 2026", {}},
        {"another line, No keeps it", "Borax 1 kg/ha", "", {A::No}, "Borax 1 kg/ha", "B, Cu: 2026", {kysymys}},
        {"another line, Yes replaces it", "Borax 1 kg/ha", "", {A::Yes}, uusi, "B, Cu: 2026", {kysymys}},
        {"another year is left to the user", "", "B: 2024", {}, uusi, "B: 2024", {paivita}},
    };
    // The plan is the same for every row of the table; only the page's two fields are set anew in
    // the loop.
    suunnittele("NURMI", [](S& s) {
        s.nurmi.BLanNimi = "Borax";
        s.nurmi.BLanKg = 2;
        s.nurmi.CuLanNimi = "Kuparisulfaatti";
        s.nurmi.CuLanKg = 3;
    });
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        aseta("txtHivenet", t.vanhaTeksti);
        aseta("txtHivViimeksi", t.vanhaVuosi);
        // Messages pile up over the rounds, so they are emptied before each transfer to compare
        // this row's messages alone.
        boxes.messages.clear();
        for (A a : t.vastaukset)
            boxes.answer(a);
        basSUUNNITELMA::SiirraHivenetKirjanpitoon(malli, lahde());
        EXPECT_EQ(kentta("txtHivenet"), t.teksti);
        EXPECT_EQ(kentta("txtHivViimeksi"), t.vuosi);
        EXPECT_EQ(boxes.texts(), t.viestit);
    }
}

TEST_F(HivensiirtoTest, NoTraceFertilisationPlanned)
{
    // A fertiliser name without kilos does not count as a plan: the user is warned and both fields
    // of the page stay as they were.
    suunnittele("VILJA", [](S& s) { s.vilja.BLanNimi = "Borax"; });
    aseta("txtHivenet", "Borax 1 kg/ha");
    basSUUNNITELMA::SiirraHivenetKirjanpitoon(malli, lahde());
    EXPECT_EQ(boxes.texts(), QStringList{"Lohkolle ei ole suunniteltu hivenlannoitusta."});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    EXPECT_EQ(kentta("txtHivenet"), "Borax 1 kg/ha");
    EXPECT_EQ(kentta("txtHivViimeksi"), "");
}

} // namespace
