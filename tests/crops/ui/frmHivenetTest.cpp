/*
 * Drives the trace-fertiliser dialog with simulated clicks and keys and checks what the caller
 * gets back. A test registers a whenShown handler first and then calls NaytaHivValinta, because
 * the call returns only after the handler has closed the dialog. The return value, -1 for accepted
 * and 0 for cancelled, and tulos() are therefore read after the call. The dialog is one shared
 * object behind lomake() that lives until Pura, so the catalogue it read and some of its choices
 * carry over from one use to the next.
 */
#include "crops/ui/frmHivenet.h"
#include "common/ui/WhenShown.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using common_ui_tests::whenShown;
using Malli = HivenetMalli;

// The dialog over the delivered trace-fertiliser catalogue.
class frmHivenetTest : public testing_support::GlobalStateFixture {
protected:
    // The catalogue is read when lomake() first creates the window, so the path has to be set
    // before any test body touches the dialog. The databases are copies in the test's own folder,
    // which lets a test add rows to them.
    frmHivenetTest()
    {
        kansio.copyReferenceDatabases();
        state().Asetukset.YhteinenTietokanta = kansio.path("yhta10.db");
    }
    // Without this the next test would get the same window, with this test's catalogue and ticks.
    // The body runs before the members are destroyed, so the window goes before the folder does.
    ~frmHivenetTest() override { frmHivenet::Pura(); }

    // Gathers the status texts of all the nutrients in label order, so that one comparison covers
    // the five pages.
    static QStringList tilat(const frmHivenet& d)
    {
        QStringList t;
        for (const QLabel* label : d.lblValittu)
            t << label->text();
        return t;
    }

    // Sends real key events, so the box's own input rules apply as they do for a user. Selecting
    // everything first makes the first key replace the old content. The focus stays in the box:
    // whatever happens on leaving it waits until the test presses Tab.
    static void kirjoita(QWidget* kentta, const QString& teksti)
    {
        kentta->setFocus();
        if (auto* rivi = qobject_cast<QLineEdit*>(kentta))
            rivi->selectAll();
        else if (auto* lista = qobject_cast<QComboBox*>(kentta))
            lista->lineEdit()->selectAll();
        QTest::keyClicks(kentta, teksti);
    }

    // On the box itself.
    static void rasti(QCheckBox* ruutu)
    {
        // Without a position the click would land in the middle of the widget, which can lie
        // beyond the tick box and its caption when the widget is wide, and then nothing would
        // toggle.
        QTest::mouseClick(ruutu, Qt::LeftButton, {}, QPoint(6, ruutu->height() / 2));
    }

    testing_support::TestFolder kansio;
};

