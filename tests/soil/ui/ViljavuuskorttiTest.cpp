/*
 * Drives the soil card as a user would, with key presses, focus changes and clicks, and checks
 * what reaches the program's shared state. Much of the card's work happens when a box is entered
 * or left (placeholders emptied, classes inferred, ranges checked), so the fixture's helpers move
 * the focus explicitly and let events run. Accepted data ends up in state(), where
 * LomakeHyvaksytty is -1 after acceptance and 0 after cancelling.
 */
#include "soil/ui/Viljavuuskortti.h"
#include "common/ui/Kuvat.h"
#include "support/GlobalStateFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The card over the program's current parcel, on screen and active, as the
// plan window shows it (without the modal loop).
class ViljavuuskorttiTest : public testing_support::GlobalStateFixture {
protected:
    // Focus events reach a box when its window is shown and active, so these steps must come
    // before anything is typed.
    ViljavuuskorttiTest()
    {
        kortti.show();
        QApplication::setActiveWindow(&kortti);
        QApplication::processEvents();
    }

    // Types into a box after entering it, as the user does.
    void kirjoita(QLineEdit* kentta, const QString& teksti)
    {
        kentta->setFocus();
        QApplication::processEvents();
        // Makes the first key replace the old text. It follows the event round because entering a
        // box may already have emptied its placeholder. An empty teksti types nothing, so such a
        // call does no more than enter the box and select its text.
        kentta->selectAll();
        // Key by key as typed; letters beyond ASCII come as their text.
        for (const QChar merkki : teksti) {
            if (merkki.unicode() < 128) {
                QTest::keyClicks(kentta, QString(merkki));
                continue;
            }
            // Carries the letter as text with no known key code, which is enough for a line edit
            // to insert it. sendEvent() delivers at once, so the event can live on the stack.
            QKeyEvent painallus(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(merkki));
            QApplication::sendEvent(kentta, &painallus);
            QKeyEvent vapautus(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(merkki));
            QApplication::sendEvent(kentta, &vapautus);
        }
    }
    void valitse(QComboBox* lista, const QString& teksti)
    {
        lista->setFocus();
        QApplication::processEvents();
        // A text that is not in the list gives index -1, which leaves the list box without a
        // selection instead of failing here.
        lista->setCurrentIndex(lista->findText(teksti));
    }
    // Moves the focus to another widget, which is what makes the box left behind check and tidy
    // its contents.
    void lahde(QWidget* kohde)
    {
        kohde->setFocus();
        QApplication::processEvents();
    }

    void taytaLohko(const QString& nimi = "Kotipelto")
    {
        kirjoita(kortti.Lohko, nimi);
        kirjoita(kortti.Pala[0], "2,5");
        kirjoita(kortti.txtLohTunnus[0], "123-456");
    }
    void taytaNayte(const QString& numero, bool paanayte, const QString& p)
    {
        kirjoita(kortti.txtNaytteenNro, numero);
        valitse(kortti.Maalaji, "HtS, hietasavi");
        valitse(kortti.Multavuus, "m, multava");
        // Ticked before the values are typed, because a class is inferred at the moment its value
        // box is left.
        kortti.chkPaatteleViljavuusluokka->setChecked(true);
        const QStringList arvot{"6.1", "1600", p, "160", "160"};
        for (int i = 0; i < arvot.size(); ++i)
            kirjoita(kortti.arvokentat[i], arvot[i]);
        // The loop leaves each box by entering the next one; this leaves the fifth, so its class
        // is inferred too.
        lahde(kortti.arvokentat[5]);
        kortti.chkOnPaanayte->setChecked(paanayte);
    }

    Viljavuuskortti kortti;
};

