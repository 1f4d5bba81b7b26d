#include "crops/ui/Viljat.h"
#include "../Kasvilomakeaineisto.h"
#include "Avauskoko.h"
#include "Kentanvaihto.h"
#include "Tallennettu.h"
#include "common/ui/OtherWindow.h"
#include "common/ui/WhenShown.h"
#include "crops/LajikeNKanta.h"
#include "crops/ui/Lannoitusruutu.h"
#include "crops/ui/frmLajikeN.h"
#include "plandb/Vilja.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using common_ui_tests::OtherWindow;
using common_ui_tests::whenShown;

// A parcel on silt clay in the south with two samples, and a winter wheat
// variety in the user's copy of the shared database.
class ViljatTest : public crops_tests::LajikeNKanta {
protected:
    ViljatTest()
    {
        crops_tests::savipelto();
        state().TilanPerustiedot = {LohkoTietue{}};
        for (const char* p : {"Tyydyttävä", "Välttävä"}) {
            clsViljavuusnayte n;
            n.naytMaalaji = "HsS, hiesusavi";
            n.naytP = p;
            n.naytK = "Hyvä";
            state().colLohkonNaytteet.LisaaNayteArvoina(n);
        }
        lisaa("S.VEHNÄ", "Ritari", {"110", "100"});
    }

    // A catalogue of one fertiliser in use, NPK 20-3-9.
    void yksiLannoite()
    {
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        t.resize(2);
        crops_tests::lannoite(t[1], "Y-lannos", "20-3-9", 20, 3, 9);
        t[1].kaytto = 1;
    }

    // The longest fertiliser of the catalogue, in use on cereals, chosen at the
    // widest rate, a winter crop's spring fertiliser with it.
    void pisinLannoiteValitaan(Viljat& lomake)
    {
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        t.resize(2);
        crops_ui_tests::pisinLannoite(t[1], "15,5-0-0", 15.5, 0, 0);
        t[1].lyhenne = "CN15";
        lomake.malli().dialogit.lannoitteenValinta = [](qint32, qint32, qint32) {
            LannoitustarveTietue& vastaus = GLOBAL::state().LannoitustarveTietue;
            vastaus.tarveN = 1;
            vastaus.tarveP = crops_ui_tests::LeveinMaara;
            vastaus.kevatN = 1;
            vastaus.kevatKg = crops_ui_tests::LeveinMaara;
            return true;
        };
    }

    // "Lisää" by the manure gives more P than the crop takes: with the N of the
    // fertilisers, more than the aid allows in spring and in autumn, the lamps of
    // both supplies and of next year's P light.
    static void lantaaLiikaa(Viljat& lomake)
    {
        lomake.malli().dialogit.lanta = [](LantaMalli::Kutsuja, const LantaMalli::Tarpeet&, qint16) {
            crops_tests::levita(1, 10, 40, 5);
            return true;
        };
    }

    void nayta(Viljat& lomake)
    {
        lomake.malli().Nollaa(0);
        lomake.paivita();
        lomake.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&lomake));
    }
};

