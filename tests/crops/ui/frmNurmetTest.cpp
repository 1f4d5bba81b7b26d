#include "crops/ui/frmNurmet.h"
#include "../Kasvilomakeaineisto.h"
#include "Avauskoko.h"
#include "Kentanvaihto.h"
#include "crops/ui/Kierrosruudukko.h"
#include "crops/ui/Lannoitusruutu.h"
#include "plandb/PlanFixture.h"
#include "shell/Nimiluettelot.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace {

using crops_tests::klikkaa;
using crops_tests::levita;

// A clay parcel in the south with two samples, in a plan whose rotation
// history holds last year's entry of the parcel.
class frmNurmetTest : public testing_support::PlanFixture {
protected:
    frmNurmetTest()
    {
        shell::TaytaNimiluettelot(state());
        shell::AsetaTaulukot(state());
        LohkoTietue& lohko = state().LohkoTietue;
        lohko.keyLohko = 7;
        lohko.Lohko = "Niitty";
        lohko.perLohTunnus = "O'Hara 1";
        lohko.kasvuLohTunnus = "X'1";
        lohko.Pala = 4.25f;
        lohko.Maalaji = "HsS, hiesusavi";
        state().TilanPerustiedot = {LohkoTietue{}};
        crops_tests::nayte("HsS, hiesusavi", "Tyydyttävä", "Tyydyttävä");
        crops_tests::nayte("Kivikko", "Hyvä", "Välttävä");
        auto d = db();
        d.execute("DELETE FROM TILA");
        d.execute("INSERT INTO TILA (nimi, suunnitteluvuosi) VALUES ('Tila', '2011')");
        d.execute("INSERT INTO KIERTOLOHKOT (lAvain, sPeruslohkonTunnus, sPeruslohkonNimi) VALUES "
                  "(2, 'O''Hara 1', 'Ahopelto')");
        d.execute("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvulohkonTunnus, "
                  "dKasvulohkonAla, sNurmenPerustVuosi) VALUES (2, 'T', '2010', 'X''1', 3, '2008')");
    }

    void nayta(frmNurmet& lomake)
    {
        lomake.suunnitelmanPolku = [this] { return plan; };
        crops_tests::nayta(lomake);
    }

    static std::array<bool, 3> rivit(const frmNurmet& lomake)
    {
        std::array<bool, 3> nakyvat{};
        for (int k = 0; k < 3; ++k)
            nakyvat[k] = lomake.ruudukko->txtKerta[k][0]->isVisibleTo(&lomake);
        return nakyvat;
    }

    // The catalogue's compound fertiliser, and the choice answering it at the given rate.
    void valitaan(frmNurmet& lomake, float kgHa, QList<std::array<qint32, 2>>* rajat = nullptr)
    {
        LannoiteTaulukkoTyyppi& taulukko = state().LannoiteTaulukko;
        taulukko.resize(2);
        crops_tests::lannoite(taulukko[1], "Y-lannos", "20-3-9", 20, 3, 9);
        crops_tests::valintaVastaa(lomake.malli(), 1, kgHa, rajat);
    }

    // The longest fertiliser of the catalogue, chosen for an application and as
    // the supplementary at the widest rates; "Lisää" by the manure brings the
    // first cut more N than it needs, so that its lamp lights.
    void lampuilleJaPisimmalle(frmNurmet& lomake)
    {
        LannoiteTaulukkoTyyppi& taulukko = state().LannoiteTaulukko;
        taulukko.resize(2);
        crops_ui_tests::pisinLannoite(taulukko[1], "15,5-0-0", 15.5, 0, 0);
        NurmiMalli& m = lomake.nurmimalli();
        crops_tests::valintaVastaa(m, 1, crops_ui_tests::LeveinMaara);
        m.dialogit.maaraaLannoite = [] { return std::optional(LANNOITA::Lannoitevalinta{1, 1000}); };
        m.dialogit.vaihtoehto = [](const QString&, const QStringList&) { return std::optional<qint16>(0); };
        m.dialogit.levityskerta = [](LantaMalli::Kutsuja, qint16, bool) { return qint16(1); };
        m.dialogit.lanta = [](LantaMalli::Kutsuja, const LantaMalli::Tarpeet&, qint16 kerta) {
            levita(kerta, 120, 2, 5);
            return true;
        };
    }

    static QStringList nTarve(const frmNurmet& lomake)
    {
        return {lomake.ruudukko->lblTarve[0][0]->text(), lomake.ruudukko->lblTarve[1][0]->text(),
                lomake.ruudukko->lblTarve[2][0]->text()};
    }
};

