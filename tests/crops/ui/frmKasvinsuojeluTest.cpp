/*
 * Exercises the crop protection dialog and the row dialog it opens, with the sources of earlier
 * texts and substances replaced by fixed ones. The caller hands its rows and text to
 * TeeKasvinsuojelumerkinta by reference, and a whenShown handler registered beforehand works the
 * dialog while that call runs. Accepting returns true and writes both back; closing returns false
 * and leaves them as they were. Opening the row dialog needs a second handler, registered inside
 * the first before the button is clicked.
 */
#include "crops/ui/frmKasvinsuojelu.h"
#include "common/ui/WhenShown.h"
#include "crops/ui/frmKasvinsuojelutapahtuma.h"
#include "support/GlobalStateFixture.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

class frmKasvinsuojeluTest : public testing_support::GlobalStateFixture {
protected:
    // The remembered choice and both sources are static and outlast a dialog, so they are set anew
    // for every test. The source of substances also checks that the table name given by the caller
    // has travelled through to the row dialog. It makes a new object on each call, so no edit can
    // leak into a later one.
    frmKasvinsuojeluTest()
    {
        KasvinsuojeluMalli::muistettuEdellinen() = 0;
        frmKasvinsuojelu::Edelliset = [] { return QStringList{"Aiempi merkintä"}; };
        frmKasvinsuojelutapahtuma::Entiset = [](const QString& taulu) {
            EXPECT_EQ(taulu, "NURMI");
            auto aine = std::make_shared<clsKasvinsuojelutietue>();
            aine->sAineenNimi = "Entinen";
            aine->dKayttomaaraPerHa = 1.5;
            aine->sMaaranYksikko = "g";
            return Kasvinsuojelurivit{aine};
        };
    }
    // Static functions left in place would feed these fixed answers to other tests of the same
    // program.
    ~frmKasvinsuojeluTest() override
    {
        frmKasvinsuojelu::Edelliset = nullptr;
        frmKasvinsuojelutapahtuma::Entiset = nullptr;
    }

    // Returns the number, name and amount columns as shown. Row i has to exist, because
    // topLevelItem gives null beyond the end; callers check the row count first.
    static QStringList rivi(QTreeWidget* lista, int i)
    {
        const QTreeWidgetItem* r = lista->topLevelItem(i);
        return {r->text(0), r->text(1), r->text(2)};
    }

    // Item rectangles are in the coordinates of the viewport, which is also the widget that
    // receives the mouse events, so the click goes there and not to the list itself.
    static void valitse(QTreeWidget* lista, int i)
    {
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->topLevelItem(i)).center());
    }
};

TEST_F(frmKasvinsuojeluTest, TheUserAddsCorrectsDeletesAndAccepts)
{
    // The test keeps its own pointer to this row, to see at the end whether the dialog edited the
    // caller's object or a copy.
    auto vanha = std::make_shared<clsKasvinsuojelutietue>();
    vanha->sAineenNimi = "Vanha";
    vanha->dKayttomaaraPerHa = 2;
    vanha->sMaaranYksikko = "kg";
    Kasvinsuojelurivit rivit{vanha};
    QString teksti = "Vanha teksti";

    whenShown<frmKasvinsuojelu>([this](frmKasvinsuojelu& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(d.windowTitle(), "Kasvinsuojelu");
        EXPECT_EQ(d.lswKasvinsuojelu->headerItem()->text(1), "Kasvisuojeluaine");
        ASSERT_EQ(d.lswKasvinsuojelu->topLevelItemCount(), 1);
        EXPECT_EQ(rivi(d.lswKasvinsuojelu, 0), (QStringList{"1", "Vanha", "2 kg/ha"}));
        EXPECT_EQ(d.txtTeksti->text(), "Vanha teksti");
        EXPECT_EQ(d.cmbEdelliset->currentText(), "Aiempi merkintä");

        // Add: the unit is checked before the row is taken.
        whenShown<frmKasvinsuojelutapahtuma>([this](frmKasvinsuojelutapahtuma& t) {
            EXPECT_EQ(t.txtMaara->text(), "");
            // The apostrophe and the decimal comma both have to reach the list unchanged.
            QTest::keyClicks(t.txtNimi, "Uusi'aine");
            QTest::keyClicks(t.txtMaara, "0,5");
            QTest::mouseClick(t.cmdHyvaksy, Qt::LeftButton);
            EXPECT_EQ(boxes.texts(), QStringList{KasvinsuojelutapahtumaMalli::ValitseYksikkoListasta});
            t.cmbYksikko->setCurrentIndex(1);
            // setCurrentIndex does not emit activated, which QComboBox reserves for a choice by
            // the user, so the test emits it itself.
            emit t.cmbYksikko->activated(1);
            QTest::mouseClick(t.cmdHyvaksy, Qt::LeftButton);
        });
        QTest::mouseClick(d.cmdLisaa, Qt::LeftButton);
        ASSERT_EQ(d.lswKasvinsuojelu->topLevelItemCount(), 2);
        EXPECT_EQ(rivi(d.lswKasvinsuojelu, 1), (QStringList{"2", "Uusi'aine", "0,5 l/ha"}));

        // Correct the first row from an earlier substance.
        valitse(d.lswKasvinsuojelu, 0);
        whenShown<frmKasvinsuojelutapahtuma>([](frmKasvinsuojelutapahtuma& t) {
            EXPECT_EQ(t.txtNimi->text(), "Vanha");
            EXPECT_EQ(t.txtMaara->text(), "2");
            EXPECT_EQ(t.cmbYksikko->currentText(), "kg/ha");
            EXPECT_EQ(t.cmbEntisetAineet->itemText(0), "Entinen 1,5 g/ha");
            // Choosing an earlier substance overwrites the fields of the row being corrected. The
            // corrected row then keeps its place and its number 1 in the list.
            emit t.cmbEntisetAineet->activated(0);
            EXPECT_EQ(t.cmbYksikko->currentText(), "g/ha");
            QTest::mouseClick(t.cmdHyvaksy, Qt::LeftButton);
        });
        QTest::mouseClick(d.cmdKorjaa, Qt::LeftButton);
        EXPECT_EQ(rivi(d.lswKasvinsuojelu, 0), (QStringList{"1", "Entinen", "1,5 g/ha"}));

        // Delete the second row after the question.
        valitse(d.lswKasvinsuojelu, 1);
        // Queued before the click, which asks at once. The question names the row by its number in
        // the list, 2 for index 1.
        boxes.answer(common::Answer::Yes);
        QTest::mouseClick(d.cmdPoista, Qt::LeftButton);
        EXPECT_EQ(boxes.texts().last(), "Haluako poistaa listasta rivin 2.");
        ASSERT_EQ(d.lswKasvinsuojelu->topLevelItemCount(), 1);

        // The text is built from the rows left in the list and replaces "Vanha teksti" altogether.
        QTest::mouseClick(d.cmdMuodostaSelite, Qt::LeftButton);
        EXPECT_EQ(d.txtTeksti->text(), "Entinen 1,5 g/ha");
        // Counting before and after shows that accepting raises no message of its own.
        const int viesteja = boxes.messages.size();
        QTest::mouseClick(d.cmdHyvaksy, Qt::LeftButton);
        EXPECT_EQ(boxes.messages.size(), viesteja);
    });
    EXPECT_TRUE(frmKasvinsuojelu::TeeKasvinsuojelumerkinta("NURMI", rivit, teksti));
    ASSERT_EQ(rivit.size(), 1);
    EXPECT_EQ(rivit[0]->sAineenNimi, "Entinen");
    // The stored unit is the bare "g"; the "/ha" belongs to the display.
    EXPECT_EQ(rivit[0]->sMaaranYksikko, "g");
    EXPECT_EQ(teksti, "Entinen 1,5 g/ha");
    // The caller's own row object was not touched.
    EXPECT_EQ(vanha->sAineenNimi, "Vanha");
}

