/*
 * Drives the picker of crop nutrient contents, and the editor of the user's own rows, through
 * their windows. The steps for a window are handed to whenShown before the call or click that
 * opens it, and they end by closing it, so the opening call returns and its outcome can be
 * checked. The picker is opened from the balance window or called directly, and the editor is
 * opened from the picker or directly. Own rows are kept in the plan, so some tests store or read
 * them there without any window. Questions and messages are read from boxes, where an answer has
 * to be queued before the click that asks.
 */
#include "records/ui/frmTasePitoisuudet.h"
#include "common/ui/TabStopDelegate.h"
#include "common/ui/WhenShown.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tasetiedot.h"
#include "records/ui/frmTase.h"
#include "records/ui/frmTaseKayttajanOmat.h"
#include "records/ui/frmTaseLaskeNPros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::clickLine;
using common_ui_tests::whenShown;

class frmTasePitoisuudetTest : public testing_support::PlanFixture {
protected:
    frmTasePitoisuudetTest()
    {
        // Points at the content file in the program folder, which the picker needs: with the file
        // missing it only gives a message, as the first test shows at its end.
        state().Asetukset.TaseTietokanta = testing_support::programFolder() + "tase_win.mdb";
        // The loaded state is reached through a static call and belongs to no single window. It is
        // dropped before and after each test, so that a group chosen in one test is not met in the
        // next.
        frmTasePitoisuudet::ladattu().hylkaa();
    }
    ~frmTasePitoisuudetTest() override { frmTasePitoisuudet::ladattu().hylkaa(); }

    // Gives the first line that begins with alku, case included, or nullptr when there is none.
    // The caller adds the tab that ends the first column, so "Ohra\t" finds the crop of exactly
    // that name and not a longer name with the same beginning.
    static QListWidgetItem* rivi(const QListWidget& lista, const QString& alku)
    {
        for (int i = 0; i < lista.count(); ++i)
            if (lista.item(i)->text().startsWith(alku))
                return lista.item(i);
        return nullptr;
    }
};

TEST_F(frmTasePitoisuudetTest, ARowPickedFromTheBalanceWindow)
{
    // Set inside the picker's steps and checked at the end. If the window never opened, none of
    // the expectations inside would run and the test would pass without having tested anything.
    bool nahty = false;
    whenShown<frmTase>([&](frmTase& w) {
        EXPECT_TRUE(w.cmdHaePitoisuus->isEnabled());
        w.txtKasvilaji->setText("Kevätvehnä");
        w.txtSatoKgHa->setText("5000");
        w.txtN_lannoituksessa->setText("120");
        w.txtP_lannoituksessa->setText("15");
        w.chkLaskeAutomaattisesti->setChecked(true);
        // Set up before the click on cmdHaePitoisuus further down. The picker runs within that
        // click, so the checks after it already see the fields it filled.
        whenShown<frmTasePitoisuudet>([&](frmTasePitoisuudet& p) {
            nahty = true;
            EXPECT_EQ(p.windowTitle(), "Sadon N, P pitoisuudet");
            EXPECT_EQ(p.lstOtsikko->item(0)->text(), "Kasvi\tka.pit.\tva. %\tN %\tP %\tLähde\tMuistiinpano");
            EXPECT_TRUE(p.chkOmatRivit->isChecked());
            EXPECT_TRUE(p.chkAravoRivit->isChecked());
            EXPECT_EQ(p.cmbRyhmat->currentText(), "Kaikki kasviryhmät");
            EXPECT_EQ(p.txtNimi->text(), "Kevätvehnä"); // preselected
            ASSERT_NE(p.lstPitoisuudet->currentItem(), nullptr);
            EXPECT_TRUE(p.lstPitoisuudet->currentItem()->text().startsWith("Kevätvehnä\t"));

            // The group chosen by the user lists its rows only and empties the fields.
            p.cmbRyhmat->setCurrentIndex(p.cmbRyhmat->findText("Viljat"));
            // Qt sends activated only when the user makes the choice, not for setCurrentIndex, so
            // the signal is sent by hand to stand for the user's choice.
            emit p.cmbRyhmat->activated(p.cmbRyhmat->currentIndex());
            EXPECT_EQ(p.lstPitoisuudet->count(), 9);
            EXPECT_TRUE(p.txtNimi->text().isEmpty());
            // Changing the group left no crop chosen, so accepting is refused with a message and
            // the window stays open for the choice that follows.
            p.cmdHyvaksy->click();
            EXPECT_EQ(boxes.texts(), QStringList{"Valitse kasvi listasta."});
            EXPECT_TRUE(p.isVisible());

            clickLine(*p.lstPitoisuudet, rivi(*p.lstPitoisuudet, "Ohra\t"));
            EXPECT_EQ(p.txtKuivaAine->text(), "86");
            // Letters stay out, and so does a second decimal mark.
            QTest::keyClicks(p.txtPPros, "x.5");
            // The field held "0,41" before the typing. Of the three keys only the 5 is taken, and
            // it goes to the end.
            EXPECT_EQ(p.txtPPros->text(), "0,415");
            p.txtPPros->setText("0,4");
            p.cmdHyvaksy->click();
        });
        w.cmdHaePitoisuus->click();
        EXPECT_EQ(w.txtPitoisuudenSelite->text(), "Ohra");
        EXPECT_EQ(w.txtKuivaAinePros->text(), "86");
        EXPECT_EQ(w.txtSadonNPros->text(), "1,86");
        EXPECT_EQ(w.txtSadonPPros->text(), "0,4");
        EXPECT_EQ(w.txtPitoisuudenLahde->text(), "taulukkoarvo");
        // 5000 kg/ha at 86 % dry matter is 4300 kg, and 0,4 % of that is the 17,2 kg of phosphorus
        // on the next line. The figures follow the picked contents without a click on the
        // calculating button, because chkLaskeAutomaattisesti is ticked.
        EXPECT_EQ(w.txtKuivaAinesato->text(), "4300");
        EXPECT_EQ(w.txtSadonP_kgHa->text(), "17,2");

        // The picker kept its group for the next picking.
        whenShown<frmTasePitoisuudet>([&](frmTasePitoisuudet& p) {
            EXPECT_EQ(p.cmbRyhmat->currentText(), "Viljat");
            p.cmdHylkaa->click();
        });
        // The picker is left with cmdHylkaa this time, so the crop fetched earlier must still
        // stand in the balance window.
        w.cmdHaePitoisuus->click();
        EXPECT_EQ(w.txtPitoisuudenSelite->text(), "Ohra");

        // The user's copy of the content file gone.
        state().Asetukset.TaseTietokanta = folder.path("tase_win.mdb");
        // The message of the first picking, "Valitse kasvi listasta.", is still in the list and
        // would spoil the comparison below.
        boxes.messages.clear();
        w.cmdHaePitoisuus->click();
        EXPECT_EQ(boxes.texts(),
                  QStringList{"Ravinnepitoisuuksien tallennustiedosto tase_win.mdb puuttuu ohjelmakansiosta."});
        w.cmdSulje->click();
    });
    frmTase::NaytaTaselaskenta(plan);
    EXPECT_TRUE(nahty);
}

