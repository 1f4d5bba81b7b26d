// The typed boxes of the four crop forms as a farmer meets them: "Hyväksy"
// pressed with a changed value still in a box, "Hylkää" after a refusal, a
// window switch in the middle of typing and a refusal on a page switch.
#include "../Kasvilomakeaineisto.h"
#include "Kentanvaihto.h"
#include "Tallennettu.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/OtherWindow.h"
#include "crops/Lomakeluvut.h"
#include "crops/ui/Kierrosruudukko.h"
#include "crops/ui/Lannoitusruutu.h"
#include "crops/ui/Viljat.h"
#include "crops/ui/frmMarjat.h"
#include "crops/ui/frmMuut.h"
#include "crops/ui/frmNurmet.h"
#include "plandb/Marja.h"
#include "plandb/Nurmi.h"
#include "plandb/PlanFixture.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

using common::Answer;
using common_ui_tests::OtherWindow;

// A form of the table: how it is made, the crop it plans, and the figure the
// aid P correction changes, as the form shows it and as the stored plan holds it.
struct Lomake {
    const char* nimi;
    std::function<std::unique_ptr<Kasvilomake>()> luo;
    std::function<void(Kasvilomake&)> valitseKasvi;
    std::function<QString(Kasvilomake&)> naytettyP;
    std::function<int()> tallennettuP;
    std::function<int()> tallennettuKorjaus;
    // The answer to the first question of "Hyväksy" that lets the plan stand
    // as shown, no fertiliser chosen.
    Answer ilmanLannoitetta = Answer::No;
};

template <class T> T& lomakkeena(Kasvilomake& l)
{
    return dynamic_cast<T&>(l);
}

const Lomake lomakkeet[] = {
    {"Viljat", [] { return std::make_unique<Viljat>(); },
     [](Kasvilomake& l) {
         auto& v = lomakkeena<Viljat>(l);
         v.KasviList->setCurrentIndex(v.KasviList->findText("Ohra"));
     },
     [](Kasvilomake& l) { return l.lannoitus->txtSumma[1]->text().trimmed(); },
     [] { return int(GLOBAL::state().ViljaTietue.TotP); }, [] { return int(GLOBAL::state().ViljaTietue.edVuodenEuP); }},
    {"frmNurmet", [] { return std::make_unique<frmNurmet>(); },
     [](Kasvilomake& l) {
         auto& n = lomakkeena<frmNurmet>(l);
         n.lstKasvi->setCurrentIndex(n.lstKasvi->findText("Monivuotinen nurmi"));
     },
     [](Kasvilomake& l) { return lomakkeena<frmNurmet>(l).ruudukko->txtKerta[0][1]->text().trimmed(); },
     [] { return int(GLOBAL::state().NurmiTietue.fosfori1); },
     [] { return int(GLOBAL::state().NurmiTietue.txtEdVuodenEuKorjausP); }, Answer::Yes},
    {"frmMuut", [] { return std::make_unique<frmMuut>(); },
     [](Kasvilomake& l) { lomakkeena<frmMuut>(l).lstKasvi->setCurrentIndex(3); },
     [](Kasvilomake& l) { return l.lannoitus->txtSumma[1]->text().trimmed(); },
     [] { return int(GLOBAL::state().MuutTietue.txtSummaP); },
     [] { return int(GLOBAL::state().MuutTietue.txtEdVuodenEuKorjausP); }},
    {"frmMarjat", [] { return std::make_unique<frmMarjat>(); },
     [](Kasvilomake& l) {
         auto& m = lomakkeena<frmMarjat>(l);
         m.cmbKasvit->setCurrentIndex(m.cmbKasvit->findText("Mustaherukka"));
     },
     [](Kasvilomake& l) { return lomakkeena<frmMarjat>(l).ruudukko->lblTarveYht[1]->text().trimmed(); },
     [] { return int(GLOBAL::state().MarjaTietue.lblTarveYhtP); },
     [] { return int(GLOBAL::state().MarjaTietue.txtEdVuodenEuKorjausP); }},
};

// A clay parcel in the south with a clay and a coarse sample, and a compound
// fertiliser in use on every crop.
class KasvilomakkeidenKentatTest : public testing_support::PlanFixture {
protected:
    KasvilomakkeidenKentatTest()
    {
        crops_tests::savipelto();
        state().TilanPerustiedot = {LohkoTietue{}};
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        t.resize(2);
        crops_tests::lannoite(t[1], "Y-lannos", "20-3-9", 20, 3, 9);
        crops_tests::nayte("HsS, hiesusavi", "Tyydyttävä", "Tyydyttävä", "m, multava");
        crops_tests::nayte("Kivikko", "Hyvä", "Välttävä", "m, multava");
    }

    // The form reset for a new plan of the parcel, shown and active, its crop chosen.
    std::unique_ptr<Kasvilomake> avaa(const Lomake& l)
    {
        std::unique_ptr<Kasvilomake> lomake = l.luo();
        lomake->malli().msSuunnitelmanVersio = "5";
        lomake->malli().dialogit.lannoitteenValinta = [](qint32, qint32, qint32) { return false; };
        lomake->malli().Nollaa(0);
        lomake->paivita();
        lomake->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(lomake.get()));
        l.valitseKasvi(*lomake);
        return lomake;
    }

    // Clicks into the box, on its page.
    static void mene(QLineEdit* kentta)
    {
        common::ui::tuoEsiinJaKohdista(kentta);
        crops_ui_tests::napsauta(kentta);
    }

    // Every question "Hyväksy" may ask answered so that the plan stands as shown.
    void kaikkiinEi(Answer ensin = Answer::No)
    {
        boxes.answer(ensin);
        for (int i = 0; i < 6; ++i)
            boxes.answer(Answer::No);
    }
};

