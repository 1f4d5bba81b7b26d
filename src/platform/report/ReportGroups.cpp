#include "platform/report/ReportGroups.h"

#include <QSet>
#include <optional>

namespace platform::report {

namespace {

// The counts and sums of one group, or of the whole report.
class Totals {
public:
    explicit Totals(const QList<ReportColumn>& columns) : columns_(&columns), sums_(columns.size()) {}

    void add(const SourceRow& row)
    {
        ++count_;
        for (qsizetype c = 0; c < columns_->size(); ++c)
            if (const auto& number = row.numbers.value(c); number)
                sums_[c] = sums_[c].value_or(0) + *number;
    }

    // The row of a footer or of the totals: the label in the first column that
    // shows no total.
    QStringList row(const QString& label) const
    {
        QStringList texts;
        bool labelled = false;
        for (qsizetype c = 0; c < columns_->size(); ++c) {
            switch ((*columns_)[c].total) {
            case ColumnTotal::Sum:
                texts << (sums_[c] ? computedNumber(*sums_[c], (*columns_)[c].format) : QString());
                break;
            case ColumnTotal::Count:
                texts << QString::number(count_);
                break;
            case ColumnTotal::None:
                texts << (labelled ? QString() : label);
                labelled = true;
                break;
            }
        }
        return texts;
    }

private:
    const QList<ReportColumn>* columns_;
    int count_ = 0;
    QList<std::optional<double>> sums_;
};

} // namespace

void addRows(ReportModel& model, const ReportDefinition& definition, const QList<SourceRow>& rows)
{
    const QList<ReportGroup>& groups = definition.groups;
    // A report without groups, totals or marked rows has only detail rows and keeps no kinds.
    const bool kinded = !groups.isEmpty() || definition.hasTotals || !definition.lines.isEmpty() || definition.rowMarks;
    // The marks the program gives the rows of a table it prepared, by their place among the rows.
    QList<RowMark> marks;
    if (definition.rowMarks) {
        QList<QStringList> texts;
        texts.reserve(rows.size());
        for (const SourceRow& row : rows)
            texts << row.texts;
        marks = definition.rowMarks(texts);
    }
    const auto add = [&](const QStringList& texts, RowKind kind, int level = 0) {
        model.rows << texts;
        if (kinded) {
            model.kinds << kind;
            model.levels << level;
        }
    };
    // Rows from `from` to the last one added stay on one page when they fit.
    const auto keep = [&](qsizetype from) {
        if (model.keepWithNext.size() < model.rows.size())
            model.keepWithNext.resize(model.rows.size());
        for (qsizetype r = from; r + 1 < model.rows.size(); ++r)
            model.keepWithNext[r] = true;
    };
    const auto addLine = [&](const QStringList& line) {
        add(line, line.size() == 1 ? RowKind::Across : RowKind::Detail);
    };

    // Per set of lines (the definition's, then each group's lines and end
    // lines), for each line the join whose rows it lists, -1 for none.
    QList<QList<int>> listed;
    const auto note = [&](const QList<ReportLine>& lines) {
        QList<int> joins;
        for (const ReportLine& line : lines)
            joins << listedJoin(definition, line);
        listed << joins;
    };
    note(definition.lines);
    for (const ReportGroup& group : groups) {
        note(group.lines);
        note(group.endLines);
    }
    // A group's set of lines over its rows [begin, end): a line of its own from
    // the row given, a line that lists a join from each of the rows of that join,
    // once each.
    const auto addSet = [&](qsizetype set, const SourceRow& own, qsizetype begin, qsizetype end) {
        const QList<int>& joins = listed.value(set);
        for (qsizetype k = 0; k < joins.size(); ++k) {
            if (joins[k] < 0) {
                if (const std::optional<QStringList> line = own.lines.value(set).value(k))
                    addLine(*line);
                continue;
            }
            QSet<qint64> seen;
            for (qsizetype r = begin; r < end; ++r) {
                const std::optional<qint64> joined = rows[r].joinedRows.value(joins[k]);
                if (!joined || seen.contains(*joined))
                    continue;
                seen.insert(*joined);
                if (const std::optional<QStringList> line = rows[r].lines.value(set).value(k))
                    addLine(*line);
            }
        }
    };
    // The joined rows the top-level lines have listed in the innermost open group.
    QList<QSet<qint64>> listedRows(definition.joins.size());

    QList<Totals> open;        // of the groups whose rows are being listed, the outermost first
    QList<qsizetype> openedAt; // the row where each of them begins
    QList<qsizetype> firstRow; // the source row each of them begins with
    const auto close = [&](qsizetype from, qsizetype end) {
        while (open.size() > from) {
            const qsizetype g = open.size() - 1;
            addSet(2 + 2 * g, rows[end - 1], firstRow.last(), end);
            if (!groups[g].footer.isEmpty())
                add(open.last().row(groups[g].footer), RowKind::GroupFooter);
            if (groups[g].keepTogether)
                keep(openedAt.last());
            open.removeLast();
            openedAt.removeLast();
            firstRow.removeLast();
        }
    };
    // Whether two rows are of the same groups down to the group given.
    const auto sameGroups = [&](const SourceRow& a, const SourceRow& b, qsizetype g) {
        for (qsizetype i = 0; i <= g; ++i)
            if (a.groupKeys[i] != b.groupKeys[i])
                return false;
        return true;
    };

    Totals report(definition.columns);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SourceRow& row = rows[i];
        if (!groups.isEmpty()) {
            qsizetype same = 0;
            while (i > 0 && same < groups.size() && row.groupKeys[same] == rows[i - 1].groupKeys[same])
                ++same;
            close(same, i);
            for (qsizetype g = same; g < groups.size(); ++g) {
                openedAt << model.rows.size();
                firstRow << i;
                add({row.headers[g]}, RowKind::GroupHeader, int(g));
                qsizetype end = i + 1;
                while (end < rows.size() && sameGroups(rows[end], row, g))
                    ++end;
                addSet(1 + 2 * g, row, i, end);
                open << Totals(definition.columns);
            }
            if (same < groups.size())
                for (QSet<qint64>& seen : listedRows)
                    seen.clear();
            if (!row.matched)
                continue;
        }
        if (definition.lines.isEmpty()) {
            const RowMark mark = marks.value(i);
            add(row.texts, mark.kind, mark.level);
        } else {
            // A row printed in lines is one block on a page.
            const qsizetype from = model.rows.size();
            const QList<int>& joins = listed.value(0);
            for (qsizetype k = 0; k < joins.size(); ++k) {
                const std::optional<QStringList> line = row.lines.value(0).value(k);
                if (joins[k] >= 0) {
                    // Each joined row once, however many rows of another join it stands beside.
                    const std::optional<qint64> joined = row.joinedRows.value(joins[k]);
                    if (!joined || listedRows[joins[k]].contains(*joined))
                        continue;
                    listedRows[joins[k]].insert(*joined);
                }
                if (line)
                    addLine(*line);
            }
            keep(from);
        }
        for (Totals& totals : open)
            totals.add(row);
        report.add(row);
    }
    close(0, rows.size());
    if (definition.hasTotals)
        add(report.row(definition.totals), RowKind::Total);
}

} // namespace platform::report
