#include "common/ui/LineEditFilters.h"
#include "common/KeyFilters.h"
#include "support/RecordingPresenter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <variant>

namespace {

using testing_support::RecordingPresenter;

// A rule that leaves the judging to the filter under test.
const common::Syottosaanto anyText = common::teksti(100);

void pasteByKeys(QLineEdit& box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
}

// Drags the text over the box and drops it past its last character, as a move
// from another box. Gives whether the drop was taken and as what.
Qt::DropAction dropAtEnd(QLineEdit& box, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPointF end(box.width() - 2, box.height() / 2.0);
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(end.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &enter);
    QDragMoveEvent move(end.toPoint(), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&box, &move);
    QDropEvent drop(end, offered, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(Qt::MoveAction);
    QCoreApplication::sendEvent(&box, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

void pasteByMenu(QLineEdit& box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&box, &menuEvent);
    QMenu* menu = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<QMenu*>(widget); candidate && candidate->isVisible())
            menu = candidate;
    }
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QLineEdit::tr("&Paste")))
            paste = action;
    }
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
}

void commitByInputMethod(QLineEdit& box, const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(&box, &commit);
}

// Pasted text goes through the box's rule as though typed: the table gives a
// rule, the box before, the pasted text, and the box and the messages after
// (a beep recorded as "beep").
TEST(LineEditFilters, PastedTextFollowsTheRuleOfTypedKeys)
{
    using Rule = std::function<int(const Tekstikentta&, int)>;
    const Rule whole = [](const Tekstikentta& k, int key) {
        return PERUS::TarkistaKokonaislukuNappain(k, 3, key, 500);
    };
    const Rule signedNumber = [](const Tekstikentta& k, int key) {
        return PERUS::SuodataEtumerkkiNappain(k.teksti, key);
    };
    const Rule decimal = [](const Tekstikentta& k, int key) { return PERUS::TarkistaDesimaalinappain(k, 4, key, 50); };
    const Rule price = [](const Tekstikentta& k, int key) { return PERUS::TarkistaDesimaalinappain(k, 7, key, 50); };
    const Rule percentage = [](const Tekstikentta& k, int key) { return PERUS::SalliProsenttinappain(k.teksti, key); };
    const Rule length = [](const Tekstikentta& k, int key) { return PERUS::TarkistaKentanPituus(k.teksti, key, 5); };
    const QString tooLong3 = "Kentässä sallitaan enintään  3 merkkiä";
    const QString tooLong4 = "Kentässä sallitaan enintään  4 merkkiä";
    const QString tooLong7 = "Kentässä sallitaan enintään  7 merkkiä";
    const QString over50 = "Suurin sallittu lukuarvo on  50";
    struct Case {
        const char* rule;
        const Rule& filter;
        QString before;
        QString pasted;
        QString after;
        QStringList told;
    };
    const Case cases[] = {
        {"whole", whole, "", "123", "123", {}},
        {"whole", whole, "4", "99", "499", {}},
        {"whole", whole, "", "12\r\n", "12", {}},
        {"whole", whole, "7", "Kemira", "7", {"beep"}},
        {"whole", whole, "", "1e3", "", {"beep"}},
        {"whole", whole, "", ".", "", {"beep"}},
        {"whole", whole, "", "99999,9", "", {"Suurin sallittu lukuarvo on  500"}},
        {"whole", whole, "", "1234", "", {tooLong3}},
        {"whole", whole, "", "501", "", {"Suurin sallittu lukuarvo on  500"}},
        {"whole", whole, "", "1\t2", "", {"beep"}},
        {"signed", signedNumber, "", "-12", "-12", {}},
        {"signed", signedNumber, "5", "-", "5", {"beep"}},
        {"signed", signedNumber, "", "1e3", "", {"beep"}},
        {"signed", signedNumber, "", "+1234", "", {}},
        {"decimal", decimal, "", "12,5", "12.5", {}},
        {"decimal", decimal, "", ".", ".", {}},
        {"decimal", decimal, "", "Kemira", "", {"beep"}},
        {"decimal", decimal, "", "1e3", "", {"beep"}},
        {"decimal", decimal, "", "99", "", {over50}},
        {"decimal", decimal, "", "99999,9", "", {over50}},
        {"decimal", decimal, "", "12.25", "", {tooLong4}},
        {"decimal", decimal, "1", ".5.", "1", {"beep"}},
        {"price", price, "", "0,7512", "0.7512", {}},
        {"price", price, "", "99", "", {over50}},
        {"price", price, "", "0.123456", "", {tooLong7}},
        {"percentage", percentage, "", "12,5", "12,5", {}},
        {"percentage", percentage, "", "1,2,3", "", {}},
        {"percentage", percentage, "", "Kemira", "", {}},
        {"length", length, "Ab", "cde", "Abcde", {}},
        {"length", length, "", "Kemira", "", {"Kentässä sallitaan enintään  5 merkkiä."}},
        {"length", length, "", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rule) + " \"" + c.before.toStdString() + "\" + \"" + c.pasted.toStdString() + "\"");
        RecordingPresenter boxes;
        QLineEdit box(c.before);
        common::ui::asennaSuodatin(&box, anyText, c.filter);
        pasteByKeys(box, c.pasted);
        EXPECT_EQ(box.text(), c.after);
        QStringList told = boxes.texts();
        for (int i = 0; i < boxes.beeps; ++i)
            told << "beep";
        EXPECT_EQ(told, c.told);
    }
}

