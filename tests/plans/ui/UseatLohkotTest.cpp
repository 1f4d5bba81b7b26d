// "Useita kerralla" on the ledger pages: the entries of several parcels made in
// one run through their dialog, over the plan window.
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Kirjanpito.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plans/ui/Kirjanpitoruutu.h"
#include "plans/ui/frmLannoitus.h"
#include "plans/ui/frmTuoLannoitteetSuunnitelmastaUseita.h"
#include "records/ui/Kylvosivu.h"
#include "records/ui/Lannoitussivu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;
using Dialogi = records::ui::frmTuoLannoitteetSuunnitelmastaUseita;

// Three planned parcels with a fertiliser on row 1 of their ledgers.
class UseatLohkotTest : public testing_support::PlanFixture {
protected:
    // Builds the parcels in a fixed order: the parcel first for its key, then its samples and
    // ledger rows, then the crop plan, and last the fertiliser name, which is an UPDATE and needs
    // the ledger row to exist. The window is opened after that, so its list has the finished
    // parcels.
    UseatLohkotTest()
    {
        frmLannoitus::KysyTilaJaVyohyke = [](const auto&, QWidget*) {
            return std::optional<frmLannoitus::TilaJaVyohyke>();
        };
        frmLannoitus::KysyVuosi = [](const auto&, QWidget*) { return std::optional<QString>(); };
        for (const char* nimi : {"Ahde", "Haka", "Pelto"}) {
            LohkoTietue l;
            // The trailing blank belongs to the value: the same five characters are given again
            // when the crop plan is saved.
            l.tauluTamaVuosi = "UUSI ";
            // Names are padded to 20 characters, which is why the tests trim them before
            // comparing.
            l.Lohko = QString(nimi).leftJustified(20);
            l.Pala = 2.0f;
            qint32 avain = 0;
            EXPECT_TRUE(LisaaLohko(plan, l, avain));
            clsColLohkonNaytteet naytteet = samples(1);
            EXPECT_TRUE(TallennaLohkonNaytteet(plan, avain, naytteet));
            EXPECT_TRUE(LisaaKirjanpitorivit(plan, avain));
            // Makes the new parcel the current one in the shared state before its plan is put
            // together there.
            EXPECT_TRUE(LueLohko(plan, avain, state().LohkoTietue));
            // Emptied on each round so that nothing of the previous parcel's crop record is
            // carried over. The crop is set before the plans are fetched from the state, as the
            // fetched copy is what gets saved.
            state().ViljaTietue = {};
            state().ViljaTietue.txtKasvilaji = "Ohra";
            Kasvisuunnitelmat suunnitelmat = state().kasvisuunnitelmat();
            EXPECT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", avain, suunnitelmat));
            auto q = db().prepare("UPDATE KIRJANPITO_2 SET txtLannoite1Nimi = 'Y-lannos' WHERE fKeyLohko = ?1");
            q.bind(1, avain);
            q.execute();
            lohkot << avain;
        }
        ikkuna = new frmLannoitus(alue);
        // A constructor cannot use ASSERT, so a failed opening is recorded here together with the
        // messages that the window gave.
        EXPECT_TRUE(ikkuna->VanhaLannoituslomake(plan)) << boxes.texts().join("\n").toStdString();
    }
    ~UseatLohkotTest() override
    {
        // The hook set by avaa refers to locals of a call that has ended. It is dropped before the
        // window is unloaded so that nothing can run it again.
        Dialogi::nayta = {};
        if (ikkuna)
            ikkuna->Unload();
        // Delivers the deferred deletes while the MDI area and the plan are still there, since no
        // event loop follows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmLannoitus::KysyTilaJaVyohyke = kysyTila;
        frmLannoitus::KysyVuosi = kysyVuosi;
    }

