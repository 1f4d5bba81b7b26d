/*
 * Drives the nutrient balance window over a plan with one parcel and two harvests. The data goes
 * one way: a line of the parcel list fills the entry fields, the contents are typed,
 * cmdLaskeRavinteet works out the nutrients and cmdLisaaTaseisiin stores them as a line of the
 * balance list. In browse mode the direction turns, and a balance line fills the fields for
 * correcting or deleting. Both the lists and the table tbTaseet are checked, and the steps for the
 * window are set up before NaytaTaselaskenta opens it.
 */
#include "records/ui/frmTase.h"
#include "common/ui/WhenShown.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::clickLine;
using common_ui_tests::whenShown;

class frmTaseTest : public testing_support::PlanFixture {
protected:
    frmTaseTest()
    {
        basTIEDOSTOT::TallennaTilatiedot(plan, "Koivula", "123", 1, 1, "2025");
        const qint32 avain = lisaaLohko("Kotipelto", "111", "1", 2.5f);
        // The parcel carries both harvests in the same row. Grain at 5000 kg/ha and straw at 2500
        // kg/ha give the parcel list two lines that can be told apart by their yield in
        // txtSatoKgHa.
        db().prepare("UPDATE KIRJANPITO SET kasvilaji = 'Ohra', yhtN = '120', yhtP = '15', sato1 = 'Puinti', "
                     "sato1KgHa = '5000', sato2 = 'Oljet', sato2KgHa = '2500' WHERE fKeyLohko = ?1")
            .bind(1, avain)
            .execute();
        platform::db::Database::closeIdle();
    }

    // The harvest's contents typed for barley and its nutrients added to the balances.
    static void lisaaTaseisiin(frmTase& w)
    {
        // Neither the parcel nor the yield is set here, so a harvest line must have been clicked
        // before the call.
        w.txtKuivaAinePros->setText("86");
        w.txtSadonNPros->setText("1,8");
        w.txtSadonPPros->setText("0,4");
        w.txtPitoisuudenSelite->setText("Ohra");
        w.txtPitoisuudenLahde->setText("taulukkoarvo");
        // Calculated first, because adding stores the calculated figures. For the grain they are
        // 77,4 kg of nitrogen and 17,2 kg of phosphorus per hectare.
        w.cmdLaskeRavinteet->click();
        w.cmdLisaaTaseisiin->click();
    }

    // Gives the row of the first line that begins with alku, or -1 when there is none. The lines
    // are indented with tabs, and these belong to the text searched for.
    static int rivi(const QListWidget& lista, const QString& alku)
    {
        for (int i = 0; i < lista.count(); ++i)
            if (lista.item(i)->text().startsWith(alku))
                return i;
        return -1;
    }
};

// Each list shows the order it is in: the parcels by crop and the balances by
// base id at the start, and the option clicked after that.
TEST_F(frmTaseTest, TheSortOptionInForceIsTicked)
{
    whenShown<frmTase>([](frmTase& w) {
        // Draws both groups as one text, the three parcel options first and the two balance
        // options after the space. One comparison thus shows also a group with two ticks or none,
        // and that a click in one group leaves the other alone.
        const auto ruksit = [&w] {
            QString s;
            for (QRadioButton* o : w.optLajitteluperuste)
                s += o->isChecked() ? 'x' : '-';
            s += ' ';
            s += w.optTaselistaNimenMukaan->isChecked() ? 'x' : '-';
            s += w.optTaselistaTunnuksenMukaan->isChecked() ? 'x' : '-';
            return s;
        };
        EXPECT_EQ(ruksit(), "x-- -x");
        w.optLajitteluperuste[2]->click();
        EXPECT_EQ(ruksit(), "--x -x");
        w.optTaselistaNimenMukaan->click();
        EXPECT_EQ(ruksit(), "--x x-");
        w.optLajitteluperuste[1]->click();
        EXPECT_EQ(ruksit(), "-x- x-");
        w.cmdSulje->click();
    });
    frmTase::NaytaTaselaskenta(plan);
}