TEST_F(frmNurmetTest, ACropItsCutsAndAnAutumnReEstablishmentShowTheApplicationsInUse)
{
    frmNurmet lomake;
    nayta(lomake);
    EXPECT_EQ(lomake.windowTitle(), "Nurmet (Niitty, X'1: 4,25 ha. )");
    EXPECT_EQ(lomake.lstKasvi->currentText(), "-");
    EXPECT_EQ(lomake.chkPerustaminen[0]->text(), "Kesällä ");
    EXPECT_EQ(lomake.ruudukko->title(), "Annettava lannoitteissa ( tarve / vähennykset / lannoitteessa )");
    EXPECT_EQ(lomake.chkKasviOnMonivuotinen->text(), frmNurmet::Monivuotinen);
    const QList<QLabel*> otsikot = lomake.findChildren<QLabel*>();
    EXPECT_TRUE(
        std::any_of(otsikot.begin(), otsikot.end(), [](const QLabel* l) { return l->text() == "Perustamisvuosi  "; }));
    // No crop: all three rows empty, nothing to choose.
    EXPECT_EQ(rivit(lomake), (std::array<bool, 3>{true, true, true}));
    EXPECT_FALSE(lomake.optTuotantomuoto[0]->isChecked());
    EXPECT_FALSE(lomake.optKorjuukerrat[2]->isEnabled());
    EXPECT_FALSE(lomake.ruudukko->chkLannoite[0]->isVisibleTo(&lomake));

    lomake.lstKasvi->setCurrentIndex(lomake.lstKasvi->findText("Monivuotinen nurmi"));
    EXPECT_TRUE(lomake.optTuotantomuoto[0]->isChecked());
    EXPECT_TRUE(lomake.optKorjuukerrat[1]->isChecked());
    EXPECT_TRUE(lomake.optIka[0]->isChecked());
    // Clay and coarse soil each by their own group.
    EXPECT_EQ(nTarve(lomake), (QStringList{"100", "100", "35"}));
    EXPECT_EQ(lomake.ruudukko->lblTarve[0][1]->text(), "12");
    EXPECT_EQ(rivit(lomake), (std::array<bool, 3>{true, true, false}));
    EXPECT_TRUE(lomake.ruudukko->chkLannoite[1]->isVisibleTo(&lomake));
    EXPECT_FALSE(lomake.ruudukko->cmdEiLannoitetta[2]->isVisibleTo(&lomake));

    klikkaa(lomake.optKorjuukerrat[2]);
    EXPECT_TRUE(lomake.optKorjuukerrat[2]->isChecked());
    EXPECT_EQ(rivit(lomake), (std::array<bool, 3>{true, true, true}));
    EXPECT_TRUE(lomake.ruudukko->lblTarve[2][0]->isVisibleTo(&lomake));

    // Hay never has three cuts: the crop's default two again.
    klikkaa(lomake.optTuotantomuoto[2]);
    EXPECT_TRUE(lomake.optTuotantomuoto[2]->isChecked());
    EXPECT_FALSE(lomake.optKorjuukerrat[2]->isEnabled());
    EXPECT_TRUE(lomake.optKorjuukerrat[1]->isChecked());
    EXPECT_EQ(rivit(lomake), (std::array<bool, 3>{true, true, false}));

    klikkaa(lomake.optKorjuukerrat[0]);
    EXPECT_EQ(rivit(lomake), (std::array<bool, 3>{true, false, false}));
    klikkaa(lomake.chkPerustaminen[1]);
    EXPECT_TRUE(lomake.chkPerustaminen[1]->isChecked());
    EXPECT_EQ(rivit(lomake), (std::array<bool, 3>{true, true, false}));
    EXPECT_TRUE(lomake.ruudukko->lblTarve[1][0]->isVisibleTo(&lomake));
    EXPECT_TRUE(lomake.ruudukko->scrollMuutaN[1]->isVisibleTo(&lomake));
    EXPECT_TRUE(boxes.messages.isEmpty());

    // Last year's entry of the parcel, found by ids with apostrophes in them.
    QTest::mouseClick(lomake.cmdVanhaPerustamisvuosi, Qt::LeftButton);
    EXPECT_EQ(lomake.txtPerustamisvuosi->text(), "2008");
    EXPECT_TRUE(boxes.messages.isEmpty());
    lomake.reject();
}

TEST_F(frmNurmetTest, TheGridsRowsAreCaptionedAsTheGrassFormsOwn)
{
    frmNurmet lomake;
    nayta(lomake);
    QStringList otsikot;
    for (const QLabel* l : lomake.findChildren<QLabel*>())
        otsikot << l->text();
    for (const char* otsikko : {"Ed.vuoden korjaus (alimäärä + , ylimäärä -)", "Yhteensä", "Ymp. tuki"})
        EXPECT_TRUE(otsikot.contains(QString::fromUtf8(otsikko))) << otsikko;
    EXPECT_FALSE(otsikot.contains("Ed.vuoden korjauserä (alimäärä + , ylimäärä -)"));
}

