/*
 * Plays a whole session in the window that gives several parcels a common fertiliser: parcels are
 * moved to the group, crop and nitrogen need are entered, a fertiliser is fetched and the group is
 * moved to the finished list. The window gets its parcels, samples and fertiliser choice through
 * the functions in Ymparisto, so the tests need neither a plan database nor the real choice
 * dialog. Steps depend on the earlier ones, and closing with a finished plan raises a question.
 */
#include "fertilisers/ui/frmYhteinenLannoite.h"
#include "common/ui/WhenShown.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/Viisitoistalannoitetta.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "support/GlobalStateFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

// Supplies the fertilisers and the window's surroundings, and notes which calls the window makes.
class frmYhteinenLannoiteTest : public testing_support::GlobalStateFixture {
protected:
    frmYhteinenLannoiteTest() { state().LannoiteTaulukko = fertilisers_tests::viisitoistaLannoitetta(); }

    // The functions keep a pointer to the fixture, so the returned object must not outlive the
    // test.
    YhteinenLannoiteMalli::Ymparisto ymparisto()
    {
        YhteinenLannoiteMalli::Ymparisto y;
        // Each parcel has its list line and its key. The line of parcel 2 also names a crop, which
        // the finished list replaces later.
        y.lohkorivit = [] { return QList<LohkolistanRivi>{{"Mäki; 2ha  ", 1}, {"Alho; 1.5ha  [Ohra]", 2}}; };
        y.lueLohko = [](qint32 avain, LohkoTietue& lohko) {
            lohko.Lohko = avain == 1 ? "Mäki" : "Alho";
            lohko.Pala = avain == 1 ? 2 : 1.5f;
            return true;
        };
        y.onkoSuunnitelmia = [](qint32 avain) { return avain == 2; };
        y.kohdistaLohkoon = [this](qint32 avain) { kohdistetut << avain; };
        // The choice dialog accepts fertiliser 3 at 300 kg/ha.
        y.valitseLannoite = [this] {
            ++valintoja;
            // The choice comes back through fields named for needs: tarveN carries the
            // fertiliser's number and tarveP its rate, while -1 in LomakeHyvaksytty marks
            // acceptance.
            state().LannoitustarveTietue.tarveN = 3;
            state().LannoitustarveTietue.tarveP = 300;
            state().LomakeHyvaksytty = -1;
        };
        // Every parcel gets one and the same soil sample, so the samples do not differ within a
        // group.
        y.lueNaytteet = [](qint32, clsColLohkonNaytteet& naytteet) {
            clsViljavuusnayte n;
            n.naytP = "Hyvä";
            n.naytK = "Hyvä";
            return naytteet.LisaaNayteArvoina(n);
        };
        return y;
    }

    // Keys of the parcels the window turned to, in the order of the calls.
    QList<qint32> kohdistetut;
    int valintoja = 0;
};

