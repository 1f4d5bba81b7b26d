/*
 * Reads a JSON report definition into a ReportDefinition and checks what can be told without the
 * data file. read loads the bytes and parse walks the root object, passing its nested parts to
 * helpers; a broken part throws, so the caller gets a whole definition or none. Some parts depend
 * on others: cells are counted against the columns, and lines that list a join are checked once
 * joins and groups are both in. setFormulas runs on the finished definition and writes a printing
 * window's values into the title and headings.
 */
#include "platform/report/ReportDefinition.h"

#include "platform/report/Error.h"
#include "platform/report/PageLayout.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace platform::report {

namespace {

// Never returns, which is why alignmentOf can end with this call and have no return after it.
[[noreturn]] void invalidReportFile(const QString& name, const QString& why)
{
    throw Error(InvalidReportFile, QString("Raporttitiedosto '%1' on virheellinen: %2").arg(name, why));
}

QString requiredName(const QJsonObject& object, const QString& key, const QString& name)
{
    // A missing key, a value that is not a text and a text of blanks all become empty here, so one
    // test refuses the three.
    const QString value = object.value(key).toString().trimmed();
    if (value.isEmpty())
        invalidReportFile(name, QString("kenttä '%1' puuttuu").arg(key));
    return value;
}

Alignment alignmentOf(const QJsonValue& value, const QString& name)
{
    // The default also stands in for a value that is not a text; an empty or unknown text is
    // refused below.
    const QString text = value.toString("left");
    if (text == "left")
        return Alignment::Left;
    if (text == "center")
        return Alignment::Center;
    if (text == "right")
        return Alignment::Right;
    invalidReportFile(name, QString("tuntematon tasaus '%1'").arg(text));
}

// fieldRequired is false when the definition has lines of its own: the column then gives only
// place and width, and its field may stay empty.
ReportColumn columnOf(const QJsonValue& value, const QString& name, bool fieldRequired)
{
    if (!value.isObject())
        invalidReportFile(name, "sarake ei ole objekti");
    const QJsonObject object = value.toObject();
    ReportColumn column;
    column.field = fieldRequired ? requiredName(object, "field", name) : object.value("field").toString().trimmed();
    column.heading = object.value("heading").toString();
    column.widthCm = object.value("width").toDouble(0);
    // A width that is missing or written as a text reads as 0, so it is refused together with zero
    // and negative ones.
    if (!(column.widthCm > 0))
        invalidReportFile(name, QString("sarakkeen '%1' leveys puuttuu").arg(column.field));
    column.alignment = alignmentOf(object.value("align"), name);
    const QJsonValue format = object.value("format");
    // Leaving the key out is fine, but a key that is present must hold a non-blank text: null, a
    // number or "" breaks the file. The pattern itself is not examined here.
    if (!format.isUndefined() && (!format.isString() || format.toString().trimmed().isEmpty()))
        invalidReportFile(name, QString("sarakkeen '%1' lukumuoto on virheellinen").arg(column.field));
    column.format = format.toString();
    column.times = object.value("times").toString().trimmed();
    column.keepEmptyLines = object.value("keepEmptyLines").toBool(false);
    column.mark = object.value("mark").toString();
    const QString total = object.value("total").toString();
    if (total == "sum")
        column.total = ColumnTotal::Sum;
    else if (total == "count")
        column.total = ColumnTotal::Count;
    else if (!total.isEmpty())
        invalidReportFile(name, QString("tuntematon yhteenlasku '%1'").arg(total));
    return column;
}

QList<ReportJoin> joinsOf(const QJsonValue& value, const QString& main, const QString& name)
{
    QList<ReportJoin> joins;
    // Starts with the main table, so a join cannot name that one again either.
    QStringList tables{main};
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject object = item.toObject();
        ReportJoin join;
        join.table = requiredName(object, "table", name);
        // A table is named once, so that "TABLE.field" names one field.
        if (tables.contains(join.table, Qt::CaseInsensitive))
            invalidReportFile(name, QString("taulu '%1' on raportissa kahdesti").arg(join.table));
        tables << join.table;
        const QString kind = object.value("kind").toString("one");
        if (kind == "first") {
            // The table's first row beside every row: no key to match.
            join.kind = ReportJoin::First;
            joins << join;
            // A "key", "to" or "and" written beside this kind is left unread.
            continue;
        }
        join.key = requiredName(object, "key", name);
        join.to = requiredName(object, "to", name);
        for (const QJsonValue& pair : object.value("and").toArray()) {
            const QJsonObject keys = pair.toObject();
            join.also << ReportJoinKey{requiredName(keys, "key", name), requiredName(keys, "to", name),
                                       keys.value("trim").toBool(false)};
        }
        // "one" needs no assignment, being the default of ReportJoin::kind.
        if (kind == "many")
            join.kind = ReportJoin::Many;
        else if (kind != "one")
            invalidReportFile(name, QString("tuntematon liitos '%1'").arg(kind));
        joins << join;
    }
    return joins;
}