// "Hyväksy", by Enter with the focus in the box or by a click on the button.
enum class Hyvaksynta { Enter, Napsautus };

void hyvaksy(Kasvilomake& lomake, QLineEdit* kentta, Hyvaksynta tapa)
{
    if (tapa == Hyvaksynta::Enter)
        QTest::keyClick(kentta, Qt::Key_Return);
    else
        QTest::mouseClick(lomake.OK, Qt::LeftButton);
}

// A changed correction still in its box: "Hyväksy" leaves the box, and as that
// changes the figures the form stops there, asking nothing, with the new figures
// shown and the user back in the box; the next "Hyväksy" stores what was shown.
TEST_F(KasvilomakkeidenKentatTest, HyvaksyStopsOnFiguresTheLeavingChangedAndStoresThemNext)
{
    for (const Lomake& l : lomakkeet) {
        for (const Hyvaksynta tapa : {Hyvaksynta::Enter, Hyvaksynta::Napsautus}) {
            SCOPED_TRACE(std::string(l.nimi) + (tapa == Hyvaksynta::Enter ? " Enter" : " napsautus"));
            std::unique_ptr<Kasvilomake> lomake = avaa(l);
            const QString ennen = l.naytettyP(*lomake);
            QLineEdit* ympP = lomake->lannoitus->txtEdVuodenEuKorjaus[1];
            mene(ympP);
            QTest::keyClicks(ympP, "-5");
            boxes.messages.clear();
            hyvaksy(*lomake, ympP, tapa);
            EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
            ASSERT_TRUE(lomake->isVisible());
            const QString naytetty = l.naytettyP(*lomake);
            EXPECT_NE(naytetty, ennen);
            EXPECT_EQ(QApplication::focusWidget(), ympP);

            kaikkiinEi(l.ilmanLannoitetta);
            hyvaksy(*lomake, ympP, tapa);
            ASSERT_FALSE(lomake->isVisible()) << boxes.texts().join('|').toStdString();
            EXPECT_EQ(state().LomakeHyvaksytty, -1);
            EXPECT_EQ(l.tallennettuKorjaus(), -5);
            EXPECT_EQ(QString::number(l.tallennettuP()), naytetty);
            boxes.clearAnswers();
        }
    }
}

// The cereal plan with its fertiliser chosen: the P correction changed at Enter
// unticks the fertiliser as Tab does, and the question about a fertiliser comes
// only at the next "Hyväksy", over the form that shows none.
TEST_F(KasvilomakkeidenKentatTest, ACerealsFertiliserGoneAtEnterIsAskedAboutOnlyOverTheFormShowingIt)
{
    std::unique_ptr<Kasvilomake> lomake = avaa(lomakkeet[0]);
    crops_tests::valintaVastaa(lomake->malli(), 1, 450);
    crops_tests::klikkaa(lomake->lannoitus->chkLannoite);
    ASSERT_TRUE(lomake->lannoitus->chkLannoite->isChecked());

    QLineEdit* ympP = lomake->lannoitus->txtEdVuodenEuKorjaus[1];
    mene(ympP);
    QTest::keyClicks(ympP, "7");
    boxes.messages.clear();
    QTest::keyClick(ympP, Qt::Key_Return);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
    ASSERT_TRUE(lomake->isVisible());
    EXPECT_FALSE(lomake->lannoitus->chkLannoite->isChecked());
    const QString annettava = lomake->lannoitus->txtSumma[1]->text().trimmed();

    kaikkiinEi();
    QTest::keyClick(ympP, Qt::Key_Return);
    ASSERT_FALSE(lomake->isVisible());
    EXPECT_EQ(boxes.texts().value(0), "Valitsetko väkilannoitteen?");
    const ViljaTietue& v = state().ViljaTietue;
    EXPECT_EQ(v.lanInd, 0);
    EXPECT_EQ(v.edVuodenEuP, 7);
    EXPECT_EQ(QString::number(v.TotP), annettava);
}

// A yield typed into the cereal's yield box: the corrections follow the text
// the box holds, wherever the key lands, a key past the limit changes nothing,
// and Enter stores the yield and corrections shown.
TEST_F(KasvilomakkeidenKentatTest, ACerealsYieldIsWorkedOutFromTheTextTheBoxHolds)
{
    std::unique_ptr<Kasvilomake> lomake = avaa(lomakkeet[0]);
    auto& viljat = lomakkeena<Viljat>(*lomake);
    mene(viljat.txtSatotaso);
    QTest::keyClicks(viljat.txtSatotaso, "6000");
    const QString kuudelleTonnille = viljat.lblVoimaperaisyys[0]->text();
    QTest::keyClick(viljat.txtSatotaso, Qt::Key_Backspace);
    EXPECT_NE(viljat.lblVoimaperaisyys[0]->text(), kuudelleTonnille);
    QTest::keyClick(viljat.txtSatotaso, Qt::Key_Home);
    QTest::keyClicks(viljat.txtSatotaso, "5");
    EXPECT_EQ(viljat.txtSatotaso->text(), "5600");
    const QString naytetty = viljat.lblEuVoimaperaisyys[0]->text();
    const QString rivi = viljat.lblVoimaperaisyys[0]->text();
    boxes.messages.clear();
    QTest::keyClick(viljat.txtSatotaso, Qt::Key_Home);
    QTest::keyClicks(viljat.txtSatotaso, "9");
    EXPECT_EQ(viljat.txtSatotaso->text(), "5600");
    EXPECT_EQ(viljat.lblVoimaperaisyys[0]->text(), rivi);
    EXPECT_EQ(boxes.texts(), QStringList{"Suurin sallittu lukuarvo on  9000"});

    boxes.messages.clear();
    kaikkiinEi();
    QTest::keyClick(viljat.txtSatotaso, Qt::Key_Return);
    ASSERT_FALSE(lomake->isVisible()) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(state().ViljaTietue.voimaperaisyys, 5600);
    EXPECT_EQ(QString::number(state().ViljaTietue.voimaperaisyysN), naytetty.trimmed().remove(u'+'));
}

