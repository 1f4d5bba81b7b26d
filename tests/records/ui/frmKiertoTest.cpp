#include "records/ui/frmKierto.h"
#include "common/ui/WhenShown.h"
#include "plandb/Kierrot.h"
#include "plandb/PlanFixture.h"
#include "records/ui/frmKierronLohkot.h"
#include "records/ui/frmKiertomerkinta.h"
#include "state/GLOBAL.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::clickLine;
using common_ui_tests::whenShown;

class frmKiertoTest : public testing_support::PlanFixture {
protected:
    ~frmKiertoTest() override { GLOBAL::state().miLajitteluperuste = 0; }

    static QStringList rivit(const QListWidget& lista)
    {
        QStringList tekstit;
        for (int i = 0; i < lista.count(); ++i)
            tekstit << lista.item(i)->text();
        return tekstit;
    }
};

TEST_F(frmKiertoTest, ABaseParcelGetsTwoRealisedYearsOneChangedAndOneDeleted)
{
    lisaaLohko("Kotipelto", " 12-3 ", "A", 2);
    frmKierto ikkuna;
    ikkuna.avaa(plan, "12-3");
    ikkuna.show();
    EXPECT_EQ(ikkuna.cmbPeruslohkot->count(), 0);
    EXPECT_FALSE(ikkuna.cmdPoistaVuosi->isEnabled());
    EXPECT_FALSE(ikkuna.cmdPeruslohkonTase->isEnabled());
    EXPECT_EQ(ikkuna.cmdPeruslohkonTase->toolTip(), "Tulossa myöhemmin");

    // The base parcel is picked from the plan's parcels.
    whenShown<frmKierronLohkot>([](frmKierronLohkot& d) {
        EXPECT_EQ(d.windowTitle(), "Peruslohkot");
        ASSERT_EQ(rivit(*d.lstValmiitLohkot), QStringList{"12-3\tKotipelto"});
        clickLine(*d.lstValmiitLohkot, d.lstValmiitLohkot->item(0));
        EXPECT_EQ(d.txtPeruslohkonTunnus->text(), "12-3");
        EXPECT_EQ(d.txtPeruslohkonNimi->text(), "Kotipelto");
        d.cmdLisaaLohko->click();
    });
    ikkuna.cmdLisaaLohko->click();
    EXPECT_EQ(ikkuna.cmbPeruslohkot->currentText(), "Kotipelto, 12-3");

    // Two realised years in a series: "Lisää", "+1", "Lisää".
    whenShown<frmKiertomerkinta>([this](frmKiertomerkinta& d) {
        EXPECT_EQ(d.windowTitle(), "Lisää tapahtuma");
        EXPECT_EQ(d.cmdOK->text(), "Lisää");
        EXPECT_EQ(d.cmdPeruuta->text(), "Sulje");
        EXPECT_TRUE(d.cmbPTasemerkinta->isEnabled());
        EXPECT_EQ(d.palette().color(QPalette::Window), frmKierto::ToteutunutVari);
        QTest::keyClicks(d.txtVuosi, "2004");
        QTest::keyClicks(d.txtPAla, "2,5x");
        QTest::keyClicks(d.cmbViljelykasvi->lineEdit(), "Ohra");
        QTest::keyClicks(d.txtTase[0], "-5");
        QTest::keyClicks(d.txtMuistiinpano, "eka vuosi");
        d.cmdOK->click();
        EXPECT_EQ(d.txtMuistiinpano->toPlainText(), "");
        d.cmdLisaaVuotta->click();
        EXPECT_EQ(d.txtVuosi->text(), "2005");
        d.cmdOK->click();
        EXPECT_EQ(boxes.texts(), QStringList{"Virhe. N-tase on oltava >0 "});
        d.cmdPeruuta->click();
    });
    ikkuna.cmdSuunLisaa[1]->click();
    EXPECT_EQ(rivit(*ikkuna.lstToteutunut), (QStringList{"2004,  A:  2,50 ha \tOhra", "2005,  A:  2,50 ha \tOhra"}));
    EXPECT_EQ(ikkuna.lstToteutunut->currentRow(), 1);
    EXPECT_EQ(ikkuna.lblNTase->text(), "N= -5");

    // A double click changes the older one.
    whenShown<frmKiertomerkinta>([](frmKiertomerkinta& d) {
        EXPECT_EQ(d.windowTitle(), "Merkintä");
        EXPECT_EQ(d.cmdOK->text(), "Hyväksy");
        EXPECT_EQ(d.txtPAla->text(), " 2.5");
        EXPECT_EQ(d.txtTase[0]->text(), "-5");
        EXPECT_EQ(d.txtMuistiinpano->toPlainText(), "eka vuosi");
        d.cmbViljelykasvi->setEditText("Kaura");
        d.cmdOK->click();
    });
    clickLine(*ikkuna.lstToteutunut, ikkuna.lstToteutunut->item(0), true);
    EXPECT_EQ(rivit(*ikkuna.lstToteutunut), (QStringList{"2004,  A:  2,50 ha \tKaura", "2005,  A:  2,50 ha \tOhra"}));
    EXPECT_EQ(ikkuna.lstToteutunut->currentRow(), 0);

    // The newer one is deleted after the question.
    boxes.messages.clear();
    boxes.answer(common::Answer::Yes);
    ikkuna.lstToteutunut->setCurrentRow(1);
    ikkuna.cmdSuunPoista[1]->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Haluatko poistaa viljelytapahtuman: \r2005,  A:  2,50 ha \tOhra"});
    EXPECT_EQ(rivit(*ikkuna.lstToteutunut), QStringList{"2004,  A:  2,50 ha \tKaura"});
    EXPECT_EQ(ikkuna.lstToteutunut->currentRow(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT WHERE sKasvi = 'Kaura' AND sMuistiinpano = 'eka vuosi'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT"), 1);
    ikkuna.close();
}

TEST_F(frmKiertoTest, PlannedSeriesKeepsTheMarkListDisabledAndAnEmptyListAsksForABaseParcel)
{
    plandb::Kiertokirjoitin(db()).lisaaPeruslohko("1-1", "Koti");
    frmKierto ikkuna;
    ikkuna.avaa(plan, "");
    ikkuna.show();
    EXPECT_EQ(ikkuna.cmbPeruslohkot->itemText(0), "Koti, 1-1");
    ikkuna.cmdSuunLisaa[0]->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse ensin peruslohko listasta."});

    ikkuna.optListaustapa[1]->click();
    ASSERT_EQ(ikkuna.cmbPeruslohkot->count(), 1);
    EXPECT_EQ(ikkuna.cmbPeruslohkot->itemText(0), "1-1, Koti");
    ikkuna.cmbPeruslohkot->setCurrentIndex(0);
    emit ikkuna.cmbPeruslohkot->activated(0);
    whenShown<frmKiertomerkinta>([](frmKiertomerkinta& d) {
        EXPECT_EQ(d.windowTitle(), "Lisää kierto");
        EXPECT_FALSE(d.cmbPTasemerkinta->isEnabled());
        d.cmdPeruuta->click();
    });
    ikkuna.cmdSuunLisaa[0]->click();
    ikkuna.close();
    EXPECT_EQ(GLOBAL::state().miLajitteluperuste, 1) << "the order lasts the run";
}

} // namespace
