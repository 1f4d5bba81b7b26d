/*
 * Drives the crop rotation window and the dialogs it opens by clicking and typing, then checks
 * list texts, message boxes and the rows left in KIERROT. The dialogs run inside the click that
 * opens them, so whenShown must be given its callback before that click, and checks after the
 * click see the finished result. Some tests build their rows through the window itself, others
 * write them first with Kiertokirjoitin and open the window on them. The sort order of the parcel
 * box is the one thing shared between tests, through GLOBAL::state().
 */
#include "records/ui/frmKierto.h"
#include "common/ui/WhenShown.h"
#include "plandb/Kierrot.h"
#include "plandb/PlanFixture.h"
#include "records/ui/frmKierronLohkot.h"
#include "records/ui/frmKiertomerkinta.h"
#include "records/ui/frmPoistaKiertovuosi.h"
#include "records/ui/frmTasetiedot.h"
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

// The destructor puts the sort order back because it lives in global state and outlasts the
// window. A test that left it at 1 would make the next one read "12-3, Kotipelto" where
// "Kotipelto, 12-3" is expected.
class frmKiertoTest : public testing_support::PlanFixture {
protected:
    ~frmKiertoTest() override { GLOBAL::state().miLajitteluperuste = 0; }

    // Gives the rows from top to bottom, so one comparison covers their number, order and text.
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
    // The id is given with blanks around it, while the window is opened with "12-3" and the pick
    // list must show it trimmed.
    lisaaLohko("Kotipelto", " 12-3 ", "A", 2);
    frmKierto ikkuna;
    ikkuna.avaa(plan, "12-3");
    ikkuna.show();
    // A parcel of the plan is not yet a base parcel of the rotation: the box stays empty until one
    // is added through the dialog below.
    EXPECT_EQ(ikkuna.cmbPeruslohkot->count(), 0);
    EXPECT_TRUE(ikkuna.cmdPoistaVuosi->isEnabled());
    EXPECT_TRUE(ikkuna.cmdPeruslohkonTase->isEnabled());

    // The base parcel is picked from the plan's parcels.
    whenShown<frmKierronLohkot>([](frmKierronLohkot& d) {
        EXPECT_EQ(d.windowTitle(), "Peruslohkot");
        ASSERT_EQ(rivit(*d.lstValmiitLohkot), QStringList{"12-3\tKotipelto"});
        // Clicking the line is what fills the id and name boxes that the add command then uses.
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
        // The stray x must not spoil the area: the list shows 2,50 ha, and the box reads " 2.5"
        // when the entry is opened again.
        QTest::keyClicks(d.txtPAla, "2,5x");
        QTest::keyClicks(d.cmbViljelykasvi->lineEdit(), "Ohra");
        QTest::keyClicks(d.txtTase[0], "-5");
        QTest::keyClicks(d.txtMuistiinpano, "eka vuosi");
        d.cmdOK->click();
        // Saving empties the note but leaves the other boxes filled, so the note belongs to 2004
        // alone while area, crop and balance carry over to 2005.
        EXPECT_EQ(d.txtMuistiinpano->toPlainText(), "");
        d.cmdLisaaVuotta->click();
        EXPECT_EQ(d.txtVuosi->text(), "2005");
        d.cmdOK->click();
        // One message in all has come by now, and it does not stop the saving: both years are in
        // the list afterwards, with the selected one showing N= -5.
        EXPECT_EQ(boxes.texts(), QStringList{"Virhe. N-tase on oltava >0 "});
        d.cmdPeruuta->click();
    });
    // Index 1 adds to the realised list and index 0 to the planned one; cmdSuunPoista[1] below
    // likewise deletes a realised entry.
    ikkuna.cmdSuunLisaa[1]->click();
    EXPECT_EQ(rivit(*ikkuna.lstToteutunut), (QStringList{"2004,  A:  2,50 ha \tOhra", "2005,  A:  2,50 ha \tOhra"}));
    // The entry added last is the selected one, and the balance label follows the selection.
    EXPECT_EQ(ikkuna.lstToteutunut->currentRow(), 1);
    EXPECT_EQ(ikkuna.lblNTase->text(), "N= -5");