// A value refused on leaving its box: "Hylkää" (clicked, Escape, the close box)
// closes the form at once, with no second warning, and stores nothing.
TEST_F(KasvilomakkeidenKentatTest, HylkaaAfterARefusalClosesTheFormAndStoresNothing)
{
    enum class Tapa { Hylkaa, Escape, Sulkuruutu };
    for (const Lomake& l : lomakkeet) {
        for (const Tapa tapa : {Tapa::Hylkaa, Tapa::Escape, Tapa::Sulkuruutu}) {
            SCOPED_TRACE(std::string(l.nimi) + " " + std::to_string(int(tapa)));
            std::unique_ptr<Kasvilomake> lomake = avaa(l);
            const ViljaTietue vilja = state().ViljaTietue;
            const NurmiTietue nurmi = state().NurmiTietue;
            const MuutTietue muut = state().MuutTietue;
            const MarjaTietue marja = state().MarjaTietue;
            QLineEdit* ympN = lomake->lannoitus->txtEdVuodenEuKorjaus[0];
            mene(ympN);
            crops_ui_tests::hylataan(*lomake, ympN, "+5", Qt::Key_Tab, boxes,
                                     "Typen korjauserä voi olla vain minus- merkkinen (siis vähennys).");
            boxes.messages.clear();
            state().LomakeHyvaksytty = -1;
            switch (tapa) {
            case Tapa::Hylkaa:
                QTest::mouseClick(lomake->Peruuta, Qt::LeftButton);
                break;
            case Tapa::Escape:
                QTest::keyClick(ympN, Qt::Key_Escape);
                break;
            case Tapa::Sulkuruutu: {
                QCloseEvent sulkuruutu;
                QSpontaneKeyEvent::setSpontaneous(&sulkuruutu);
                QApplication::instance()->notify(lomake.get(), &sulkuruutu);
                break;
            }
            }
            EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
            EXPECT_FALSE(lomake->isVisible());
            EXPECT_EQ(lomake->result(), QDialog::Rejected);
            EXPECT_EQ(state().LomakeHyvaksytty, 0);
            EXPECT_TRUE(state().ViljaTietue == vilja);
            EXPECT_TRUE(state().NurmiTietue == nurmi);
            EXPECT_TRUE(state().MuutTietue == muut);
            EXPECT_TRUE(state().MarjaTietue == marja);
        }
    }
}

// A box left for "Hylkää" (Tab) waits unchecked; the focus going on from the
// button to another control checks it then, and a refused value comes back.
TEST_F(KasvilomakkeidenKentatTest, ABoxLeftForHylkaaIsCheckedWhenTheFocusGoesOn)
{
    for (const Lomake& l : lomakkeet) {
        SCOPED_TRACE(l.nimi);
        std::unique_ptr<Kasvilomake> lomake = avaa(l);
        QLineEdit* ympN = lomake->lannoitus->txtEdVuodenEuKorjaus[0];
        mene(ympN);
        QTest::keyClicks(ympN, "+5");
        boxes.messages.clear();
        lomake->Peruuta->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
        EXPECT_EQ(common::ui::odottavaKentta(lomake->Peruuta), ympN);
        lomake->cmdOhje->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(boxes.texts(), QStringList{"Typen korjauserä voi olla vain minus- merkkinen (siis vähennys)."});
        EXPECT_EQ(common::ui::odottavaKentta(lomake->Peruuta), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ympN; }));
        EXPECT_TRUE(lomake->isVisible());
        lomake->reject();
    }
}

// Half a correction typed, the window left for another and come back to: the
// box keeps the text with the caret after it, and the rest of the number
// typed goes on from there.
TEST_F(KasvilomakkeidenKentatTest, HalfTypedTextSurvivesAWindowSwitch)
{
    for (const Lomake& l : lomakkeet) {
        SCOPED_TRACE(l.nimi);
        std::unique_ptr<Kasvilomake> lomake = avaa(l);
        QLineEdit* ympP = lomake->lannoitus->txtEdVuodenEuKorjaus[1];
        mene(ympP);
        QTest::keyClicks(ympP, "-1");
        {
            OtherWindow toinen;
            ASSERT_TRUE(toinen.activate());
            ASSERT_TRUE(OtherWindow::backTo(*lomake));
        }
        ASSERT_EQ(QApplication::focusWidget(), ympP);
        // Whatever selecting the text was still to come has come.
        QCoreApplication::processEvents();
        EXPECT_FALSE(ympP->hasSelectedText());
        QTest::keyClicks(ympP, "5");
        EXPECT_EQ(ympP->text(), "-15");
        QTest::keyClick(ympP, Qt::Key_Tab);
        EXPECT_EQ(lomake->malli().luvut().txtEdVuodenEuKorjaus[1], "-15");
        lomake->reject();
    }
}

