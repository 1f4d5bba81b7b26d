#include "printing/ui/frmTulostus.h"
#include "common/ui/WhenShown.h"
#include "plandb/PlanFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

class frmTulostusTest : public testing_support::PlanFixture {
protected:
    frmTulostusTest() { state().Asetukset.Ohjelmakansio = ohjelma.path(); }

    printing::Lohkolista lista()
    {
        printing::Lohkolista l;
        l.valitutAvaimet = [] { return QList<qint32>{}; };
        l.valitseLohkot = [this](bool vapaat, std::optional<plandb::Kasviryhma> ryhma) {
            valitsimelle << printing::TulostusMalli::Lohkovalinta{vapaat, ryhma};
            return false;
        };
        return l;
    }

    // A definition under the printout's name, so that the preview has something to show.
    void maarittely(const QString& nimi) const
    {
        ASSERT_TRUE(QDir().mkpath(ohjelma.path("raportitA10")));
        ASSERT_TRUE(QFile::copy(QString(ARAVO_TEST_DATA_DIR) + "/raportitA10/yhteenveto_a10.rpt",
                                ohjelma.path("raportitA10/" + nimi)));
    }

    static QWidget* ikkunaNimelta(const QString& otsikko)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == otsikko)
                return w;
        }
        return nullptr;
    }

    testing_support::TestFolder ohjelma;
    QList<printing::TulostusMalli::Lohkovalinta> valitsimelle;
};

TEST_F(frmTulostusTest, OpensWithThePrintoutsOnTheirPagesAndTheFocusOnSulje)
{
    QWidget omistaja;
    whenShown<frmTulostus>([this](frmTulostus& d) {
        EXPECT_EQ(d.windowTitle(), "Tulostus");
        EXPECT_EQ(d.focusWidget(), d.Peruuta);
        EXPECT_EQ(d.Peruuta->text(), "Sulje");
        EXPECT_EQ(d.tabTulosteet->tabText(0), "Suunnitelmien tulosteet");
        EXPECT_EQ(d.tabTulosteet->tabText(1), "Muut tulosteet");
        for (const printing::Tuloste& t : printing::Tulosteet()) {
            QRadioButton* o = d.optTulostettavatLohkot[t.numero];
            const int sivu = t.valilehti == printing::Valilehti::Suunnitelmat ? 0 : 1;
            EXPECT_TRUE(d.tabTulosteet->widget(sivu)->isAncestorOf(o)) << t.numero;
            EXPECT_EQ(o->text(), QString::fromUtf8(t.otsikko));
            // The plan has no planned parcel: its crop-plan printouts wait for one.
            const bool tyhja = printing::TulostusMalli::Tyhjat(state()).contains(t.numero);
            EXPECT_EQ(o->isEnabled(), t.rakennettu && !tyhja) << t.numero;
            EXPECT_EQ(o->toolTip(), t.rakennettu ? "" : "Tulossa myöhemmin") << t.numero;
        }
        EXPECT_EQ(d.chkVainKerralta->text(), " Lannoiteet vain kerralta:");
        EXPECT_FALSE(d.chkVainKerralta->isEnabled());
        EXPECT_FALSE(d.cmbMiltaKerralta->isEnabled()) << "enabled with its box";
        EXPECT_EQ(d.cmbMiltaKerralta->currentText(), "1");
        EXPECT_EQ(d.cmdTyhjiaRiveja->currentText(), "1 ");
        EXPECT_EQ(d.cmdTyhjiaRiveja->count(), 10);
        EXPECT_FALSE(d.cmdTayta102b->isEnabled());
        EXPECT_FALSE(d.cmdAvaaSelain->isEnabled()) << "no server address is set";
        EXPECT_FALSE(d.cmdAvaaSelain->toolTip().isEmpty());
        EXPECT_FALSE(d.chkVainValitut->isEnabled());

        d.tabTulosteet->setCurrentIndex(1);
        d.optTulostettavatLohkot[7]->click();
        EXPECT_TRUE(d.optTulostettavatLohkot[7]->isChecked());
        EXPECT_TRUE(d.chkVainValitut->isEnabled());
        d.cmdValitse->click();
        d.optTulostettavatLohkot[11]->click();
        EXPECT_FALSE(d.optTulostettavatLohkot[7]->isChecked());
        EXPECT_FALSE(d.cmdValitse->isEnabled());
        EXPECT_TRUE(d.chkVainKaytetyt->isEnabled());
        d.Peruuta->click();
    });
    frmTulostus::TulostaLannoitussuunnitelma(plan, lista(), &omistaja);
    ASSERT_EQ(valitsimelle.size(), 1);
    EXPECT_EQ(valitsimelle[0], (printing::TulostusMalli::Lohkovalinta{true, std::nullopt}));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(frmTulostusTest, PreviewOpensWhereTheScreenSaysAndStaysWithThePlanWindowAfterSulje)
{
    maarittely("lohkot_a10.rpt");
    auto omistaja = std::make_unique<QWidget>();
    QPointer<QWidget> esikatselu;
    whenShown<frmTulostus>([&](frmTulostus& d) {
        d.tabTulosteet->setCurrentIndex(1);
        d.optTulostettavatLohkot[10]->click();
        d.cmdTulosta[0]->click();
        esikatselu = ikkunaNimelta("Aravo - esikatselu");
        ASSERT_NE(esikatselu, nullptr) << boxes.texts().join("\n").toStdString();
        const printing::Esikatselu odotettu = printing::Esikatselualue(d.screen()->size());
        EXPECT_EQ(bool(esikatselu->windowState() & Qt::WindowMaximized), odotettu.suurennettu);
        if (!odotettu.suurennettu) {
            EXPECT_EQ(esikatselu->geometry(), odotettu.alue);
        }
        EXPECT_TRUE(d.isVisible());
        d.Peruuta->click();
    });
    frmTulostus::TulostaLannoitussuunnitelma(plan, lista(), omistaja.get());
    ASSERT_FALSE(esikatselu.isNull()) << "the preview outlives the dialog";
    EXPECT_TRUE(esikatselu->isVisible());
    EXPECT_EQ(esikatselu->parentWidget(), omistaja.get());
    omistaja.reset();
    EXPECT_TRUE(esikatselu.isNull()) << "and goes with the plan window";
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

} // namespace