TEST_F(frmTasePitoisuudetTest, TheEditorAddsCorrectsAndDeletesOwnRows)
{
    whenShown<frmTasePitoisuudet>([&](frmTasePitoisuudet& p) {
        // These steps wait for the click on cmdLisaaPitoisuusnimike near the end of the picker's
        // own steps. Before that click the picker's group is set to "Viljat", which shows whether
        // the group survives the rereading after the editor closes.
        whenShown<frmTaseKayttajanOmat>([&](frmTaseKayttajanOmat& e) {
            EXPECT_EQ(e.windowTitle(), "Käyttäjän analyysit");
            // findText gives -1 for a text not in the list. "Kaikki kasviryhmät" serves the picker
            // for listing every group, and the editor does not offer it as a group for a row.
            EXPECT_EQ(e.cmbKasviryhma->findText("Kaikki kasviryhmät"), -1);
            EXPECT_GE(e.cmbKasviryhma->findText("Nurmet"), 0);
            // The fields and the list take turns: while browsing only the list is open, and after
            // cmdLisaa only the fields, so the row cannot change in the middle of an entry.
            EXPECT_FALSE(e.txtNimi->isEnabled());
            EXPECT_TRUE(e.lstPitoisuudet->isEnabled());

            e.cmdLisaa->click();
            EXPECT_TRUE(e.txtNimi->isEnabled());
            EXPECT_FALSE(e.lstPitoisuudet->isEnabled());
            e.cmbKasviryhma->setEditText("Nurmet");
            QTest::keyClicks(e.txtNimi, "Oma rehu");
            QTest::keyClicks(e.txtKuivaAine, "28.5");
            QTest::keyClicks(e.txtValkAine, "12");
            QTest::keyClicks(e.txtPPros, "0,3");
            // Set up before the click on cmdLaskeN. The small window starts with the 12 typed in
            // txtValkAine, and accepting it brings the result to txtNPros.
            whenShown<frmTaseLaskeNPros>([](frmTaseLaskeNPros& n) {
                EXPECT_EQ(n.txtSyote->text(), "12");
                EXPECT_EQ(n.txtTulos->text(), "1,9");
                n.cmdHyvaksy->click();
            });
            e.cmdLaskeN->click();
            EXPECT_EQ(e.txtNPros->text(), "1,9");
            e.cmdHyvaksy->click();
            EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
            ASSERT_EQ(e.lstPitoisuudet->count(), 1);
            EXPECT_EQ(e.lstPitoisuudet->currentRow(), 0);
            // The list has its own decimals for each column: the typed 28.5 is shown as 28,5, 12
            // as 12,0, 1,9 as 1,90 and 0,3 as 0,30. The source "käyttäjä" comes without being
            // typed, and the line ends in a tab because the note is empty.
            EXPECT_EQ(e.lstPitoisuudet->item(0)->text(), "Oma rehu\t28,5\t12,0\t1,90\t0,30\tkäyttäjä\t");

            clickLine(*e.lstPitoisuudet, e.lstPitoisuudet->item(0));
            e.cmdKorjaa->click();
            e.txtPPros->setText("0,35");
            e.cmdHyvaksy->click();
            EXPECT_TRUE(e.lstPitoisuudet->item(0)->text().contains("\t0,35\t"));

            e.lstPitoisuudet->setCurrentRow(0);
            // The answer is queued first, since the question is asked and answered within the
            // click.
            boxes.answer(common::Answer::Yes);
            e.cmdPoista->click();
            EXPECT_EQ(boxes.messages.last().text, "Poistatko rivin Oma rehu");
            EXPECT_EQ(e.lstPitoisuudet->count(), 0);
            EXPECT_TRUE(e.txtNimi->text().isEmpty());

            e.cmdLisaa->click();
            e.cmbKasviryhma->setEditText("Omat");
            QTest::keyClicks(e.txtNimi, QString(60, 'n'));
            // Of the sixty letters typed fifty are kept, and the same fifty are looked for in the
            // plan at the end of the test.
            EXPECT_EQ(e.txtNimi->text().size(), 50);
            e.txtKuivaAine->setText("30");
            e.txtNPros->setText("2");
            e.txtPPros->setText("0,3");
            e.cmdHyvaksy->click();
            e.cmdValmis->click();
        });
        p.cmbRyhmat->setCurrentIndex(p.cmbRyhmat->findText("Viljat"));
        emit p.cmbRyhmat->activated(p.cmbRyhmat->currentIndex());
        p.cmdLisaaPitoisuusnimike->click();
        // Read again: the group kept, the new group offered.
        EXPECT_EQ(p.cmbRyhmat->currentText(), "Viljat");
        EXPECT_EQ(p.cmbRyhmat->itemText(p.cmbRyhmat->count() - 1), "Omat");
        p.cmdHylkaa->click();
    });
    // The picker was closed with cmdHylkaa, so the call gives back no contents and tests as false.
    EXPECT_FALSE(
        frmTasePitoisuudet::HaeSadonPitoisuudet(testing_support::programFolder() + "tase_win.mdb", plan, "Ohra"));
    QList<clsTaseSadonPitoisuusAlkio> omat;
    // Read straight from the plan, past the windows, to show what was really stored. The deleted
    // "Oma rehu" must be gone, so only the row of the group "Omat" is left.
    ASSERT_TRUE(basTaselaskenta::LueKasvienRavinnepitoisuudet(plan, true, omat, true));
    ASSERT_EQ(omat.size(), 1);
    EXPECT_EQ(omat[0].sKasvinNimi, QString(50, 'n'));
}