// A value refused because the user clicked the form's other page: once the
// warning is answered, the box's page is in front with the focus in the box.
TEST_F(KasvilomakkeidenKentatTest, ARefusalOnAPageSwitchBringsTheBoxsPageBack)
{
    for (const Lomake& l : lomakkeet) {
        SCOPED_TRACE(l.nimi);
        std::unique_ptr<Kasvilomake> lomake = avaa(l);
        QLineEdit* ympN = lomake->lannoitus->txtEdVuodenEuKorjaus[0];
        auto* sivut = lomake->findChild<QTabWidget*>();
        if (!sivut)
            continue;
        mene(ympN);
        const int sivu = sivut->currentIndex();
        QTest::keyClicks(ympN, "+5");
        boxes.messages.clear();
        {
            crops_ui_tests::Viestiikkunat viestiikkunat(boxes);
            QTabBar* valilehdet = sivut->tabBar();
            QTest::mouseClick(valilehdet, Qt::LeftButton, {}, valilehdet->tabRect(1 - sivu).center());
            ASSERT_TRUE(OtherWindow::backTo(*lomake));
        }
        EXPECT_EQ(boxes.texts(), QStringList{"Typen korjauserä voi olla vain minus- merkkinen (siis vähennys)."});
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ympN; }));
        EXPECT_EQ(sivut->currentIndex(), sivu);
        EXPECT_EQ(ympN->selectedText(), "+5");
        lomake->reject();
    }
}

// The ways a user leaves a box, as the window system delivers each.
enum class Poistuminen { Tab, ShiftTab, Napsautus, Valilehti, CtrlTab, CtrlShiftTab, CtrlPageUp, CtrlPageDown };

struct Poistumistapa {
    const char* nimi;
    Poistuminen tapa;
    // Another window taken and left before the box is.
    bool ikkunanKautta;
};

const Poistumistapa poistumistavat[] = {
    {"Tab", Poistuminen::Tab, false},
    {"Shift+Tab", Poistuminen::ShiftTab, false},
    {"napsautus muualle", Poistuminen::Napsautus, false},
    {"välilehti", Poistuminen::Valilehti, false},
    {"Ctrl+Tab", Poistuminen::CtrlTab, false},
    {"Ctrl+Shift+Tab", Poistuminen::CtrlShiftTab, false},
    {"Ctrl+PageUp", Poistuminen::CtrlPageUp, false},
    {"Ctrl+PageDown", Poistuminen::CtrlPageDown, false},
    {"ikkuna, Tab", Poistuminen::Tab, true},
    {"ikkuna, napsautus muualle", Poistuminen::Napsautus, true},
    {"ikkuna, Ctrl+Tab", Poistuminen::CtrlTab, true},
    {"ikkuna, Ctrl+PageDown", Poistuminen::CtrlPageDown, true},
};

// Leaves the box with the focus the given way; `muualle` is the control a
// click elsewhere lands on. False for a page switch on a form of one page.
bool poistu(Kasvilomake& lomake, QLineEdit* kentta, Poistuminen tapa, QWidget* muualle)
{
    switch (tapa) {
    case Poistuminen::Tab:
        QTest::keyClick(kentta, Qt::Key_Tab);
        return true;
    case Poistuminen::ShiftTab:
        QTest::keyClick(kentta, Qt::Key_Backtab, Qt::ShiftModifier);
        return true;
    case Poistuminen::Napsautus:
        QTest::mouseClick(muualle, Qt::LeftButton);
        return true;
    default:
        break;
    }
    auto* sivut = lomake.findChild<QTabWidget*>();
    if (!sivut)
        return false;
    const int toinen = sivut->currentIndex() == 0 ? 1 : sivut->currentIndex() - 1;
    switch (tapa) {
    case Poistuminen::Valilehti:
        QTest::mouseClick(sivut->tabBar(), Qt::LeftButton, {}, sivut->tabBar()->tabRect(toinen).center());
        break;
    case Poistuminen::CtrlTab:
        QTest::keyClick(kentta, Qt::Key_Tab, Qt::ControlModifier);
        break;
    case Poistuminen::CtrlShiftTab:
        QTest::keyClick(kentta, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case Poistuminen::CtrlPageUp:
        QTest::keyClick(kentta, Qt::Key_PageUp, Qt::ControlModifier);
        break;
    case Poistuminen::CtrlPageDown:
        QTest::keyClick(kentta, Qt::Key_PageDown, Qt::ControlModifier);
        break;
    default:
        break;
    }
    return true;
}

// Another window taken and left, as a user switching windows does.
void toisenIkkunanKautta(QWidget& lomake)
{
    OtherWindow toinen;
    ASSERT_TRUE(toinen.activate());
    ASSERT_TRUE(OtherWindow::backTo(lomake));
}

// Whether the way leaves the box for another tab page.
bool sivunVaihto(Poistuminen tapa)
{
    return tapa != Poistuminen::Tab && tapa != Poistuminen::ShiftTab && tapa != Poistuminen::Napsautus;
}

// Every way of leaving a box runs its check and its sums before anything else
// happens: an aid P correction changes the figures at once, the page switched
// to or not, and "Hyväksy" then stores what was shown; a positive aid N is
// refused with its warning and the user is back in the box on its page.
TEST_F(KasvilomakkeidenKentatTest, EveryWayOfLeavingABoxChecksItAndWorksTheSumsOut)
{
    for (const Lomake& l : lomakkeet) {
        for (const Poistumistapa& tapa : poistumistavat) {
            SCOPED_TRACE(std::string(l.nimi) + ", " + tapa.nimi);
            {
                std::unique_ptr<Kasvilomake> lomake = avaa(l);
                if (sivunVaihto(tapa.tapa) && !lomake->findChild<QTabWidget*>())
                    continue;
                const QString ennen = l.naytettyP(*lomake);
                QLineEdit* ympP = lomake->lannoitus->txtEdVuodenEuKorjaus[1];
                mene(ympP);
                QTest::keyClicks(ympP, "-5");
                if (tapa.ikkunanKautta) {
                    ASSERT_NO_FATAL_FAILURE(toisenIkkunanKautta(*lomake));
                }
                boxes.messages.clear();
                ASSERT_TRUE(poistu(*lomake, ympP, tapa.tapa, lomake->lannoitus->txtEdVuodenKorjaus[2]));
                EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
                const QString naytetty = l.naytettyP(*lomake);
                EXPECT_NE(naytetty, ennen);
                EXPECT_EQ(lomake->malli().luvut().txtEdVuodenEuKorjaus[1], "-5");

                kaikkiinEi(l.ilmanLannoitetta);
                QTest::mouseClick(lomake->OK, Qt::LeftButton);
                ASSERT_FALSE(lomake->isVisible()) << boxes.texts().join('|').toStdString();
                EXPECT_EQ(l.tallennettuKorjaus(), -5);
                EXPECT_EQ(QString::number(l.tallennettuP()), naytetty);
                boxes.clearAnswers();
            }
            {
                std::unique_ptr<Kasvilomake> lomake = avaa(l);
                auto* sivut = lomake->findChild<QTabWidget*>();
                QLineEdit* ympN = lomake->lannoitus->txtEdVuodenEuKorjaus[0];
                mene(ympN);
                const int sivu = sivut ? sivut->currentIndex() : 0;
                QTest::keyClicks(ympN, "+5");
                if (tapa.ikkunanKautta) {
                    ASSERT_NO_FATAL_FAILURE(toisenIkkunanKautta(*lomake));
                }
                boxes.messages.clear();
                {
                    crops_ui_tests::Viestiikkunat viestiikkunat(boxes);
                    ASSERT_TRUE(poistu(*lomake, ympN, tapa.tapa, lomake->lannoitus->txtEdVuodenKorjaus[2]));
                    ASSERT_TRUE(OtherWindow::backTo(*lomake));
                }
                EXPECT_EQ(boxes.texts(),
                          QStringList{"Typen korjauserä voi olla vain minus- merkkinen (siis vähennys)."});
                ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ympN; }));
                if (sivut) {
                    EXPECT_EQ(sivut->currentIndex(), sivu);
                }
                EXPECT_EQ(ympN->selectedText(), "+5");
                lomake->reject();
            }
        }
    }
}

