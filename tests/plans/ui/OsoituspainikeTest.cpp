/*
 * Drives the plan window's map pane as a user would: cmdOsoita puts the pane in the parcel list's
 * place, a click on a polygon selects the linked parcel in the list, and the checked repeat action
 * then runs for that parcel. Stored plans and links must be in place before avaa() loads the plan,
 * and the pane is opened after that. Results are read from the list's current line, the message
 * boxes and the polygon colours in the pane's working copy of the map. Forms that open inside a
 * click are handled by whenShown callbacks set before it, and replaced static hooks are put back
 * by scope guards.
 */
#include "plans/ui/Osoituskarttasuunnitelma.h"

#include "calculators/ui/frmLaskin.h"
#include "common/Ohjelmakopiot.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/WhenShown.h"
#include "crops/ui/Viljat.h"
#include "maps/Karttakomento.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plans/ui/Karttapainike.h"
#include "plans/ui/Lohkolistaruutu.h"
#include "plans/ui/frmMikaKasvi.h"
#include "plans/ui/frmPeruslohkolista.h"
#include "plans/ui/frmValitseLohkot.h"
#include "shell/Nimiluettelot.h"
#include "state/GLOBAL.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QLockFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class OsoituspainikeTest : public testing_support::Osoituskarttasuunnitelma {
protected:
    // A stored crop plan of the group for the parcel.
    void suunnittele(qint32 avain, const QString& kasvitaulu)
    {
        // The plan to be stored is gathered from the global state, so the parcel and its crops are
        // first set there. Both a cereal and a grass record are filled, and kasvitaulu tells which
        // table the plan goes to.
        auto& s = state();
        s.LohkoTietue = lohkot.value(avain);
        s.ViljaTietue = {};
        s.ViljaTietue.txtKasvilaji = "Ohra";
        s.NurmiTietue = {};
        s.NurmiTietue.txtKasvilaji = "Timotei";
        auto suunnitelmat = s.kasvisuunnitelmat();
        ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, kasvitaulu, avain, suunnitelmat));
        // Clears what was set above, so the window has to read the plan from the database.
        // Anything a test itself puts into state(), such as Viljakasvit, must therefore be set
        // after the last call of this method.
        GLOBAL::reset();
    }
    QWidget& lista() const { return *suunnitelma->lstVapaat->parentWidget(); }
    // The whole text of the current line, such as "Kotipelto; 2ha  [Ohra ]", or an empty string
    // when no line is current. The part before the first semicolon is the parcel's name.
    QString valittu() const
    {
        const QListWidgetItem* rivi = suunnitelma->lstVapaat->currentItem();
        return rivi ? rivi->text() : QString();
    }
};