TEST_F(ViljavuuskorttiTest, AddsAParcelWithTwoSamplesAndAsksWhichIsMain)
{
    kortti.FRMNollaaViljKortinArvot();
    kortti.Lisaystila(1);
    EXPECT_TRUE(kortti.cmdUusiLohko->isVisible());
    EXPECT_TRUE(kortti.cmdHae->isEnabled());
    EXPECT_TRUE(kortti.cmdNayta->isEnabled());
    taytaLohko();
    EXPECT_EQ(kortti.Pala[0]->text(), "2.5");
    taytaNayte("11", false, "12");
    EXPECT_EQ(kortti.Viljavuusarvo[2]->currentText(), "Tyydyttävä") << "inferred on leaving the box";
    EXPECT_EQ(kortti.Viljavuusarvo[0]->currentText(), "Tyydyttävä");
    QTest::mouseClick(kortti.cmdUusiNayte, Qt::LeftButton);
    // The first sample is stored and the second is being entered, so the number runs one ahead of
    // the count until OK stores that one as well.
    EXPECT_EQ(kortti.lblNaytNroLohkolla->text(), " ( näyte nro. 2 , näytteitä yhteensä 1 kpl.)  ");
    EXPECT_EQ(kortti.txtNaytteenNro->text(), "-");
    taytaNayte("12", true, "31");

    // When the question comes, the card already shows the sample it asks about
    // and counts the sample just stored.
    struct Katsoja : common::Presenter {
        // Looks at the card before passing the message on, so the record is taken while the
        // question is pending; the next presenter still records and answers it.
        common::Answer show(const common::Message& viesti) override
        {
            katso();
            return seuraava->show(viesti);
        }
        std::function<void()> katso;
        common::Presenter* seuraava = nullptr;
    } katsoja;
    QStringList nakyvilla;
    katsoja.katso = [&] { nakyvilla << kortti.txtNaytteenNro->text() << kortti.lblNaytNroLohkolla->text(); };
    katsoja.seuraava = common::presenter();
    // katsoja lives on this stack, so the earlier presenter must be put back before the test ends,
    // or later messages would go to a dead object.
    common::setPresenter(&katsoja);
    auto& tila = state();
    QTest::mouseClick(kortti.cmdOK, Qt::LeftButton);
    common::setPresenter(katsoja.seuraava);
    EXPECT_EQ(nakyvilla, QStringList({"12", " ( näyte nro. 2 , näytteitä yhteensä 2 kpl.)  "}));
    EXPECT_EQ(boxes.messages.size(), 1) << boxes.texts().join("|").toStdString();
    EXPECT_EQ(boxes.messages.last().buttons, common::Buttons::YesNo);
    EXPECT_EQ(boxes.messages.last().unattended, common::Answer::No);
    EXPECT_EQ(tila.LomakeHyvaksytty, -1);
    EXPECT_FALSE(kortti.isVisible());
    ASSERT_EQ(tila.colLohkonNaytteet.naytteidenLkm(), 2);
    EXPECT_EQ(tila.colLohkonNaytteet.MikaOnPaanayte(), 2);
    EXPECT_EQ(tila.LohkoTietue.Lohko.trimmed(), "Kotipelto");
    EXPECT_FLOAT_EQ(tila.LohkoTietue.Pala, 2.5f);
    // The parcel record takes its values from the main sample, the second one: 31, not 12. It
    // holds the text padded to four characters, while the sample in the set keeps its text
    // unpadded.
    EXPECT_EQ(tila.LohkoTietue.PPit, "31  ");
    EXPECT_EQ(tila.LohkoTietue.p.trimmed(), "Korkea");
    EXPECT_EQ(tila.colLohkonNaytteet.LueNayteJarjestysNrolla(1)->naytPPit, "12");
}