// Returns an empty list when the key is missing. The conditions are kept as texts and "each" is
// not looked up, because the joins may not have been read yet.
QList<ReportLine> linesOf(const QJsonValue& value, qsizetype columns, const QString& name)
{
    QList<ReportLine> lines;
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject object = item.toObject();
        ReportLine line{{}, object.value("if").toString().trimmed(), object.value("each").toString().trimmed()};
        for (const QJsonValue& cell : object.value("cells").toArray())
            line.cells << cell.toString();
        // With three columns a line may have one to three cells, or none, but a fourth would have
        // no column to stand in.
        if (line.cells.size() > columns)
            invalidReportFile(name, QString("rivillä on %1 solua, sarakkeita %2").arg(line.cells.size()).arg(columns));
        lines << line;
    }
    return lines;
}

// A line may list only the rows of a one-to-many join of the definition.
void checkListedJoins(const ReportDefinition& definition, const QString& name)
{
    const auto check = [&](const QList<ReportLine>& lines) {
        for (const ReportLine& line : lines) {
            // listedJoin gives -1 both for a line that lists nothing and for an unknown table, so
            // the empty name has to be ruled out first.
            if (!line.each.isEmpty() && listedJoin(definition, line) < 0)
                invalidReportFile(name, QString("rivin taulu '%1' ei ole monen rivin liitos").arg(line.each));
        }
    };
    check(definition.lines);
    for (const ReportGroup& group : definition.groups) {
        check(group.lines);
        check(group.endLines);
    }
}

QList<Formula> formulasOf(const QJsonValue& value, const QString& name)
{
    QList<Formula> formulas;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            invalidReportFile(name, QString("kaavan '%1' oletusarvo puuttuu").arg(it.key()));
        try {
            // Rebuilds the "name=value" form a printing window uses, so both go through one
            // parser: the member "lanKerta": "1" becomes "lanKerta=1".
            formulas << Formula::parse(it.key() + "=" + it.value().toString());
        } catch (const Error&) {
            // The parser's own error is replaced, since a bad default is a fault of the definition
            // file and must be reported with that file's name and error number.
            invalidReportFile(name, QString("kaava '%1' on virheellinen").arg(it.key()));
        }
    }
    return formulas;
}

QList<ReportGroup> groupsOf(const QJsonValue& value, qsizetype columns, const QString& name)
{
    QList<ReportGroup> groups;
    for (const QJsonValue& item : value.toArray()) {
        const QJsonObject object = item.toObject();
        ReportGroup group{
            requiredName(object, "key", name), object.value("label").toString(), {}, object.value("footer").toString()};
        for (const QJsonValue& field : object.value("header").toArray()) {
            if (field.toString().trimmed().isEmpty())
                invalidReportFile(name, "ryhmän otsikon kenttä puuttuu");
            group.header << field.toString().trimmed();
        }
        // Keeps the header non-empty for every group read from a file.
        if (group.header.isEmpty())
            group.header << group.key;
        group.lines = linesOf(object.value("lines"), columns, name);
        group.endLines = linesOf(object.value("endLines"), columns, name);
        group.keepTogether = object.value("keepTogether").toBool(false);
        groups << group;
    }
    return groups;
}

} // namespace

int listedJoin(const ReportDefinition& definition, const ReportLine& line)
{
    if (line.each.isEmpty())
        return -1;
    for (qsizetype j = 0; j < definition.joins.size(); ++j) {
        const ReportJoin& join = definition.joins[j];
        // Joins of the other kinds are passed over even when the name matches. In a parsed
        // definition at most one join can match, as joinsOf refuses a table named twice in any
        // case.
        if (join.kind == ReportJoin::Many && join.table.compare(line.each, Qt::CaseInsensitive) == 0)
            return int(j);
    }
    return -1;
}

void ReportDefinition::setFormulas(const QList<Formula>& given)
{
    // The title and the column headings show formulas: a heading may name a year.
    QStringList shown = formulaNamesIn(title);
    for (const ReportColumn& column : std::as_const(columns))
        for (const QString& name : formulaNamesIn(column.heading))
            if (!shown.contains(name))
                shown << name;
    for (const Formula& formula : given) {
        // Names are compared case-sensitively. A declared lanKerta=1 given as lanKerta=2 is
        // replaced in its place; a name that is only shown is appended, so if it is given again
        // the later value wins.
        const auto declared =
            std::find_if(formulas.begin(), formulas.end(), [&](const Formula& f) { return f.name == formula.name; });
        if (declared != formulas.end())
            *declared = formula;
        else if (shown.contains(formula.name))
            formulas << formula;
        else
            throw Error(UnknownFormula, QString("Raportissa ei ole kaavaa '%1'").arg(formula.name));
    }
    // Passes on only the formulas the text itself names. It is called after the loop above has
    // accepted every given formula, so an unknown one throws while the title and headings still
    // have their references.
    const auto showIn = [this](const QString& text) {
        const QStringList names = formulaNamesIn(text);
        QList<Formula> used;
        for (const Formula& formula : std::as_const(formulas))
            if (names.contains(formula.name))
                used << formula;
        return applyFormulas(text, used);
    };
    title = showIn(title);
    for (ReportColumn& column : columns)
        column.heading = showIn(column.heading);
}