TEST_F(OsoituspainikeTest, OsoitaShowsTheLinkedMapInTheListsPlaceAndSuljeBringsTheListBack)
{
    avaa();
    // Taken while the list is still showing, to compare with the pane that replaces it.
    const QRect listanPaikka = lista().geometry();
    // A repeat action other than the first is checked beforehand, so that the reset on opening can
    // be seen.
    ruutu().mnuToista[5]->trigger();
    suunnitelma->cmdPeruslohkolista->click();
    QPointer<QWidget> peruslohkot = &suunnitelma->Peruslohkolista();
    ASSERT_TRUE(peruslohkot->isVisible());
    // Two extra rows are selected so that the count of one below proves the selection was narrowed
    // to the linked parcel.
    suunnitelma->lstVapaat->item(1)->setSelected(true);
    suunnitelma->lstVapaat->item(2)->setSelected(true);
    suunnitelma->cmdOsoita->click();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    ASSERT_TRUE(kehys().isVisible());
    EXPECT_FALSE(lista().isVisible());
    EXPECT_TRUE(osoitus().ruudulla());
    EXPECT_TRUE(ruutu().avattu());
    EXPECT_EQ(ruutu().cmbOsoituskartat->count(), 1);
    EXPECT_EQ(ruutu().cmbOsoituskartat->currentText(), "PELTO");
    EXPECT_TRUE(ruutu().mnuToista[0]->isChecked()) << "the repeat action starts from nothing";
    EXPECT_EQ(valittu().section(';', 0, 0), "Alapelto") << "the parcel of the map's first link";
    EXPECT_EQ(suunnitelma->lstVapaat->selectedItems().size(), 1);
    // The list window may have been deleted or only hidden; either counts as closed.
    EXPECT_TRUE(peruslohkot.isNull() || !peruslohkot->isVisible()) << "the base-parcel list is closed";

    // The pane stands where the list stood, never narrower than the list at load.
    EXPECT_EQ(kehys().geometry().topLeft(), listanPaikka.topLeft());
    EXPECT_GE(kehys().width(), osoitus().pieninLeveys());
    EXPECT_EQ(osoitus().pieninLeveys(), qMax(lista().minimumSizeHint().width(), ruutu().minimumWidth()))
        << "a screen 800 pixels wide, and room for the pane's row of buttons";
    EXPECT_EQ(ruutu().width(), kehys().width());
    const QRect kartta = kangas().geometry();
    const QRect rivi = ruutu().picKartanPainikekehys->geometry();
    EXPECT_EQ(kartta.topLeft(), QPoint(0, 0));
    EXPECT_EQ(kartta.width(), ruutu().width());
    // Of the 160 twips left over, 80 are the gap between the map and the row of buttons, and the
    // other 80 remain below the row.
    EXPECT_EQ(kartta.height(), ruutu().height() - rivi.height() - common::ui::twipseistaPikseleiksi(160));
    // QRect::bottom() is the last pixel inside the rectangle, so the first one below the map is
    // bottom() + 1.
    EXPECT_EQ(rivi.top(), kartta.bottom() + 1 + common::ui::twipseistaPikseleiksi(80));
    // The left margin is compared with the right one. An odd number of spare pixels cannot be
    // halved, hence the difference of one.
    EXPECT_LE(qAbs(rivi.left() - (ruutu().width() - rivi.right() - 1)), 1) << "the row is centred";

    ruutu().cmdPiilotaKartta->click();
    EXPECT_FALSE(kehys().isVisible());
    EXPECT_TRUE(lista().isVisible());
    EXPECT_FALSE(osoitus().ruudulla());
    // Hiding the pane also empties its map list and its model, so nothing of the shown map is left
    // over for the next opening.
    EXPECT_EQ(ruutu().cmbOsoituskartat->count(), 0);
    EXPECT_TRUE(ruutu().malli().msOsoituskartta().isEmpty());
    EXPECT_TRUE(ruutu().malli().mcolOsoituskartanTaytot().isEmpty());
}

TEST_F(OsoituspainikeTest, ThePaneKeepsItsLeastWidthAndScrollsWithTheRightPaneOnALowScreen)
{
    // The window is made small before the plan opens, so the pane is laid out with too little room
    // from the start.
    paa.resize(500, 400);
    avaa();
    suunnitelma->cmdOsoita->click();
    ASSERT_TRUE(kehys().isVisible());
    EXPECT_EQ(kehys().width(), osoitus().pieninLeveys()) << "the work area scrolls instead";

    // A screen 600 pixels high: the pane is as high as the ledger pages and moves with them.
    QScrollBar* palkki = suunnitelma->picTabLehtienKehys->verticalScrollBar();
    // With nothing to scroll, both positions below would be 0 and the test would prove nothing.
    ASSERT_GT(palkki->maximum(), 0);
    EXPECT_GE(ruutu().height(), suunnitelma->picTabLehtienKehys->widget()->height());
    palkki->setValue(palkki->maximum());
    EXPECT_EQ(ruutu().y(), -palkki->maximum());
    palkki->setValue(0);
    EXPECT_EQ(ruutu().y(), 0);
}

TEST_F(OsoituspainikeTest, APlanWithoutMapsOrParcelsKeepsTheList)
{
    // Replaces the two links stored by the fixture with none, before the window reads the plan.
    ASSERT_TRUE(basTIEDOSTOT::TallennaKartanAvaimet(plan, {}));
    avaa();
    suunnitelma->cmdOsoita->click();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Suunnitelmaan ei kuulu yhtään karttaa. \rMuodosta karttaliitokset painikkeella "
                                      "\"Kartta\"");
    EXPECT_FALSE(kehys().isVisible());
    EXPECT_TRUE(lista().isVisible());
}

