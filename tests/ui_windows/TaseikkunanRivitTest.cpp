// The balance window's lists on a screen of 1024 x 768: a line longer than
// its list is reached with the list's horizontal scroll bar, however long
// the other lines of the list are.
#include "common/ui/TabStopDelegate.h"
#include "common/ui/WhenShown.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tasetiedot.h"
#include "records/ui/frmTase.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class TaseikkunanRivit : public testing_support::PlanFixture {
protected:
    TaseikkunanRivit()
    {
        folder.copyReferenceDatabases();
        EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Koivula", "123", 1, 1, "2025"));
        const qint32 lohko = lisaaLohko("Kotipelto", "1234567890", "12", 2.5f);
        db().prepare("UPDATE KIRJANPITO SET kasvilaji = ?2, yhtN = '120', yhtP = '0', sato1 = 'Puinti', "
                     "sato1KgHa = '5000' WHERE fKeyLohko = ?1")
            .bind(1, lohko)
            .bind(2, Kasvi)
            .execute();
        // A short entry first and last, the long one between them.
        for (const QString& korjuutapa : {QString("Puinti"), QString(Korjuutapa), QString("Puinti")}) {
            clsTaseTulosalkio t;
            t.iVuosi = 2025;
            t.sLohkoPeruslohko = "1234567890";
            t.sLohkoKasvulohko = "12";
            t.sLohkoNimi = "Kotipelto";
            t.sLohkoKasvilaji = Kasvi;
            t.sLohkoKorjuutapa = korjuutapa;
            t.dLohkoAlaHa = 12.5;
            t.dLohkoSatoKg = 7500;
            t.dTulosSadonNkgHa = 42.1;
            t.dTulosSadonPkgHa = 5;
            qint32 avain = 0;
            EXPECT_TRUE(basTaselaskenta::TallennaTasetapahtuma(plan, avain, t));
        }
        platform::db::Database::closeIdle();
    }

    // The width the line is drawn in, from the left edge of its row: its text
    // laid out at the list's tab stops, with the margins the rows keep.
    static int piirrettyLeveys(const QListWidget& lista, const QString& rivi)
    {
        const auto* piirtaja = qobject_cast<const TabStopDelegate*>(lista.itemDelegate());
        EXPECT_NE(piirtaja, nullptr);
        if (!piirtaja)
            return 0;
        QTextLayout asettelu(rivi, lista.font());
        asettelu.setTextOption(piirtaja->textOption(lista.fontMetrics()));
        asettelu.beginLayout();
        const QTextLine viiva = asettelu.createLine();
        asettelu.endLayout();
        const int reunus = lista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 1;
        return int(std::ceil(viiva.naturalTextWidth())) + 2 * reunus;
    }

    // What the list shows of the line that begins so: whole, or reached by scrolling.
    static void nakyyKokonaan(QListWidget& lista, const QString& alku)
    {
        SCOPED_TRACE(alku.toStdString());
        QString rivi;
        for (int i = 0; i < lista.count() && rivi.isEmpty(); ++i)
            if (lista.item(i)->text().startsWith(alku))
                rivi = lista.item(i)->text();
        ASSERT_FALSE(rivi.isEmpty()) << "no such line";
        const int leveys = piirrettyLeveys(lista, rivi);
        const QScrollBar& palkki = *lista.horizontalScrollBar();
        EXPECT_LE(leveys, lista.viewport()->width() + palkki.maximum())
            << "in a view of " << lista.viewport()->width() << " scrolling " << palkki.maximum();
        if (leveys > lista.viewport()->width()) {
            EXPECT_TRUE(palkki.isVisible()) << "a line wider than the list shows a scroll bar";
        }
    }

    static inline const QString Kasvi = "Syysrypsi ja syysrapsi, öljykasvit";
    static inline const QString Korjuutapa = "S.rehun korjuu, toinen ja kolmas niitto";
};

TEST_F(TaseikkunanRivit, ALongCropLineAndALongHarvestLineAreReachedWhole)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1024, 768)) << "the test screen";
    bool nahty = false;
    common_ui_tests::whenShown<frmTase>([&](frmTase& w) {
        nahty = true;
        w.cmdAvaaSuunnitelma[2]->click();
        ASSERT_EQ(w.cmbTasevuodet->currentText(), "2025");
        QCoreApplication::processEvents();
        nakyyKokonaan(*w.lstLohkot, "\t" + Kasvi + ":");
        nakyyKokonaan(*w.lstTaseet, "\t12, 12,50ha. " + Korjuutapa);
        w.cmdSulje->click();
    });
    frmTase::NaytaTaselaskenta(plan);
    EXPECT_TRUE(nahty);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

} // namespace