TEST_F(frmNurmetTest, OnlyTheButtonsOfWindowsToComeAreDisabled)
{
    frmNurmet lomake;
    nayta(lomake);
    lomake.lstKasvi->setCurrentIndex(lomake.lstKasvi->findText("Monivuotinen nurmi"));
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(lomake.ruudukko->chkLannoite[k]->isEnabled());
        EXPECT_TRUE(lomake.ruudukko->cmdEiLannoitetta[k]->isEnabled());
        EXPECT_TRUE(lomake.ruudukko->scrollMuutaN[k]->isEnabled());
        EXPECT_TRUE(lomake.ruudukko->txtKerta[k][0]->isEnabled());
    }
    EXPECT_TRUE(lomake.ruudukko->chkTaydennyslannoite->isEnabled());
    EXPECT_EQ(lomake.ruudukko->lblTaydennysKerta->text(), "-");
    EXPECT_TRUE(lomake.lannoitus->cmdPerusteleLannoitus->isEnabled());
    EXPECT_TRUE(lomake.lannoitus->cmdLisaaLanta->isEnabled());
    EXPECT_TRUE(lomake.cmdMallit->isEnabled());
    for (const QPushButton* tuleva : {lomake.cmdHistoria, lomake.cmdPTasehistoria, lomake.cmdPeltotase})
        EXPECT_FALSE(tuleva->isEnabled()) << tuleva->text().toStdString();
    // The farm uses no manure-P exception in this fixture.
    EXPECT_FALSE(lomake.chkKasviOnMonivuotinen->isEnabled());
    EXPECT_TRUE(lomake.lstKasvi->isEnabled());
    EXPECT_TRUE(lomake.cmdVanhaPerustamisvuosi->isEnabled());
    EXPECT_TRUE(lomake.ruudukko->imgKysymysmerkki[0]->isEnabled());
    lomake.reject();
}

TEST_F(frmNurmetTest, TheQuestionMarksExplainTheNeedOfTheChosenCrop)
{
    frmNurmet lomake;
    nayta(lomake);
    QTest::mouseClick(lomake.ruudukko->imgKysymysmerkki[0], Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList{NurmiMalli::EiKasvia});
    boxes.messages.clear();
    lomake.lstKasvi->setCurrentIndex(lomake.lstKasvi->findText("Monivuotinen nurmi"));
    QTest::mouseClick(lomake.ruudukko->imgKysymysmerkki[1], Qt::LeftButton);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts().front().contains("Näytteitä yhteensä  2 kpl.")) << boxes.texts().front().toStdString();
    lomake.reject();
}

// A box holding no number at "Hyväksy" keeps the form open on its page with the
// focus in that box.
TEST_F(frmNurmetTest, AnAmountWithoutANumberKeepsTheFormOpenWithTheFocusInIt)
{
    frmNurmet lomake;
    nayta(lomake);
    lomake.lstKasvi->setCurrentIndex(lomake.lstKasvi->findText("Monivuotinen nurmi"));
    QLineEdit* toinen = lomake.ruudukko->txtKerta[1][0];
    toinen->setFocus();
    toinen->selectAll();
    QTest::keyClicks(toinen, "80");
    // Letters pasted in are refused as typed ones are.
    QLineEdit* ensimmainen = lomake.ruudukko->txtKerta[0][0];
    ensimmainen->setFocus();
    ensimmainen->selectAll();
    const QString ennen = ensimmainen->text();
    QApplication::clipboard()->setText("abc");
    QTest::keyClick(ensimmainen, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(ensimmainen->text(), ennen);
    // Letters that got in past the box's filter all the same are no number.
    ensimmainen->setText("abc");
    emit ensimmainen->textEdited("abc");
    lomake.tabPohja->setCurrentIndex(1);

    QTest::mouseClick(lomake.OK, Qt::LeftButton);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts().front().startsWith("Kentässä \"")) << boxes.texts().front().toStdString();
    EXPECT_TRUE(lomake.isVisible());
    EXPECT_EQ(lomake.tabPohja->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), ensimmainen);
    EXPECT_EQ(lomake.nurmimalli().maara(1, 0), "80");
    lomake.reject();
}