// A correction box filled "+0" by the plan window: entered and left by
// "Hyväksy" untouched, or with the same zero typed in any spelling, it
// changes nothing the user sees, and "Hyväksy" goes on to store the plan.
TEST_F(KasvilomakkeidenKentatTest, AZeroSpelledOtherwiseNeverStopsHyvaksy)
{
    for (const Lomake& l : lomakkeet) {
        for (const char* kirjoitettu : {"", "+0", "0", " 0"}) {
            for (const Hyvaksynta tapa : {Hyvaksynta::Enter, Hyvaksynta::Napsautus}) {
                SCOPED_TRACE(std::string(l.nimi) + " '" + kirjoitettu +
                             (tapa == Hyvaksynta::Enter ? "' Enter" : "' napsautus"));
                std::unique_ptr<Kasvilomake> lomake = avaa(l);
                lomake->malli().AsetaEdVuodenRavinteet(state().LohkoTietue);
                lomake->paivita();
                QLineEdit* ympP = lomake->lannoitus->txtEdVuodenEuKorjaus[1];
                ASSERT_EQ(ympP->text(), "+0");
                const QString naytetty = l.naytettyP(*lomake);
                mene(ympP);
                QTest::keyClicks(ympP, kirjoitettu);
                boxes.messages.clear();
                kaikkiinEi(l.ilmanLannoitetta);
                hyvaksy(*lomake, ympP, tapa);
                ASSERT_FALSE(lomake->isVisible()) << boxes.texts().join('|').toStdString();
                EXPECT_EQ(state().LomakeHyvaksytty, -1);
                EXPECT_EQ(l.tallennettuKorjaus(), 0);
                EXPECT_EQ(QString::number(l.tallennettuP()), naytetty);
                boxes.clearAnswers();
            }
        }
    }
}

