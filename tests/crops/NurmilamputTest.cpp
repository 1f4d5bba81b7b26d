/*
 * Checks the warnings of a grass plan at three points: the season's two lamps, the questions asked
 * before the plan is accepted, and the lamps and explanation texts of the applications. The
 * season's checks take their figures as text, while the applications' work from a Typpipohja that
 * the fixture fills with a small fertiliser table and manure spreadings. Most tests run a table of
 * cases through one function and put the case's name or figure into the failure message.
 */
#include "crops/Nurmilamput.h"
#include "Kasvilomakeaineisto.h"
#include "support/GlobalStateFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using namespace crops::nurmet;

TEST(Nurmilamput, TheSeasonsLampsLightPastAKilogramOfNAndTenOfP)
{
    struct Tapaus {
        Kausiluvut luvut;
        Kausilamput odotettu;
    };
    // Both lamps leave a margin, and the first two rows stand on either side of it. Supply 201
    // against a need of 200 stays dark and 201.5 lights; a carry-over of +10 stays dark and +11
    // lights. A negative need is compared as it stands, so a supply of 0 against -5 is 5 over and
    // lights the first lamp.
    const Tapaus tapaukset[] = {
        {{"201", "200", "+10"}, {false, false}},
        {{"201.5", "200", "+11"}, {true, true}},
        {{"0", "-5", "0"}, {true, false}},
        {{"150", "200", "-20"}, {false, false}},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(NurmenKausilamput(t.luvut), t.odotettu) << t.luvut.lblEuSaantiYhtN.toStdString();
}

// The global fixture brings boxes, which hands out the queued answers and records the messages
// shown.
class NurmenTallennusTest : public testing_support::GlobalStateFixture {};

TEST_F(NurmenTallennusTest, TheQuestionsBeforeAcceptingGoOnFromNoAndStopAtYes)
{
    const QString Typpi = "Typen saanti lohkolla ylittää ymp. tuen rajan. Korjaatko lannoitusta.";
    const QString Fosfori = "Seuraavalle vuodelle siirtyy runsas fosforimäärä. Korjaatko lannoitusta?";
    struct Tapaus {
        const char* nimi;
        Kausiluvut luvut;
        QList<Answer> vastaukset;
        QStringList kysytyt;
        bool korjataan;
    };
    // A case queues exactly as many answers as it expects questions, so none is left over for the
    // next case. The result is true once a question gets Yes: No and then Yes gives true after two
    // questions, Yes at once gives true and the P question is not asked.
    const Tapaus tapaukset[] = {
        {"a kilogram over and 10 of P", {"201", "200", "+10"}, {}, {}, false},
        {"both, No to the first", {"201.5", "200", "+11"}, {Answer::No, Answer::Yes}, {Typpi, Fosfori}, true},
        {"both, Yes to the first", {"201.5", "200", "+11"}, {Answer::Yes}, {Typpi}, true},
        {"both refused", {"202", "200", "+11"}, {Answer::No, Answer::No}, {Typpi, Fosfori}, false},
        {"only P", {"100", "200", "+11"}, {Answer::No}, {Fosfori}, false},
    };
    for (const Tapaus& t : tapaukset) {
        // The messages pile up from call to call; without this the texts of earlier cases would be
        // compared too.
        boxes.messages.clear();
        for (const Answer a : t.vastaukset)
            boxes.answer(a);
        EXPECT_EQ(TarkistaNurmiEnnenTallennusta(t.luvut), t.korjataan) << t.nimi;
        EXPECT_EQ(boxes.texts(), t.kysytyt) << t.nimi;
        for (const common::Message& m : boxes.messages) {
            EXPECT_EQ(m.icon, common::Icon::Warning) << t.nimi;
            // With no one there the plan is corrected, never taken.
            EXPECT_EQ(m.unattended, Answer::Yes) << t.nimi;
        }
    }
}

// Spreadings for last autumn and applications 1 and 2, a 20 % N fertiliser and
// a 27 % N one.
class NurmenKierroslamputTest : public ::testing::Test {
protected:
    NurmenKierroslamputTest()
    {
        // Row 0 stays blank for slots without a fertiliser; the cases refer to rows 1 and 2.
        lannoitteet.resize(3);
        crops_tests::lannoite(lannoitteet[1], "Y-lannos", "20-3-9", 20, 3, 9);
        crops_tests::lannoite(lannoitteet[2], "Oulunsalpietari", "27-0-0", 27, 0, 0);
    }

    void levita(qint16 kerralle, qint16 euN)
    {
        lannat.LisaaLanta(crops_tests::lanta({.kerralle = kerralle, .euN = euN}));
    }

    // Built anew for each case, because the case's muuta changes it. Three cuts let all three
    // lamps light.
    Typpipohja pohja() const
    {
        Typpipohja p{lannoitteet, lannat};
        p.tarveN = {"100", "80", "40"};
        p.korjuukerrat = 3;
        return p;
    }

    LannoiteTaulukkoTyyppi lannoitteet;
    clsColLanta lannat;
};

TEST_F(NurmenKierroslamputTest, AnApplicationsLampCountsItsOwnManureAndFertilisersAgainstItsNeed)
{
    struct Tapaus {
        const char* nimi;
        std::function<void(Typpipohja&)> muuta;
        std::array<KierroksenTyppi, 3> typet;
        std::array<bool, 3> lamput;
    };
    // The figures in typet are manure N, fertiliser N and need, in that order.
    const Tapaus tapaukset[] = {
        {"manure of application 1 only; last autumn's does not count",
         [](Typpipohja&) {},
         {{{101, 0, 100}, {0, 0, 80}, {0, 0, 40}}},
         {true, false, false}},
        {"last year's correction lowers the first need",
         [](Typpipohja& p) { p.txtEdVuodenEuKorjausN = "-5"; },
         {{{101, 0, 95}, {0, 0, 80}, {0, 0, 40}}},
         {true, false, false}},
        {"a fertiliser rounds half up and meets the need exactly",
         [](Typpipohja& p) {
             p.tarveN[0] = "200";
             // 492.5 kg of 20 % N is 98.5 kg, counted as 99. With the 101 kg of manure that makes
             // 200, equal to the need, and a lamp lights only past it.
             p.paikat[0] = {1, 492.5f};
         },
         {{{101, 99, 200}, {0, 0, 80}, {0, 0, 40}}},
         {false, false, false}},
        {"the supplementary counts at the application it is given to",
         [](Typpipohja& p) {
             p.tarveN[0] = "200";
             p.paikat[1] = {1, 300};
             // Slot 3 is the supplementary: its 100 kg of 27 % N adds 27 to the 60 kg of slot 1,
             // 87 against a need of 80. The application number counts from 1, so 2 is index 1 in
             // typet.
             p.paikat[3] = {2, 100};
             p.taydennysKerralle = 2;
         },
         {{{101, 0, 200}, {0, 87, 80}, {0, 0, 40}}},
         {false, true, false}},
        {"no lamp past the cuts",
         [](Typpipohja& p) {
             p.tarveN[0] = "200";
             p.paikat[2] = {2, 200};
             // The 54 kg against a need of 40 would light the third lamp, but with two cuts it
             // stays dark while the figures are still worked out.
             p.korjuukerrat = 2;
         },
         {{{101, 0, 200}, {0, 0, 80}, {0, 54, 40}}},
         {false, false, false}},
    };
    levita(-1, 30);
    levita(1, 60);
    levita(1, 41);
    for (const Tapaus& t : tapaukset) {
        Typpipohja p = pohja();
        t.muuta(p);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(KierroksenNSaanti(k, p), t.typet[k]) << t.nimi << " " << k;
        EXPECT_EQ(KierrostenNLamput(p), t.lamput) << t.nimi;
    }
}

TEST_F(NurmenKierroslamputTest, TheLampsTellWhatTheManureAndTheFertilisersBring)
{
    EXPECT_EQ(KierroksenLampunSelitys({60, 41, 100}),
              "Typen tarve ylittyy. N-saanti on lannasta 60kg ja lannoitteesta 41kg, yhteensä 101 kg.\n"
              "Jos typen kokonaismäärä ei ylity, niin tämä ei ole virhe.");
    EXPECT_EQ(KierroksenLampunSelitys({}),
              "Typen tarve ylittyy. N-saanti on lannasta 0kg ja lannoitteesta 0kg, yhteensä 0 kg.\n"
              "Jos typen kokonaismäärä ei ylity, niin tämä ei ole virhe.");

    // The season's: every spreading, and all four slots with the trace elements' N.
    levita(-1, 30);
    levita(2, 60);
    Typpipohja p = pohja();
    // The slots bring 20 + 27 + 13.5 = 60.5 kg, shown as 61. The trace elements' 1.5 kg is added
    // before rounding, which gives 62. The manure's 30 + 60 = 90 includes last autumn's, which the
    // lamps of single applications leave out.
    p.paikat = {std::pair<qint16, float>{1, 100}, {0, 0}, {2, 100}, {2, 50}};
    EXPECT_EQ(NSaantiLampunSelitys(p, 0),
              "Typen tarve ylittyy. N-saanti on lannasta 90kg ja lannoitteista 61kg, yhteensä 151 kg.");
    EXPECT_EQ(NSaantiLampunSelitys(p, 1.5),
              "Typen tarve ylittyy. N-saanti on lannasta 90kg ja lannoitteista+hivenistä 62kg, yhteensä 152 kg.\r"
              "Vähennä hiventen vuoksi typentarvetta 1.5kg ja suunnittele lannoitus uudelleen.");
}

} // namespace