// A two-cut parcel planned through the form's own controls: manure for the
// first cut, the first application's fertiliser, "Ei" on the second and the
// bars. The first application needs N 100, P 12, K 35, the second N 100, P 0, K 50.
TEST_F(frmNurmetTest, TwoCutsArePlannedApplicationByApplication)
{
    frmNurmet lomake;
    nayta(lomake);
    NurmiMalli& m = lomake.nurmimalli();
    QList<std::array<qint32, 2>> rajat;
    valitaan(lomake, 300, &rajat);
    QList<qint16> pakotetut;
    m.dialogit.levityskerta = [](LantaMalli::Kutsuja kutsuja, qint16 kerrat, bool perustaminen) {
        EXPECT_EQ(kutsuja, LantaMalli::Kutsuja::Nurmi);
        EXPECT_EQ(kerrat, 2);
        EXPECT_FALSE(perustaminen);
        return qint16(1);
    };
    m.dialogit.lanta = [this, &pakotetut](LantaMalli::Kutsuja, const LantaMalli::Tarpeet&, qint16 kerta) {
        pakotetut << kerta;
        levita(kerta, 40, 6, 30, 8);
        return true;
    };
    lomake.lstKasvi->setCurrentIndex(lomake.lstKasvi->findText("Monivuotinen nurmi"));
    const Kierrosruudukko& r = *lomake.ruudukko;
    // Need / reduction / amount of one application, a reduction below zero marked blue.
    const auto kerta = [&r](int k) {
        QStringList rivi;
        for (int i = 0; i < 3; ++i) {
            const bool sininen = r.lblVahennys[k][i]->styleSheet().contains("#0000ff");
            rivi << r.lblTarve[k][i]->text() + " " + r.lblVahennys[k][i]->text() + (sininen ? "(sininen) " : " ") +
                        r.txtKerta[k][i]->text();
        }
        return rivi;
    };
    const auto tekstit = [](const auto& labels) {
        QStringList t;
        for (const auto* l : labels)
            t << l->text();
        return t;
    };
    const auto seuraava = [&lomake] {
        const Lannoitusruutu& l = *lomake.lannoitus;
        return QStringList{l.txtSeurVuodenN->text(), l.txtSeurVuodenP->text(), l.txtSeurVuodenK->text(),
                           l.lblSeurVuodenEuN->text(), l.lblSeurVuodenEuP->text()};
    };
    EXPECT_EQ(kerta(0), (QStringList{"100 -0 100", "12 -0 12", "35 -0 35"}));
    EXPECT_EQ(r.scrollMuutaN[0]->value(), -100);

    // The manure covers part of the first application; what P and K it leaves short
    // the second application gives.
    lomake.tabPohja->setCurrentIndex(1);
    klikkaa(lomake.lannoitus->cmdLisaaLanta);
    EXPECT_EQ(pakotetut, QList<qint16>{1});
    EXPECT_EQ(kerta(0), (QStringList{"100 -40(sininen) 60", "12 -6(sininen) 6", "35 -30(sininen) 5"}));
    EXPECT_EQ(kerta(1), (QStringList{"100 -0 100", "0 +6 6", "50 +5 55"}));
    EXPECT_EQ(r.scrollMuutaN[0]->value(), -60);
    EXPECT_EQ(tekstit(lomake.lblLanta), (QStringList{"-40", "-6", "-30"}));
    EXPECT_EQ(seuraava(), (QStringList{"-8", "-6", "-55", "+0", "-6"}));

    // 300 kg of 20-3-9 covers the rest of the first application; its surplus K
    // lowers the second's.
    lomake.tabPohja->setCurrentIndex(0);
    klikkaa(r.chkLannoite[0]);
    EXPECT_EQ(rajat, (QList<std::array<qint32, 2>>{{60, 6}}));
    EXPECT_TRUE(r.chkLannoite[0]->isChecked());
    EXPECT_EQ(r.chkLannoite[0]->fullText(), "Y-lannos, 20-3-9, 300 kg");
    EXPECT_EQ(kerta(0), (QStringList{"100 -100(sininen) 0", "12 -12(sininen) 0", "35 -35(sininen) 0"}));
    EXPECT_EQ(kerta(1), (QStringList{"100 -0 100", "0 -0 0", "50 -22(sininen) 28"}));
    EXPECT_EQ(tekstit(r.lblTarveYht), (QStringList{"200", "12", "85"}));
    EXPECT_EQ(tekstit(r.lblEuTarveYht), (QStringList{"200", "12"}));
    EXPECT_EQ(tekstit(lomake.lblSaantiYht), (QStringList{"100", "15", "57"}));
    EXPECT_EQ(tekstit(lomake.lblEuSaantiYht), (QStringList{"100", "15"}));
    EXPECT_EQ(seuraava(), (QStringList{"-8", "+3", "-28", "+0", "+3"}));

    // "Ei" decides the second application without a fertiliser.
    klikkaa(r.cmdEiLannoitetta[1]);
    EXPECT_TRUE(r.chkLannoite[1]->isChecked());
    EXPECT_EQ(r.chkLannoite[1]->fullText(), NurmiMalli::EiLannoitetta);
    EXPECT_EQ(tekstit(lomake.lblSaantiYht), (QStringList{"100", "15", "57"}));

    // The upper arrow gives 5 kg more; a typed 250 moves the bar, which holds the box to 200.
    r.scrollMuutaN[0]->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(r.txtKerta[0][0]->text(), "5");
    EXPECT_EQ(r.scrollMuutaN[0]->value(), -5);
    QLineEdit* toinen = r.txtKerta[1][0];
    toinen->setFocus();
    // Entering a box selects what it holds.
    QCoreApplication::processEvents();
    ASSERT_EQ(toinen->selectedText(), "100");
    QTest::keyClicks(toinen, "250");
    EXPECT_EQ(r.scrollMuutaN[1]->value(), -250);
    boxes.answer(common::Answer::No);
    r.txtKerta[1][1]->setFocus();
    EXPECT_EQ(boxes.texts(), QStringList{"Poistetaanko lannoite?"});
    EXPECT_TRUE(r.chkLannoite[1]->isChecked());
    r.scrollMuutaN[1]->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(toinen->text(), "200");
    EXPECT_EQ(r.scrollMuutaN[1]->value(), -200);
    lomake.reject();
}

