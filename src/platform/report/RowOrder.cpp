/*
 * Sorts the source rows in two stable passes over a list of indexes: first by the order keys, then
 * by groups, so that rows of one group come together without losing their order within it. The
 * rows themselves are moved only once, at the end.
 */
#include "platform/report/RowOrder.h"

#include "platform/text/FinnishOrder.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <optional>

namespace platform::report {

namespace {

// A field's value as the order compares it: Null, then numbers, then texts, then
// the empty values a definition sends last.
struct SortValue {
    // The rank decides between values of different sorts, so number and text are compared only
    // when both sides hold one.
    int rank = 0;
    double number = 0;
    std::optional<QCollatorSortKey> text;

    explicit SortValue(const QVariant& value, bool last = false)
    {
        if (last) {
            rank = 3;
            return;
        }
        if (value.isNull())
            return;
        if (value.typeId() == QMetaType::QString) {
            rank = 2;
            text = text::finnishSortKey(value.toString());
        } else {
            rank = 1;
            number = value.toDouble();
        }
    }

    int compare(const SortValue& other) const
    {
        if (rank != other.rank)
            return rank < other.rank ? -1 : 1;
        if (rank == 1)
            return number < other.number ? -1 : other.number < number ? 1 : 0;
        if (rank == 2)
            return text->compare(*other.text);
        return 0;
    }
};

} // namespace

void sortRows(QList<SourceRow>& rows)
{
    QList<QList<SortValue>> keys;
    keys.reserve(rows.size());
    for (const SourceRow& row : rows) {
        QList<SortValue> values;
        for (qsizetype k = 0; k < row.orderKeys.size(); ++k)
            values << SortValue(row.orderKeys[k], row.lastKeys.value(k, false));
        keys << values;
    }
    // Indexes are sorted instead of rows, so the keys, computed once per row, can stay where they
    // are.
    QList<qsizetype> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        for (qsizetype k = 0; k < keys[a].size(); ++k)
            if (const int c = keys[a][k].compare(keys[b][k]); c != 0)
                return c < 0;
        // Rows with equal keys keep the order they were read in.
        return false;
    });

    // Each group level, from the outermost, goes by the place of the first row of
    // its value within the group around it.
    const qsizetype levels = rows.isEmpty() ? 0 : rows.first().groupKeys.size();
    if (levels > 0) {
        QList<QList<qsizetype>> firsts(rows.size());
        QHash<QString, qsizetype> first;
        for (qsizetype place = 0; place < order.size(); ++place) {
            QString prefix;
            for (qsizetype g = 0; g < levels; ++g) {
                // The zero character ends each key, so that "a", "bc" and "ab", "c" do not make
                // the same prefix.
                prefix += rows[order[place]].groupKeys[g] + QChar(0);
                // Inserts the place already stored for the prefix, or this one if it is new. Group
                // keys in the order B, A, B get the places 0, 1, 0, so the second pass gives B, B,
                // A: groups follow their first row, not their names.
                firsts[order[place]] << *first.insert(prefix, first.value(prefix, place));
            }
        }
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return firsts[a] < firsts[b]; });
    }

    QList<SourceRow> sorted;
    sorted.reserve(rows.size());
    // Each index occurs exactly once in the order, so no row is moved from twice.
    for (qsizetype i : order)
        sorted << std::move(rows[i]);
    rows = std::move(sorted);
}

} // namespace platform::report
