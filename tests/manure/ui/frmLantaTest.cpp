/*
 * Drives the manure use window through its shared instance, with real key presses, clicks and
 * focus changes. The fixture puts manure types, spreading methods, the parcel's area and one
 * earlier spreading into the global state, from which the window fills itself. A handler set
 * before the modal call works the controls and closes the window; the test then reads the button
 * pressed and the parcel's spreadings. Several checks run only as a field loses focus, so the
 * order of the focus changes is part of each test.
 */
#include "manure/ui/frmLanta.h"
#include "common/ui/WhenShown.h"
#include "support/GlobalStateFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;
using Lantakutsuja = LantaMalli::Kutsuja;

// Since the window instance outlives a single opening, the fixture unloads it after each test.
class frmLantaTest : public testing_support::GlobalStateFixture {
protected:
    frmLantaTest()
    {
        // The first type is a placeholder, which puts the slurry at row 1 of the list.
        LantalajiTietue viiva;
        viiva.nimi = "-";
        LantalajiTietue liete;
        liete.keyLantalaji = 6;
        liete.nimi = "Naudan lietelanta";
        liete.NPit = 2.0f;
        liete.PPit = 0.5f;
        liete.KPit = 3.0f;
        liete.KokonaisN = 3.0f;
        liete.kgM3 = 1000;
        liete.PnHyvaksikayttoPros = 85;
        liete.aloitusvarastoM3 = 500;
        state().LantalajiTaulukko = {viiva, liete};
        // The tests choose methods by position and the position is what gets stored: 4 is
        // ploughed-in autumn spreading, 6 a grass method.
        state().Lannanlevitystavat = {"-",
                                      "Kevät, pintalevitys",
                                      "Kevät, multaus",
                                      "Syksy, pintalevitys",
                                      "Syksy, multaus",
                                      "Nurmen 1.sato, pintaan",
                                      "Nurmen 2.sato, pintaan",
                                      "Nurmen 3.sato, pintaan",
                                      "Nurmen 1.sato, mullattu",
                                      "Nurmen 2.sato, mullattu",
                                      "Nurmen 3.sato, mullattu",
                                      "Syksyllä perustettaessa"};
        // The area turns an amount per hectare into stock used: 30 m3/ha on 2 ha takes 60 m3.
        state().LohkoTietue.Pala = 2.0f;
        // An earlier spreading makes the new one number 2, and it must survive a cancelled window.
        auto aiempi = std::make_shared<clsLanta>();
        aiempi->setLantanimi("Naudan lietelanta");
        aiempi->maara = 10;
        aiempi->milleLevityskerralle = 1;
        state().colLohkonLannat.LisaaLanta(aiempi);
    }
    // Without this the kept type and method would carry over into the next test.
    ~frmLantaTest() override { frmLanta::Pura(); }
};