// The same parcel finished and accepted: a fertiliser and a supplementary for
// the first application, trace elements, enough manure to light the first
// application's lamp, the explanation of the aid limits, and the second
// application left undecided at "Hyväksy".
TEST_F(frmNurmetTest, APlanIsFinishedAndAcceptedWithAnUndecidedApplication)
{
    frmNurmet lomake;
    nayta(lomake);
    NurmiMalli& m = lomake.nurmimalli();
    valitaan(lomake, 100);
    m.dialogit.levityskerta = [](LantaMalli::Kutsuja, qint16, bool) { return qint16(1); };
    m.dialogit.lanta = [this](LantaMalli::Kutsuja, const LantaMalli::Tarpeet&, qint16 kerta) {
        levita(kerta, 120, 2, 5);
        return true;
    };
    QStringList kysymykset;
    m.dialogit.vaihtoehto = [&kysymykset](const QString& otsikko, const QStringList& vaihtoehdot) {
        kysymykset << otsikko + vaihtoehdot.join(",");
        return std::optional<qint16>(0);
    };
    m.dialogit.maaraaLannoite = [] { return std::optional(LANNOITA::Lannoitevalinta{1, 40}); };
    m.dialogit.hivenet = [](qint16, const LANNOITA::Hivensummat&, const std::array<QString, 5>&, bool) {
        LANNOITA::Hivenlannoitteet h;
        h.pubBLanNimi = "Booriliuos";
        h.pubBLanKg = 2;
        return std::optional(h);
    };
    lomake.lstKasvi->setCurrentIndex(lomake.lstKasvi->findText("Monivuotinen nurmi"));
    const Kierrosruudukko& r = *lomake.ruudukko;

    lomake.tabPohja->setCurrentIndex(1);
    klikkaa(lomake.lannoitus->cmdLisaaLanta);
    lomake.tabPohja->setCurrentIndex(0);
    klikkaa(r.chkLannoite[0]);
    EXPECT_EQ(r.chkLannoite[0]->fullText(), "Y-lannos, 20-3-9, 100 kg");
    // 120 kg N of manure and 20 kg of the fertiliser over the first cut's 100.
    ASSERT_TRUE(r.imgLamppuNRaja[0]->isVisibleTo(&lomake));
    EXPECT_FALSE(r.imgLamppuNRaja[1]->isVisibleTo(&lomake));
    boxes.messages.clear();
    klikkaa(r.imgLamppuNRaja[0]);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts().front().startsWith("Typen tarve ylittyy. N-saanti on lannasta"))
        << boxes.texts().front().toStdString();

    klikkaa(r.chkTaydennyslannoite);
    EXPECT_EQ(kysymykset, QStringList{"Täydennyslannoite annetaan: 1. lannoituskerralle"});
    EXPECT_TRUE(r.chkTaydennyslannoite->isChecked());
    EXPECT_EQ(r.chkTaydennyslannoite->fullText(), "Y-lannos 20-3-9 40 kg");
    EXPECT_EQ(r.lblTaydennysKerta->text(), "1");

    // The second application is undecided: the trace elements ask first.
    boxes.messages.clear();
    boxes.answer(common::Answer::Yes);
    klikkaa(lomake.chkHivenet);
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(lomake.chkHivenet->isChecked());

    boxes.messages.clear();
    lomake.tabPohja->setCurrentIndex(1);
    ASSERT_TRUE(lomake.lannoitus->cmdPerusteleLannoitus->isEnabled());
    klikkaa(lomake.lannoitus->cmdPerusteleLannoitus);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts().front().contains("\r")) << boxes.texts().front().toStdString();

    // No to leaving the second application without a fertiliser: its box forward.
    boxes.messages.clear();
    boxes.answer(common::Answer::No);
    QTest::mouseClick(lomake.OK, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList{"Kaikille levityskerroille ei ole valittu lannoitetta. Jätetetäänkö "
                                         "lannoitte valitsematta?"});
    EXPECT_TRUE(lomake.isVisible());
    EXPECT_EQ(lomake.tabPohja->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), r.chkLannoite[1]);

    boxes.answer(common::Answer::Yes);
    QTest::mouseClick(lomake.OK, Qt::LeftButton);
    EXPECT_FALSE(lomake.isVisible());
    const NurmiTietue& n = state().NurmiTietue;
    EXPECT_EQ(n.lan1Ind, 1);
    EXPECT_EQ(n.lan1Kg, 100);
    EXPECT_EQ(n.lan1ruutu, 1);
    EXPECT_EQ(n.lan2Ruutu, 1);
    EXPECT_EQ(n.lan2Ind, 0);
    EXPECT_EQ(n.lan2Nimi, "Ei väkilannoitetta");
    EXPECT_EQ(n.lan4Ind, 1);
    EXPECT_EQ(n.lan4Kg, 40);
    EXPECT_EQ(n.BLanNimi, "Booriliuos");
    EXPECT_EQ(n.BLanKg, 2);
    EXPECT_FALSE(n.txtEuSeliteN.isEmpty());
    EXPECT_FALSE(n.txtEuSeliteP.isEmpty());
}