TEST_F(OsoituspainikeTest, TheRightButtonPopsTheMenuAndPicksSelectTheParcel)
{
    avaa();
    suunnitelma->cmdOsoita->click();
    napsauta(2, Qt::RightButton);
    EXPECT_TRUE(ruutu().mnuNayttokartta->isVisible());
    // An open popup would take the next mouse click, so it is closed before the left button is
    // tried.
    ruutu().mnuNayttokartta->close();
    EXPECT_EQ(valittu().section(';', 0, 0), "Alapelto") << "the right button picks nothing";

    napsauta(2);
    EXPECT_EQ(valittu().section(';', 0, 0), "Kotipelto");
    EXPECT_EQ(vari("F0000002"), "5") << "highlighted";
    EXPECT_EQ(vari("F0000001"), "7");
    // The third polygon belongs to no parcel: the user is told so, and the earlier pick stays
    // current.
    napsauta(3);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Valitsemaasi lohkoa ei ole liitetty lannoitussuunnitelmaan. Suorita liitos "
                                      "\"Kartta\"- painikkeen kautta.");
    EXPECT_EQ(valittu().section(';', 0, 0), "Kotipelto");
}

TEST_F(OsoituspainikeTest, TheAreaGoesToTheCalculatorShownOverTheLedgerPages)
{
    // Set before the click, as the transfer happens while the click is handled. With the name on
    // and the crop off, the calculator's line can be known by "Kotipelto".
    state().LaskimenSiirto.mbKysySiirtotapa = false;
    state().LaskimenSiirto.mbSiirraNimi = true;
    state().LaskimenSiirto.mbSiirraKasvilaji = false;
    avaa();
    suunnitelma->cmdOsoita->click();
    ruutu().mnuToista[1]->trigger();
    napsauta(2);
    frmLaskin* laskin = frmLaskin::ladattu();
    ASSERT_NE(laskin, nullptr);
    // The calculator is a window apart from the plan window, so it is closed by a guard that also
    // runs when a later ASSERT ends the test early.
    const auto sulje = qScopeGuard([laskin] { laskin->close(); });
    ASSERT_EQ(laskin->lstAlat->count(), 1);
    EXPECT_TRUE(laskin->lstAlat->item(0)->text().contains("Kotipelto"))
        << laskin->lstAlat->item(0)->text().toStdString();
    ASSERT_TRUE(laskin->isVisible());
    const QPoint kehys = suunnitelma->picTabLehtienKehys->mapToGlobal(QPoint(0, 0));
    EXPECT_LE(qAbs(laskin->frameGeometry().top() - kehys.y()), 1);
    // The halved widths are rounded to whole pixels, so the centres may differ a little.
    EXPECT_LE(qAbs(laskin->frameGeometry().center().x() - (kehys.x() + suunnitelma->picTabLehtienKehys->width() / 2)),
              2);
}