// A box's figure is spelled the same way when the form fills it and when the
// user leaves it: a correction with its sign, zero too ("+0"), a whole amount
// plainly ("0"), whatever was typed for the same value.
TEST_F(KasvilomakkeidenKentatTest, ABoxIsSpelledTheSameWhenFilledAndWhenLeft)
{
    struct Kirjoitus {
        const char* kirjoitettu;
        const char* korjauksena;
        const char* maarana;
    };
    const Kirjoitus kirjoitukset[] = {
        {"", "+0", "0"},       {"0", "+0", "0"}, {"+0", "+0", nullptr}, {"-0", "+0", nullptr}, {"00", "+0", "0"},
        {"-7", "-7", nullptr}, {"7", "+7", "7"}, {"+7", "+7", nullptr}, {"007", "+7", "7"},    {"-07", "-7", nullptr},
    };
    for (const Lomake& l : lomakkeet) {
        std::unique_ptr<Kasvilomake> lomake = avaa(l);
        Lannoitusruutu& r = *lomake->lannoitus;
        struct Kentta {
            QString nimi;
            QLineEdit* kentta;
            bool korjaus;
        };
        std::vector<Kentta> kentat{{"Ed. vuoden N", r.txtEdVuodenKorjaus[0], true},
                                   {"Ed. vuoden P", r.txtEdVuodenKorjaus[1], true},
                                   {"Ed. vuoden K", r.txtEdVuodenKorjaus[2], true},
                                   {"Ymp. N", r.txtEdVuodenEuKorjaus[0], true},
                                   {"Ymp. P", r.txtEdVuodenEuKorjaus[1], true}};
        if (dynamic_cast<Viljat*>(lomake.get())) {
            for (int i = 0; i < 3; ++i)
                kentat.push_back({"Annettava " + QString::number(i), r.txtSumma[i], false});
        }
        for (const Kentta& k : kentat) {
            if (!k.kentta->isVisibleTo(lomake.get()) || k.kentta->isReadOnly() || !k.kentta->isEnabled())
                continue;
            if (k.korjaus) {
                SCOPED_TRACE(std::string(l.nimi) + ", " + k.nimi.toStdString() + ", new plan");
                EXPECT_EQ(k.kentta->text(), "+0");
                lomake->malli().AsetaEdVuodenRavinteet(state().LohkoTietue);
                lomake->paivita();
                EXPECT_EQ(k.kentta->text(), "+0");
            }
            // Next year's K is worked out, spelled as a correction.
            EXPECT_EQ(r.txtSeurVuodenK->text(), crops::lomake::korjaus(r.txtSeurVuodenK->text().toDouble()));
            for (const Kirjoitus& kirjoitus : kirjoitukset) {
                const char* odotettu = k.korjaus ? kirjoitus.korjauksena : kirjoitus.maarana;
                // A positive N correction is refused, tested elsewhere.
                if (!odotettu || (k.kentta == r.txtEdVuodenEuKorjaus[0] && QString(odotettu).startsWith('+') &&
                                  QString(odotettu) != "+0"))
                    continue;
                SCOPED_TRACE(std::string(l.nimi) + ", " + k.nimi.toStdString() + ", '" + kirjoitus.kirjoitettu + "'");
                mene(k.kentta);
                k.kentta->selectAll();
                QTest::keyClick(k.kentta, Qt::Key_Backspace);
                QTest::keyClicks(k.kentta, kirjoitus.kirjoitettu);
                boxes.messages.clear();
                QTest::keyClick(k.kentta, Qt::Key_Tab);
                EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
                EXPECT_EQ(k.kentta->text(), odotettu);
            }
        }
        lomake->reject();
    }
}

// "Valitsetko väkilannoitteen?" answered "Kyllä" on the two forms that ask it:
// whatever the choice ends with is shown and the form stops there, asking
// nothing more; the next "Hyväksy" asks its questions over the shown plan and
// stores the fertiliser shown.
TEST_F(KasvilomakkeidenKentatTest, AFertiliserChosenInsideHyvaksyIsShownBeforeAnythingMoreIsAsked)
{
    struct Tapaus {
        const Lomake& lomake;
        bool valitaan;
        std::function<std::pair<int, float>()> tallennettu;
    };
    const auto vilja = [] {
        const ViljaTietue& v = GLOBAL::state().ViljaTietue;
        return std::pair{int(v.lanInd), v.lanKg};
    };
    const auto muut = [] {
        const MuutTietue& m = GLOBAL::state().MuutTietue;
        return std::pair{int(m.lanInd), m.lanKg};
    };
    const Tapaus tapaukset[] = {
        {lomakkeet[0], true, vilja},
        {lomakkeet[0], false, vilja},
        {lomakkeet[2], true, muut},
        {lomakkeet[2], false, muut},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::string(t.lomake.nimi) + (t.valitaan ? " valittu" : " peruttu"));
        std::unique_ptr<Kasvilomake> lomake = avaa(t.lomake);
        // Far more than the aid N allows, so that the next "Hyväksy" asks about it.
        if (t.valitaan)
            crops_tests::valintaVastaa(lomake->malli(), 1, 840);
        Lannoitusruutu& r = *lomake->lannoitus;
        boxes.messages.clear();
        boxes.answer(Answer::Yes);
        for (int i = 0; i < 6; ++i)
            boxes.answer(Answer::No);
        QTest::mouseClick(lomake->OK, Qt::LeftButton);
        ASSERT_TRUE(lomake->isVisible());
        EXPECT_EQ(boxes.texts(), QStringList{"Valitsetko väkilannoitteen?"});
        EXPECT_EQ(r.chkLannoite->isChecked(), t.valitaan);
        boxes.clearAnswers();
        if (!t.valitaan) {
            lomake->reject();
            continue;
        }
        EXPECT_TRUE(r.lblLannoite->text().contains("840")) << r.lblLannoite->text().toStdString();
        const QString saanti = r.lblSaanti[0]->text().trimmed();
        EXPECT_NE(saanti, "0");

        boxes.messages.clear();
        kaikkiinEi();
        QTest::mouseClick(lomake->OK, Qt::LeftButton);
        ASSERT_FALSE(lomake->isVisible()) << boxes.texts().join('|').toStdString();
        EXPECT_FALSE(boxes.texts().contains("Valitsetko väkilannoitteen?"));
        EXPECT_FALSE(boxes.messages.isEmpty()) << "the aid N limit is asked about";
        EXPECT_EQ(t.tallennettu(), (std::pair{1, 840.0F}));
        boxes.clearAnswers();
    }
}