// At the size it opens at on the large and the small desktop, with the first
// cut's lamp lit, the grid shows the longest fertiliser at the widest rates in
// an application's box and as the supplementary, as chosen and as "Korjaa"
// reads them back: each caption shortens at most the fertiliser's name, never
// its N-P-K figures or rate, and the lamp's room was there from the start.
TEST_F(frmNurmetTest, LampsLitAndTheLongestFertiliserFitTheGridAsTheFormOpens)
{
    const QString monivuotinen = "Monivuotinen nurmi";
    for (const QString& naytto : crops_ui_tests::Naytot) {
        SCOPED_TRACE(naytto.toStdString());
        frmNurmet lomake;
        lampuilleJaPisimmalle(lomake);
        crops_ui_tests::avaaNaytolla(lomake, naytto);
        const QSize avattaessa = lomake.size();
        const Kierrosruudukko& r = *lomake.ruudukko;
        lomake.lstKasvi->setCurrentIndex(lomake.lstKasvi->findText(monivuotinen));
        const QList<QSize> lamppujen = crops_ui_tests::lamppujenRuudukko(*r.imgLamppuNRaja[0]);
        lomake.tabPohja->setCurrentIndex(1);
        klikkaa(lomake.lannoitus->cmdLisaaLanta);
        lomake.tabPohja->setCurrentIndex(0);
        klikkaa(r.chkLannoite[0]);
        klikkaa(r.chkTaydennyslannoite);
        ASSERT_TRUE(r.chkLannoite[0]->isChecked()) << boxes.texts().join('|').toStdString();
        ASSERT_TRUE(r.chkTaydennyslannoite->isChecked()) << boxes.texts().join('|').toStdString();
        const QString nimi = state().LannoiteTaulukko[1].nimi;
        ASSERT_EQ(r.chkLannoite[0]->fullText(), nimi + ", 15,5-0-0, 1000.5 kg");
        ASSERT_EQ(r.chkTaydennyslannoite->fullText(), nimi + " 15,5-0-0 1000 kg");
        ASSERT_TRUE(r.imgLamppuNRaja[0]->isVisibleTo(&lomake));
        crops_ui_tests::naytetaanLuvut(*r.chkLannoite[0], ", 15,5-0-0, 1000.5 kg");
        crops_ui_tests::naytetaanLuvut(*r.chkTaydennyslannoite, " 15,5-0-0 1000 kg");
        EXPECT_EQ(crops_ui_tests::nakymattomat(lomake, {r.imgLamppuNRaja[0], r.chkLannoite[0], r.cmdEiLannoitetta[0],
                                                        r.chkTaydennyslannoite, r.lblEuTarveYht[1]}),
                  QStringList());
        EXPECT_EQ(crops_ui_tests::lamppujenRuudukko(*r.imgLamppuNRaja[0]), lamppujen);
        EXPECT_EQ(lomake.size(), avattaessa);

        // Accepted, the second cut without a fertiliser and the limits as they
        // are, and opened again by "Korjaa": the stored captions.
        klikkaa(r.cmdEiLannoitetta[1]);
        boxes.answer(common::Answer::No);
        boxes.answer(common::Answer::No);
        boxes.answer(common::Answer::No);
        QTest::mouseClick(lomake.OK, Qt::LeftButton);
        ASSERT_FALSE(lomake.isVisible()) << boxes.texts().join('|').toStdString();
        frmNurmet korjattava;
        crops_ui_tests::avaaNaytolla(korjattava, naytto, true);
        const Kierrosruudukko& k = *korjattava.ruudukko;
        ASSERT_EQ(korjattava.lstKasvi->currentText(), monivuotinen);
        ASSERT_EQ(k.chkLannoite[0]->fullText(), nimi + " 15,5-0-0 1000.5 kg/ha");
        ASSERT_TRUE(k.imgLamppuNRaja[0]->isVisibleTo(&korjattava));
        crops_ui_tests::naytetaanLuvut(*k.chkLannoite[0], " 15,5-0-0 1000.5 kg/ha");
        crops_ui_tests::naytetaanLuvut(*k.chkTaydennyslannoite, " 15,5-0-0 1000 kg/ha");
        EXPECT_EQ(crops_ui_tests::nakymattomat(
                      korjattava, {k.imgLamppuNRaja[0], k.chkLannoite[0], k.chkTaydennyslannoite, k.lblEuTarveYht[1]}),
                  QStringList());
        korjattava.reject();
        state().colLohkonLannat.PoistaKaikkiLannat();
    }
}