TEST_F(frmKasvinsuojeluTest, TheCloseBoxKeepsTheRows)
{
    Kasvinsuojelurivit rivit;
    QString teksti = "ennallaan";
    whenShown<frmKasvinsuojelu>([](frmKasvinsuojelu& d) {
        // Changes the text first, so that closing the window has something to discard.
        QTest::mouseClick(d.cmdEdellinen, Qt::LeftButton);
        EXPECT_EQ(d.txtTeksti->text(), "Aiempi merkintä");
        d.close();
    });
    EXPECT_FALSE(frmKasvinsuojelu::TeeKasvinsuojelumerkinta("NURMI", rivit, teksti));
    EXPECT_EQ(teksti, "ennallaan");
    EXPECT_TRUE(rivit.isEmpty());
}

// A product's name at its full width shows whole at the dialog's opening size, as
// does the heading; the arrows of the text buttons have their pictures.
TEST_F(frmKasvinsuojeluTest, ALongProductNameAndTheHeadingShowWholeAndTheArrowsHavePictures)
{
    auto pitka = std::make_shared<clsKasvinsuojelutietue>();
    pitka->sAineenNimi = "Roundup Gold Äyräpääntorjunta Pitkä Nimi";
    pitka->dKayttomaaraPerHa = 2.5;
    pitka->sMaaranYksikko = "l";
    Kasvinsuojelurivit rivit{pitka};
    QString teksti;
    whenShown<frmKasvinsuojelu>([&](frmKasvinsuojelu& d) {
        QTreeWidget* lista = d.lswKasvinsuojelu;
        // Widths are measured in the list's own font, so the check holds whatever font the
        // platform gives.
        const QFontMetrics mitat(lista->font());
        const int nimi = mitat.horizontalAdvance(pitka->sAineenNimi);
        EXPECT_GE(lista->columnWidth(1), nimi) << lista->columnWidth(1);
        EXPECT_GE(lista->header()->sectionSize(1),
                  lista->header()->fontMetrics().horizontalAdvance(lista->headerItem()->text(1)));
        // The columns together must fit the visible width, with one pixel of tolerance; otherwise
        // the name could be wide enough only by pushing the amount out of view.
        EXPECT_LE(lista->header()->length(), lista->viewport()->width() + 1) << "no column runs out of sight";
        EXPECT_FALSE(d.cmdEdellinen->icon().isNull());
        EXPECT_FALSE(d.cmdMuodostaSelite->icon().isNull());
        d.cmdPeruuta->click();
    });
    // The result is ignored, since this test looks at the layout and cancels.
    frmKasvinsuojelu::TeeKasvinsuojelumerkinta("NURMI", rivit, teksti, nullptr);
}

} // namespace