// The rule judges the text the box would hold: what follows the caret counts,
// and a selection is replaced.
TEST(LineEditFilters, APasteIsJudgedWhereItLands)
{
    RecordingPresenter boxes;
    QLineEdit box("12");
    common::ui::asennaSuodatin(
        &box, anyText, [](const Tekstikentta& k, int key) { return PERUS::TarkistaDesimaalinappain(k, 4, key, 50); });
    box.setCursorPosition(0);
    pasteByKeys(box, "9");
    EXPECT_EQ(box.text(), "12");
    EXPECT_EQ(boxes.texts(), QStringList{"Suurin sallittu lukuarvo on  50"});
    box.setCursorPosition(1);
    pasteByKeys(box, ",");
    EXPECT_EQ(box.text(), "1.2");

    // A refused paste leaves the selection as it was; a taken one replaces it.
    box.setSelection(3, -3);
    pasteByKeys(box, "60");
    EXPECT_EQ(box.text(), "1.2");
    EXPECT_EQ(box.selectedText(), "1.2");
    EXPECT_EQ(box.cursorPosition(), 0);
    pasteByKeys(box, "45");
    EXPECT_EQ(box.text(), "45");

    // A filter that empties a wholly selected box first does so only for a key.
    QLineEdit signedBox("-5");
    common::ui::asennaSuodatin(&signedBox, anyText, [&signedBox](const Tekstikentta& k, int key) {
        QString text = k.teksti;
        if (!text.isEmpty() && signedBox.selectedText() == text) {
            signedBox.clear();
            text.clear();
        }
        return PERUS::SuodataEtumerkkiNappain(text, key);
    });
    signedBox.setSelection(0, 1);
    pasteByKeys(signedBox, "-x");
    EXPECT_EQ(signedBox.text(), "-5");
    EXPECT_EQ(signedBox.selectedText(), "-");
}