// A yield typed into the cereal's box: the bar under the scale stays while it
// is typed, and when Enter leads straight to the first question the bar is
// there, for the yield the figures are about.
TEST_F(KasvilomakkeidenKentatTest, TheCerealsYieldBarShowsTheYieldOfTheFiguresWhileTypingAndAtTheQuestions)
{
    std::unique_ptr<Kasvilomake> lomake = avaa(lomakkeet[0]);
    auto& viljat = lomakkeena<Viljat>(*lomake);
    ASSERT_TRUE(viljat.shaSatotaso->isVisible());
    const int alussa = viljat.shaSatotaso->width();
    mene(viljat.txtSatotaso);
    for (const QChar c : QString("6000")) {
        QTest::keyClick(viljat.txtSatotaso, c.toLatin1());
        EXPECT_TRUE(viljat.shaSatotaso->isVisible()) << viljat.txtSatotaso->text().toStdString();
    }
    const int kuudelleTonnille = viljat.shaSatotaso->width();
    std::optional<std::pair<bool, int>> kysyttaessa;
    boxes.whileShown = [&] {
        if (!kysyttaessa)
            kysyttaessa = std::pair{viljat.shaSatotaso->isVisible(), viljat.shaSatotaso->width()};
    };
    boxes.messages.clear();
    boxes.answer(Answer::Yes);
    QTest::keyClick(viljat.txtSatotaso, Qt::Key_Return);
    boxes.whileShown = nullptr;
    ASSERT_TRUE(lomake->isVisible());
    EXPECT_EQ(boxes.texts().value(0), "Valitsetko väkilannoitteen?");
    ASSERT_TRUE(kysyttaessa);
    EXPECT_TRUE(kysyttaessa->first);
    EXPECT_EQ(kysyttaessa->second, kuudelleTonnille);
    EXPECT_EQ(viljat.shaSatotaso->width(), kuudelleTonnille);
    EXPECT_GT(kuudelleTonnille, alussa);
    lomake->reject();
}

// What the form shows, control by control: every caption and box, the chosen
// line of every list, every tick and the page in front.
QStringList naytetyt(const QWidget& lomake)
{
    QStringList tekstit;
    for (const QWidget* w : lomake.findChildren<QWidget*>()) {
        if (const auto* teksti = qobject_cast<const QLabel*>(w))
            tekstit << teksti->text();
        else if (const auto* kentta = qobject_cast<const QLineEdit*>(w))
            tekstit << kentta->text();
        else if (const auto* lista = qobject_cast<const QComboBox*>(w))
            tekstit << lista->currentText();
        else if (const auto* ruutu = qobject_cast<const QCheckBox*>(w))
            tekstit << ruutu->text() + (ruutu->isChecked() ? " [x]" : " [ ]");
        else if (const auto* sivut = qobject_cast<const QTabWidget*>(w))
            tekstit << "sivu " + QString::number(sivut->currentIndex());
    }
    return tekstit;
}

// The lines of what the form shows that differ, before -> after.
std::string muutokset(const QStringList& ennen, const QStringList& jalkeen)
{
    if (ennen.size() != jalkeen.size())
        return "controls " + std::to_string(ennen.size()) + " -> " + std::to_string(jalkeen.size());
    std::string erot;
    for (qsizetype i = 0; i < ennen.size(); ++i) {
        if (ennen[i] != jalkeen[i])
            erot += (ennen[i] + " -> " + jalkeen[i] + "\n").toStdString();
    }
    return erot;
}

// One notch of the mouse wheel over the control, as the window system delivers
// it; over page tabs towards a page there is (down from the last would turn none).
void rullaa(QWidget* ohjain)
{
    const QPoint kohta = ohjain->rect().center();
    const auto* valilehdet = qobject_cast<QTabBar*>(ohjain);
    const int suunta = valilehdet && valilehdet->currentIndex() == valilehdet->count() - 1 ? 120 : -120;
    QWheelEvent rulla(kohta, ohjain->mapToGlobal(kohta), QPoint(), QPoint(0, suunta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&rulla);
    QApplication::instance()->notify(ohjain, &rulla);
}

struct Kosketus {
    QString nimi;
    QWidget* ohjain;
    bool rullalla;
};

// The form's lists, page tabs and N bar under the wheel, and a tick box that
// works the sums out, clicked.
std::vector<Kosketus> kosketukset(Kasvilomake& lomake)
{
    std::vector<Kosketus> kaikki;
    const auto lisaa = [&](const QString& laji, QWidget* w, bool rullalla) {
        if (w->window() == &lomake && w->isVisible() && w->isEnabled())
            kaikki.push_back({laji + " " + QString::number(kaikki.size()), w, rullalla});
    };
    for (QComboBox* lista : lomake.findChildren<QComboBox*>())
        lisaa("lista", lista, true);
    for (QAbstractSpinBox* luku : lomake.findChildren<QAbstractSpinBox*>())
        lisaa("luku", luku, true);
    for (QAbstractItemView* rivit : lomake.findChildren<QAbstractItemView*>())
        lisaa("rivit", rivit, true);
    for (QTabBar* valilehdet : lomake.findChildren<QTabBar*>())
        lisaa("välilehdet", valilehdet, true);
    lisaa("N-palkki", lomake.lannoitus->scrollMuutaN, true);
    lisaa("K=0", lomake.lannoitus->chkSiirtyvaKonNolla, false);
    return kaikki;
}

// A positive aid N correction refused and the user back in its box: the wheel
// over any list, page tab or bar of the form, or a click on a tick box, changes
// nothing the form shows and counts the refused value nowhere; the tick box is
// left unticked and drawn so, and the user is back in the box with the value.
TEST_F(KasvilomakkeidenKentatTest, NothingReachesAnotherControlWhileABoxsRefusalStands)
{
    const QString varoitus = "Typen korjauserä voi olla vain minus- merkkinen (siis vähennys).";
    for (const Lomake& l : lomakkeet) {
        const std::size_t ohjaimia = kosketukset(*avaa(l)).size();
        for (std::size_t o = 0; o < ohjaimia; ++o) {
            std::unique_ptr<Kasvilomake> lomake = avaa(l);
            const Kosketus k = kosketukset(*lomake).at(o);
            SCOPED_TRACE(std::string(l.nimi) + ", " + k.nimi.toStdString());
            if (o == 0) {
                EXPECT_TRUE(qobject_cast<QComboBox*>(k.ohjain));
            }
            QLineEdit* ympN = lomake->lannoitus->txtEdVuodenEuKorjaus[0];
            mene(ympN);
            ASSERT_NO_FATAL_FAILURE(crops_ui_tests::hylataan(*lomake, ympN, "+4", Qt::Key_Tab, boxes, varoitus));
            const QStringList ennen = naytetyt(*lomake);
            const crops::Lannoitusluvut luvut = lomake->malli().luvut();
            boxes.messages.clear();
            {
                crops_ui_tests::Viestiikkunat viestiikkunat(boxes);
                if (k.rullalla)
                    rullaa(k.ohjain);
                else
                    QTest::mouseClick(k.ohjain, Qt::LeftButton);
                ASSERT_TRUE(OtherWindow::backTo(*lomake));
            }
            for (const QString& viesti : boxes.texts()) {
                EXPECT_EQ(viesti, varoitus);
            }
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ympN; }));
            EXPECT_EQ(ympN->text(), "+4");
            const std::string erot = muutokset(ennen, naytetyt(*lomake));
            EXPECT_TRUE(erot.empty()) << erot;
            EXPECT_EQ(lomake->malli().luvut().txtSumma, luvut.txtSumma);
            EXPECT_EQ(lomake->malli().luvut().lblSaanti, luvut.lblSaanti);
            if (auto* ruutu = qobject_cast<QCheckBox*>(k.ohjain)) {
                EXPECT_FALSE(ruutu->isChecked());
                EXPECT_FALSE(ruutu->isDown());
            }
            lomake->reject();
        }
    }
}

