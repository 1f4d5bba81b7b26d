/*
 * Drives the dialog for a user's own nutrient sets through its real widgets and checks the texts,
 * the stored rows and what reaches the calling form. Each test works on its own copy of
 * lajike.mdb, so saves and deletes leave the program's copy alone. Tests that need the open dialog
 * hand their steps to whenShown first and then call NaytaOmaNPK, which returns once those steps
 * have closed the dialog. Tarpeet stands in for the calling form, and message boxes are read back
 * through the fixture.
 */
#include "crops/ui/frmOmatRavinteet.h"
#include "common/ui/WhenShown.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using common_ui_tests::clickLine;
using common_ui_tests::whenShown;

QStringList rivit(const QListWidget& lista)
{
    QStringList r;
    for (int i = 0; i < lista.count(); ++i)
        r << lista.item(i)->text();
    return r;
}

QStringList arvot(const frmOmatRavinteet& d)
{
    QStringList a;
    for (const QLineEdit* kentta : d.txtOmaArvo)
        a << kentta->text();
    return a;
}

// The search goes through nested children too. Labels come first, then buttons, so callers test
// for membership and not position.
QStringList tekstit(const frmOmatRavinteet& d)
{
    QStringList t;
    for (const QLabel* l : d.findChildren<QLabel*>())
        t << l->text();
    for (const QPushButton* p : d.findChildren<QPushButton*>())
        t << p->text();
    return t;
}

// Keys arrive one at a time, so the box's input limits act on each as they would for a user.
// Selecting everything first makes the new text replace the old.
void kirjoita(QLineEdit* kentta, const QString& teksti)
{
    kentta->setFocus();
    kentta->selectAll();
    QTest::keyClicks(kentta, teksti);
}

// The berry form's need labels as the transfer writes them.
struct Tarpeet {
    // A question mark means the label was never written, which an empty string could not tell
    // apart from a written blank.
    QStringList arvot = QStringList(9, "?");
    bool oma = false;

    OmaNPKLomake lomake()
    {
        // Applications count from 1 and nutrients from 0: application 2, nutrient 1 lands at 3 * 1
        // + 1 = 4. The last two callbacks hold this object's address, so it must stay in place
        // while the form is in use.
        return {[] { return false; }, [](int) {}, [] {},
                [this](int kerta, int ravinne, const QString& arvo) { arvot[3 * (kerta - 1) + ravinne] = arvo; },
                [this](bool b) { oma = b; }};
    }
};

class frmOmatRavinteetTest : public testing_support::GlobalStateFixture {
protected:
    frmOmatRavinteetTest()
    {
        // QFile::copy does not overwrite and reports failure by its result. The constructor throws
        // because gtest's ASSERT macros cannot be used in one.
        if (!QFile::copy(testing_support::programFolder() + "lajike.mdb", tiedosto))
            throw std::runtime_error("cannot copy lajike.mdb");
        // The copy inherits the source's permissions, and a read-only one would make the saves
        // fail.
        QFile::setPermissions(tiedosto, QFile::ReadOwner | QFile::WriteOwner);
        state().Asetukset.LajikeTietokanta = tiedosto;
    }

    // Must stay declared before tiedosto, whose initialiser calls it.
    testing_support::TestFolder folder;
    QString tiedosto = folder.path("lajike.mdb");
};

TEST_F(frmOmatRavinteetTest, ShowsItsTextsAndItsBoxesTakeThreeDigitsAndTheDescriptionAHundredCharacters)
{
    frmOmatRavinteet d;
    ASSERT_TRUE(d.Valmistele(tiedosto, {}));
    EXPECT_EQ(d.windowTitle(), "Oma N, P , K");
    const QStringList t = tekstit(d);
    for (const char* odotettu :
         {"Vain tarvittavat kentät täytetään. Tyhjiksi jätetyissä kentissä käytetään viljavuustutkimuksen "
          "mukaista ravinnetarvetta.",
          "1.lannoitus", "2.lannoitus", "3.lannoitus", "typpi, kg/ha", "fosfori", "kali", "Uusi", "Tallenna", "Poista",
          "Lomakkeelle", "Ohje", "Sulje"})
        EXPECT_TRUE(t.contains(odotettu)) << odotettu;
    EXPECT_FALSE(d.cmdSiirra->isEnabled()); // no form to put a set onto

    // Letters, comma, space and minus are dropped, leaving 1, 2, 3, 4; the fourth digit no longer
    // fits.
    kirjoita(d.txtOmaArvo[5], "1a,2 -34");
    EXPECT_EQ(d.txtOmaArvo[5]->text(), "123");
    EXPECT_EQ(d.malli().txtOmaArvo()[5], "123");
    // A need box takes what the form's amount box of its nutrient takes.
    kirjoita(d.txtOmaArvo[4], "150");
    // 1 and 15 pass, but the final 0 would make 150, above 100, so that key is refused and 15
    // stays.
    EXPECT_EQ(d.txtOmaArvo[4]->text(), "15");
    EXPECT_EQ(boxes.texts().value(1), "Suurin sallittu lukuarvo on  100");
    kirjoita(d.txtKuvaus, QString(101, u'k'));
    EXPECT_EQ(d.txtKuvaus->text(), QString(100, u'k'));
    EXPECT_EQ(d.malli().txtKuvaus(), QString(100, u'k'));
}