TEST_F(ViljatTest, AWinterWheatWithAVarietysNitrogenIsAcceptedIntoThePlan)
{
    Viljat lomake;
    nayta(lomake);
    EXPECT_EQ(lomake.windowTitle(), "Viljat (Pelto, 12: 2,50 ha. )");
    EXPECT_EQ(lomake.KasviList->currentText(), "-");
    EXPECT_FALSE(lomake.KasvilajiKg[3]->isVisibleTo(&lomake));

    lomake.KasviList->setCurrentIndex(lomake.KasviList->findText("Syysvehnä"));
    // Clay in the south: N 120 with 30 in autumn, P (12 + 20) / 2, K 30.
    EXPECT_EQ(lomake.KasvilajiKg[0]->text(), "120");
    EXPECT_EQ(lomake.KasvilajiKg[1]->text(), "16");
    EXPECT_EQ(lomake.KasvilajiKg[2]->text(), "30");
    EXPECT_EQ(lomake.KasvilajiKg[3]->text(), "30");
    EXPECT_EQ(lomake.lblEuKasvilaji[2]->text(), "30");
    EXPECT_TRUE(lomake.KasvilajiKg[3]->isVisibleTo(&lomake));
    EXPECT_TRUE(lomake.TotNsyys->isVisibleTo(&lomake));
    EXPECT_FALSE(lomake.lannoitus->chk2Lannoite->isVisibleTo(&lomake));
    EXPECT_EQ(lomake.txtSatotaso->text(), "4000");
    EXPECT_EQ(lomake.lblSatotaso[3]->text(), "6");

    whenShown<frmLajikeN>([](frmLajikeN& d) {
        // The farm's own cell, clay in the south, is chosen already.
        EXPECT_TRUE(d.optSuositus[0]->isChecked());
        EXPECT_EQ(d.optSuositus[0]->text(), "110");
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    QTest::mouseClick(lomake.chkLajikeN, Qt::LeftButton);
    EXPECT_TRUE(lomake.chkLajikeN->isChecked());
    EXPECT_EQ(lomake.lblLajikeN->text(), "Ritari");
    EXPECT_EQ(lomake.KasvilajiKg[0]->text(), "110");
    EXPECT_TRUE(boxes.messages.isEmpty());

    boxes.answer(Answer::No);
    QTest::mouseClick(lomake.OK, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList{"Valitsetko väkilannoitteen?"});
    EXPECT_FALSE(lomake.isVisible());
    EXPECT_EQ(lomake.result(), QDialog::Accepted);
    const ViljaTietue& v = state().ViljaTietue;
    EXPECT_EQ(v.KasviList, 6);
    EXPECT_EQ(v.txtKasvilaji, "Syysvehnä");
    EXPECT_EQ(v.syysvilja, -1);
    EXPECT_EQ(v.ruutuLajikeN, 1);
    EXPECT_EQ(v.lajikenimi, "Ritari");
    EXPECT_EQ(v.lajikeN, 110);
    EXPECT_EQ(v.sLajikkeenMaalaji, "Savimaat");
    EXPECT_EQ(v.kasviEuNke, 120);
    EXPECT_EQ(v.kasviEuNsy, 30);
    EXPECT_EQ(v.lanNimi0, "Ei lannoitetta");
}

// Pasted into the yield and the autumn N as from another program: what the
// boxes' rules refuse changes nothing, a figure too large to convert never ends
// the program, and the plan stores the figures the boxes show.
TEST_F(ViljatTest, PastedYieldAndAutumnNKeepTheirRulesIntoTheStoredPlan)
{
    Viljat lomake;
    nayta(lomake);
    lomake.KasviList->setCurrentIndex(lomake.KasviList->findText("Syysvehnä"));
    const auto liita = [](QLineEdit* kentta, const QString& teksti) {
        QApplication::clipboard()->setText(teksti);
        kentta->setFocus();
        kentta->selectAll();
        QTest::keyClick(kentta, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(kentta, Qt::Key_Tab);
    };
    struct Liitos {
        QLineEdit* kentta;
        const char* teksti;
        QString jalkeen;
    };
    const QString syysN = lomake.TotNsyys->text();
    const Liitos liitokset[] = {
        {lomake.txtSatotaso, "99999999", "4000"}, {lomake.txtSatotaso, "9999", "4000"},
        {lomake.txtSatotaso, "1e3", "4000"},      {lomake.txtSatotaso, "5000", "5000"},
        {lomake.TotNsyys, "abc", syysN},          {lomake.TotNsyys, "1e3", syysN},
        {lomake.TotNsyys, "99999999", syysN},     {lomake.TotNsyys, "45", "45"},
    };
    for (const Liitos& l : liitokset) {
        SCOPED_TRACE(l.teksti);
        liita(l.kentta, l.teksti);
        EXPECT_EQ(l.kentta->text(), l.jalkeen);
    }
    EXPECT_FALSE(boxes.texts().join('|').contains("Virhe ohjelman toiminnassa"))
        << boxes.texts().join('|').toStdString();

    boxes.messages.clear();
    boxes.answer(Answer::No);
    QTest::mouseClick(lomake.OK, Qt::LeftButton);
    ASSERT_EQ(lomake.result(), QDialog::Accepted) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(state().ViljaTietue.voimaperaisyys, 5000);
    EXPECT_EQ(state().ViljaTietue.TotNsyys, 45);
}

// The form opens with every control of its frame, or as much as the work area
// holds with a scroll bar downwards only; a new plan starts on the first page
// wherever the last one ended.
TEST_F(ViljatTest, TheFormOpensWholeAndANewPlanOnTheFirstPage)
{
    Viljat lomake;
    nayta(lomake);
    const QRect alue = lomake.screen()->availableGeometry();
    const QSize reunat = lomake.frameGeometry().size() - lomake.size();
    const QSize taysi = lomake.sizeHint() + reunat;
    EXPECT_EQ(lomake.frameGeometry().size(), taysi.boundedTo(alue.size()));
    EXPECT_TRUE(alue.contains(lomake.frameGeometry()));
    EXPECT_FALSE(lomake.scrlPystyvieritys->horizontalScrollBar()->isVisible());
    EXPECT_EQ(lomake.scrlPystyvieritys->verticalScrollBar()->isVisible(), taysi.height() > alue.height());
    EXPECT_GT(lomake.height(), 500) << "more than the crop rows";

    lomake.tabPohja->setCurrentIndex(1);
    lomake.reject();
    nayta(lomake);
    EXPECT_EQ(lomake.tabPohja->currentIndex(), 0);
    lomake.reject();
}

// At the size it opens at on the large and the small desktop, the form shows a
// winter crop with the longest fertiliser at the widest rate, and lamps lit by
// it and by manure: the lamps had their room from the start, so no scroll bar
// comes and no row leaves the view, and the fertiliser's caption shortens at most
// its name, never its N-P-K figures or rate.
TEST_F(ViljatTest, LampsLitAndTheLongestFertiliserFitTheFormAsItOpens)
{
    for (const QString& naytto : crops_ui_tests::Naytot) {
        SCOPED_TRACE(naytto.toStdString());
        Viljat lomake;
        pisinLannoiteValitaan(lomake);
        lantaaLiikaa(lomake);
        crops_ui_tests::avaaNaytolla(lomake, naytto);
        EXPECT_FALSE(naytto == "1600x1200" && crops_ui_tests::korkeampiKuinTyoalue(lomake))
            << "the large desktop holds it";
        const QSize avattaessa = lomake.size();
        Lannoitusruutu& r = *lomake.lannoitus;
        const std::initializer_list<const QWidget*> alarivit{
            r.imgLamppuNSaanti,      lomake.imgLamppuNsyysSaanti, r.imgLamppuSeurVuodenP, r.txtSeurVuodenK,
            r.cmdPerusteleLannoitus, lomake.cmdNollaaPeltotase,   lomake.lblPeltotase[3]};
        EXPECT_EQ(crops_ui_tests::nakymattomat(lomake, {r.txtSeurVuodenK, r.cmdPerusteleLannoitus}), QStringList());

        lomake.KasviList->setCurrentIndex(lomake.KasviList->findText("Syysvehnä"));
        const QList<QSize> lamppujen = crops_ui_tests::lamppujenRuudukko(*r.imgLamppuN);
        lomake.tabPohja->setCurrentIndex(1);
        crops_tests::klikkaa(r.cmdLisaaLanta);
        crops_tests::klikkaa(r.chkLannoite);
        ASSERT_TRUE(r.chkLannoite->isChecked()) << boxes.texts().join('|').toStdString();
        const LannoiteTietue& l = state().LannoiteTaulukko[1];
        const QString luvut = " 15,5-0-0, 1000.5 /  CN15 1000.5 kg/ha";
        ASSERT_EQ(r.lblLannoite->text(), l.nimi + luvut);
        EXPECT_EQ(crops_ui_tests::nakymattomat(lomake, {r.lblLannoite}), QStringList());
        crops_ui_tests::naytetaanLuvut(*r.lblLannoite, luvut);

        lomake.tabPohja->setCurrentIndex(0);
        for (const QWidget* lamppu : {r.imgLamppuNSaanti, lomake.imgLamppuNsyysSaanti, r.imgLamppuSeurVuodenP})
            EXPECT_TRUE(lamppu->isVisibleTo(&lomake)) << lamppu->toolTip().toStdString();
        EXPECT_EQ(crops_ui_tests::nakymattomat(lomake, alarivit), QStringList());
        EXPECT_EQ(crops_ui_tests::lamppujenRuudukko(*r.imgLamppuN), lamppujen);
        EXPECT_EQ(lomake.size(), avattaessa);
        lomake.reject();
    }
}

TEST_F(ViljatTest, AnEmptyAmountKeepsTheFormOpenWithTheFocusInIt)
{
    yksiLannoite();
    Viljat lomake;
    nayta(lomake);
    lomake.KasviList->setCurrentIndex(lomake.KasviList->findText("Ohra"));
    lomake.tabPohja->setCurrentIndex(1);
    QLineEdit* totN = lomake.lannoitus->txtSumma[0];
    totN->setFocus();
    totN->selectAll();
    QTest::keyClick(totN, Qt::Key_Delete);
    ASSERT_EQ(totN->text(), "");

    // Enter accepts with the focus still in the box; leaving it would have put "0" there.
    QTest::keyClick(totN, Qt::Key_Return);
    EXPECT_EQ(boxes.texts(),
              QStringList{"Kentässä \"Annettava lannoitteessa N\" ei ole lukua. Korjaa arvo ennen hyväksymistä."});
    EXPECT_TRUE(lomake.isVisible());
    EXPECT_EQ(lomake.tabPohja->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), totN);
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
    lomake.reject();
}

TEST_F(ViljatTest, TheYieldImagesAndTheAmountBarStepTheirBoxes)
{
    yksiLannoite();
    Viljat lomake;
    nayta(lomake);
    lomake.KasviList->setCurrentIndex(lomake.KasviList->findText("Ohra"));
    lomake.txtSatotaso->setFocus();
    lomake.txtSatotaso->selectAll();
    QTest::keyClicks(lomake.txtSatotaso, "4020");
    ASSERT_EQ(lomake.txtSatotaso->text(), "4020");
    QTest::mousePress(lomake.imgSatoPlus, Qt::LeftButton);
    EXPECT_TRUE(lomake.imgSatoPlus->isDown());
    EXPECT_EQ(lomake.txtSatotaso->text(), "4050");
    QTest::mouseRelease(lomake.imgSatoPlus, Qt::LeftButton);
    EXPECT_FALSE(lomake.imgSatoPlus->isDown());
    QTest::mouseClick(lomake.imgSatoMiinus, Qt::LeftButton);
    QTest::mouseClick(lomake.imgSatoMiinus, Qt::LeftButton);
    EXPECT_EQ(lomake.txtSatotaso->text(), "3950");

    QLineEdit* totN = lomake.lannoitus->txtSumma[0];
    totN->setFocus();
    totN->selectAll();
    QTest::keyClicks(totN, "300");
    EXPECT_EQ(totN->text(), "300");
    // The bar's value is the amount negated: 1000 kg at the top.
    EXPECT_EQ(lomake.scrollMuutaN->value(), -300);
    // A "-" is no amount of N.
    QTest::keyClick(totN, Qt::Key_Minus);
    EXPECT_EQ(totN->text(), "300");
    lomake.scrollMuutaN->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(totN->text(), " 150");
    EXPECT_EQ(lomake.scrollMuutaN->value(), -150);
    lomake.scrollMuutaN->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(totN->text(), " 150");
    lomake.scrollMuutaN->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(totN->text(), " 145");
    EXPECT_EQ(boxes.beeps, 1);
    EXPECT_TRUE(boxes.messages.isEmpty());
    lomake.reject();
}

// "Korjaa" shows an accepted plan as "Hyväksy" left it: the supply of its
// fertiliser, the sums and next year's carry-over, after the window has shown it.
TEST_F(ViljatTest, AnAcceptedPlanReopensInTheWindowWithItsFertilisersSupply)
{
    yksiLannoite();
    Viljat lomake;
    nayta(lomake);
    lomake.KasviList->setCurrentIndex(lomake.KasviList->findText("Ohra"));
    crops_tests::valintaVastaa(lomake.malli(), 1, 500);
    crops_tests::klikkaa(lomake.lannoitus->chkLannoite);
    ASSERT_TRUE(lomake.lannoitus->chkLannoite->isChecked());
    const auto luvut = [](const Viljat& lomake) {
        QStringList l;
        for (int i = 0; i < 3; ++i)
            l << lomake.lblSaanti[std::size_t(i)]->text() << lomake.lannoitus->txtSumma[std::size_t(i)]->text();
        l << lomake.lannoitus->txtSeurVuodenN->text() << lomake.lannoitus->txtSeurVuodenP->text()
          << lomake.lannoitus->txtSeurVuodenK->text();
        for (QString& t : l)
            t = t.trimmed().remove(u'+');
        return l;
    };
    const QStringList hyvaksyttaessa = luvut(lomake);
    ASSERT_NE(hyvaksyttaessa[0], "0") << hyvaksyttaessa.join('|').toStdString();
    boxes.answer(Answer::No);
    boxes.answer(Answer::No);
    QTest::mouseClick(lomake.OK, Qt::LeftButton);
    ASSERT_EQ(lomake.result(), QDialog::Accepted) << boxes.texts().join('|').toStdString();

    // Through the plan file, as the plan window stores it and reads it back.
    state().ViljaTietue = crops_ui_tests::tallennettu(kansio.copyTemplate(), 7, state().ViljaTietue, clsColLanta(),
                                                      &basTIEDOSTOT::TallennaVilja, &basTIEDOSTOT::LueVilja);
    // In a form opened afresh, as after starting the program.
    Viljat uusi;
    uusi.malli().Tayta();
    uusi.paivita();
    uusi.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&uusi));
    EXPECT_EQ(luvut(uusi), hyvaksyttaessa);
    // Passing through the typed boxes without changing them keeps the fertiliser.
    uusi.lannoitus->txtEdVuodenKorjaus[1]->setFocus();
    uusi.lannoitus->txtVapaa[0]->setFocus();
    uusi.lannoitus->txtEdVuodenEuKorjaus[0]->setFocus();
    uusi.KasviList->setFocus();
    EXPECT_TRUE(uusi.lannoitus->chkLannoite->isChecked());
    EXPECT_EQ(luvut(uusi), hyvaksyttaessa);
    uusi.reject();
}