// The grid as the grass and the berry form take it: the berry's has no N lamps
// and shows all three applications whatever it is handed.
TEST(Kierrosruudukko, RowsFollowTheViewOnlyWhereTheyMayBeHidden)
{
    struct Tapaus {
        Kierrosruudukko::Asetukset asetukset;
        std::array<bool, 3> rivit;
        bool lamput;
    };
    const Tapaus tapaukset[] = {
        {{true, true}, {true, true, false}, true},
        {{false, false}, {true, true, true}, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.asetukset.rivitPiiloon);
        Kierrosruudukko ruudukko(t.asetukset);
        QSignalSpy vieritys(&ruudukko, &Kierrosruudukko::typpiVieritetty);
        QSignalSpy lannoite(&ruudukko, &Kierrosruudukko::lannoiteValittu);
        Kierrosruudukko::Nakyma n;
        n.kierrokset[0].maara = {"120", "10", "30"};
        n.kierrokset[0].typpi = 120;
        n.kierrokset[0].lannoiteValittu = true;
        n.kierrokset[0].lannoiteteksti = "Y-lannos 350 kg/ha";
        n.kierrokset[2].nakyy = n.kierrokset[2].tarpeetNakyvat = n.kierrokset[2].palkkiNakyy = false;
        n.kierrokset[2].eiNakyy = false;
        n.taydennysKerta = "2";
        ruudukko.nayta(n);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(ruudukko.txtKerta[k][2]->isVisibleTo(&ruudukko), t.rivit[k]) << k;
            EXPECT_EQ(ruudukko.lblVahennys[k][0]->isVisibleTo(&ruudukko), t.rivit[k]) << k;
            EXPECT_EQ(ruudukko.cmdEiLannoitetta[k]->isVisibleTo(&ruudukko), t.rivit[k]) << k;
            EXPECT_EQ(ruudukko.imgLamppuNRaja[k] != nullptr, t.lamput) << k;
        }
        EXPECT_EQ(ruudukko.txtKerta[0][0]->text(), "120");
        EXPECT_EQ(ruudukko.scrollMuutaN[0]->value(), -120);
        EXPECT_TRUE(ruudukko.chkLannoite[0]->isChecked());
        EXPECT_EQ(ruudukko.chkLannoite[0]->text(), "Y-lannos 350 kg/ha");
        EXPECT_EQ(ruudukko.lblTaydennysKerta->text(), "2");
        // Showing is no user's act.
        EXPECT_EQ(vieritys.count(), 0);
        EXPECT_EQ(lannoite.count(), 0);

        QSignalSpy maara(&ruudukko, &Kierrosruudukko::maaraMuuttui);
        ruudukko.scrollMuutaN[0]->triggerAction(QAbstractSlider::SliderSingleStepSub);
        ASSERT_EQ(vieritys.count(), 1);
        // The upper arrow gives 5 kg more.
        EXPECT_EQ(vieritys.front(), (QVariantList{0, 125}));
        QTest::keyClicks(ruudukko.txtKerta[1][1], "1a5");
        ASSERT_FALSE(maara.isEmpty());
        EXPECT_EQ(maara.back(), (QVariantList{1, 1, "15"}));
    }
}

// A positive aid N correction is refused, on leaving the box and by Enter. The
// correction typed then and the window left for another before Tab: the first
// application, the totals and the stored plan take it. The agronomic N box
// shows it and takes no typing of its own; K stays the user's.
TEST_F(frmNurmetTest, ACorrectionTypedBeforeTheWindowIsLeftReachesTheTotalsAndTheStoredPlan)
{
    frmNurmet lomake;
    nayta(lomake);
    lomake.lstKasvi->setCurrentIndex(lomake.lstKasvi->findText("Monivuotinen nurmi"));
    const Kierrosruudukko& r = *lomake.ruudukko;
    ASSERT_EQ(r.lblTarveYht[0]->text(), "200");
    ASSERT_EQ(r.txtKerta[0][0]->text(), "100");
    lomake.tabPohja->setCurrentIndex(1);
    QLineEdit* ympN = lomake.lannoitus->txtEdVuodenEuKorjaus[0];
    const QString peili = lomake.lannoitus->txtEdVuodenKorjaus[0]->text();
    crops_ui_tests::napsauta(ympN);
    for (const Qt::Key nappain : {Qt::Key_Tab, Qt::Key_Return}) {
        crops_ui_tests::hylataan(lomake, ympN, "+5", nappain, boxes,
                                 "Typen korjauserä voi olla vain minus- merkkinen (siis vähennys).");
        EXPECT_EQ(lomake.lannoitus->txtEdVuodenKorjaus[0]->text(), peili) << "the refused figure is not shown beside";
    }
    EXPECT_EQ(r.lblTarveYht[0]->text(), "200");
    crops_ui_tests::kirjoitaToisenIkkunanKautta(lomake, ympN, "-3");
    EXPECT_EQ(r.lblTarveYht[0]->text(), "197");
    EXPECT_EQ(r.txtKerta[0][0]->text(), "97");

    for (int i = 0; i < 3; ++i) {
        const QLineEdit* maatalous = lomake.lannoitus->txtEdVuodenKorjaus[i];
        EXPECT_EQ(maatalous->isReadOnly(), i < 2) << i;
        EXPECT_EQ(maatalous->focusPolicy() == Qt::NoFocus, i < 2) << i;
    }
    EXPECT_EQ(lomake.lannoitus->txtEdVuodenKorjaus[0]->text(), "-3");

    boxes.messages.clear();
    boxes.answer(common::Answer::Yes);
    QTest::mouseClick(lomake.OK, Qt::LeftButton);
    ASSERT_FALSE(lomake.isVisible()) << boxes.texts().join('|').toStdString();
    const NurmiTietue& n = state().NurmiTietue;
    EXPECT_EQ(n.txtEdVuodenEuKorjausN, -3);
    EXPECT_EQ(n.lblTarveYhtN, 197);
    EXPECT_EQ(n.vahenN1, -3);
    EXPECT_EQ(n.typpi1, 97);
}