TEST_F(frmYhteinenLannoiteTest, AGroupIsGivenItsFertiliserAndClosingAsksFirst)
{
    state().LannoiteTaulukko[2].sallittuLohkolla = -1;
    // The permission marks are kept as a string to compare with at the end; fertiliser 2 is marked
    // first so that there is something to lose.
    const QString ennen = LANNOITA::MuodostaLannoitevalintajono(state().LannoiteTaulukko);
    frmYhteinenLannoite lomake(ymparisto());
    whenShown<frmYhteinenLannoite>([this](frmYhteinenLannoite& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(d.windowTitle(), "Yhteinen lannoite useammalle lohkolle");
        EXPECT_FALSE(d.cmdKierto->isEnabled());
        ASSERT_EQ(d.lstKaikkiLohkot->count(), 2);
        common_ui_tests::clickLine(*d.lstKaikkiLohkot, d.lstKaikkiLohkot->item(1));
        ASSERT_FALSE(kohdistetut.isEmpty());
        EXPECT_EQ(kohdistetut.last(), 2);
        QTest::mouseClick(d.cmdLisaa, Qt::LeftButton);
        EXPECT_EQ(d.lstKaikkiLohkot->count(), 1);
        ASSERT_EQ(d.lstSuunniteltavatLohkot->count(), 1);
        d.cmbKasvilaji->setCurrentIndex(1);
        EXPECT_EQ(d.txtKasvi->text(), "Kaura");
        // The need takes what the crop forms' N boxes take: three digits up to 300,
        // however the figure comes.
        QApplication::clipboard()->setText("99999999");
        // Pasting goes past the single-key route, and the eight digits have to be refused as a
        // whole, not cut to three.
        QTest::keyClick(d.txtNTarve, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(d.txtNTarve->text(), "");
        QTest::keyClicks(d.txtNTarve, "30");
        QTest::keyClick(d.txtNTarve, Qt::Key_Home);
        // The 9 lands in front of the 30, so the check has to judge the resulting 930 and not just
        // the key.
        QTest::keyClicks(d.txtNTarve, "9");
        EXPECT_EQ(d.txtNTarve->text(), "30") << "930 is past the limit, wherever the key lands";
        d.txtNTarve->selectAll();
        QTest::keyClicks(d.txtNTarve, "9x0");
        EXPECT_EQ(d.txtNTarve->text(), "90") << "digits only";
        EXPECT_EQ(boxes.texts().mid(0, 1), QStringList{"Suurin sallittu lukuarvo on  300"});
        boxes.messages.clear();
        QTest::mouseClick(d.cmdHae, Qt::LeftButton);
        EXPECT_EQ(valintoja, 1);
        EXPECT_EQ(d.lblLannoite->text(), "Lannos 3  27-3-5, 300 kg/ha");
        QTest::mouseClick(d.cmdSiirraValmiisiin[1], Qt::LeftButton);
        EXPECT_EQ(d.lstSuunniteltavatLohkot->count(), 0);
        ASSERT_EQ(d.lstSuunnitellutLohkot->count(), 1);
        EXPECT_EQ(d.lstSuunnitellutLohkot->item(0)->text(), "Alho; 1.5ha [Kaura]");
        ASSERT_EQ(d.lstLannoitteet->count(), 1);
        // 300 kg/ha on the parcel's 1.5 ha is 450 kg.
        EXPECT_EQ(d.lstLannoitteet->item(0)->text(), "Lannos 3 27-3-5, 450 kg");
        common_ui_tests::clickLine(*d.lstSuunnitellutLohkot, d.lstSuunnitellutLohkot->item(0));
        EXPECT_EQ(d.lblLannoitus->text(), "Lannos 3 27-3-5 300 kg/ha");

        // Cancel keeps the window; No closes it.
        boxes.answer(common::Answer::Cancel);
        QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        // The marks are wiped while the window is open, so the last comparison can hold only if
        // closing puts the earlier ones back.
        for (auto& l : state().LannoiteTaulukko)
            l.sallittuLohkolla = 0;
        boxes.answer(common::Answer::No);
        QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
    });
    lomake.NaytaSuunnittelu();
    // Asked twice, once for each press of the close button: first answered with Cancel, then with
    // No.
    EXPECT_EQ(
        boxes.texts(),
        QStringList(2, "Pikasuunnitelmaa ei voida tallentaa, ja se on tulostamatta. Haluatko tulostaa suunnitelman?"));
    EXPECT_EQ(LANNOITA::MuodostaLannoitevalintajono(state().LannoiteTaulukko), ennen);
}

// A fetched fertiliser with a long name is cut in its label, with the whole name
// as the label's tooltip; the window keeps its size, so nothing runs off the screen.
TEST_F(frmYhteinenLannoiteTest, ALongFertiliserNameLeavesTheWindowItsSize)
{
    // The long name has to be in the table before the fertiliser is fetched, as both labels take
    // their text from it.
    state().LannoiteTaulukko[3].nimi = "Ammoniumnitraatti 27 (S, B, Se) ja hivenravinteet kevätviljoille ja nurmille";
    frmYhteinenLannoite lomake(ymparisto());
    whenShown<frmYhteinenLannoite>([this](frmYhteinenLannoite& d) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        // Measured only after the window is exposed, when its first layout is done.
        const QSize ennen = d.size();
        common_ui_tests::clickLine(*d.lstKaikkiLohkot, d.lstKaikkiLohkot->item(0));
        QTest::mouseClick(d.cmdLisaa, Qt::LeftButton);
        d.cmbKasvilaji->setCurrentIndex(0);
        QTest::keyClicks(d.txtNTarve, "90");
        QTest::mouseClick(d.cmdHae, Qt::LeftButton);
        QTest::mouseClick(d.cmdSiirraValmiisiin[0], Qt::LeftButton);
        common_ui_tests::clickLine(*d.lstSuunnitellutLohkot, d.lstSuunnitellutLohkot->item(0));
        QCoreApplication::processEvents();
        EXPECT_EQ(d.size(), ennen);
        for (QLabel* l : {d.lblLannoite, d.lblLannoitus}) {
            SCOPED_TRACE(l->text().toStdString());
            ASSERT_TRUE(l->text().startsWith("Ammoniumnitraatti 27 (S, B, Se) ja hivenravinteet"));
            // Painting is forced so that the label has been drawn at its present width before its
            // tooltip is checked.
            l->repaint();
            EXPECT_EQ(l->toolTip(), l->text());
        }
        boxes.answer(common::Answer::No);
        QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
    });
    lomake.NaytaSuunnittelu();
}

} // namespace
