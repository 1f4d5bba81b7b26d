/*
 * Exercises the PERUS list functions on a real QListWidget: finding rows by selection or key,
 * counting selected rows, and changing which rows are selected and current. Each test fills the
 * fixture's list, calls a function and compares the selected rows, and often the current row, with
 * those expected. Selection and current row are checked apart because a multi-selection list lets
 * them differ. Texts told to the user are read back from the recording presenter.
 */
#include "common/ui/Listat.h"
#include "support/RecordingPresenter.h"

#include <QListWidget>
#include <gtest/gtest.h>

using common::Icon;

namespace {

constexpr auto Multi = QAbstractItemView::MultiSelection;
constexpr auto Single = QAbstractItemView::SingleSelection;

// No test passes boxes to the functions it calls, yet their messages are read from it, so it has
// to live as long as the test runs. Its messages pile up within a test until cleared.
class ListatTest : public ::testing::Test {
protected:
    // A list with one row per key, the key as the row's item data.
    void fill(const QList<qint32>& keys, QAbstractItemView::SelectionMode mode = Multi)
    {
        // Dropping the old rows drops their selection and the current row too, so each case of a
        // loop starts afresh.
        list.clear();
        list.setSelectionMode(mode);
        for (qint32 key : keys) {
            // Giving the list as parent appends the item and hands its ownership to the list.
            auto* item = new QListWidgetItem("rivi " + QString::number(key), &list);
            item->setData(Qt::UserRole, key);
        }
    }

    // Adds to the selection in a multi-selection list and leaves the current row where it was. The
    // rows must exist, as item() gives null for others.
    void select(const QList<int>& rows)
    {
        for (int row : rows)
            list.item(row)->setSelected(true);
    }

    // The rows come in ascending order, whatever order they were selected in.
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (int row = 0; row < list.count(); ++row) {
            if (list.item(row)->isSelected())
                rows << row;
        }
        return rows;
    }

    QListWidget list;
    testing_support::RecordingPresenter boxes;
};

