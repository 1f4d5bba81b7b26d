/*
 * Renders printout 9 from a plan prepared in the constructor and compares the text with a stored
 * golden file. The farm's data and the form's rows are written first, because the report reads
 * them from the plan file when it is prepared. The first three rows carry the special cases, and
 * the others are plain filling for the page break.
 */
#include "plandb/Lomake102b.h"
#include "plandb/PlanFixture.h"
#include "platform/report/Report.h"
#include "platform/report/TextRendering.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace {

// Printout 9 over a plan whose form has 25 rows: the first page's 15 bands full,
// the second's ten, then five empty bands to go on by hand.
class Lomake102bTulosteTest : public testing_support::PlanFixture {
protected:
    Lomake102bTulosteTest()
    {
        // Leaves one farm row, so that the page head can come from no other.
        db().execute("DELETE FROM TILA");
        db().execute("INSERT INTO TILA (nimi, suunnitteluvuosi, fdtxtTiltu) VALUES ('Koetila', '2026', '123456789')");
        QList<plandb::Lomake102bRivi> rivit;
        for (int i = 1; i <= 25; ++i) {
            plandb::Lomake102bRivi r;
            r.fdiRivinNro = qint16(i);
            // The row number is padded to two digits, which makes every id ten characters long,
            // from 9876543201 to 9876543225.
            r.fdsPeruslohkonTunnus = QString("98765432%1").arg(i, 2, 10, QChar('0'));
            r.fdsPeruslohkonNimi = i == 2 ? "Hyvin pitkä peruslohkon nimi" : QString("Lohko %1").arg(i);
            r.fdsKasvulohkonTunnus = QString::number(i % 3 + 1);
            r.fddKasvulohkonAla = i == 1 ? 2.5 : i * 1.25;
            r.fdsKasvi = i == 1 ? QString("Rehuohra") : i == 2 ? QString(71, 'K') : QString("Kaura");
            r.fdsLajike = i == 1 ? QString("Kustaa") : QString();
            rivit << r;
        }
        plandb::KorvaaLomake102bRivit(plan, rivit);
        // The flags are updated after the rows are stored, since before that there is nothing for
        // the condition to match.
        db().execute("UPDATE tb102b SET fdiRehulohko = 1, fdsLohkonOmistus = '2', fdsKayttoTukijarjestelmassa = 'VP' "
                     "WHERE fdiRivinNro = 1");
        db().execute("UPDATE tb102b SET fdiLaidunlohko = 1 WHERE fdiRivinNro = 3");
    }

    platform::report::Report raportti() const
    {
        platform::report::Report r;
        r.reportFile = testing_support::programFolder() + "raportitA10/102b2012.rpt";
        r.dataFile = plan;
        r.printDate = QDate(2026, 3, 2);
        return r;
    }
};

TEST_F(Lomake102bTulosteTest, TwentyFiveRowsFillOnePageAndTheNextWithEmptyBands)
{
    const platform::report::ReportModel malli = raportti().prepare();
    EXPECT_TRUE(malli.landscape);
    ASSERT_TRUE(malli.form.has_value());
    const QString teksti = platform::report::renderText(malli);
    testing_support::expectGolden("102b2012_25rivia.txt", teksti);
    EXPECT_TRUE(teksti.contains("Sivu 2/2"));
    EXPECT_FALSE(teksti.contains("Sivu 3/"));
}

} // namespace