TEST_F(frmOmatRavinteetTest, ASavedSetIsThereOnTheNextOpeningAndGoesOntoTheForm)
{
    whenShown<frmOmatRavinteet>([](frmOmatRavinteet& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_TRUE(d.cmdSiirra->isEnabled());
        QTest::mouseClick(d.cmdUusi, Qt::LeftButton);
        EXPECT_TRUE(d.txtKuvaus->hasFocus());
        kirjoita(d.txtKuvaus, "Mansikka oma");
        // The leading zero is gone after saving: 060 reads back as 60.
        kirjoita(d.txtOmaArvo[0], "060");
        QTest::mouseClick(d.cmdTallenna, Qt::LeftButton);
        EXPECT_EQ(rivit(*d.lstNPKrivit), QStringList{"Mansikka oma"});
        ASSERT_EQ(d.lstNPKrivit->selectedItems().size(), 1);
        EXPECT_EQ(arvot(d), (QStringList{"60", "", "", "", "", "", "", "", ""}));
        QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
    });
    Tarpeet eka;
    frmOmatRavinteet::NaytaOmaNPK(eka.lomake(), nullptr);
    // Closing with cmdSulje transfers nothing, even though a set was just saved and selected.
    EXPECT_EQ(eka.arvot, QStringList(9, "?"));
    EXPECT_FALSE(eka.oma);

    whenShown<frmOmatRavinteet>([](frmOmatRavinteet& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(rivit(*d.lstNPKrivit), QStringList{"Mansikka oma"});
        EXPECT_TRUE(d.lstNPKrivit->selectedItems().isEmpty());
        EXPECT_TRUE(d.txtKuvaus->text().isEmpty());
        clickLine(*d.lstNPKrivit, d.lstNPKrivit->item(0));
        EXPECT_EQ(d.txtKuvaus->text(), "Mansikka oma");
        EXPECT_EQ(arvot(d), (QStringList{"60", "", "", "", "", "", "", "", ""}));
        QTest::mouseClick(d.cmdSiirra, Qt::LeftButton);
        EXPECT_FALSE(d.malli().onAuki()); // the database goes with the dialog
    });
    Tarpeet toka;
    frmOmatRavinteet::NaytaOmaNPK(toka.lomake(), nullptr);
    // Only the filled box is transferred; the eight empty ones leave their labels untouched.
    EXPECT_EQ(toka.arvot, (QStringList{"60", "?", "?", "?", "?", "?", "?", "?", "?"}));
    EXPECT_TRUE(toka.oma);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(frmOmatRavinteetTest, DeleteAsksForARowWhenTwoAreListedAndNoneSelected)
{
    {
        // The inner block closes this connection before the dialog opens the same file.
        platform::db::Database kanta = platform::db::Database::open(tiedosto);
        auto lisays = kanta.prepare("INSERT INTO tbOmatSuositukset (fdtxtKuvaus, fdiNTarve1) VALUES (?1, 50)");
        for (const char* kuvaus : {"Eka", "Toka"}) {
            lisays.reset();
            lisays.bind(1, kuvaus).execute();
        }
    }
    whenShown<frmOmatRavinteet>([this](frmOmatRavinteet& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.lstNPKrivit->setFocus(); // focus alone selects nothing
        QTest::mouseClick(d.cmdPoista, Qt::LeftButton);
        EXPECT_EQ(boxes.texts(), QStringList{"Valitse haluamasi rivi listasta"});

        clickLine(*d.lstNPKrivit, d.lstNPKrivit->item(1));
        // The answer is set before the click, because the question comes up while the click is
        // being handled.
        boxes.answer(common::Answer::Yes);
        QTest::mouseClick(d.cmdPoista, Qt::LeftButton);
        EXPECT_EQ(boxes.texts().last(), "Haluatko poistaa rivin:  Toka");
        EXPECT_EQ(rivit(*d.lstNPKrivit), QStringList{"Eka"});
        // After the delete the remaining row is selected and its description filled in, without
        // another click.
        EXPECT_EQ(d.lstNPKrivit->selectedItems().size(), 1);
        EXPECT_EQ(d.txtKuvaus->text(), "Eka");
        QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
    });
    frmOmatRavinteet::NaytaOmaNPK({}, nullptr);
}

TEST_F(frmOmatRavinteetTest, AMissingUserFileShowsTheWarningAndNoDialog)
{
    QFile::remove(tiedosto);
    frmOmatRavinteet d;
    EXPECT_FALSE(d.Valmistele(tiedosto, {}));
    frmOmatRavinteet::NaytaOmaNPK({}, nullptr); // returns at once: no dialog waits
    // One warning comes from Valmistele and one from NaytaOmaNPK.
    EXPECT_EQ(boxes.texts(), QStringList(2, "Lajiketietokantaa LAJIKE.MDB ei löydy ohjelmakansiosta."));
    // A failed opening must not leave a new, empty database behind.
    EXPECT_FALSE(QFile::exists(tiedosto));
}

} // namespace