TEST_F(ListatTest, HaeValittuRivi)
{
    struct Case {
        const char* what;
        QList<qint32> keys;
        QList<int> selected;
        bool tell;
        bool result;
        int index;
        qint32 key;
        QStringList messages;
    };
    // The lowest selected row wins, not the one selected first: rows 2 and 1 give index 1 and key
    // 20. A lone row is found even when unselected.
    const Case cases[] = {
        {"empty, telling", {}, {}, true, false, -7, -7, {"Lista on tyhjä."}},
        {"empty, silent", {}, {}, false, false, -7, -7, {}},
        {"one row, not selected", {41}, {}, true, true, 0, 41, {}},
        {"first selected row", {10, 20, 30}, {2, 1}, true, true, 1, 20, {}},
        {"nothing selected, telling", {10, 20}, {}, true, false, -7, -7, {"Valitse haluamasi rivi listasta"}},
        {"nothing selected, silent", {10, 20}, {}, false, false, -7, -7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.messages.clear();
        fill(c.keys);
        select(c.selected);
        // -7 is neither a row nor a key here, so finding it afterwards shows that a failed search
        // left both outputs untouched.
        int index = -7;
        qint32 key = -7;
        EXPECT_EQ(PERUS::HaeValittuRivi(list, index, key, c.tell), c.result);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(boxes.texts(), c.messages);
        for (const common::Message& message : boxes.messages)
            EXPECT_EQ(message.icon, Icon::Information);
    }
}

TEST_F(ListatTest, FirstSelectedRow)
{
    fill({10, 20, 30});
    EXPECT_EQ(PERUS::EnsimmainenValittuRivi(list), -1);
    EXPECT_EQ(PERUS::ValittuRivi(list, false), -1);
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(PERUS::ValittuRivi(list, true), -1);
    ASSERT_EQ(boxes.texts(), QStringList{"Valitse haluamasi rivi listasta"});
    EXPECT_EQ(boxes.messages[0].icon, Icon::Information);

    // The current row is no selection of its own in a multi-selection list.
    list.setCurrentRow(0, QItemSelectionModel::NoUpdate);
    select({2});
    EXPECT_EQ(PERUS::EnsimmainenValittuRivi(list), 2);
    EXPECT_EQ(PERUS::ValittuRivi(list, true), 2);
    // Still the one message from the telling call above: a found row adds none.
    EXPECT_EQ(boxes.messages.size(), 1);
}

TEST_F(ListatTest, ValittujenRivienLkm)
{
    struct Case {
        const char* what;
        QList<qint32> keys;
        QList<int> selected;
        bool tell;
        int count;
        QStringList messages;
    };
    // An empty list is told of twice when counting, first as empty and then with the request to
    // select, whereas HaeValittuRivi stops after the first text.
    const Case cases[] = {
        {"empty, telling", {}, {}, true, 0, {"Lista on tyhjä.", "Valitse listasta haluamasi rivit."}},
        {"empty, silent", {}, {}, false, 0, {}},
        {"none selected", {1, 2, 3}, {}, true, 0, {"Valitse listasta haluamasi rivit."}},
        {"two selected", {1, 2, 3}, {0, 2}, true, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.messages.clear();
        fill(c.keys);
        select(c.selected);
        EXPECT_EQ(PERUS::ValittujenRivienLkm(list, c.tell), c.count);
        EXPECT_EQ(boxes.texts(), c.messages);
        for (const common::Message& message : boxes.messages)
            EXPECT_EQ(message.icon, Icon::Information);
    }
}

TEST_F(ListatTest, RowsByKey)
{
    // Key 7 stands in rows 1 and 3, so a search for one row must settle on the first, while
    // selecting by key must take both.
    fill({5, 7, 0, 7});
    // A row without item data has the key 0.
    list.addItem("ilman avainta");
    EXPECT_EQ(PERUS::RiviAvaimella(list, 7), 1);
    EXPECT_EQ(PERUS::RiviAvaimella(list, 0), 2);
    EXPECT_EQ(PERUS::RiviAvaimella(list, 8), -1);

    select({0});
    PERUS::ValitseRiviAvaimella(list, 7);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(selectedRows(), (QList<int>{0, 1}));

    // An unknown key changes nothing here, but ValitseVainAvaimella below clears the selection for
    // one.
    PERUS::ValitseRiviAvaimella(list, 99);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(selectedRows(), (QList<int>{0, 1}));

    // Row 0 loses its selection, and the last match, row 3, becomes current.
    PERUS::ValitseVainAvaimella(list, 7);
    EXPECT_EQ(selectedRows(), (QList<int>{1, 3}));
    EXPECT_EQ(list.currentRow(), 3);

    PERUS::ValitseVainAvaimella(list, 99);
    EXPECT_TRUE(selectedRows().isEmpty());

    // The same by rows looked up once.
    const auto rows = PERUS::RivitAvaimittain(list);
    EXPECT_EQ(rows.value(7), (QList<int>{1, 3}));
    EXPECT_EQ(rows.value(0), (QList<int>{2, 4}));
    select({0});
    PERUS::ValitseVainRivit(list, rows.value(7));
    EXPECT_EQ(selectedRows(), (QList<int>{1, 3}));
    EXPECT_EQ(list.currentRow(), 3);
    // A key not found yields an empty row list, which leaves nothing selected.
    PERUS::ValitseVainRivit(list, rows.value(99));
    EXPECT_TRUE(selectedRows().isEmpty());
}

TEST_F(ListatTest, SingleSelectionListKeepsOneRowSelected)
{
    fill({5, 7, 9}, Single);
    PERUS::ValitseRiviAvaimella(list, 7);
    PERUS::ValitseRiviAvaimella(list, 9);
    EXPECT_EQ(selectedRows(), QList<int>{2});
    EXPECT_EQ(list.currentRow(), 2);

    // Selecting all has no effect in a single-selection list: row 2 stays the only one.
    PERUS::ValitseKaikkiRivit(list, true);
    EXPECT_EQ(selectedRows(), QList<int>{2});
    PERUS::ValitseRivi(list, 0);
    EXPECT_EQ(selectedRows(), QList<int>{0});
    PERUS::PoistaValinnat(list);
    EXPECT_TRUE(selectedRows().isEmpty());
}

TEST_F(ListatTest, SelectAndClearAll)
{
    fill({1, 2, 3});
    PERUS::ValitseKaikkiRivit(list, true);
    EXPECT_EQ(selectedRows(), (QList<int>{0, 1, 2}));
    PERUS::ValitseKaikkiRivit(list, false);
    EXPECT_TRUE(selectedRows().isEmpty());
    select({0, 2});
    PERUS::PoistaValinnat(list);
    EXPECT_TRUE(selectedRows().isEmpty());
}

TEST_F(ListatTest, ValitseRivi)
{
    // A negative index is taken as row 0, so -5 adds row 0 to the selected row 1. An index past
    // the end, 3 of three rows, changes nothing.
    struct Case {
        int index;
        int current;
        QList<int> selected;
    };
    // The list starts with row 1 current and selected.
    const Case cases[] = {
        {2, 2, {1, 2}},
        {-5, 0, {0, 1}},
        {3, 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        fill({10, 20, 30});
        list.setCurrentRow(1);
        PERUS::ValitseRivi(list, c.index);
        EXPECT_EQ(list.currentRow(), c.current);
        EXPECT_EQ(selectedRows(), c.selected);
    }
    // With no rows, even the index raised to 0 has nothing to point at, and the current row stays
    // -1.
    fill({});
    PERUS::ValitseRivi(list, 0);
    PERUS::ValitseRivi(list, -1);
    EXPECT_EQ(list.currentRow(), -1);
}

TEST_F(ListatTest, ValitseAinoaRivi)
{
    // Unlike ValitseRivi, a negative index is not taken as row 0: both -1 and 3 clear the
    // selection and leave row 0 current.
    struct Case {
        int index;
        int current;
        QList<int> selected;
    };
    // The list starts with rows 0 and 2 selected and row 0 current.
    const Case cases[] = {
        {1, 1, {1}},
        {2, 2, {2}},
        {3, 0, {}},
        {-1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        fill({10, 20, 30});
        list.setCurrentRow(0);
        select({2});
        PERUS::ValitseAinoaRivi(list, c.index);
        EXPECT_EQ(list.currentRow(), c.current);
        EXPECT_EQ(selectedRows(), c.selected);
    }
}

} // namespace
