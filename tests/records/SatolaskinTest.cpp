// The load-count calculator's arithmetic and its checks before a result goes onto the page.
#include "records/Satolaskin.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using namespace records::Satolaskin;

TEST(Satolaskin, FiguresFollowTheReportingChoiceWithTheInputsDecimals)
{
    struct Case {
        const char* lkm;
        const char* paino;
        std::optional<Ilmoitustapa> tapa;
        double ala;
        std::optional<QString> lohkolta;
        std::optional<QString> hehtaarilta;
    };
    const Case cases[] = {
        {"12", "450.5", Ilmoitustapa::Lohkolta, 4, "5406,0", "1351,5"},
        {"12", "450.5", Ilmoitustapa::Hehtaarilta, 4, "21624,0", "5406,0"},
        // Per hectare comes from the parcel's figure as shown, with its decimals.
        {"3", "100", Ilmoitustapa::Lohkolta, 7, "300", "43"},
        {"2.5", "10.25", Ilmoitustapa::Lohkolta, 5, "25,63", "5,13"},
        // No area: per hectare is left as it was.
        {"12", "450.5", Ilmoitustapa::Lohkolta, 0, "5406,0", std::nullopt},
        {"12", "450", Ilmoitustapa::Hehtaarilta, 0, "0", "5400"},
        {"abc", "450", Ilmoitustapa::Lohkolta, 2, "0", "0"},
    };
    for (const Case& c : cases) {
        const Tulos tulos = Laske(c.lkm, c.paino, c.tapa, c.ala);
        EXPECT_EQ(tulos.lohkolta, c.lohkolta) << c.lkm << " " << c.paino;
        EXPECT_EQ(tulos.hehtaarilta, c.hehtaarilta) << c.lkm << " " << c.paino;
    }
    EXPECT_EQ(Muoto("12.", "1.125"), "0.000");
    EXPECT_EQ(Muoto("", ""), "0");

    testing_support::RecordingPresenter boxes;
    const Tulos eiValintaa = Laske("12", "450", std::nullopt, 4);
    EXPECT_FALSE(eiValintaa.lohkolta);
    EXPECT_FALSE(eiValintaa.hehtaarilta);
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse listasta kuinka sato ilmoitettiin"});
}

TEST(Satolaskin, MovingRefusesTooLargeFiguresAndAsksBeforeReplacing)
{
    struct Case {
        const char* ha;
        const char* lohko;
        const char* sivunHa;
        const char* sivunLohko;
        std::optional<common::Answer> vastaus; // the question asked, with this answer
        bool siirretaan;
        const char* viesti;
    };
    const QString liianSuuria = "Luvut ovat liian suuria (ha > 99999, lohko > 9999999).";
    const QString kysymys = "Kirjanpidossa on entienen merkintä. Poistetaanko se?";
    const Case cases[] = {
        {"1351,5", "5406,0", "", "", std::nullopt, true, ""},
        {"100000", "5", "", "", std::nullopt, false, "liian"},
        {"99999", "10000000", "", "", std::nullopt, false, "liian"},
        {"1351,5", "5406,0", "1200", "", common::Answer::Yes, true, "kysymys"},
        {"1351,5", "5406,0", "", " 4800", common::Answer::No, false, "kysymys"},
        // A blank result replaces nothing that needs asking.
        {"", "5406", "1200", "", std::nullopt, true, ""},
    };
    for (const Case& c : cases) {
        testing_support::RecordingPresenter boxes;
        if (c.vastaus)
            boxes.answer(*c.vastaus);
        EXPECT_EQ(VoikoSiirtaa(c.ha, c.lohko, c.sivunHa, c.sivunLohko), c.siirretaan) << c.ha << " " << c.lohko;
        const QString viesti = c.viesti;
        EXPECT_EQ(boxes.texts(), viesti.isEmpty()      ? QStringList()
                                 : viesti == "kysymys" ? QStringList{kysymys}
                                                       : QStringList{liianSuuria})
            << c.ha << " " << c.lohko;
    }
}

} // namespace