// A correction typed, the window left for another before the box is, then back
// and on with Tab: the sums take the correction, and the plan stores it with
// the figures that contain it.
TEST_F(ViljatTest, ACorrectionTypedBeforeTheWindowIsLeftReachesTheStoredFigures)
{
    Viljat lomake;
    nayta(lomake);
    lomake.KasviList->setCurrentIndex(lomake.KasviList->findText("Ohra"));
    const int p = lomake.KasvilajiKg[1]->text().toInt();
    crops_ui_tests::kirjoitaToisenIkkunanKautta(lomake, lomake.lannoitus->txtEdVuodenEuKorjaus[1], "9");
    EXPECT_EQ(lomake.lannoitus->txtSumma[1]->text().trimmed(), QString::number(p + 9));

    boxes.answer(Answer::No);
    QTest::mouseClick(lomake.OK, Qt::LeftButton);
    ASSERT_EQ(lomake.result(), QDialog::Accepted) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(state().ViljaTietue.edVuodenEuP, 9);
    EXPECT_EQ(state().ViljaTietue.tarveP, p + 9);
    EXPECT_EQ(state().ViljaTietue.TotP, p + 9);
}

// A value refused on leaving its box, with the refusal in a window of its own:
// the box gets the focus back once the form is active again, "Hyväksy" (Enter,
// with the focus still in the box) refuses it again and stores nothing, and the
// value corrected reaches the stored plan.
TEST_F(ViljatTest, ARefusedValueGetsTheFocusBackAndIsNeverStored)
{
    struct Tapaus {
        const char* kentta;
        QLineEdit* (*ohjain)(Viljat&);
        QString kirjoitettu;
        QString viesti;
        QString korjattu;
        qint16 ViljaTietue::*tallennettu;
    };
    const Tapaus tapaukset[] = {
        {"Ymp. N", [](Viljat& l) { return l.lannoitus->txtEdVuodenEuKorjaus[0]; }, "+7",
         "Typen korjauserä voi olla vain minus- merkkinen (siis vähennys).", "-7", &ViljaTietue::edVuodenEuN},
        {"P", [](Viljat& l) { return l.lannoitus->txtSumma[1]; }, "150", " Lukuarvon on oltava välillä -100 -  100",
         "15", &ViljaTietue::TotP},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.kentta);
        boxes.messages.clear();
        state().LomakeHyvaksytty = 0;
        Viljat lomake;
        nayta(lomake);
        lomake.KasviList->setCurrentIndex(lomake.KasviList->findText("Ohra"));
        // No choice window of the real program, whatever "Hyväksy" does.
        lomake.malli().dialogit.lannoitteenValinta = [](qint32, qint32, qint32) { return false; };
        const int n = lomake.lannoitus->txtSumma[0]->text().toInt();
        QLineEdit* kentta = t.ohjain(lomake);
        crops_ui_tests::napsauta(kentta);
        crops_ui_tests::hylataan(lomake, kentta, t.kirjoitettu, Qt::Key_Tab, boxes, t.viesti);
        crops_ui_tests::hylataan(lomake, kentta, t.kirjoitettu, Qt::Key_Return, boxes, t.viesti);

        // Corrected, the value leaves its box and counts.
        QTest::keyClicks(kentta, t.korjattu);
        QTest::keyClick(kentta, Qt::Key_Tab);
        boxes.messages.clear();
        boxes.answer(Answer::No);
        QTest::mouseClick(lomake.OK, Qt::LeftButton);
        ASSERT_EQ(lomake.result(), QDialog::Accepted) << boxes.texts().join('|').toStdString();
        EXPECT_EQ(state().ViljaTietue.*t.tallennettu, t.korjattu.toInt());
        if (t.tallennettu == &ViljaTietue::edVuodenEuN) {
            EXPECT_EQ(state().ViljaTietue.tarveN, n - 7);
            EXPECT_EQ(state().ViljaTietue.TotN, n - 7);
        }
    }
}

} // namespace
