#include "crops/ui/frmNurmet.h"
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
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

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
        nayte("HsS, hiesusavi", "Tyydyttävä", "Tyydyttävä");
        nayte("Kivikko", "Hyvä", "Välttävä");
        auto d = db();
        d.execute("DELETE FROM TILA");
        d.execute("INSERT INTO TILA (nimi, suunnitteluvuosi) VALUES ('Tila', '2011')");
        d.execute("INSERT INTO KIERTOLOHKOT (lAvain, sPeruslohkonTunnus, sPeruslohkonNimi) VALUES "
                  "(2, 'O''Hara 1', 'Ahopelto')");
        d.execute("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvulohkonTunnus, "
                  "dKasvulohkonAla, sNurmenPerustVuosi) VALUES (2, 'T', '2010', 'X''1', 3, '2008')");
    }

    void nayte(const QString& maalaji, const QString& p, const QString& k)
    {
        clsViljavuusnayte n;
        n.naytMaalaji = maalaji;
        n.naytP = p;
        n.naytK = k;
        state().colLohkonNaytteet.LisaaNayteArvoina(n);
    }

    void nayta(frmNurmet& lomake)
    {
        lomake.suunnitelmanPolku = [this] { return plan; };
        lomake.malli().Nollaa(0);
        lomake.paivita();
        lomake.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&lomake));
    }

    static std::array<bool, 3> rivit(const frmNurmet& lomake)
    {
        std::array<bool, 3> nakyvat{};
        for (int k = 0; k < 3; ++k)
            nakyvat[k] = lomake.ruudukko->txtKerta[k][0]->isVisibleTo(&lomake);
        return nakyvat;
    }

    // On the button's mark: a short caption leaves the middle of a wide button outside what a click hits.
    static void klikkaa(QAbstractButton* painike)
    {
        QTest::mouseClick(painike, Qt::LeftButton, {}, QPoint(6, painike->height() / 2));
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

TEST_F(frmNurmetTest, OnlyTheExplanationOfTheAidLimitsWaitsForItsCommand)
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
    EXPECT_FALSE(lomake.lannoitus->cmdPerusteleLannoitus->isEnabled());
    EXPECT_TRUE(lomake.lannoitus->cmdLisaaLanta->isEnabled());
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
    // Letters pasted in are no number.
    QLineEdit* ensimmainen = lomake.ruudukko->txtKerta[0][0];
    ensimmainen->setFocus();
    ensimmainen->selectAll();
    QApplication::clipboard()->setText("abc");
    QTest::keyClick(ensimmainen, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(ensimmainen->text(), "abc");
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

} // namespace