    // Opens the dialog from the page's button and lets `tee` work in it.
    void avaa(QPushButton* painike, const std::function<void(Dialogi&)>& tee)
    {
        bool naytetty = false;
        // The hook takes the place of showing the dialog. It is therefore not on screen while
        // `tee` works, unless the test calls show itself.
        Dialogi::nayta = [&](Dialogi& d) {
            naytetty = true;
            tee(d);
        };
        // A click on a disabled button does nothing, so this tells a disabled button from a dialog
        // that failed to open.
        ASSERT_TRUE(painike->isEnabled());
        painike->click();
        EXPECT_TRUE(naytetty);
    }

    static void klikkaa(QListWidget& lista, int rivi)
    {
        // A real mouse press, unlike setSelected, goes through the list's selection mode and
        // signals as the user's does. The rectangle is in viewport coordinates, so the click goes
        // to the viewport, and the line must exist.
        const QRect alue = lista.visualItemRect(lista.item(rivi));
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, alue.center());
    }

    // Read before the constructor's body replaces the hooks, so that the destructor can restore
    // the originals.
    const decltype(frmLannoitus::KysyTilaJaVyohyke) kysyTila = frmLannoitus::KysyTilaJaVyohyke;
    const decltype(frmLannoitus::KysyVuosi) kysyVuosi = frmLannoitus::KysyVuosi;
    QMdiArea alue;
    QPointer<frmLannoitus> ikkuna;
    // Keys in the order of creation, Ahde, Haka, Pelto, which is also the order of the lines in
    // the list.
    QList<qint32> lohkot;
};

// The plan window's current parcel stays where the user was while the dialog
// fills its list; a line the user clicks there moves it.
TEST_F(UseatLohkotTest, OnlyTheUsersChoiceInTheDialogMovesThePlanWindowsParcel)
{
    // The last parcel is chosen on purpose: if filling or focusing the dialog's list chose its
    // first line, the current parcel would turn from Pelto to Ahde.
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(2));
    const auto nykyinen = [this] { return state().LohkoTietue.Lohko.trimmed(); };
    ASSERT_EQ(nykyinen(), "Pelto");
    avaa(ikkuna->kirjanpitosivut()->kylvosivu->cmdKylvoUseita, [&](Dialogi& d) {
        // On screen, with the focus in its list, as the user meets it.
        d.show();
        d.activateWindow();
        // A widget reports focus only in the active window, so the window is waited for before the
        // focus is.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.lstLohkot->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.lstLohkot->hasFocus(); }));
        // Checked after the focus has arrived and before any click, the moment when an unasked
        // move would show.
        EXPECT_EQ(nykyinen(), "Pelto");
        EXPECT_EQ(ikkuna->lstVapaat->currentRow(), 2);
        klikkaa(*d.lstLohkot, 0);
        EXPECT_EQ(nykyinen(), "Ahde");
        d.hide();
    });
    // The user's choice outlasts the dialog.
    EXPECT_EQ(nykyinen(), "Ahde");
}