TEST_F(frmLantaTest, ChooseTypeAcceptAndTheSpreadingIsLast)
{
    whenShown<frmLanta>([this](frmLanta& d) {
        // Focus checks work only in an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(d.windowTitle(), "Lannan käyttö");
        EXPECT_EQ(d.lblTarve[0]->text(), "40");
        EXPECT_EQ(d.lstLantalaji->count(), 2);
        d.lstLantalaji->setCurrentRow(1);
        EXPECT_EQ(d.Pitoisuus[1]->text(), "0.50");
        // Choosing slurry also switches the amount to cubic metres, which the caption then shows.
        EXPECT_TRUE(d.optMaaranIlmoitustapa[1]->isChecked());
        EXPECT_EQ(d.lblMaara->text(), "Määrä, m3/ha");
        d.lstLevitystapa->setCurrentRow(4);
        d.txtMaara->setFocus();
        d.txtMaara->selectAll();
        QTest::keyClicks(d.txtMaara, "30");
        EXPECT_EQ(d.lblSaanti[0]->text(), " 45");
        // Phosphorus counts at its 85 per cent utilisation: 30 x 0.5 x 0.85 = 12.75, shown as 13.
        // Potassium is counted in full, 30 x 3 = 90.
        EXPECT_EQ(d.lblSaanti[1]->text(), " 13");
        EXPECT_EQ(d.lblSaanti[2]->text(), " 90");
        // The supply of 45 less the need of 40 given to the window.
        EXPECT_EQ(d.lblYlitys[0]->text(), "5");
        // 500 - 30 x 2 = 440; the earlier spreading of 10 takes nothing from this figure.
        EXPECT_EQ(d.lblvarastoaJaljella->text(), "440");
        // Letters and amounts above 300 do not go in.
        QTest::keyClicks(d.txtMaara, "a9");
        // The letter is dropped silently, while the 9 would make 309 and brings up the limit box;
        // the text stays as it was.
        EXPECT_EQ(d.txtMaara->text(), "30");
        // Pressing "Hyväksy" leaves the amount first: 30 t of slurry in autumn
        // is asked about, and kept.
        boxes.answer(common::Answer::No);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    // The exceeded aid N is told and accepted.
    frmLanta::lomake().AvaaLantalomake(Lantakutsuja::Muut, {40, 20, 100, 40, 20});
    ASSERT_EQ(boxes.messages.size(), 3);
    EXPECT_EQ(boxes.texts()[0], "Suurin sallittu lukuarvo on  300");
    EXPECT_TRUE(boxes.texts()[1].startsWith("Nitraattiasetuksen mukainen naudan lietelannan"));
    EXPECT_EQ(boxes.texts()[2], " Ymp. tuen mukainen tarve ylittyy: \n N 5 kg:lla");
    // The button pressed reads -1 for accepting and 0 for rejecting.
    EXPECT_EQ(frmLanta::lomake().pubKumpiPainike(), -1);
    ASSERT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 2);
    const clsLanta& uusi = *state().colLohkonLannat.HaeLanta(2);
    EXPECT_EQ(uusi.maara, 30);
    EXPECT_EQ(uusi.levitystapa, 4);
    // An autumn method is stored with occasion -1, the value the occasion dialog gives for the
    // previous autumn.
    EXPECT_EQ(uusi.milleLevityskerralle, -1);
    EXPECT_EQ(uusi.saantiEuN, 45);
}

TEST_F(frmLantaTest, CloseIsRefusedAndHylkaaLeavesTheParcelAsItWas)
{
    // Kept for comparison after the window has closed, to show that closing does not create a new
    // one.
    frmLanta* ensimmainen = &frmLanta::lomake();
    whenShown<frmLanta>([this](frmLanta& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.close();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(boxes.beeps, 1);
        EXPECT_EQ(boxes.texts(), QStringList{frmLanta::EiSuljeta});
        // A grass method from the cereal form is refused when the list is left.
        d.lstLevitystapa->setFocus();
        d.lstLevitystapa->setCurrentRow(6);
        d.txtMaara->setFocus();
        EXPECT_EQ(boxes.texts().last(), "Olet valinnut levityksen nurmelle. Suunnitelmaa ei kuitenkaan laadita "
                                        "nurmilohkolle. Valitse jokin muu levitystapa.");
        // A refused method falls back to the placeholder row.
        EXPECT_EQ(d.lstLevitystapa->currentRow(), 0);
        d.chkKaytaOletuksena->click();
        d.lstLantalaji->setCurrentRow(1);
        QTest::mouseClick(d.Peruuta, Qt::LeftButton);
    });
    frmLanta::lomake().AvaaLantalomake(Lantakutsuja::Vilja, {40, 20, 100, 40, 20});
    EXPECT_EQ(frmLanta::lomake().pubKumpiPainike(), 0);
    // Only the fixture's spreading remains.
    EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 1);

    // The window stays loaded with its kept choices until it is unloaded.
    EXPECT_EQ(&frmLanta::lomake(), ensimmainen);
    // Preparing the window again finds the slurry still chosen, even though the last opening was
    // rejected.
    ASSERT_TRUE(frmLanta::lomake().Valmistele(Lantakutsuja::Vilja, {}));
    EXPECT_EQ(frmLanta::lomake().lstLantalaji->currentRow(), 1);
    frmLanta::Pura();
    ASSERT_TRUE(frmLanta::lomake().Valmistele(Lantakutsuja::Vilja, {}));
    // After unloading, a fresh instance starts from the placeholder.
    EXPECT_EQ(frmLanta::lomake().lstLantalaji->currentRow(), 0);
}

} // namespace
