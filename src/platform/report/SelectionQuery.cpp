/*
 * Writes a selection tree as one SQL condition by walking it recursively. Each step returns its
 * piece of SQL and appends that piece's values to the writer's shared list, so the text and the
 * list must grow in the same order: the n-th "?" takes the n-th value. whereClause runs the walk
 * first and only then takes the list.
 */
#include "platform/report/SelectionQuery.h"

#include "platform/db/Error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <map>

namespace platform::report {

namespace {

// Up to this many values an IN list has a parameter each; a longer one is bound
// as one JSON array, whatever the engine's limit on parameters.
constexpr qsizetype longestInList = 100;
// Up to this many parts are joined in a row; more are halved into parentheses,
// so the engine's expression tree grows with the logarithm of the parts.
constexpr qsizetype longestRun = 16;

class SqlWriter {
public:
    SqlWriter(const QStringList& tables, const std::function<QString(const QString&, const QString&)>& quotedColumn)
        : tables_(tables), quotedColumn_(quotedColumn)
    {
    }

    QString node(const SelectionNode& node)
    {
        switch (node.kind) {
        case SelectionNode::Compare:
            return comparison(node.comparison);
        case SelectionNode::All: {
            QStringList parts;
            for (const SelectionNode& part : node.parts)
                parts << this->node(part);
            return joined(parts, 0, parts.size(), " AND ");
        }
        case SelectionNode::Any:
            return anyOf(node);
        case SelectionNode::True:
            return "1";
        case SelectionNode::False:
            return "0";
        }
        // Each case above returns, so only a kind without a case gets here and yields an empty
        // condition.
        return {};
    }

    QVariantList values;

private:
    QString anyOf(const SelectionNode& node)
    {
        // Equalities on one field, in the order they first occur, become one IN list.
        std::map<QString, qsizetype> groupOf;
        // The vector keeps the order of first occurrence, while the map, sorted by key, only finds
        // a group's index in it. a = 1 OR b = 2 OR A = 3 gives a with 1 and 3, then b with 2: (a
        // IN (?, ?) OR b = ?).
        std::vector<std::pair<SelectionField, QVariantList>> groups;
        QList<const SelectionNode*> others;
        for (const SelectionNode& part : node.parts) {
            // Nested nodes, greater-than and field-to-field comparisons have no place in an IN
            // list and are written on their own.
            if (part.kind != SelectionNode::Compare || part.comparison.op != Comparison::Equal ||
                part.comparison.other) {
                others << &part;
                continue;
            }
            const SelectionField& field = part.comparison.field;
            // The functions belong to the key, since UpperCase of a field and the bare field are
            // different operands.
            const QString key = (field.table + '.' + field.field + '.' + field.functions.join('.')).toLower();
            const auto [at, added] = groupOf.try_emplace(key, qsizetype(groups.size()));
            if (added)
                groups.push_back({field, {}});
            groups[std::size_t(at->second)].second << part.comparison.value;
        }
        QStringList parts;
        for (const auto& [field, list] : groups)
            parts << inList(field, list);
        // These follow the groups whatever their place in the selection. OR gives the same result
        // in any order, and their values are appended as they are written, so marks and values
        // still agree.
        for (const SelectionNode* other : others)
            parts << this->node(*other);
        return joined(parts, 0, parts.size(), " OR ");
    }

    QString inList(const SelectionField& field, const QVariantList& list)
    {
        const QString column = operand(field);
        if (list.size() == 1) {
            values << list.front();
            return column + " = ?";
        }
        // 100 values still get a mark each; 101 become a single bound text that json_each unpacks
        // into rows.
        if (list.size() > longestInList) {
            values << QString::fromUtf8(
                QJsonDocument(QJsonArray::fromVariantList(list)).toJson(QJsonDocument::Compact));
            return column + " IN (SELECT value FROM json_each(?))";
        }
        values << list;
        QStringList marks(list.size(), QStringLiteral("?"));
        return column + " IN (" + marks.join(", ") + ")";
    }

    QString comparison(const Comparison& comparison)
    {
        const QString op = comparison.op == Comparison::Greater ? " > " : " = ";
        if (comparison.other)
            return operand(comparison.field) + op + operand(*comparison.other);
        values << comparison.value;
        return operand(comparison.field) + op + "?";
    }

    // Functions wrap from the inside out, the first in the list innermost: TrimLeft, UpperCase
    // gives unicode_upper(ltrim(column)). A name other than the two tested becomes rtrim.
    QString operand(const SelectionField& field)
    {
        QString text = quotedColumn_(tableOf(field), field.field);
        for (const QString& function : field.functions) {
            if (function.compare("UpperCase", Qt::CaseInsensitive) == 0)
                text = "unicode_upper(" + text + ")";
            else if (function.compare("TrimLeft", Qt::CaseInsensitive) == 0)
                text = "ltrim(" + text + ")";
            else
                text = "rtrim(" + text + ")";
        }
        return text;
    }

    QString tableOf(const SelectionField& field) const
    {
        // Returns the list's own spelling, not the selection's, because the column lookup behind
        // `quotedColumn` may compare table names exactly.
        for (const QString& table : tables_)
            if (table.compare(field.table, Qt::CaseInsensitive) == 0)
                return table;
        throw db::Error(
            db::TableNotFound,
            QString("Valintakaavan taulua '%1' ei ole raportin tauluissa (%2)").arg(field.table, tables_.join(", ")));
    }

    // Joins the half-open range from..to. 40 parts split into 20 and 20, then into four runs of
    // 10; a single part stays without parentheses.
    static QString joined(const QStringList& parts, qsizetype from, qsizetype to, const QString& separator)
    {
        if (to - from == 1)
            return parts[from];
        if (to - from <= longestRun)
            return "(" + parts.mid(from, to - from).join(separator) + ")";
        const qsizetype middle = from + (to - from) / 2;
        return "(" + joined(parts, from, middle, separator) + separator + joined(parts, middle, to, separator) + ")";
    }

    // Both are references, so the writer must not outlive the arguments it was made with.
    const QStringList& tables_;
    const std::function<QString(const QString&, const QString&)>& quotedColumn_;
};

} // namespace

SelectionSql whereClause(const Selection& selection, const QStringList& tables,
                         const std::function<QString(const QString& table, const QString& field)>& quotedColumn)
{
    SqlWriter writer(tables, quotedColumn);
    const QString condition = writer.node(selection.root);
    return {" WHERE " + condition, writer.values};
}

} // namespace platform::report