TEST_F(UseatLohkotTest, TheDialogCopiesThePlanWindowsListAndOpensOnTheAskedTab)
{
    Kirjanpitoruutu& sivut = *ikkuna->kirjanpitosivut();
    avaa(sivut.kylvosivu->cmdKylvoUseita, [&](Dialogi& d) {
        EXPECT_EQ(d.windowTitle(), "Tee lannoituksen ja kylvön kirjanpitomerkinnät");
        EXPECT_EQ(d.lblOtsikko->text(), "Valitse listasta haluamasi lohkot");
        ASSERT_EQ(d.lstLohkot->count(), ikkuna->lstVapaat->count());
        // Text and key are both compared, because the key is what ties a line to its parcel when
        // it is clicked.
        for (int i = 0; i < d.lstLohkot->count(); ++i) {
            EXPECT_EQ(d.lstLohkot->item(i)->text(), ikkuna->lstVapaat->item(i)->text());
            EXPECT_EQ(d.lstLohkot->item(i)->data(Qt::UserRole), ikkuna->lstVapaat->item(i)->data(Qt::UserRole));
        }
        // The sowing page's button opens the second tab. The fertiliser page's button, in the next
        // test, opens the first.
        EXPECT_EQ(d.tbTab->currentIndex(), 1);
        EXPECT_EQ(d.tbTab->tabText(0), "Hae lannoitus, merkitse pvm    ");
        EXPECT_EQ(d.tbTab->tabText(1), "Hae kasvi, merkitse kylvö   ");
        EXPECT_EQ(d.cmbMuokkaus50[1]->itemText(0), "Jätetään tyhjäksi");
        EXPECT_EQ(d.cmbMuokkaus50[1]->count(), 7) << "the page's entries, Suorakylvö with them";
        // Here the tie runs the other way: changing the dialog's tab turns the page of the plan
        // window.
        d.tbTab->setCurrentIndex(0);
        EXPECT_EQ(sivut.currentIndex(), 0) << "the plan window shows the same page";

        // Each round list keeps at most one entry selected.
        QListWidget& lannat = *d.lstMilleLannoituskerralle[1];
        ASSERT_EQ(lannat.count(), 6);
        EXPECT_EQ(lannat.item(5)->text(), "Levityskerta 6.");
        EXPECT_EQ(d.lstMilleLannoituskerralle[0]->item(8)->text(), "Lannoituskerta 9.");
        klikkaa(lannat, 1);
        klikkaa(lannat, 3);
        ASSERT_EQ(lannat.selectedItems().size(), 1);
        EXPECT_EQ(lannat.row(lannat.selectedItems().first()), 3);

        // A click makes that parcel alone current in the plan window.
        klikkaa(*d.lstLohkot, 1);
        // The key is taken from the dialog's own line and compared with the shared state, which
        // proves that the click reached the plan window.
        EXPECT_EQ(state().LohkoTietue.keyLohko, d.lstLohkot->item(1)->data(Qt::UserRole).toInt());
        EXPECT_EQ(ikkuna->lstVapaat->selectedItems().size(), 1);

        // An empty parcel list gives an empty list here.
        QListWidget tyhja;
        // Filling replaces the old lines and does not add to them, so three lines become none.
        d.taytaLista(tyhja);
        EXPECT_EQ(d.lstLohkot->count(), 0);
    });
}

TEST_F(UseatLohkotTest, AFertiliserDateStampedOnThreeParcels)
{
    Kirjanpitoruutu& sivut = *ikkuna->kirjanpitosivut();
    avaa(sivut.lannoitussivu->cmdLannoitteetUseita, [&](Dialogi& d) {
        EXPECT_EQ(d.tbTab->currentIndex(), 0);
        d.cmdValitseKaikki->click();
        EXPECT_EQ(d.lstLohkot->selectedItems().size(), 3);
        // Date field 0 goes with round list 0. Its first line stands for the first fertiliser, so
        // the date is expected on row 1 of the ledger.
        d.txtPvm[0]->setText("05.05.26");
        klikkaa(*d.lstMilleLannoituskerralle[0], 0);
        d.cmdSiirra->click();
        EXPECT_EQ(boxes.texts(), QStringList{"Käsiteltiin 3 lohkoa."});
        EXPECT_EQ(d.lstLohkot->selectedItems().size(), 3) << "a finished run leaves the selection";
        for (int i = 0; i < 3; ++i) {
            // Clicking a parcel makes it current, and the fertiliser page behind the dialog then
            // shows its rows. The result is thus read from the page, one parcel at a time.
            klikkaa(*d.lstLohkot, i);
            const QTreeWidget& lannoitteet = *sivut.lannoitussivu->lswLannoite;
            ASSERT_GE(lannoitteet.topLevelItemCount(), 1);
            EXPECT_EQ(lannoitteet.topLevelItem(0)->text(1).trimmed(), "Y-lannos") << i;
            EXPECT_EQ(lannoitteet.topLevelItem(0)->text(3), "05.05.26") << i;
        }
        d.cmdPoistaValinnat->click();
        EXPECT_TRUE(d.lstLohkot->selectedItems().isEmpty());
    });
    // The same date is looked up in the database after the dialog has ended, so the stamp is known
    // to be stored and not just displayed.
    for (const qint32 avain : lohkot) {
        auto q = db().prepare("SELECT txtLannoite1Pvm AS p FROM KIRJANPITO_2 WHERE fKeyLohko = ?1");
        q.bind(1, avain);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text("p"), "05.05.26");
    }
}