// At the window's own font every heading ends before the next column begins.
TEST_F(frmTasePitoisuudetTest, TheHeadingsDoNotRunIntoEachOther)
{
    whenShown<frmTasePitoisuudet>([](frmTasePitoisuudet& p) {
        // qobject_cast gives nullptr if the list has some other delegate, so the pointer is
        // asserted before the stops are read through it.
        const auto* piirtaja = qobject_cast<const TabStopDelegate*>(p.lstOtsikko->itemDelegate());
        ASSERT_NE(piirtaja, nullptr);
        const QFontMetrics mitat(p.lstOtsikko->font());
        const QList<qreal> sarkaimet = piirtaja->textOption(mitat).tabArray();
        const QStringList otsikot = p.lstOtsikko->item(0)->text().split(u'\t');
        // The tabs stand between the headings: seven headings have six stops. The last heading has
        // no stop after it and its width is not measured.
        ASSERT_EQ(sarkaimet.size(), otsikot.size() - 1);
        qreal alku = 0;
        for (qsizetype i = 0; i < sarkaimet.size(); ++i) {
            SCOPED_TRACE(otsikot[i].toStdString());
            // The width includes one space, so a gap stays before the next column. A heading that
            // starts at 100 and takes 40 with its space needs the next stop beyond 140. The first
            // heading starts at 0, and each later one at the stop just passed.
            EXPECT_LT(alku + mitat.horizontalAdvance(otsikot[i] + ' '), sarkaimet[i]);
            alku = sarkaimet[i];
        }
        // The content list's columns stand under the same stops.
        const auto* sisalto = qobject_cast<const TabStopDelegate*>(p.lstPitoisuudet->itemDelegate());
        ASSERT_NE(sisalto, nullptr);
        EXPECT_EQ(sisalto->tabStops(), piirtaja->tabStops());
        p.cmdHylkaa->click();
    });
    frmTasePitoisuudet::HaeSadonPitoisuudet(state().Asetukset.TaseTietokanta, plan, "Ohra");
}

