#include "platform/report/ui/ReportRunner.h"
#include "printing/Suunnitelmakanta.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

class SuunnitelmaPdfTest : public testing_support::Suunnitelmakanta {
protected:
    // The text of each page of the full cereal printout written to PDF.
    QStringList sivut(const QString& kaava)
    {
        const QString pdf = folder.path("viljat.pdf");
        platform::report::ui::renderToPdf(raportti("suunnitelma_viljat_a10.rpt", kaava), pdf);
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        EXPECT_FALSE(pdftotext.isEmpty()) << "poppler-utils is installed by scripts/setup";
        QProcess ohjelma;
        ohjelma.start(pdftotext, {"-layout", "-enc", "UTF-8", pdf, "-"});
        EXPECT_TRUE(ohjelma.waitForFinished());
        QStringList tulos = QString::fromUtf8(ohjelma.readAllStandardOutput()).split(u'\f');
        if (!tulos.isEmpty() && tulos.last().trimmed().isEmpty())
            tulos.removeLast();
        return tulos;
    }
};

TEST_F(SuunnitelmaPdfTest, EachParcelKeepsItsFertiliserOnItsPageAndItsMemoWhenAsked)
{
    lisaaViljoja(6);
    const QStringList muistein = sivut("mLappu={VILJA.txtMuistilappu}");
    ASSERT_GE(muistein.size(), 3);
    for (int i = 1; i <= 6; ++i) {
        const QString n = QString("%1").arg(i, 3, 10, QChar('0'));
        int loydetty = 0;
        for (const QString& sivu : muistein) {
            if (!sivu.contains("Pelto " + n))
                continue;
            ++loydetty;
            EXPECT_TRUE(sivu.contains("Lannos " + n)) << n.toStdString();
            EXPECT_TRUE(sivu.contains("Muistettavaa " + n)) << n.toStdString();
        }
        EXPECT_EQ(loydetty, 1) << n.toStdString();
    }

    for (const QString& sivu : sivut("mLappu=//"))
        EXPECT_FALSE(sivu.contains("Muistettavaa")) << sivu.toStdString();
}

} // namespace