    // A double click changes the older one.
    whenShown<frmKiertomerkinta>([](frmKiertomerkinta& d) {
        EXPECT_EQ(d.windowTitle(), "Merkintä");
        EXPECT_EQ(d.cmdOK->text(), "Hyväksy");
        // The box writes the area with a leading blank and a point where the list has a comma.
        // Accepted untouched, that text must still mean 2.5, as the 2,50 ha checked after the
        // change shows.
        EXPECT_EQ(d.txtPAla->text(), " 2.5");
        EXPECT_EQ(d.txtTase[0]->text(), "-5");
        EXPECT_EQ(d.txtMuistiinpano->toPlainText(), "eka vuosi");
        d.cmbViljelykasvi->setEditText("Kaura");
        d.cmdOK->click();
    });
    clickLine(*ikkuna.lstToteutunut, ikkuna.lstToteutunut->item(0), true);
    // Only the clicked entry takes the new crop; 2005 keeps Ohra although both came from one
    // series.
    EXPECT_EQ(rivit(*ikkuna.lstToteutunut), (QStringList{"2004,  A:  2,50 ha \tKaura", "2005,  A:  2,50 ha \tOhra"}));
    EXPECT_EQ(ikkuna.lstToteutunut->currentRow(), 0);

    // The newer one is deleted after the question.
    boxes.messages.clear();
    // The answer is set before the click because the question is asked and answered while the
    // click is still running.
    boxes.answer(common::Answer::Yes);
    ikkuna.lstToteutunut->setCurrentRow(1);
    ikkuna.cmdSuunPoista[1]->click();
    // The question quotes the line exactly as the list shows it, tab included, so a change to the
    // list text changes this message too.
    EXPECT_EQ(boxes.texts(), QStringList{"Haluatko poistaa viljelytapahtuman: \r2005,  A:  2,50 ha \tOhra"});
    EXPECT_EQ(rivit(*ikkuna.lstToteutunut), QStringList{"2004,  A:  2,50 ha \tKaura"});
    EXPECT_EQ(ikkuna.lstToteutunut->currentRow(), 0);
    // The two counts belong together: the first shows that the change of crop kept the note of
    // 2004, the second that 2005 is gone from the database and not just from the list.
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT WHERE sKasvi = 'Kaura' AND sMuistiinpano = 'eka vuosi'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT"), 1);
    ikkuna.close();
}

TEST_F(frmKiertoTest, PlannedSeriesKeepsTheMarkListDisabledAndAnEmptyListAsksForABaseParcel)
{
    // Written straight to the rotation tables, so the box has a parcel to offer without the pick
    // dialog.
    plandb::Kiertokirjoitin(db()).lisaaPeruslohko("1-1", "Koti");
    frmKierto ikkuna;
    ikkuna.avaa(plan, "");
    ikkuna.show();
    EXPECT_EQ(ikkuna.cmbPeruslohkot->itemText(0), "Koti, 1-1");
    // The box holds a parcel, but none has been chosen, so the command answers with a message and
    // opens no dialog.
    ikkuna.cmdSuunLisaa[0]->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse ensin peruslohko listasta."});

    ikkuna.optListaustapa[1]->click();
    // Switching the listing order fills the box afresh. A count of 1 shows that the old text was
    // replaced, not followed by a second one.
    ASSERT_EQ(ikkuna.cmbPeruslohkot->count(), 1);
    EXPECT_EQ(ikkuna.cmbPeruslohkot->itemText(0), "1-1, Koti");
    ikkuna.cmbPeruslohkot->setCurrentIndex(0);
    // Qt emits activated only for a choice made by the user, so setCurrentIndex alone would leave
    // the window unaware of the parcel.
    emit ikkuna.cmbPeruslohkot->activated(0);
    whenShown<frmKiertomerkinta>([](frmKiertomerkinta& d) {
        EXPECT_EQ(d.windowTitle(), "Lisää kierto");
        EXPECT_FALSE(d.cmbPTasemerkinta->isEnabled());
        d.cmdPeruuta->click();
    });
    ikkuna.cmdSuunLisaa[0]->click();
    ikkuna.close();
    // Closing the window must not reset the order, which is why the fixture has to.
    EXPECT_EQ(GLOBAL::state().miLajitteluperuste, 1) << "the order lasts the run";
}