// A positive aid N correction refused by Tab or by Enter: while the refusal
// stands, the wheel over the page tabs turns no page, and the agronomic N
// beside it shows what counts, not the refused figure.
TEST_F(frmNurmetTest, TheWheelOverThePageTabsWaitsForARefusedCorrection)
{
    for (const Qt::Key nappain : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(nappain == Qt::Key_Tab ? "Tab" : "Enter");
        boxes.messages.clear();
        frmNurmet lomake;
        nayta(lomake);
        lomake.lstKasvi->setCurrentIndex(lomake.lstKasvi->findText("Monivuotinen nurmi"));
        lomake.tabPohja->setCurrentIndex(1);
        QLineEdit* ympN = lomake.lannoitus->txtEdVuodenEuKorjaus[0];
        const QString peili = lomake.lannoitus->txtEdVuodenKorjaus[0]->text();
        crops_ui_tests::napsauta(ympN);
        crops_ui_tests::hylataan(lomake, ympN, "+4", nappain, boxes,
                                 "Typen korjauserä voi olla vain minus- merkkinen (siis vähennys).");
        EXPECT_EQ(lomake.lannoitus->txtEdVuodenKorjaus[0]->text(), peili);

        // One notch up, towards the first page.
        QTabBar* valilehdet = lomake.tabPohja->tabBar();
        const QPoint kohta = valilehdet->rect().center();
        QWheelEvent rulla(kohta, valilehdet->mapToGlobal(kohta), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&rulla);
        QApplication::instance()->notify(valilehdet, &rulla);
        EXPECT_EQ(lomake.tabPohja->currentIndex(), 1);
        EXPECT_EQ(ympN->text(), "+4");
        lomake.reject();
    }
}

// An amount typed into an application with a fertiliser asks whether the
// fertiliser goes, also when the window was left on the way or the amount is
// accepted with Enter before the box is left.
TEST_F(frmNurmetTest, AnAmountTypedBeforeTheWindowIsLeftOrEnterAsksAboutTheFertiliser)
{
    frmNurmet lomake;
    nayta(lomake);
    valitaan(lomake, 300);
    lomake.lstKasvi->setCurrentIndex(lomake.lstKasvi->findText("Monivuotinen nurmi"));
    const Kierrosruudukko& r = *lomake.ruudukko;
    klikkaa(r.chkLannoite[0]);
    ASSERT_TRUE(r.chkLannoite[0]->isChecked());

    boxes.messages.clear();
    boxes.answer(common::Answer::No);
    crops_ui_tests::kirjoitaToisenIkkunanKautta(lomake, r.txtKerta[0][0], "80");
    EXPECT_EQ(boxes.texts(), QStringList{"Poistetaanko lannoite?"});
    EXPECT_TRUE(r.chkLannoite[0]->isChecked());

    // Enter leaves the box as Tab does, with its question; the fertiliser gone,
    // the form stops there with the figures shown until "Hyväksy" again.
    boxes.messages.clear();
    boxes.answer(common::Answer::Yes);
    crops_ui_tests::napsauta(r.txtKerta[0][1]);
    QTest::keyClicks(r.txtKerta[0][1], "9");
    QTest::keyClick(r.txtKerta[0][1], Qt::Key_Return);
    EXPECT_EQ(boxes.texts(), QStringList{"Poistetaanko lannoite?"});
    ASSERT_TRUE(lomake.isVisible());
    EXPECT_FALSE(r.chkLannoite[0]->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), r.txtKerta[0][1]);
    boxes.messages.clear();
    boxes.answer(common::Answer::Yes);
    QTest::keyClick(r.txtKerta[0][1], Qt::Key_Return);
    EXPECT_EQ(boxes.texts(), (QStringList{"Kaikille levityskerroille ei ole valittu lannoitetta. Jätetetäänkö "
                                          "lannoitte valitsematta?"}));
    ASSERT_FALSE(lomake.isVisible());
    EXPECT_EQ(state().NurmiTietue.lan1Ind, 0);
    EXPECT_EQ(state().NurmiTietue.fosfori1, 9);
}

// The agronomic N and P corrections show the aid ones as figures that cannot
// be typed, and follow each key typed into the aid box, before it is left.
TEST_F(frmNurmetTest, TheAgronomicCorrectionsFollowTheAidOnesAtEveryKey)
{
    frmNurmet lomake;
    nayta(lomake);
    lomake.lstKasvi->setCurrentIndex(lomake.lstKasvi->findText("Monivuotinen nurmi"));
    lomake.tabPohja->setCurrentIndex(1);
    const Lannoitusruutu& l = *lomake.lannoitus;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QLineEdit* agronominen = l.txtEdVuodenKorjaus[i];
        EXPECT_TRUE(agronominen->isReadOnly());
        EXPECT_FALSE(agronominen->hasFrame());
        EXPECT_EQ(agronominen->focusPolicy(), Qt::NoFocus);
        crops_ui_tests::napsauta(l.txtEdVuodenEuKorjaus[i]);
        QTest::keyClick(l.txtEdVuodenEuKorjaus[i], Qt::Key_Minus);
        EXPECT_EQ(agronominen->text(), "-");
        QTest::keyClick(l.txtEdVuodenEuKorjaus[i], Qt::Key_3);
        EXPECT_EQ(agronominen->text(), "-3");
        EXPECT_EQ(QApplication::focusWidget(), l.txtEdVuodenEuKorjaus[i]);
    }
    lomake.reject();
}

} // namespace