// A stored grass or berry plan whose corrections are +7 (K), -3 and +7 (aid N
// and P) opened from its row: each correction box shows its figure as leaving
// the box unchanged spells it, with its sign.
TEST_F(KasvilomakkeidenKentatTest, AStoredPlansCorrectionsAreSpelledAsLeavingThemSpellsThem)
{
    const qint32 keyLohko = lisaaLohko("Pelto", "1234567890", "12", 2.5f);
    struct Tallennettava {
        const Lomake& lomake;
        std::function<void()> tallennaJaLue;
    };
    // K +7, the aid N −3 and the aid P +7, on a grass and a berry plan alike.
    const auto korjaa = [](auto& rivi) {
        rivi.txtEdVuodenKorjausK = 7;
        rivi.txtEdVuodenKorjausN = rivi.txtEdVuodenEuKorjausN = -3;
        rivi.txtEdVuodenKorjausP = rivi.txtEdVuodenEuKorjausP = 7;
    };
    const Tallennettava tallennettavat[] = {
        {lomakkeet[1],
         [&] {
             NurmiTietue n = state().NurmiTietue;
             korjaa(n);
             state().NurmiTietue = crops_ui_tests::tallennettu(plan, keyLohko, n, clsColLanta{},
                                                               &basTIEDOSTOT::TallennaNurmi, &basTIEDOSTOT::LueNurmi);
         }},
        {lomakkeet[3],
         [&] {
             MarjaTietue m = state().MarjaTietue;
             korjaa(m);
             state().MarjaTietue = crops_ui_tests::tallennettu(plan, keyLohko, m, clsColLanta{},
                                                               &basTIEDOSTOT::TallennaMarja, &basTIEDOSTOT::LueMarja);
         }},
    };
    for (const Tallennettava& t : tallennettavat) {
        SCOPED_TRACE(t.lomake.nimi);
        {
            // The plan as the form stores it, with the corrections put in its row.
            std::unique_ptr<Kasvilomake> uusi = avaa(t.lomake);
            kaikkiinEi(t.lomake.ilmanLannoitetta);
            QTest::mouseClick(uusi->OK, Qt::LeftButton);
            ASSERT_FALSE(uusi->isVisible()) << boxes.texts().join('|').toStdString();
            boxes.clearAnswers();
        }
        t.tallennaJaLue();
        std::unique_ptr<Kasvilomake> lomake = t.lomake.luo();
        lomake->malli().msSuunnitelmanVersio = "5";
        lomake->malli().Tayta();
        lomake->paivita();
        lomake->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(lomake.get()));
        Lannoitusruutu& r = *lomake->lannoitus;
        const std::pair<const char*, QLineEdit*> kentat[] = {
            {"Ed. vuoden N", r.txtEdVuodenKorjaus[0]}, {"Ed. vuoden P", r.txtEdVuodenKorjaus[1]},
            {"Ed. vuoden K", r.txtEdVuodenKorjaus[2]}, {"Ymp. N", r.txtEdVuodenEuKorjaus[0]},
            {"Ymp. P", r.txtEdVuodenEuKorjaus[1]},
        };
        int naytettyja = 0;
        for (const auto& [nimi, kentta] : kentat) {
            SCOPED_TRACE(nimi);
            const QString taytetty = kentta->text();
            EXPECT_TRUE(taytetty.startsWith('+') || taytetty.startsWith('-')) << taytetty.toStdString();
            common::ui::tuoEsiinJaKohdista(kentta);
            if (!kentta->isVisible() || kentta->isReadOnly() || !kentta->isEnabled())
                continue;
            ++naytettyja;
            crops_ui_tests::napsauta(kentta);
            boxes.messages.clear();
            QTest::keyClick(kentta, Qt::Key_Tab);
            EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
            EXPECT_EQ(kentta->text(), taytetty);
        }
        EXPECT_GE(naytettyja, 3);
        EXPECT_EQ(r.txtEdVuodenKorjaus[2]->text(), "+7");
        EXPECT_EQ(r.txtEdVuodenEuKorjaus[0]->text(), "-3");
        EXPECT_EQ(r.txtEdVuodenEuKorjaus[1]->text(), "+7");
        lomake->reject();
    }
}

} // namespace