// An entry changed in its dialog without touching its area and balances keeps
// their figures as stored, though the boxes show the balances whole.
TEST_F(frmKiertoTest, AChangedEntryKeepsTheFiguresOfTheBoxesLeftAsTheyWere)
{
    {
        // The balances are picked so that the shown figure differs from the stored one: -3.6
        // appears as -4 and 7.5 as +8. With whole numbers a loss on saving would go unnoticed.
        plandb::Kiertokirjoitin kirjoitin(db());
        KiertoRivi r;
        r.lFKeyPeruslohko = kirjoitin.lisaaPeruslohko("1-1", "Koti");
        r.sAlkionTyyppi = "T";
        r.sVuosi = "2005";
        r.sKasvulohkonTunnus = "A";
        r.dKasvulohkonAla = 12.3456789;
        r.sKasvi = "Ohra";
        r.dNTase = -3.6;
        r.dPTase = 7.5;
        r.dKTase = 1190;
        kirjoitin.tallenna(r);
    }
    frmKierto ikkuna;
    ikkuna.avaa(plan, "1-1");
    ikkuna.show();
    emit ikkuna.cmbPeruslohkot->activated(0);
    ASSERT_EQ(ikkuna.lstToteutunut->count(), 1);

    whenShown<frmKiertomerkinta>([](frmKiertomerkinta& d) {
        EXPECT_EQ(d.txtPAla->text(), " 12.3456789");
        EXPECT_EQ(d.txtTase[0]->text(), "-4");
        EXPECT_EQ(d.txtTase[1]->text(), "+8");
        EXPECT_EQ(d.txtTase[2]->text(), "+1190") << "shown whole";
        d.cmbViljelykasvi->setEditText("Kaura");
        d.cmdOK->click();
    });
    clickLine(*ikkuna.lstToteutunut, ikkuna.lstToteutunut->item(0), true);
    // Had the boxes been read back, the row would hold -4 and 8 and this count would be 0.
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT WHERE sKasvi = 'Kaura' AND dKasvulohkonAla = 12.3456789 AND "
                    "dNTase = -3.6 AND dPTase = 7.5 AND dKTase = 1190"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT"), 1);
    ikkuna.close();
}