// The road of the pane: a pick, the planned view, a parcel planned through the
// cereal form as the repeat action, and the parcel red once another is picked.
TEST_F(OsoituspainikeTest, AParcelPlannedFromThePaneTurnsRedInThePlannedView)
{
    shell::TaytaNimiluettelot(state());
    shell::AsetaTaulukot(state());
    Viljat viljat;
    const auto entisetLomakkeet = frmLannoitus::Kasvilomakkeet;
    frmLannoitus::Kasvilomakkeet = [&](plandb::Kasviryhma r, QWidget*) {
        return r == plandb::Kasviryhma::Vilja ? &viljat : nullptr;
    };
    // Declared after viljat and therefore run before it is destroyed, so the hook does not keep
    // the address of a form that is gone.
    const auto palauta = qScopeGuard([&] { frmLannoitus::Kasvilomakkeet = entisetLomakkeet; });
    avaa();
    // The map's bytes before the pane opens it, compared at the end with the file after picking,
    // planning and deleting.
    const QByteArray kartta = [&] {
        QFile f(pelto + ".dbf");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    suunnitelma->cmdOsoita->click();
    napsauta(1);
    ruutu().mnuNaytaMita[1]->trigger();
    EXPECT_TRUE(ruutu().malli().OnkoKarttaSuunnitellutNakymassa());
    ruutu().mnuToista[3]->trigger();
    ASSERT_TRUE(ruutu().mnuToista[3]->isChecked());

    // Both callbacks are set before the click on the polygon, since the choice of crop group and
    // the cereal form open one after the other within it. The point (6, 6) is near the button's
    // left edge, where its mark is; the middle of a wide button may lie beside its text.
    common_ui_tests::whenShown<frmMikaKasvi>(
        [](frmMikaKasvi& d) { QTest::mouseClick(d.optRyhma[0], Qt::LeftButton, {}, QPoint(6, 6)); });
    bool suunniteltu = false;
    common_ui_tests::whenShown<Viljat>([&](Viljat& d) {
        suunniteltu = true;
        d.KasviList->setCurrentIndex(d.KasviList->findText("Ohra"));
        // Queued before OK is pressed, because the question comes while the form is closing its
        // work.
        boxes.answer(common::Answer::No); // no fertiliser
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    napsauta(2);
    EXPECT_TRUE(suunniteltu);
    EXPECT_EQ(valittu(), "Kotipelto; 2ha  [Ohra ]");
    // Back to no repeat action, or the next pick would start planning Alapelto too.
    ruutu().mnuToista[0]->trigger();
    napsauta(1);
    EXPECT_EQ(valittu().section(';', 0, 0), "Alapelto");
    // While Kotipelto was picked the highlight covered its own colour; it shows only now that the
    // highlight has moved to Alapelto.
    EXPECT_EQ(vari("F0000002"), "1") << "red";
    EXPECT_EQ(vari("F0000001"), "5");

    // "&Poista" on the parcel: the planned view is drawn again without it.
    ruutu().mnuToista[6]->trigger();
    boxes.answer(common::Answer::Yes);
    napsauta(2);
    EXPECT_EQ(valittu(), "Kotipelto; 2ha  ");
    // The parcel has just been picked, yet it has neither the highlight's "5" nor the planned "1",
    // because the view was drawn anew after the deletion.
    EXPECT_EQ(vari("F0000002"), "7");
    EXPECT_TRUE(ruutu().malli().OnkoKarttaSuunnitellutNakymassa());

    QFile f(pelto + ".dbf");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kartta) << "the map file itself is never written";
    ruutu().cmdPiilotaKartta->click();
    EXPECT_TRUE(lista().isVisible());
}

TEST_F(OsoituspainikeTest, TheDisplayModeDialogOffersOnlyTheParcelsOfTheMapShown)
{
    // Two planned parcels of different crop groups, only one of them on the map: a dialog that
    // read the whole plan would offer two crops.
    suunnittele(avaimet[1], "VILJA"); // Kotipelto, on the map
    suunnittele(avaimet[2], "NURMI"); // Rinne, on no map
    state().Viljakasvit = {"Ohra"};
    avaa();
    // The crop label of the parcel's line.
    const auto kasvi = [&](const QString& nimi) {
        // Takes what is between the brackets: "Kotipelto; 2ha  [Ohra ]" gives "Ohra". A line
        // without brackets, or no line of that name, gives an empty string.
        for (int i = 0; i < suunnitelma->lstVapaat->count(); ++i) {
            const QString rivi = suunnitelma->lstVapaat->item(i)->text();
            if (rivi.startsWith(nimi))
                return rivi.section('[', 1).section(']', 0, 0).trimmed();
        }
        return QString();
    };
    ASSERT_FALSE(kasvi("Kotipelto").isEmpty());
    ASSERT_FALSE(kasvi("Rinne").isEmpty());
    // If the labels were the same, the single crop offered could not be told to be Kotipelto's.
    ASSERT_NE(kasvi("Kotipelto"), kasvi("Rinne"));
    suunnitelma->cmdOsoita->click();

    QStringList tarjotut;
    common_ui_tests::whenShown<frmValitseLohkot>([&](frmValitseLohkot& d) {
        for (int i = 0; i < d.lstKasvilajit->count(); ++i)
            tarjotut << d.lstKasvilajit->item(i)->text();
        d.cmdPeruuta->click();
    });
    ruutu().mnuNaytaMita[2]->trigger();
    ASSERT_EQ(tarjotut.size(), 1);
    EXPECT_EQ(tarjotut[0].trimmed(), kasvi("Kotipelto").toLower()) << "the crops are offered in lower case";
    EXPECT_TRUE(ruutu().malli().mcolOsoituskartanTaytot().isEmpty()) << "cancelled";

    // A callback is set again for the second opening, this time accepting the dialog's choice as
    // it stands.
    common_ui_tests::whenShown<frmValitseLohkot>([&](frmValitseLohkot& d) { d.cmdValitse->click(); });
    ruutu().mnuNaytaMita[2]->trigger();
    ASSERT_EQ(ruutu().malli().mcolOsoituskartanTaytot().size(), 1);
    EXPECT_EQ(ruutu().malli().mcolOsoituskartanTaytot()[0].lAravoAvain, avaimet[1]);
    EXPECT_EQ(valittu().section(';', 0, 0), "Kotipelto");
    EXPECT_EQ(vari("F0000002"), "5") << "the first parcel of the view is highlighted";
}

// "&Näytä" as the repeat action: the view of the picked parcel's plan, and a
// click while it is open picks nothing.
TEST_F(OsoituspainikeTest, ARepeatedShowRunsForThePickedParcelAndHoldsOffAnotherPick)
{
    suunnittele(avaimet[1], "VILJA"); // Kotipelto
    state().Viljakasvit = {"Ohra"};
    QList<plandb::Kasviryhma> naytetyt;
    QString valittuNaytettaessa;
    const auto entinen = frmLannoitus::NaytaKasvinSuunnitelma;
    const auto palauta = qScopeGuard([&] { frmLannoitus::NaytaKasvinSuunnitelma = entinen; });
    frmLannoitus::NaytaKasvinSuunnitelma = [&](plandb::Kasviryhma ryhma, QWidget* parent) {
        // A call without a parent is answered but not recorded, so naytetyt holds only the views
        // opened for a parcel.
        if (!parent)
            return true;
        naytetyt << ryhma;
        // This click comes while the one on polygon 2 is still being handled. If it were let
        // through, Alapelto would become current under the open view.
        napsauta(1); // as if clicked while the view is open
        valittuNaytettaessa = valittu();
        return true;
    };
    avaa();
    suunnitelma->cmdOsoita->click();
    ruutu().mnuToista[5]->trigger();
    napsauta(2);
    // Exactly one entry, so the inner click did not start a second view either.
    EXPECT_EQ(naytetyt, QList<plandb::Kasviryhma>{plandb::Kasviryhma::Vilja});
    EXPECT_EQ(valittuNaytettaessa.section(';', 0, 0), "Kotipelto") << "the second click was held off";
    EXPECT_EQ(vari("F0000002"), "5");

    // The unplanned parcel: "Näytä" runs as its button does, and says so.
    naytetyt.clear();
    boxes.messages.clear();
    // The same polygon that was held off can be picked again once the view has returned.
    napsauta(1);
    EXPECT_EQ(valittu().section(';', 0, 0), "Alapelto");
    EXPECT_TRUE(naytetyt.isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{"Lohkolla ei ole suunnitelmaa. Ei voida näyttää."});
}

TEST_F(OsoituspainikeTest, KarttaAndClosingThePlanCloseThePaneAndStopItsCanvas)
{
    avaa();
    suunnitelma->cmdOsoita->click();
    ASSERT_TRUE(ruutu().avattu());
    suunnitelma->cmdKartta->click();
    EXPECT_FALSE(osoitus().ruudulla());
    EXPECT_FALSE(ruutu().avattu());
    // The map has to be closed again before the pane can be asked for; the events it left are
    // handled on the next line.
    ASSERT_TRUE(suunnitelma->karttapainike_->suljeKartta());
    QCoreApplication::processEvents();

    suunnitelma->cmdOsoita->click();
    ASSERT_TRUE(osoitus().ruudulla());
    // A QPointer turns null when its widget is destroyed, which shows that the pane did not
    // outlive the window.
    QPointer<Osoituskarttaruutu> ruutuNyt = &ruutu();
    suunnitelma->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ruutuNyt.isNull()) << "the pane goes with the plan window";
}

TEST_F(OsoituspainikeTest, WithAnotherCopyRunningKarttaOnlyTellsAndThePaneStays)
{
    // A folder of the test's own, so copies of the program really running on the machine do not
    // affect the result. The guard resets the setting before the folder is removed.
    QTemporaryDir kopiot;
    common::asetaKopioidenKansio(kopiot.path());
    const auto palauta = qScopeGuard([] { common::asetaKopioidenKansio({}); });
    avaa();
    suunnitelma->cmdOsoita->click();
    ASSERT_TRUE(osoitus().ruudulla());

    // Holding this lock file plays the other running copy. tryLock(0) does not wait, and the lock
    // is released when the object goes out of scope.
    QLockFile toinenKopio(QDir(kopiot.path()).filePath("aravo-kopio-1.lock"));
    ASSERT_TRUE(toinenKopio.tryLock(0));
    boxes.messages.clear();
    suunnitelma->cmdKartta->click();
    EXPECT_EQ(boxes.texts(), QStringList{maps::UseampiKopio});
    // The button stops at the message, so unlike in the ordinary case the pane and its map stay
    // open.
    EXPECT_TRUE(osoitus().ruudulla());
    EXPECT_TRUE(ruutu().avattu());
}

} // namespace