// A sowing run stopped by a No: the parcel done wholly leaves the selection,
// the one whose sowing date was declined stays in it with the stopping one.
TEST_F(UseatLohkotTest, ASowingRunKeepsTheParcelsWithoutTheirDateChosen)
{
    // Pelto's ledger gets a crop that differs from the planned "Ohra", so the run has something to
    // ask about at its third parcel.
    auto q = db().prepare("UPDATE KIRJANPITO SET kasvilaji = 'Vehnä' WHERE fKeyLohko = ?1");
    q.bind(1, lohkot[2]);
    q.execute();
    Kirjanpitoruutu& sivut = *ikkuna->kirjanpitosivut();
    avaa(sivut.kylvosivu->cmdKylvoUseita, [&](Dialogi& d) {
        d.cmdValitseKaikki->click();
        d.txtPvm[3]->setText("05.05.26");
        d.chkSiirraKasvi->setChecked(true);
        d.chkVarmenna->setChecked(true);
        // The plans name no seed: Ahde's date is agreed to, Haka's declined, Pelto's crop kept.
        for (const common::Answer a : {common::Answer::Yes, common::Answer::No, common::Answer::No})
            boxes.answer(a);
        // The three answers are used up in list order within this click. The fourth text is the
        // closing report, which needs no answer.
        d.cmdSiirraKylvo->click();
        const QString kysymys =
            "Kylvösiemenellä ei ole nimeä, mutta sille ollaan merkitsemässä päivämäärää. Onko oikein?";
        // One parcel is counted as moved although Haka's crop went over too: without its date Haka
        // is not done, and the report names it separately.
        EXPECT_EQ(boxes.texts(),
                  (QStringList{"Ahde  . " + kysymys, "Haka  . " + kysymys,
                               "Pelto  . Kirjanpitoon jo merkitty viljelykasvi on eri kuin suunnitelmassa. Saako "
                               "sen muuttaa?",
                               "Ennen toiminnon keskeytymistä siirrettiin 1 lohkon tiedot. Listaan jäävät valituiksi "
                               "ne lohkot joita ei siirretty.\nKylvöpäivämäärää ei merkitty seuraaville lohkoille, "
                               "koska kylvösiemenellä ei ole nimeä:\nHaka"}));
        // Gathered from the top of the list down, so the result can be compared directly with the
        // keys of Haka and Pelto.
        QList<qint32> valitut;
        for (int i = 0; i < d.lstLohkot->count(); ++i) {
            if (d.lstLohkot->item(i)->isSelected())
                valitut << d.lstLohkot->item(i)->data(Qt::UserRole).toInt();
        }
        EXPECT_EQ(valitut, lohkot.mid(1));
        // The run leaves the current line on the parcel where it stopped, not on the first one
        // still selected.
        ASSERT_NE(d.lstLohkot->currentItem(), nullptr);
        EXPECT_EQ(d.lstLohkot->currentItem()->data(Qt::UserRole).toInt(), lohkot[2]) << "the stopping parcel";
    });
    // The dash marks a missing row, which an empty field must not be mistaken for.
    const auto kentta = [this](qint32 avain, const char* sarake) {
        auto k = db().prepare(QString("SELECT %1 AS v FROM KIRJANPITO WHERE fKeyLohko = ?1").arg(sarake));
        k.bind(1, avain);
        return k.next() ? k.text("v") : QString("-");
    };
    EXPECT_EQ(kentta(lohkot[0], "kylvoPvm1"), "05.05.26");
    EXPECT_EQ(kentta(lohkot[1], "kylvoPvm1"), "");
    // Declining the date skips the date alone: Haka still has the planned crop.
    EXPECT_EQ(kentta(lohkot[1], "kasvilaji"), "Ohra");
    // A No to the change keeps the crop that was in the ledger.
    EXPECT_EQ(kentta(lohkot[2], "kasvilaji"), "Vehnä");
}

} // namespace