// Text that comes by the box's menu, a drop or an input method takes the same
// rule as a paste by keys.
TEST(LineEditFilters, MenuDropAndInputMethodFollowTheRule)
{
    struct Route {
        const char* name;
        std::function<void(QLineEdit&, const QString&)> bring;
    };
    const Route routes[] = {
        {"keys", pasteByKeys},
        {"menu", pasteByMenu},
        {"drop", [](QLineEdit& box, const QString& text) { dropAtEnd(box, text); }},
        {"input method", commitByInputMethod},
    };
    QWidget window;
    auto* box = new QLineEdit(&window);
    common::ui::asennaSuodatin(
        box, anyText, [](const Tekstikentta& k, int key) { return PERUS::TarkistaDesimaalinappain(k, 4, key, 50); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        RecordingPresenter boxes;
        box->setText("1");
        box->setCursorPosition(1);
        route.bring(*box, "Kemira");
        EXPECT_EQ(box->text(), "1");
        EXPECT_EQ(boxes.beeps, 1);
        route.bring(*box, "99");
        EXPECT_EQ(box->text(), "1");
        EXPECT_EQ(boxes.texts(), QStringList{"Suurin sallittu lukuarvo on  50"});
        route.bring(*box, ",5");
        EXPECT_EQ(box->text(), "1.5");
    }

    // A refused drop is not taken, so a source moving its text keeps it; a
    // taken one is a copy.
    RecordingPresenter boxes;
    box->setText("1");
    EXPECT_EQ(dropAtEnd(*box, "x"), Qt::IgnoreAction);
    EXPECT_EQ(dropAtEnd(*box, "2"), Qt::CopyAction);
    EXPECT_EQ(box->text(), "12");
}

TEST(LineEditFilters, TypedKeysGoThroughTheFilter)
{
    testing_support::RecordingPresenter boxes;
    QLineEdit box;
    common::ui::asennaSuodatin(&box, anyText,
                               [](const Tekstikentta&, int key) { return PERUS::SalliDesimaalinappain(key); });
    QTest::keyClicks(&box, "1,5a2");
    EXPECT_EQ(box.text(), QString("1.52"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QString("1.5"));

    QLineEdit whole;
    common::ui::asennaSuodatin(&whole, anyText, [](const Tekstikentta& kentta, int key) {
        return PERUS::TarkistaKokonaislukuNappain(kentta, 3, key, 500);
    });
    QTest::keyClicks(&whole, "4x99");
    EXPECT_EQ(whole.text(), QString("499"));
    QTest::keyClicks(&whole, "9");
    EXPECT_EQ(whole.text(), QString("499"));
    EXPECT_EQ(boxes.texts(), QStringList{"Kentässä sallitaan enintään  3 merkkiä"});
    whole.selectAll();
    QTest::keyClicks(&whole, "7");
    EXPECT_EQ(whole.text(), QString("7")); // a selection is replaced whatever the length
}

// A typed key is judged where it lands, the text after the caret included, and
// what the filter lets through must still keep the box's rule; Backspace and
// Delete may not leave a text the rule refuses either.
TEST(LineEditFilters, TypedKeysAreJudgedWhereTheCaretStands)
{
    using Rule = std::function<int(const Tekstikentta&, int)>;
    const Rule wholeTo300 = [](const Tekstikentta& k, int key) {
        return PERUS::TarkistaKokonaislukuNappain(k, 3, key, 300);
    };
    const Rule yield = [](const Tekstikentta& k, int key) {
        return PERUS::TarkistaKokonaislukuNappain(k, 4, key, 9000);
    };
    const Rule digits = [](const Tekstikentta&, int key) { return PERUS::SalliNumerot(key); };
    const Rule signedNumber = [](const Tekstikentta& k, int key) {
        return PERUS::SuodataEtumerkkiNappain(k.teksti, key);
    };
    const Rule decimal = [](const Tekstikentta& k, int key) { return PERUS::TarkistaDesimaalinappain(k, 4, key, 100); };
    struct Case {
        const char* what;
        common::Syottosaanto rule;
        const Rule& filter;
        QString before;
        int caret;     // where the caret stands
        int selection; // characters selected from the caret on
        std::variant<QString, Qt::Key> typed;
        QString after;
        QStringList told;
    };
    const QString over300 = "Suurin sallittu lukuarvo on  300";
    const QString over100 = "Suurin sallittu lukuarvo on  100";
    const Case cases[] = {
        {"N at the start", common::kokonaisluku(3, 300), wholeTo300, "29", 0, 0, QString("9"), "29", {over300}},
        {"N in the middle", common::kokonaisluku(3, 300), wholeTo300, "29", 1, 0, QString("0"), "209", {}},
        {"yield at the start",
         common::kokonaisluku(4, 9000),
         yield,
         "800",
         0,
         0,
         QString("9"),
         "800",
         {"Suurin sallittu lukuarvo on  9000"}},
        {"yield over a selection", common::kokonaisluku(4, 9000), yield, "8000", 1, 2, QString("5"), "850", {}},
        {"digits past the rule", common::kokonaisluku(3, 300), digits, "99", 2, 0, QString("9"), "99", {over300}},
        {"a fourth digit",
         common::kokonaisluku(3, 300),
         digits,
         "120",
         3,
         0,
         QString("0"),
         "120",
         {"Kentässä sallitaan enintään  3 merkkiä."}},
        {"sign first", common::etumerkillinen(4, 9999), signedNumber, "5", 0, 0, QString("-"), "-5", {}},
        {"sign after a sign", common::etumerkillinen(4, 9999), signedNumber, "-5", 1, 0, QString("-"), "-5", {"beep"}},
        {"digit before a sign",
         common::etumerkillinen(4, 9999),
         signedNumber,
         "-5",
         0,
         0,
         QString("1"),
         "-5",
         {"beep"}},
        {"comma in the middle", common::desimaali(4, 100), decimal, "12", 1, 0, QString(","), "1.2", {}},
        {"point taken out", common::desimaali(4, 100), decimal, "99.5", 3, 0, Qt::Key_Backspace, "99.5", {over100}},
        {"point deleted", common::desimaali(4, 100), decimal, "99.5", 2, 0, Qt::Key_Delete, "99.5", {over100}},
        {"digit taken out", common::desimaali(4, 100), decimal, "99.5", 4, 0, Qt::Key_Backspace, "99.", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingPresenter boxes;
        QLineEdit box(c.before);
        common::ui::asennaSuodatin(&box, c.rule, c.filter);
        box.setCursorPosition(c.caret);
        if (c.selection > 0)
            box.setSelection(c.caret, c.selection);
        if (const auto* key = std::get_if<Qt::Key>(&c.typed))
            QTest::keyClick(&box, *key);
        else
            QTest::keyClicks(&box, std::get<QString>(c.typed));
        EXPECT_EQ(box.text(), c.after);
        QStringList told = boxes.texts();
        for (int i = 0; i < boxes.beeps; ++i)
            told << "beep";
        EXPECT_EQ(told, c.told);
    }
}

// The edits no key filter sees (a cut by keys or by the box's menu, a word
// deleted, an undo) keep the rule too.
TEST(LineEditFilters, CutsAndWordDeletionsKeepTheRule)
{
    RecordingPresenter boxes;
    QLineEdit box;
    common::ui::asennaSuodatin(&box, common::desimaali(4, 100));
    QTest::keyClicks(&box, "99.5");
    box.setSelection(2, 1);
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "99.5") << "the point cut out would leave 995";
    box.setCursorPosition(3);
    QTest::keyClick(&box, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_NE(box.text(), "995");
    EXPECT_TRUE(common::desimaali(4, 100).hyvaksyy(box.text())) << box.text().toStdString();
    box.setSelection(0, 2);
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box.text(), ".5");
    box.undo();
    EXPECT_EQ(box.text(), "99.5");

    // A text the program put there past the rule is still the box's own: it
    // says when it is left and when Enter is pressed.
    box.setText("1234,56");
    EXPECT_TRUE(box.hasAcceptableInput());
    box.setSelection(0, 1);
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "234,56");
}

// The rule alone judges a box that has no filter; a text the program put
// there past the rule may still be shortened.
TEST(LineEditFilters, ARuleWithoutAFilterJudgesEveryWay)
{
    RecordingPresenter boxes;
    QLineEdit box;
    common::ui::asennaSuodatin(&box, common::teksti(5));
    QTest::keyClicks(&box, "Kemira");
    EXPECT_EQ(box.text(), "Kemir");
    pasteByKeys(box, "x");
    EXPECT_EQ(box.text(), "Kemir");
    EXPECT_EQ(boxes.beeps, 2);

    box.setText("Kotipelto");
    box.setCursorPosition(9);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "Kotipelt");
    QTest::keyClicks(&box, "o");
    EXPECT_EQ(box.text(), "Kotipelt");
    ASSERT_NE(common::ui::kentanSaanto(box), nullptr);
    EXPECT_EQ(common::ui::kentanSaanto(box)->pituus, 5);

    // A second rule takes the place of the first.
    common::ui::asennaSuodatin(&box, common::kokonaisluku(2, 50));
    box.clear();
    QTest::keyClicks(&box, "5a1");
    EXPECT_EQ(box.text(), "5");
    EXPECT_EQ(common::ui::kentanSaanto(box)->laji, common::Syottosaanto::Laji::Kokonaisluku);
}

// An editable combo box hands the keys to its box past the box's filters: the
// rule of the box holds for typed keys and pastes all the same.
TEST(LineEditFilters, AnEditableComboBoxKeepsTheRuleOfItsBox)
{
    RecordingPresenter boxes;
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    common::ui::asennaSuodatin(combo->lineEdit(), common::nimi(5));
    window.show();
    combo->setFocus();
    QTest::keyClicks(combo, "Kemira");
    EXPECT_EQ(combo->currentText(), "Kemir");
    combo->lineEdit()->setCursorPosition(0);
    QGuiApplication::clipboard()->setText("Y");
    QTest::keyClick(combo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(combo->currentText(), "Kemir");
    combo->lineEdit()->selectAll();
    QTest::keyClick(combo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(combo->currentText(), "Y");
}

TEST(LineEditFilters, FocusSelectsOrClearsThePlaceholder)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* dash = new QLineEdit("-", &window);
    auto* number = new QLineEdit("12,5", &window);
    common::ui::TyhjennaViiva(dash);
    common::ui::TyhjennaViiva(number);
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();

    dash->setFocus();
    EXPECT_EQ(dash->text(), QString());
    number->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(number->selectedText(), QString("12,5"));
}

} // namespace