// The arrows, Page Down and Home move the highlight, and the fields below
// follow it as they follow a click; Enter hands over the row highlighted.
TEST_F(frmTasePitoisuudetTest, TheKeyboardChoosesTheRowItShows)
{
    QString korostettu;
    whenShown<frmTasePitoisuudet>([&](frmTasePitoisuudet& p) {
        p.cmbRyhmat->setCurrentIndex(p.cmbRyhmat->findText("Viljat"));
        emit p.cmbRyhmat->activated(p.cmbRyhmat->currentIndex());
        ASSERT_GT(p.lstPitoisuudet->count(), 3);
        p.lstPitoisuudet->setFocus();
        // Takes the crop's name, the text before the first tab of the highlighted line. It reads
        // currentItem() without a check, so the loop asserts that there is one before calling it.
        const auto naytetty = [&p] { return p.lstPitoisuudet->currentItem()->text().section(u'\t', 0, 0); };
        // Home comes first so that the arrows start from the top whatever row was preselected. The
        // fields are compared after each key, not just at the end, and SCOPED_TRACE tells which
        // key failed.
        for (const Qt::Key nappain :
             {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Down}) {
            QTest::keyClick(p.lstPitoisuudet, nappain);
            SCOPED_TRACE(int(nappain));
            ASSERT_NE(p.lstPitoisuudet->currentItem(), nullptr);
            EXPECT_EQ(p.txtNimi->text(), naytetty());
        }
        // A click on the row already highlighted shows it again after the fields were typed over.
        p.txtNimi->setText("Muutettu");
        // The current row does not change here. If the fields followed only the change of row,
        // "Muutettu" would be left standing.
        clickLine(*p.lstPitoisuudet, p.lstPitoisuudet->currentItem());
        EXPECT_EQ(p.txtNimi->text(), naytetty());
        QTest::keyClick(p.lstPitoisuudet, Qt::Key_Down);
        EXPECT_EQ(p.txtNimi->text(), naytetty());
        // Noted while the window is open, for comparing with the row the call returns after Enter.
        korostettu = naytetty();
        QTest::keyClick(p.lstPitoisuudet, Qt::Key_Return);
    });
    const auto valinta = frmTasePitoisuudet::HaeSadonPitoisuudet(state().Asetukset.TaseTietokanta, plan, "Ohra");
    ASSERT_TRUE(valinta);
    EXPECT_EQ(valinta->sKasvinNimi, korostettu);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

TEST_F(frmTasePitoisuudetTest, TheEditorShowsTheRowTheKeyboardMovesTo)
{
    for (const char* nimi : {"Oma ohra", "Oma rehu", "Oma vehnä"}) {
        clsTaseSadonPitoisuusAlkio oma;
        oma.sKasviryhma = "Omat";
        oma.sKasvinNimi = nimi;
        oma.dKuivaAinePros = 85;
        oma.dNPros = 1.7;
        oma.dPPros = 0.4;
        qint32 avain = 0;
        ASSERT_TRUE(basTaselaskenta::TallennaKasvinRavinnepitoisuus(plan, avain, oma));
    }
    bool nahty = false;
    whenShown<frmTaseKayttajanOmat>([&](frmTaseKayttajanOmat& e) {
        nahty = true;
        ASSERT_EQ(e.lstPitoisuudet->count(), 3);
        e.lstPitoisuudet->setFocus();
        // End comes last, so the row corrected below is the last one whatever row the keys started
        // from. With the three rows stored above that is "Oma vehnä".
        for (const Qt::Key nappain : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End}) {
            QTest::keyClick(e.lstPitoisuudet, nappain);
            SCOPED_TRACE(int(nappain));
            ASSERT_NE(e.lstPitoisuudet->currentItem(), nullptr);
            EXPECT_EQ(e.txtNimi->text(), e.lstPitoisuudet->currentItem()->text().section(u'\t', 0, 0));
        }
        // "Korjaa" corrects the row the keyboard chose.
        e.cmdKorjaa->click();
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
        EXPECT_EQ(e.txtNimi->text(), "Oma vehnä");
        e.cmdHylkaa->click();
        e.cmdValmis->click();
    });
    // The editor is opened here without the picker, and the caller gives it the groups to offer.
    frmTaseKayttajanOmat::PaivitaKayttajanRivit({"Omat"}, plan);
    EXPECT_TRUE(nahty);
}

} // namespace