TEST_F(frmKiertoTest, AYearDeletedFromEveryBaseParcelThenTheBalanceOfAnotherYear)
{
    {
        plandb::Kiertokirjoitin kirjoitin(db());
        const qint32 koti = kirjoitin.lisaaPeruslohko("1-1", "Koti");
        const qint32 muu = kirjoitin.lisaaPeruslohko("2-2", "Muu");
        // Only the fields that differ between the rows are parameters; the crop is the same for
        // all, and the K balance is left as KiertoRivi has it.
        const auto kierto = [&](qint32 lohko, const char* tyyppi, const char* vuosi, const char* kasvulohko, double ala,
                                double n, double p) {
            KiertoRivi r;
            r.lFKeyPeruslohko = lohko;
            r.sAlkionTyyppi = tyyppi;
            r.sVuosi = vuosi;
            r.sKasvulohkonTunnus = kasvulohko;
            r.dKasvulohkonAla = ala;
            r.sKasvi = "Ohra";
            r.dNTase = n;
            r.dPTase = p;
            kirjoitin.tallenna(r);
        };
        // The two rows of 2005 differ in both parcel and type, so deleting the year must reach
        // past the open parcel and past the realised entries. The two rows of 2004 give the
        // balance dialog something to add up.
        kierto(koti, "T", "2005", "A", 5, 0, 0);
        kierto(muu, "S", "2005", "A", 1, 0, 0);
        kierto(koti, "T", "2004", "A", 2, 10, 3);
        kierto(koti, "T", "2004", "B", 3, -5, -2);
    }
    frmKierto ikkuna;
    ikkuna.avaa(plan, "1-1");
    ikkuna.show();
    emit ikkuna.cmbPeruslohkot->activated(0);
    // Three of the four rows: the one of parcel 2-2 is not listed here.
    ASSERT_EQ(ikkuna.lstToteutunut->count(), 3);

    whenShown<frmPoistaKiertovuosi>([this](frmPoistaKiertovuosi& d) {
        EXPECT_EQ(d.windowTitle(), "Poista vuosi");
        // Each year comes once, newest first, although 2004 has two entries.
        EXPECT_EQ(rivit(*d.lstVuodet), (QStringList{"2005", "2004"}));
        EXPECT_EQ(d.lstVuodet->currentRow(), 0);
        boxes.answer(common::Answer::Yes);
        d.cmdPoista->click();
    });
    ikkuna.cmdPoistaVuosi->click();
    EXPECT_EQ(boxes.texts(), (QStringList{"Poistetaanko KAIKKIEN lohkojen KAIKKI suunnitellun ja toteutuneen viljelyn "
                                          "merkinnät vuodelta 2005?",
                                          "Poistettiin 2 merkintää."}));
    // Two of the four rows are left, which agrees with the number told to the user.
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM KIERROT"), 2);
    EXPECT_EQ(rivit(*ikkuna.lstToteutunut), (QStringList{"2004,  A:  2,00 ha \tOhra", "2004,  B:  3,00 ha \tOhra"}));

    // The year dialog is kept and filled again; cancelled, nothing goes.
    boxes.messages.clear();
    whenShown<frmPoistaKiertovuosi>([](frmPoistaKiertovuosi& d) {
        EXPECT_EQ(rivit(*d.lstVuodet), QStringList{"2004"});
        d.cmdPeruuta->click();
    });
    ikkuna.cmdPoistaVuosi->click();
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(ikkuna.findChildren<frmPoistaKiertovuosi*>().size(), 1);

    // The balance of the chosen line's year, P first, then N.
    ikkuna.lstToteutunut->setCurrentRow(0);
    whenShown<frmTasetiedot>([](frmTasetiedot& d) {
        EXPECT_EQ(d.windowTitle(), "Peruslohkon tase 2004");
        EXPECT_TRUE(d.optTaseperuste[1]->isChecked());
        EXPECT_EQ(rivit(*d.lstTiedot), (QStringList{"A\t+3 kg\t2,00 ha", "B\t-2 kg\t3,00 ha"}));
        // P is 3 - 2 = 1 kg over 5 ha, or 0,2 kg/ha, and is shown as 0. N is 10 - 5 = 5 kg over
        // the same 5 ha, shown below as +1,0.
        EXPECT_EQ(d.lblPeruslohkonTase->text(), "Peruslohkon P -tase: 0 kg/ha");
        d.optTaseperuste[0]->click();
        EXPECT_EQ(rivit(*d.lstTiedot), (QStringList{"A\t+10 kg\t2,00 ha", "B\t-5 kg\t3,00 ha"}));
        EXPECT_EQ(d.lblPeruslohkonAla->text(), "Peruslohkon ala: 5,00 ha");
        EXPECT_EQ(d.lblPeruslohkonTase->text(), "Peruslohkon N -tase: +1,0 kg/ha");
        d.cmsSulje->click();
    });
    ikkuna.cmdPeruslohkonTase->click();
    ikkuna.close();
}

TEST_F(frmKiertoTest, YearDialogWithNoYearsDeletesNothingAndCancelGivesAnEmptyText)
{
    // Used here without the rotation window: PoistaVuosi takes the years to offer, and a cancelled
    // dialog returns an empty text.
    frmPoistaKiertovuosi dialogi;
    whenShown<frmPoistaKiertovuosi>([](frmPoistaKiertovuosi& d) {
        EXPECT_EQ(d.lstVuodet->count(), 0);
        d.cmdPoista->click();
        // With no year to select, the delete command does nothing: no question is asked and the
        // dialog stays open until cancelled.
        EXPECT_TRUE(d.isVisible());
        d.cmdPeruuta->click();
    });
    EXPECT_EQ(dialogi.PoistaVuosi({}), "");
    EXPECT_TRUE(boxes.messages.isEmpty());

    whenShown<frmPoistaKiertovuosi>([this](frmPoistaKiertovuosi& d) {
        // Row 1 is chosen instead of the first one, so the question ending in "2006?" shows that
        // it names the selected year.
        d.lstVuodet->setCurrentRow(1);
        boxes.answer(common::Answer::No);
        d.cmdPoista->click();
        // Answering No returns the user to the list and does not end the dialog.
        EXPECT_TRUE(d.isVisible());
        d.cmdPeruuta->click();
    });
    EXPECT_EQ(dialogi.PoistaVuosi({"2005", "2006"}), "");
    EXPECT_EQ(boxes.messages.last().text.right(5), "2006?");
}

} // namespace
