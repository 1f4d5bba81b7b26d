/*
 * Renders the printouts' report files to plain text and checks them against golden copies or for
 * telling words. A report name and a formula text go through the fixture's helper, which builds
 * the model, prepares it and renders it in one step. The selection test keeps the model itself
 * instead, because it has to set a selection formula before preparing.
 */
#include "platform/report/Error.h"
#include "platform/report/Report.h"
#include "platform/report/TextRendering.h"
#include "printing/Suunnitelmakanta.h"
#include "support/GoldenFile.h"

#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

class SuunnitelmatulosteetTest : public testing_support::Suunnitelmakanta {
protected:
    // Errors are let through, which the test of lacking formulas relies on.
    QString tuloste(const QString& tiedosto, const QString& kaava) const
    {
        return platform::report::renderText(raportti(tiedosto, kaava).prepare());
    }
};

// The two words of a pair cannot be derived from each other: "nurmet" goes with "NURMI", so both
// are listed.
struct Taulu {
    const char* sana;  // of the file names
    const char* taulu; // of the memo field
};
const Taulu taulut[] = {{"viljat", "VILJA"}, {"nurmet", "NURMI"}, {"muut", "MUUT"}, {"marjat", "MARJA"}};

TEST_F(SuunnitelmatulosteetTest, TheSixteenPrintoutsMatchTheirReviewedCopies)
{
    for (const Taulu& t : taulut) {
        const QString sana = t.sana;
        const QString muistilappu = QString("mLappu={%1.txtMuistilappu}").arg(t.taulu);
        // For "nurmet" the first report is suunnitelma_nurmet_a10 with
        // mLappu={NURMI.txtMuistilappu}. The fertiliser printout takes no formula, and its variant
        // by application is run for application 2.
        const std::pair<QString, QString> tulosteet[] = {
            {"suunnitelma_" + sana + "_a10", muistilappu},
            {"lyhyt_" + sana + "_a10", muistilappu},
            {"lannoitteet_" + sana + "_a10", ""},
            {"lannoitteet_kerralta_" + sana + "_a10", "lanKerta=2"},
        };
        for (const auto& [nimi, kaava] : tulosteet)
            testing_support::expectGolden(nimi + ".txt", tuloste(nimi + ".rpt", kaava));
    }
}

TEST_F(SuunnitelmatulosteetTest, OneApplicationShowsOnlyTheParcelsFertilisedInIt)
{
    const QString nurmet = tuloste("lannoitteet_kerralta_nurmet_a10.rpt", "lanKerta=2");
    EXPECT_TRUE(nurmet.contains("Typpi 27") && nurmet.contains("Nurmen Y 2")) << nurmet.toStdString();
    EXPECT_FALSE(nurmet.contains("Laidun")) << "its one fertiliser is of application 1";
    // Finding Laidun under application 1 shows that its absence above comes from the application
    // number, not from a parcel missing in the plan.
    EXPECT_TRUE(tuloste("lannoitteet_kerralta_nurmet_a10.rpt", "lanKerta=1").contains("Laidun"));

    const QString viljat = tuloste("lannoitteet_kerralta_viljat_a10.rpt", "lanKerta=3");
    EXPECT_FALSE(viljat.contains("Kotipelto") || viljat.contains("Alaniitty")) << viljat.toStdString();

    const QString muut = tuloste("lannoitteet_kerralta_muut_a10.rpt", "lanKerta=1");
    EXPECT_TRUE(muut.contains("Perunamaa")) << "MUUT keeps its blank";
    EXPECT_FALSE(muut.contains("Hernepelto")) << "its fertiliser has a rate but no fertiliser chosen";
}

// "Vain valitut lohkot": the selected parcels of the group are printed, and a
// selected parcel of another group simply does not appear.
TEST_F(SuunnitelmatulosteetTest, TheSelectionNarrowsTheGroupsParcels)
{
    // Keys are looked up by name, with blanks around the stored name ignored, so the test does not
    // depend on key numbers.
    const auto avain = [this](const QString& nimi) {
        auto kysely = db().prepare("SELECT keyLohko FROM LOHKOT WHERE trim(Lohko) = ?1");
        kysely.bind(1, nimi);
        kysely.next();
        return QString::number(kysely.integer("keyLohko"));
    };
    auto viljat = raportti("suunnitelma_viljat_a10.rpt", "");
    // Laidun belongs to the grass group, so choosing it here must add nothing to the cereals.
    viljat.selectionFormula = "{LOHKOT.keyLohko}=" + avain("Alaniitty") + " or {LOHKOT.keyLohko}=" + avain("Laidun");
    const QString valitut = platform::report::renderText(viljat.prepare());
    EXPECT_TRUE(valitut.contains("Alaniitty")) << valitut.toStdString();
    EXPECT_FALSE(valitut.contains("Kotipelto") || valitut.contains("Laidun")) << valitut.toStdString();

    // The same model is prepared again with a new selection, which now matches no cereal parcel.
    viljat.selectionFormula = "{LOHKOT.keyLohko}=" + avain("Laidun");
    EXPECT_FALSE(platform::report::renderText(viljat.prepare()).contains("Lohko ")) << "an empty printout";
}

TEST_F(SuunnitelmatulosteetTest, TheMemoIsPrintedOnlyWhenAsked)
{
    for (const QString tiedosto : {"suunnitelma_viljat_a10.rpt", "lyhyt_viljat_a10.rpt"}) {
        EXPECT_TRUE(tuloste(tiedosto, "mLappu={VILJA.txtMuistilappu}").contains("Kylvö syyskuussa\nLanta ennen"))
            << tiedosto.toStdString();
        EXPECT_FALSE(tuloste(tiedosto, "mLappu=//").contains("Kylvö syyskuussa")) << tiedosto.toStdString();
    }
}

TEST_F(SuunnitelmatulosteetTest, FormulasThePrintoutLacksFail)
{
    // The first formula is one this report does not have; the second exists but refers to a field
    // its table lacks. Each has its own error number.
    const std::pair<QString, int> tapaukset[] = {
        {"lanKerta=2", platform::report::UnknownFormula},
        {"mLappu={VILJA.nosuch}", 3265},
    };
    for (const auto& [kaava, numero] : tapaukset) {
        try {
            tuloste("suunnitelma_viljat_a10.rpt", kaava);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << kaava.toStdString();
        } catch (const platform::report::Error& virhe) {
            EXPECT_EQ(virhe.number(), numero) << kaava.toStdString();
        }
    }
}

} // namespace