TEST_F(frmTaseTest, AHarvestLineComputedAndAddedFromThisPlan)
{
    bool nahty = false;
    whenShown<frmTase>([&](frmTase& w) {
        nahty = true;
        EXPECT_EQ(w.windowTitle(), "Ravinnetaseet");
        EXPECT_EQ(w.lblKohdeTila->text(), "Koivula, 123");
        EXPECT_EQ(w.cmbTasevuodet->count(), 1);
        EXPECT_EQ(w.cmbKorjuutapa->count(), 8);
        for (QWidget* valmis : std::initializer_list<QWidget*>{
                 w.cmdOhje, w.cmdHaePitoisuus, w.chkSelaa, w.cmdPoistaTaserivi, w.cmdPoistaKokoVuosi,
                 w.chkEtsiTasevienneista, w.cmdTeeToimenpidesuunnitelma, w.cmdTulosta})
            EXPECT_TRUE(valmis->isEnabled());

        // The third plan button takes the plan itself as the source. Until it is clicked the
        // harvest lines searched for below cannot be counted on to be in lstLohkot.
        w.cmdAvaaSuunnitelma[2]->click();
        EXPECT_EQ(w.lblLahdeTiedosto->text(), plan);
        EXPECT_EQ(w.txtVuosi->text(), "2025");
        const int sato1 = rivi(*w.lstLohkot, "\t\tSato 1: Puinti");
        // A missing line would give -1, for which item() returns nullptr, so the test stops here
        // before clicking.
        ASSERT_GE(sato1, 0);
        clickLine(*w.lstLohkot, w.lstLohkot->item(sato1));
        EXPECT_EQ(w.txtPeruslohko->text(), "111");
        EXPECT_EQ(w.txtLohkonAla->text(), "2,500");
        EXPECT_EQ(w.cmbKorjuutapa->currentText(), "Puinti");
        EXPECT_EQ(w.txtSatoKgHa->text(), "5000");

        // A typed point becomes a comma.
        QTest::keyClicks(w.txtKuivaAinePros, "86");
        // Typed key by key, because the change of the point to a comma is part of the typing. The
        // helper of the fixture sets its texts with the comma ready.
        QTest::keyClicks(w.txtSadonNPros, "1.8");
        QTest::keyClicks(w.txtSadonPPros, "0.4");
        EXPECT_EQ(w.txtSadonNPros->text(), "1,8");
        w.txtPitoisuudenSelite->setText("Ohra, jyvä");
        QTest::keyClicks(w.txtPitoisuudenLahde, "taulukkoarvo");
        w.cmdLaskeRavinteet->click();
        // 5000 kg/ha at 86 % dry matter is 4300 kg. Of that 1,8 % is 77,4 kg of nitrogen and 0,4 %
        // is 17,2 kg of phosphorus.
        EXPECT_EQ(w.txtKuivaAinesato->text(), "4300");
        EXPECT_EQ(w.txtSadonN_kgHa->text(), "77,4");
        EXPECT_EQ(w.txtSadonP_kgHa->text(), "17,2");

        w.cmdLisaaTaseisiin->click();
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
        EXPECT_EQ(w.cmbTasevuodet->currentText(), "2025");
        ASSERT_GE(w.lstTaseet->currentRow(), 0);
        EXPECT_EQ(w.lstTaseet->currentItem()->text(), "\t1, 2,50ha. Puinti : N=77,4   P=17,2 kg/ha");
        // The new line is left highlighted, and the first balance line of the list comes three
        // lines below it.
        EXPECT_EQ(rivi(*w.lstTaseet, "Tase N= "), w.lstTaseet->currentRow() + 3);

        // A refused check puts the focus on its field.
        w.txtSatoKgHa->setText("4 500");
        w.cmdLaskeRavinteet->click();
        EXPECT_EQ(boxes.texts(), QStringList{"Sadon määrä ei ole kelvollinen luku."});
        // focusWidget() of the window tells its own focus child even when the window is not the
        // active one on the desktop.
        EXPECT_EQ(w.focusWidget(), w.txtSatoKgHa);
        w.cmdSulje->click();
    });
    frmTase::NaytaTaselaskenta(plan);
    EXPECT_TRUE(nahty);
    // The refused calculation stored nothing, so the only row is the one added before it.
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseet"), 1);
}

