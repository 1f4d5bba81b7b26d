#include "platform/report/ReportGroups.h"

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
    // A report without groups or totals has only detail rows and keeps no kinds.
    const bool kinded = !groups.isEmpty() || definition.hasTotals || !definition.lines.isEmpty();
    const auto add = [&](const QStringList& texts, RowKind kind) {
        model.rows << texts;
        if (kinded)
            model.kinds << kind;
    };
    // Rows from `from` to the last one added stay on one page when they fit.
    const auto keep = [&](qsizetype from) {
        if (model.keepWithNext.size() < model.rows.size())
            model.keepWithNext.resize(model.rows.size());
        for (qsizetype r = from; r + 1 < model.rows.size(); ++r)
            model.keepWithNext[r] = true;
    };
    const auto addLines = [&](const SourceRow& row, qsizetype set) {
        for (const QStringList& line : row.lines.value(set))
            add(line, line.size() == 1 ? RowKind::Across : RowKind::Detail);
    };

    QList<Totals> open;        // of the groups whose rows are being listed, the outermost first
    QList<qsizetype> openedAt; // the row where each of them begins
    const SourceRow* previous = nullptr;
    const auto close = [&](qsizetype from) {
        while (open.size() > from) {
            const qsizetype g = open.size() - 1;
            addLines(*previous, 2 + 2 * g);
            if (!groups[g].footer.isEmpty())
                add(open.last().row(groups[g].footer), RowKind::GroupFooter);
            if (groups[g].keepTogether)
                keep(openedAt.last());
            open.removeLast();
            openedAt.removeLast();
        }
    };

    Totals report(definition.columns);
    for (const SourceRow& row : rows) {
        if (!groups.isEmpty()) {
            qsizetype same = 0;
            while (previous && same < groups.size() && row.groupKeys[same] == previous->groupKeys[same])
                ++same;
            close(same);
            for (qsizetype g = same; g < groups.size(); ++g) {
                openedAt << model.rows.size();
                add({row.headers[g]}, RowKind::GroupHeader);
                addLines(row, 1 + 2 * g);
                open << Totals(definition.columns);
            }
            previous = &row;
            if (!row.matched)
                continue;
        }
        if (definition.lines.isEmpty()) {
            add(row.texts, RowKind::Detail);
        } else {
            // A row printed in lines is one block on a page.
            const qsizetype from = model.rows.size();
            addLines(row, 0);
            keep(from);
        }
        for (Totals& totals : open)
            totals.add(row);
        report.add(row);
    }
    close(0);
    if (definition.hasTotals)
        add(report.row(definition.totals), RowKind::Total);
}

} // namespace platform::report
