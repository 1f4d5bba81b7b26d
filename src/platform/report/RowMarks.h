#pragma once

#include <QList>
#include <QStringList>
#include <functional>

namespace platform::report {

// What a row of a report is. A group's header is one text across the page (its
// row holds that one text); its footer, and the report's totals, are rows in the
// columns like the rows they sum.
// A line of a block with one text runs across the page like a header, in the
// rows' own font. A section's heading is a row in the columns that heads the
// rows under it, up to the next heading of its level or above (a printout of
// sections, such as the farm summary, names them); rows of headings one after
// another are one heading, a title and its column names. A group's header heads
// its group's rows the same way. A note is a row in the columns, in the rows'
// own font, that stands outside every section: the remarks under a table end
// the sections above them, as the totals do.
enum class RowKind { Detail, GroupHeader, GroupFooter, Total, Across, SectionHeading, Note };

// How a row of a table the program prepared prints: its kind and, for a
// heading, its level, the outermost 0.
struct RowMark {
    RowKind kind = RowKind::Detail;
    int level = 0;

    bool operator==(const RowMark&) const = default;
};

// The marks of the rows of a table the program prepared, told from the rows
// themselves: their texts, one per column, in the order they print. A mark per
// row; rows past the end of the list are detail rows.
using RowMarks = std::function<QList<RowMark>(const QList<QStringList>& rows)>;

} // namespace platform::report