ReportDefinition ReportDefinition::read(const QString& path)
{
    QFile file(path);
    // A folder, a missing file and a file that cannot be opened all give the same error.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw Error(ReportFileNotFound, QString("Raporttitiedostoa '%1' ei löydy").arg(path));
    return parse(file.readAll(), path);
}

ReportDefinition ReportDefinition::parse(const QByteArray& content, const QString& name)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parseError);
    // Valid JSON with an array as its root has no parse error to quote, hence the second message.
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        invalidReportFile(name, parseError.error != QJsonParseError::NoError ? parseError.errorString() : "ei objekti");
    const QJsonObject root = document.object();
    // A missing format, or one that is not a whole number, reads as 0 and is refused like any
    // other than 1.
    if (root.value("format").toInt(0) != Format)
        invalidReportFile(name, "tuntematon muoto");

    ReportDefinition definition;
    definition.title = root.value("title").toString();
    definition.table = requiredName(root, "table", name);
    definition.landscape = root.value("landscape").toBool(false);
    const int pageWidth = PageLayout::pageWidth(definition.landscape);
    const QJsonArray columns = root.value("columns").toArray();
    if (columns.isEmpty())
        invalidReportFile(name, "sarakkeet puuttuvat");
    // Read before the columns, because columnOf demands a field only when there are no lines. The
    // raw array already tells how many columns there will be.
    definition.lines = linesOf(root.value("lines"), columns.size(), name);
    int width = 0;
    for (const QJsonValue& column : columns) {
        definition.columns << columnOf(column, name, definition.lines.isEmpty());
        // Centimetres become tenths of a millimetre, the unit of PageLayout: 8.0 gives 800. Each
        // width is rounded before it is added, so fractions do not pile up: ten columns of 1.8
        // make exactly 1800 and still fit a portrait page, while 1810 is refused.
        width += int(std::lround(definition.columns.last().widthCm * 100));
    }
    // A column past the page's edge could not be printed: the file is wrong.
    if (width > pageWidth)
        invalidReportFile(name, QString("sarakkeet eivät mahdu sivulle: leveys yhteensä %1 cm, tilaa %2 cm")
                                    .arg(QLocale(QLocale::Finnish).toString(width / 100.0),
                                         QLocale(QLocale::Finnish).toString(pageWidth / 100.0)));
    for (const QJsonValue& field : root.value("order").toArray()) {
        const QJsonObject object = field.toObject();
        // An entry is either a plain text or an object with "field". For a plain text the object
        // above is empty, so "empty" falls back to "first".
        const QString text = (field.isObject() ? object.value("field") : field).toString().trimmed();
        if (text.isEmpty())
            invalidReportFile(name, "järjestyksen kenttä puuttuu");
        const QString empty = object.value("empty").toString("first");
        // The field goes into both lists, with the same trimmed spelling: order holds its rank,
        // emptyLast only the exception.
        if (empty == "last")
            definition.emptyLast << text;
        else if (empty != "first")
            invalidReportFile(name, QString("tuntematon tyhjien paikka '%1'").arg(empty));
        definition.order << text;
    }
    definition.joins = joinsOf(root.value("joins"), definition.table, name);
    definition.groups = groupsOf(root.value("groups"), columns.size(), name);
    // Has to follow the joins and the groups, as it looks up the "each" of every line among the
    // joins.
    checkListedJoins(definition, name);
    definition.formulas = formulasOf(root.value("formulas"), name);
    definition.condition = root.value("condition").toString().trimmed();
    definition.pageHead = root.value("pageHead").toBool(false);
    // The key's presence asks for the totals row, not its text: "totals": "" still sets it, with
    // an empty label.
    definition.hasTotals = root.contains("totals");
    definition.totals = root.value("totals").toString();
    if (root.contains("form")) {
        // Below a page head of one line and the title, above the page number.
        const int area = PageLayout::pageHeight(definition.landscape) - 2 * PageLayout::RowHeight -
                         PageLayout::TitleHeight - PageLayout::FootHeight;
        // The area is 2670 - 110 - 100 - 110 = 2350 tenths of a millimetre on a portrait page and
        // 1800 - 320 = 1480 on a landscape one. Head and title are deducted even when the
        // definition has neither.
        definition.form = FormDefinition::parse(root.value("form"), name, area);
    }
    return definition;
}

} // namespace platform::report