TEST_F(frmHivenetTest, CerealWithHaeKaikkiAndOneRateChangedByHandIsAccepted)
{
    // The copper supply given here comes up in the dialog as the deduction "2.00".
    LANNOITA::Hivensummat saanti;
    saanti.Cu = 2;
    whenShown<frmHivenet>([this](frmHivenet& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(d.windowTitle(), "Hivenlannoitus");
        EXPECT_TRUE(d.cmdHae->isVisible());
        EXPECT_EQ(d.cmbLannoite[Malli::B]->count(), 4);
        EXPECT_EQ(d.cmbLannoite[Malli::Mg]->count(), 5);
        EXPECT_EQ(d.lblVahennys[Malli::Cu]->text(), "2.00");
        EXPECT_EQ(tilat(d), QStringList(5, ""));

        // The answer is queued before the click, since the click returns only when both message
        // boxes have come and gone.
        boxes.answer(Answer::Yes);
        QTest::mouseClick(d.cmdHae, Qt::LeftButton);
        EXPECT_EQ(boxes.texts(),
                  (QStringList{Malli::ErillinenMg, "Ongelmat:\nOhjelma ei tunnista oikeaa kasviryhmää: sinkki.\n"
                                                   "Käyttäjä voi valita myös muun lannoitteen: boori, magnesium.\n\n"
                                                   "Suunnittele erikseen käsin."}));
        // The "?" is zinc, whose crop group could not be recognised and stays at "-" below.
        EXPECT_EQ(tilat(d), (QStringList{"Ei tarvetta", "Suunniteltu", "?", "Suunniteltu", "Suunniteltu"}));
        EXPECT_EQ(d.cmbKasviryhma[Malli::Zn]->currentText(), "-");
        EXPECT_EQ(d.cmbKasviryhma[Malli::Cu]->currentText(), "Vilja, peruna, nurmet, öljykasvit");
        // 8 kg/ha of copper would take 30 kg/ha; the warning limit is 19.
        EXPECT_EQ(d.lblJaannos[Malli::Cu]->text(), "8.00");
        EXPECT_EQ(d.cmbLannoite[Malli::Cu]->currentText(), "Kuparisulfaatti Cu 25");
        EXPECT_EQ(d.txtLannoiteKgHa[Malli::Cu]->text(), "19");
        EXPECT_EQ(d.txtLannoiteKgHa[Malli::Mg]->text(), "333");

        // Page numbers follow the nutrient constants, so a page index can be compared with
        // Malli::Mn directly.
        QTest::mouseClick(d.lblKieleke[Malli::Mn], Qt::LeftButton);
        EXPECT_EQ(d.fraSivut->currentIndex(), int(Malli::Mn));
        EXPECT_EQ(d.txtLannoiteKgHa[Malli::Mn]->text(), "30");
        kirjoita(d.txtLannoiteKgHa[Malli::Mn], "25");
        // The manganese fertiliser still comes from the catalogue, and its nitrogen reads "0". A
        // name typed by hand leaves this box empty, as the next test shows.
        EXPECT_EQ(d.txtHivenenN[Malli::Mn]->text(), "0");
        QTest::keyClick(d.txtLannoiteKgHa[Malli::Mn], Qt::Key_Tab);
        EXPECT_EQ(d.lblValittu[Malli::Mn]->text(), "Suunniteltu");
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(frmHivenet::lomake().NaytaHivValinta(1, saanti, {"Huono", "Huono", "Hyvä", "Huono", "Huono"}, true), -1);
    // The count covers the whole test: still the two boxes of the fetch, so accepting the
    // hand-typed 25 asked nothing more.
    EXPECT_EQ(boxes.messages.size(), 2);

    // Boron and zinc are left at their defaults, because neither ended up planned.
    LANNOITA::Hivenlannoitteet odotettu;
    odotettu.pubCuLanNimi = "Kuparisulfaatti Cu 25";
    odotettu.pubCuLanKg = 19;
    odotettu.pubMnLanNimi = "Mangaanisulfaatti Mn 32";
    odotettu.pubMnLanKg = 25;
    odotettu.pubMgLanNimi = "Kieseriitti Mg 15";
    odotettu.pubMgLanKg = 333;
    const LANNOITA::Hivenlannoitteet& tulos = frmHivenet::lomake().tulos();
    // Checked apart from the whole, since a failing comparison of the structures would not show
    // the figure.
    EXPECT_EQ(tulos.pubMnLanKg, 25);
    EXPECT_TRUE(tulos == odotettu);
}

TEST_F(frmHivenetTest, ATypedNameIsCutAndAHighRateAskedAboutBeforeCancelling)
{
    whenShown<frmHivenet>([this](frmHivenet& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_FALSE(d.cmdHae->isVisible());
        kirjoita(d.cmbLannoite[Malli::B], QString(30, u'x'));
        EXPECT_EQ(d.cmbLannoite[Malli::B]->currentText(), QString(25, u'x'));
        // The letter is dropped without a message. Of the five nines four fit, and the fifth
        // brings the message about 4 characters that heads the list checked further down.
        kirjoita(d.txtLannoiteKgHa[Malli::B], "9a9999");
        EXPECT_EQ(d.txtLannoiteKgHa[Malli::B]->text(), "9999");
        // Typing alone does not change the status; it turns to "Suunniteltu" when Tab leaves the
        // box.
        EXPECT_EQ(d.lblValittu[Malli::B]->text(), "Ei tarvetta");
        QTest::keyClick(d.txtLannoiteKgHa[Malli::B], Qt::Key_Tab);
        EXPECT_EQ(d.lblValittu[Malli::B]->text(), "Suunniteltu");
        EXPECT_EQ(d.txtHivenenN[Malli::B]->text(), "");

        // No keeps the dialog open with the boron page in front.
        QTest::mouseClick(d.lblValittu[Malli::Zn], Qt::LeftButton);
        // Another page is brought to the front first, so that finding the boron page there after
        // the refusal proves a switch.
        EXPECT_EQ(d.fraSivut->currentIndex(), int(Malli::Zn));
        boxes.answer(Answer::No);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        EXPECT_EQ(boxes.texts(), (QStringList{"Kentässä sallitaan enintään  4 merkkiä",
                                              "Liiallinen lannoitus alentaa satoja.\nB-lannoite on käyttäjän antama. "
                                              "Määrä on epäilyttävän korkea. Onko määrä oikein?"}));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.fraSivut->currentIndex(), int(Malli::B));
        // The close box counts as "Hylkää".
        d.close();
    });
    EXPECT_EQ(frmHivenet::lomake().NaytaHivValinta(0, {}, {"Huono", "Huono", "Huono", "Huono", "Huono"}, false), 0);
    // The typed name and rate are dropped on cancelling, and the result is that of an untouched
    // dialog.
    EXPECT_TRUE(frmHivenet::lomake().tulos() == LANNOITA::Hivenlannoitteet{});
}

// A weak fertiliser of a high warning limit: the rate proposed for the rest
// passes the rate box, which shows it whole, and acceptance tells it.
TEST_F(frmHivenetTest, ARateProposedPastItsBoxIsShownWholeAndToldAtAcceptance)
{
    // The row has to be in the database before the first lomake(), which reads the catalogue. The
    // catalogue has four entries for boron without it, indexes 0 to 3, so the new one lands at
    // index 4.
    platform::db::Database::open(kansio.path("yhta10.db"))
        .execute("INSERT INTO HIVLANNOITTEET (keyHivLannoite, nimi, ravinne, Pitoisuus, dNpitoisuus, dPpitoisuus, "
                 "dKpitoisuus, varoitusrajaKg) VALUES (12, 'Laimea boori', 'B', 0.001, 0, 0, 0, 30000)");
    platform::db::Database::closeIdle();
    whenShown<frmHivenet>([this](frmHivenet& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QComboBox* ryhma = d.cmbKasviryhma[Malli::B];
        ryhma->setFocus();
        QTest::keyClick(ryhma, Qt::Key_Down);
        QComboBox* lannoite = d.cmbLannoite[Malli::B];
        ASSERT_EQ(lannoite->itemText(4), "Laimea boori");
        lannoite->setFocus();
        // Steps with the key because setCurrentIndex does not emit activated, as a user's choice
        // does. The assertion above makes sure that index 4 exists; without it the loop could run
        // for ever.
        while (lannoite->currentIndex() < 4)
            QTest::keyClick(lannoite, Qt::Key_Down);
        // The proposal equals the row's warning limit and has five digits, one more than the box
        // takes from the keyboard.
        EXPECT_EQ(d.txtLannoiteKgHa[Malli::B]->text(), "30000");
        // Earlier messages are cleared so that the comparison sees just those of the acceptance.
        boxes.messages.clear();
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        EXPECT_EQ(boxes.texts(), QStringList{"Ruudun \"B: Hivenlannoitetta kg/ha\" arvo \"30000\" ei kelpaa: suurin "
                                             "sallittu lukuarvo on 9999."});
        EXPECT_TRUE(d.isVisible());
        d.close();
    });
    EXPECT_EQ(frmHivenet::lomake().NaytaHivValinta(0, {}, {"Huono", "Huono", "Huono", "Huono", "Huono"}, false), 0);
    EXPECT_TRUE(frmHivenet::lomake().tulos() == LANNOITA::Hivenlannoitteet{});
}

TEST_F(frmHivenetTest, TheWindowKeepsItsChecksBetweenUsesAndReadsTheCatalogueAgainWhenReloaded)
{
    // A missing database, set before the window is created: creation reports it once and leaves a
    // single entry in each fertiliser list.
    state().Asetukset.YhteinenTietokanta = kansio.path("puuttuu.db");
    frmHivenet& ensimmainen = frmHivenet::lomake();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("'Lue hivenlannoitteiden tiedot'"));
    for (const QComboBox* lista : ensimmainen.cmbLannoite)
        EXPECT_EQ(lista->count(), 1);

    whenShown<frmHivenet>([](frmHivenet& d) {
        rasti(d.chkVihannesSijoittaen);
        rasti(d.chkMarjoillaPerustaminen[Malli::Cu]);
        // Set away from 0 so that the next opening can show the difference: the ticks survive a
        // cancelled use, while the crop group returns to the first entry.
        d.cmbKasviryhma[Malli::Cu]->setCurrentIndex(3);
        QTest::mouseClick(d.cmdPeruuta, Qt::LeftButton);
    });
    ensimmainen.NaytaHivValinta(1, {}, {}, true);
    whenShown<frmHivenet>([](frmHivenet& d) {
        EXPECT_TRUE(d.chkVihannesSijoittaen->isChecked());
        EXPECT_TRUE(d.chkMarjoillaPerustaminen[Malli::Cu]->isChecked());
        EXPECT_FALSE(d.chkMarjoillaPerustaminen[Malli::B]->isChecked());
        EXPECT_EQ(d.cmbKasviryhma[Malli::Cu]->currentIndex(), 0);
        QTest::mouseClick(d.cmdPeruuta, Qt::LeftButton);
    });
    EXPECT_EQ(&frmHivenet::lomake(), &ensimmainen);
    EXPECT_EQ(ensimmainen.NaytaHivValinta(1, {}, {}, true), 0);

    // Pura ends the life of the window, so the reference taken above must not be used from here
    // on. The next lomake() builds a new one, which reads the catalogue from the corrected path
    // and starts without ticks.
    frmHivenet::Pura();
    state().Asetukset.YhteinenTietokanta = kansio.path("yhta10.db");
    EXPECT_EQ(frmHivenet::lomake().cmbLannoite[Malli::B]->count(), 4);
    EXPECT_FALSE(frmHivenet::lomake().chkVihannesSijoittaen->isChecked());
}

} // namespace