TEST_F(frmTaseTest, BrowseCorrectDeleteAndFind)
{
    whenShown<frmTase>([&](frmTase& w) {
        w.cmdAvaaSuunnitelma[2]->click();
        // The grain and the straw go in.
        for (const char* sato : {"\t\tSato 1: Puinti", "\t\tSato 2: Oljet"}) {
            // The straw goes in with the same contents as the grain. Half the yield, 2500 kg/ha,
            // gives half the nutrients: 2150 kg of dry matter with 38,7 kg of nitrogen and 8,6 kg
            // of phosphorus.
            clickLine(*w.lstLohkot, w.lstLohkot->item(rivi(*w.lstLohkot, sato)));
            lisaaTaseisiin(w);
        }
        ASSERT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
        ASSERT_EQ(w.lstTaseet->count(), 7);
        EXPECT_EQ(w.lblTehoste->palette().color(QPalette::Window), QColor(Qt::yellow));

        // Browse mode: the button corrects, the marks change colour, a line shows its entry.
        w.chkSelaa->click();
        EXPECT_EQ(w.cmdLisaaTaseisiin->text(), "Korjaa ->");
        EXPECT_EQ(w.chkSelaa->palette().color(QPalette::Window), QColor(Qt::yellow));
        EXPECT_EQ(w.lblTehoste->palette().color(QPalette::Window), QColor(Qt::red));
        const int jyva = rivi(*w.lstTaseet, "\t1, 2,50ha. Puinti");
        clickLine(*w.lstTaseet, w.lstTaseet->item(jyva));
        EXPECT_EQ(w.txtSatoKgHa->text(), "5000");
        EXPECT_EQ(w.txtSadonNPros->text(), "1,8");
        // Kept for comparing after the correction; it must not be empty, or the comparison would
        // prove nothing.
        const QString vanhaAvain = w.lblAvain->text();
        ASSERT_FALSE(vanhaAvain.isEmpty());

        w.txtSatoKgHa->setText("6000");
        w.cmdLaskeRavinteet->click();
        w.cmdLisaaTaseisiin->click();
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
        ASSERT_NE(w.lstTaseet->currentItem(), nullptr);
        // 6000 kg/ha at 86 % is 5160 kg of dry matter. 1,8 % of it is 92,88 and 0,4 % is 20,64,
        // shown with one decimal.
        EXPECT_EQ(w.lstTaseet->currentItem()->text(), "\t1, 2,50ha. Puinti : N=92,9   P=20,6 kg/ha");
        // A corrected entry comes back under another key, so a key read before a correction no
        // longer points to it. The old row does not stay behind: two entries went in, and after
        // one deletion the table holds one.
        EXPECT_NE(w.lblAvain->text(), vanhaAvain);
        EXPECT_EQ(w.txtSatoKgHa->text(), "6000");
        EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseet WHERE fd_dLohkoSatoKg = 6000"), 1);

        // "Poista" asks, removes the entry and empties the fields.
        boxes.answer(common::Answer::Yes);
        w.cmdPoistaTaserivi->click();
        // The question shows the text of the line with "(kasvulohko)" in place of its leading tab.
        EXPECT_EQ(boxes.texts(),
                  QStringList{"Poistetaanko rivi: (kasvulohko) 1, 2,50ha. Puinti : N=92,9   P=20,6 kg/ha"});
        EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseet"), 1);
        EXPECT_EQ(w.txtSatoKgHa->text(), "");
        EXPECT_EQ(w.lblAvain->text(), "");
        w.chkSelaa->click();
        EXPECT_EQ(w.cmdLisaaTaseisiin->text(), "Lisää ->");
        EXPECT_EQ(w.lblTehoste->palette().color(QPalette::Window), QColor(Qt::yellow));

        // The find mode searches the chosen source line at once, then each line clicked.
        w.chkEtsiTasevienneista->click();
        EXPECT_EQ(w.chkEtsiTasevienneista->palette().color(QPalette::Window), QColor(Qt::yellow));
        ASSERT_NE(w.lstTaseet->currentItem(), nullptr);
        // The straw was the last line clicked in the parcel list and is still chosen there, so its
        // entry is found without a new click.
        EXPECT_TRUE(w.lstTaseet->currentItem()->text().startsWith("\t1, 2,50ha. Oljet"));
        clickLine(*w.lstLohkot, w.lstLohkot->item(rivi(*w.lstLohkot, "\t\tSato 1: Puinti")));
        // The grain entry was deleted above, so this search has nothing to find: the highlight
        // goes to the first line and the field of the base parcel stays empty.
        EXPECT_EQ(w.lstTaseet->currentRow(), 0);
        EXPECT_EQ(w.txtPeruslohko->text(), "");
        w.cmdSulje->click();
    });
    frmTase::NaytaTaselaskenta(plan);
}