TEST_F(ViljavuuskorttiTest, ChangingAParcelKeepsItsListNumber)
{
    auto& tila = state();
    // The record keeps the name padded to 20 characters. The card shows it without the padding and
    // must write it back padded.
    tila.LohkoTietue.Lohko = QString("Rantapelto").leftJustified(20);
    tila.LohkoTietue.Pala = 3;
    tila.LohkoTietue.perLohTunnus = "987-654";
    tila.LohkoTietue.kasvuLohTunnus = "B";
    tila.LohkoTietue.sNumeroListassa = "07";
    // Shared with the set and kept here, so the last check can see that the card changed this very
    // object and not a copy.
    auto n = std::make_shared<clsViljavuusnayte>();
    n->naytNroLohkolla = 1;
    n->naytOnPaanayte = true;
    n->naytMaalaji = "HtS, hietasavi";
    n->naytMultavuus = "m, multava";
    n->naytpHarvo = "6.0";
    n->naytCaPit = n->naytKPit = n->naytMgPit = n->naytPPit = "100";
    n->naytpH = n->naytCa = n->naytP = n->naytK = n->naytMg = "Hyvä";
    for (QString* loput : {&n->naytCu, &n->naytB, &n->naytMn, &n->naytZn, &n->naytS, &n->naytCuPit, &n->naytBPit,
                           &n->naytMnPit, &n->naytZnPit, &n->naytSPit})
        *loput = "-";
    ASSERT_TRUE(tila.colLohkonNaytteet.LisaaNayte(n));

    ASSERT_TRUE(kortti.AsetaLohkoViljKortille());
    // 0 is the state for changing a parcel, 1 for adding; a parcel being changed offers no button
    // for a new one.
    kortti.Lisaystila(0);
    EXPECT_FALSE(kortti.cmdUusiLohko->isVisible());
    EXPECT_EQ(kortti.Lohko->text(), "Rantapelto");
    EXPECT_EQ(kortti.Pala[0]->text(), "3");
    EXPECT_EQ(kortti.Maalaji->currentText(), "HtS, hietasavi");
    kirjoita(kortti.Lohko, "Ranta \"uusi\"");
    kirjoita(kortti.txtPPitoisuus, "45");
    QTest::mouseClick(kortti.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("|").toStdString();
    EXPECT_EQ(tila.LomakeHyvaksytty, -1);
    EXPECT_EQ(tila.LohkoTietue.Lohko, QString("Ranta \"uusi\"").leftJustified(20));
    EXPECT_EQ(tila.LohkoTietue.sNumeroListassa, "07");
    EXPECT_EQ(tila.LohkoTietue.kasvuLohTunnus, "B");
    EXPECT_EQ(n->naytPPit, "45") << "the stored sample is the set's own";
}

TEST_F(ViljavuuskorttiTest, BoxesTakeOnlyWhatTheirLimitsAllow)
{
    // 1 and 15 pass, but the third key would make 151, over the limit, so it is refused and 15
    // stays. 150 itself is allowed.
    kirjoita(kortti.txtPPitoisuus, "151");
    EXPECT_EQ(kortti.txtPPitoisuus->text(), "15");
    EXPECT_EQ(boxes.texts(), QStringList{"Suurin sallittu lukuarvo on  150"});
    kirjoita(kortti.txtPPitoisuus, "150");
    EXPECT_EQ(kortti.txtPPitoisuus->text(), "150");

    // The brackets are dropped and the rest stops at 20: "Ääkkösiä ja merkkejä" has 8 + 1 + 2 + 1
    // + 8 characters, so nothing after it fits.
    kirjoita(kortti.Lohko, "Ääkkösiä ja [merkkejä] 12345678");
    EXPECT_EQ(kortti.Lohko->text(), "Ääkkösiä ja merkkejä") << "brackets refused, 20 characters at most";
    kirjoita(kortti.txtLohTunnus[1], "12345678901");
    EXPECT_EQ(kortti.txtLohTunnus[1]->text(), "1234567890");
    kirjoita(kortti.txtNaytteenNro, "a1b2");
    EXPECT_EQ(kortti.txtNaytteenNro->text(), "12");
    kirjoita(kortti.Pala[0], "12,50");
    // The comma becomes a point during typing, but the trailing zero stays until the box is left.
    EXPECT_EQ(kortti.Pala[0]->text(), "12.50");
    lahde(kortti.Lohko);
    EXPECT_EQ(kortti.Pala[0]->text(), "12.5");

    // A placeholder is emptied on entering.
    kortti.txtPH->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(kortti.txtPH->text(), "");
}

TEST_F(ViljavuuskorttiTest, ARefusedPhKeepsTheFocus)
{
    kirjoita(kortti.txtPH, "2,5");
    lahde(kortti.txtCaPitoisuus);
    // One more round of events, so that the card can take the focus back after the refusal.
    QApplication::processEvents();
    EXPECT_EQ(boxes.texts(), QStringList{"pH- arvon oltava välillä 3.0 - 9.0"});
    EXPECT_EQ(boxes.beeps, 1);
    EXPECT_TRUE(kortti.txtPH->hasFocus());
    EXPECT_EQ(kortti.txtPH->text(), "2.5");

    // Leaving it empty shows "-" without a word.
    kortti.txtPH->clear();
    lahde(kortti.txtCaPitoisuus);
    EXPECT_EQ(kortti.txtPH->text(), "-");
    EXPECT_EQ(boxes.messages.size(), 1);
}

// Two boxes refused on leaving must not hand the focus to each other for ever.
TEST_F(ViljavuuskorttiTest, TwoRefusedBoxesDoNotPassTheFocusToAndFro)
{
    // 9 is over this box's limit of 8.0. setText() passes by the checks on typed keys, which is
    // how both boxes can hold bad values at once.
    kortti.JankonpH->setText("9"); // as the laboratory import writes it
    kirjoita(kortti.MKerPaks, "");
    kortti.MKerPaks->setText("150"); // pasted
    // Refusing MKerPaks pulls the focus back out of JankonpH, whose 9 is bad as well. If that
    // forced departure were checked too, the boxes would send the focus back and forth, with a
    // message each time.
    lahde(kortti.JankonpH);
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_EQ(boxes.texts(), QStringList{"Lukuarvon on oltava välillä 0 - 99"});
    EXPECT_TRUE(kortti.MKerPaks->hasFocus());
    EXPECT_EQ(kortti.JankonpH->text(), "9");

    // Mended, leaving goes on to the next box, which is checked in its turn.
    kortti.MKerPaks->setText("15");
    // This move now succeeds because 15 is within 0 - 99; the next one is refused because of the
    // 9, which gives the second message in all.
    lahde(kortti.JankonpH);
    lahde(kortti.Lohko);
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_EQ(boxes.texts().last(), "pH- arvon oltava välillä 3.0 - 8.0");
    EXPECT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(kortti.JankonpH->hasFocus());
}

TEST_F(ViljavuuskorttiTest, SoilTypeSetsOrganicMatterAndClassesShowTheirIcons)
{
    valitse(kortti.Maalaji, "St, rahkaturve");
    // The organic matter follows when the soil type box is left: a peat sets it to turvemaa, and
    // changing to a clay puts it back to "-".
    lahde(kortti.MaalEtuliite);
    EXPECT_EQ(kortti.Multavuus->currentText(), "turvemaa");
    valitse(kortti.Maalaji, "HtS, hietasavi");
    lahde(kortti.MaalEtuliite);
    EXPECT_EQ(kortti.Multavuus->currentText(), "-");

    kortti.Viljavuusarvo[3]->setCurrentIndex(kortti.Viljavuusarvo[3]->findText("Hyvä"));
    EXPECT_EQ(kortti.kentanLeima[3]->pixmap().toImage(), common::ui::kuva("pikkukuva2").toImage());
    kortti.Viljavuusarvo[3]->setCurrentIndex(0);
    EXPECT_EQ(kortti.kentanLeima[3]->pixmap().toImage(), common::ui::kuva("pikkukuva7").toImage());
}

TEST_F(ViljavuuskorttiTest, CancelAndTheCloseBoxLeaveTheCardUnaccepted)
{
    auto& tila = state();
    kortti.Lisaystila(1);
    // Starts from the accepted value, so the 0 expected below proves that cancelling wrote it. The
    // same is done again before close(), which must write 0 by itself.
    tila.LomakeHyvaksytty = -1;
    taytaLohko();
    QTest::mouseClick(kortti.cmdPeruuta, Qt::LeftButton);
    EXPECT_EQ(tila.LomakeHyvaksytty, 0);
    EXPECT_FALSE(kortti.isVisible());
    EXPECT_FALSE(kortti.cmdUusiLohko->isVisible());
    EXPECT_TRUE(boxes.messages.isEmpty());

    kortti.show();
    tila.LomakeHyvaksytty = -1;
    kortti.close();
    EXPECT_EQ(tila.LomakeHyvaksytty, 0);
    EXPECT_FALSE(kortti.isVisible());
}

TEST_F(ViljavuuskorttiTest, TheRememberedDateComesBackWithItsButton)
{
    EXPECT_FALSE(kortti.cmdEdellinenPvm->isVisible());
    // A text that is not a date must not be remembered, so the button stays hidden until a real
    // date has been typed and the box left.
    kirjoita(kortti.txtNaytteenPvm, "ei pvm");
    lahde(kortti.Lohko);
    EXPECT_FALSE(kortti.cmdEdellinenPvm->isVisible());
    kirjoita(kortti.txtNaytteenPvm, "3.5.2026");
    lahde(kortti.Lohko);
    EXPECT_TRUE(kortti.cmdEdellinenPvm->isVisible());
    EXPECT_EQ(kortti.cmdEdellinenPvm->text(), "3.5.2026");
    kortti.txtNaytteenPvm->clear();
    QTest::mouseClick(kortti.cmdEdellinenPvm, Qt::LeftButton);
    EXPECT_EQ(kortti.txtNaytteenPvm->text(), "3.5.2026");
}

} // namespace
