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

// Each figure moves as its box on the page takes it, a whole figure into the
// whole kilograms of the total without its zero decimals; one the box does not
// take is told by the box's name and nothing moves; a figure that replaces one
// on the page is asked about.
TEST(Satolaskin, MovingRefusesWhatThePageDoesNotTakeAndAsksBeforeReplacing)
{
    struct Case {
        const char* ha;
        const char* lohko;
        const char* sivunHa;
        const char* sivunLohko;
        std::optional<common::Answer> vastaus; // the question asked, with this answer
        std::optional<Siirto> siirto;
        QString viesti;
    };
    const QString liianSuuria = "Luvut ovat liian suuria (ha > 99999, lohko > 9999999).";
    const QString kysymys = "Kirjanpidossa on entienen merkintä. Poistetaanko se?";
    const QString vika = "Ruudun \"Korjuu II %1\" arvo \"%2\" ei kelpaa: %3";
    const Case cases[] = {
        {"1351,5", "5406,0", "", "", std::nullopt, Siirto{"1351,5", "5406"}, ""},
        {"1351,50", "5406,00", "", "", std::nullopt, Siirto{"1351,50", "5406"}, ""},
        {"1400,0", "3500,0", "", "", std::nullopt, Siirto{"1400,0", "3500"}, ""},
        {"100000", "5", "", "", std::nullopt, std::nullopt, liianSuuria},
        {"99999", "10000000", "", "", std::nullopt, std::nullopt, liianSuuria},
        {"2578,125", "10312,5", "", "", std::nullopt, std::nullopt, vika.arg("yhteensä", "10312,5", "se ei ole luku.")},
        {"12345,678", "49382,712", "", "", std::nullopt, std::nullopt,
         vika.arg("ha:lta", "12345,678", "ruutuun mahtuu enintään 8 merkkiä.")},
        {"1351,5", "5406,0", "1200", "", common::Answer::Yes, Siirto{"1351,5", "5406"}, kysymys},
        {"1351,5", "5406,0", "", " 4800", common::Answer::No, std::nullopt, kysymys},
        // A blank result replaces nothing that needs asking.
        {"", "5406", "1200", "", std::nullopt, Siirto{"", "5406"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 / %2").arg(c.ha, c.lohko).toStdString());
        testing_support::RecordingPresenter boxes;
        if (c.vastaus)
            boxes.answer(*c.vastaus);
        const std::optional<Siirto> siirto = Siirrettavat(2, c.ha, c.lohko, c.sivunHa, c.sivunLohko);
        EXPECT_EQ(siirto.has_value(), c.siirto.has_value());
        if (siirto && c.siirto) {
            EXPECT_EQ(siirto->hehtaarilta, c.siirto->hehtaarilta);
            EXPECT_EQ(siirto->lohkolta, c.siirto->lohkolta);
        }
        EXPECT_EQ(boxes.texts(), c.viesti.isEmpty() ? QStringList() : QStringList{c.viesti});
    }
}

} // namespace