// A click on the highlighted line does what a click on any line does, in both lists.
TEST_F(frmTaseTest, EveryClickOnALineChoosesItTheHighlightedOneToo)
{
    whenShown<frmTase>([&](frmTase& w) {
        w.cmdAvaaSuunnitelma[2]->click();
        for (const auto& [sato, kgHa] : {std::pair{"\t\tSato 1: Puinti", "5000"}, {"\t\tSato 2: Oljet", "2500"}}) {
            clickLine(*w.lstLohkot, w.lstLohkot->item(rivi(*w.lstLohkot, sato)));
            EXPECT_EQ(w.txtSatoKgHa->text(), kgHa);
            lisaaTaseisiin(w);
        }
        ASSERT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();

        // Deleting the first entry in browse mode highlights the next; a click on it shows it.
        w.chkSelaa->click();
        clickLine(*w.lstTaseet, w.lstTaseet->item(rivi(*w.lstTaseet, "\t1, 2,50ha. Oljet")));
        EXPECT_EQ(w.txtSatoKgHa->text(), "2500");
        boxes.answer(common::Answer::Yes);
        w.cmdPoistaTaserivi->click();
        // The highlight has moved to the grain entry, but the fields stay empty until that line is
        // clicked.
        EXPECT_EQ(w.txtSatoKgHa->text(), "");
        ASSERT_NE(w.lstTaseet->currentItem(), nullptr);
        ASSERT_TRUE(w.lstTaseet->currentItem()->text().startsWith("\t1, 2,50ha. Puinti"));
        // The line is already the current one, so no change of row takes place, and the fields can
        // be filled only by the click itself.
        clickLine(*w.lstTaseet, w.lstTaseet->currentItem());
        EXPECT_EQ(w.txtSatoKgHa->text(), "5000");
        EXPECT_FALSE(w.lblAvain->text().isEmpty());

        // A source line is refused in browse mode at every click, the second on the same line too.
        boxes.messages.clear();
        const int olki = rivi(*w.lstLohkot, "\t\tSato 2: Oljet");
        for (int kerta = 0; kerta < 2; ++kerta)
            clickLine(*w.lstLohkot, w.lstLohkot->item(olki));
        const QString kielto =
            "Et voi valita riviä lohkolistasta silloin, kun \"Selaa listaa: tarkastele tietoja tai korjaa\" on "
            "valittuna.";
        // One message for each of the two clicks; a refusal tied to the change of row would leave
        // out the second.
        EXPECT_EQ(boxes.texts(), QStringList({kielto, kielto}));
        w.cmdSulje->click();
    });
    frmTase::NaytaTaselaskenta(plan);
}

} // namespace
