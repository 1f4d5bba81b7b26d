#include "plandb/PlanValues.h"

#include "plandb/Frame.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/ReferenceDatabases.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/OnePassCache.h"
#include "platform/db/Statement.h"

#include <QRegularExpression>

namespace plandb {

namespace {

// A text in a column of numbers reads as 0 where the program expects a figure.
constexpr int TypeMismatch = 13;

bool isNumber(ColumnType type)
{
    switch (type) {
    case ColumnType::Boolean:
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::Counter:
        return true;
    case ColumnType::Text:
    case ColumnType::Memo:
    case ColumnType::Date:
        return false;
    }
    return false;
}

bool isWhole(ColumnType type)
{
    return type == ColumnType::Integer || type == ColumnType::Long || type == ColumnType::Counter;
}

QString quoted(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

QString literal(const QString& text)
{
    return '\'' + QString(text).replace('\'', "''") + '\'';
}

// The condition of a figure past what the type holds, as the readers take it:
// a whole number is rounded half away from zero, a single keeps its magnitude.
QString pastRange(const QString& name, ColumnType type)
{
    const QString number = "typeof(" + name + ") IN ('integer', 'real') AND ";
    switch (type) {
    case ColumnType::Integer:
        return number + "(" + name + " <= -32768.5 OR " + name + " >= 32767.5)";
    case ColumnType::Long:
    case ColumnType::Counter:
        // The engine counts past 32 bits; the readers bind a counter as a 32-bit key.
        return number + "(" + name + " <= -2147483648.5 OR " + name + " >= 2147483647.5)";
    case ColumnType::Single:
        return number + "abs(" + name + ") > 3.4028234663852886e38";
    case ColumnType::Boolean:
    case ColumnType::Double:
    case ColumnType::Text:
    case ColumnType::Memo:
    case ColumnType::Date:
        break;
    }
    return {};
}

// The cheap screen of a column of numbers: true for every value of the column
// that is text, a blob or past the type's range, and for some others (a text
// in a column whose texts its reader names itself, a fraction within half of
// the whole range's end); each term reads the value once or twice. The row it
// finds is looked at closely.
QString screened(const QString& name, ColumnType type)
{
    // Every text and blob sorts after every number, so neither is between two
    // numbers; the bounds are whole numbers, which the engine compares with a
    // whole number at once.
    switch (type) {
    case ColumnType::Integer:
        return "NOT (" + name + " BETWEEN -32768 AND 32767)";
    case ColumnType::Long:
    case ColumnType::Counter:
        return "NOT (" + name + " BETWEEN -2147483648 AND 2147483647)";
    case ColumnType::Single:
        return name + " < -3.4028234663852886e38 OR " + name + " > 3.4028234663852886e38";
    case ColumnType::Boolean:
    case ColumnType::Double:
        // Every text and blob sorts after every number, and '' before every text.
        return name + " >= ''";
    case ColumnType::Text:
    case ColumnType::Memo:
    case ColumnType::Date:
        break;
    }
    return {};
}

// The words of the parcels' rows that say which crop table a parcel's plan key
// names, without the blank a shorter word is stored with (the other crops' word).
QStringList kasvitaulut()
{
    QStringList sanat;
    for (const Kasviryhmanpiirteet& ryhma : Kasviryhmat)
        sanat << literal(QString::fromLatin1(ryhma.sana).trimmed());
    return sanat;
}

ValueRules rulesOf(const TableDescriptor& table)
{
    namespace t = tables;
    ValueRules rules;
    rules.table = &table;
    for (const ColumnDescriptor& column : table.columns) {
        if (!isKeyColumn(column))
            continue;
        rules.keys << column.name;
        if (!column.nullable)
            rules.required << column.name;
    }
    // Each row's own key, and the keys of a unique index of one column.
    if (table.primaryKey.size() == 1)
        rules.unique << UniqueKey{table.primaryKey.first()};
    for (const IndexDescriptor& index : table.indexes) {
        if (index.unique && index.columns.size() == 1 && index.columns != table.primaryKey)
            rules.unique << UniqueKey{index.columns.first()};
    }
    // The readers bind every column of the parcels and the manure types.
    if (&table == &t::LOHKOT()) {
        rules.required = requiredColumns(t::lohkoKentat());
        // One crop plan row is one parcel's: a plan two parcels name is deleted with either.
        rules.unique << UniqueKey{"fKeyTamaVuosi", "tauluTamaVuosi",
                                  "rtrim(tauluTamaVuosi) IN (" + kasvitaulut().join(", ") + ")"};
        // A parcel's crop word and key name the row of its plan, which the opening reads.
        for (const Kasviryhmanpiirteet& ryhma : Kasviryhmat)
            rules.references << KeyReference{"fKeyTamaVuosi", QString::fromLatin1(ryhma.taulu),
                                             QString::fromLatin1(ryhma.avain), "tauluTamaVuosi",
                                             QString::fromLatin1(ryhma.sana).trimmed()};
    } else if (&table == &t::KIRJANPITO() || &table == &t::KIRJANPITO_2()) {
        // The ledger pages are found by their parcel: a row of no parcel is never
        // shown, and a parcel whose key changed has lost its pages.
        rules.references << KeyReference{"fKeyLohko", t::LOHKOT().name, "keyLohko"};
    } else if (&table == &t::lantalajit()) {
        rules.required = requiredColumns(t::lantalajiKentat());
    } else if (&table == &t::KARTANAVAIMET()) {
        // The plan window reads every map link as its reader binds it: a link
        // without its parcel points nowhere, one without its map cannot be drawn.
        rules.required = requiredColumns(t::kartanAvainKentat());
    } else if (&table == &t::LANNOITTEET()) {
        rules.textsInNumbers = false;
    } else if (&table == &t::MUUT()) {
        // The plan summary holds the second fertiliser's rate as a 16-bit whole number.
        rules.narrowed.insert("lan2Kg", ColumnType::Integer);
    }
    // A crop plan that sows names its seed row, which is read with the plan.
    for (const Kasviryhmanpiirteet& ryhma : Kasviryhmat) {
        if (table.name == QLatin1String(ryhma.taulu))
            rules.references << KeyReference{"fKeySiemen", t::SIEMEN().name, "keySiemen", "siemenenKaytto", "1"};
    }
    rules.required.removeDuplicates();
    return rules;
}

// One value's fault, as a condition on the row and the words that name it.
struct Fault {
    QString condition;
    int number = 0;
    QString description;
};

void check(const platform::db::Database& plan, const ValueRules& rules)
{
    const TableDescriptor& table = *rules.table;
    if (!plan.hasTable(table.name))
        return;
    // A column the file declares as text compares a figure as a text: its screen is the checks themselves.
    QStringList textColumns;
    {
        auto declared = plan.prepare("SELECT name FROM pragma_table_info(?1) WHERE upper(type) LIKE '%CHAR%' OR "
                                     "upper(type) LIKE '%CLOB%' OR upper(type) LIKE '%TEXT%'");
        declared.bind(1, table.name);
        while (declared.next())
            textColumns << declared.text("name").toLower();
    }
    QList<Fault> faults;
    QStringList screen;
    for (const ColumnDescriptor& column : table.columns) {
        if (!plan.hasColumn(table.name, column.name))
            continue;
        const QString name = quoted(column.name);
        const bool texts = isNumber(column.type) && rules.textsInNumbers;
        const QString past = pastRange(name, rules.readType(column));
        if (rules.required.contains(column.name))
            screen << name + " IS NULL";
        if (textColumns.contains(column.name.toLower())) {
            if (texts)
                screen << "typeof(" + name + ") IN ('text', 'blob')";
            if (!past.isEmpty())
                screen << past;
        } else if (texts || !past.isEmpty()) {
            screen << screened(name, rules.readType(column));
        }
        if (rules.keys.contains(column.name))
            screen << name + " <> round(" + name + ")";
        const QString where = QString("Taulun %1 sarakkeessa %2 ").arg(table.name, column.name);
        if (rules.required.contains(column.name))
            faults << Fault{name + " IS NULL", platform::db::InvalidUseOfNull, where + "ei ole arvoa (Null)"};
        if (isNumber(column.type) && rules.textsInNumbers)
            faults << Fault{"typeof(" + name + ") IN ('text', 'blob')", TypeMismatch,
                            where + "on arvo, joka ei ole luku"};
        if (rules.keys.contains(column.name))
            faults << Fault{"typeof(" + name + ") = 'real' AND " + name + " <> round(" + name + ")", TypeMismatch,
                            where + "on arvo, joka ei ole kokonaisluku"};
        if (!past.isEmpty())
            faults << Fault{past, platform::db::Overflow, where + "on arvo, joka ei mahdu ohjelman lukualueelle"};
    }
    // Most plans hold no such value: one cheap pass over the rows tells, and
    // only a plan that has one is read again to name it.
    if (!faults.isEmpty() &&
        plan.prepare("SELECT 1 FROM " + quoted(table.name) + " WHERE " + screen.join(" OR ") + " LIMIT 1").next()) {
        QStringList conditions;
        for (const Fault& f : faults)
            conditions << "(" + f.condition + ")";
        auto row = plan.prepare("SELECT " + conditions.join(", ") + " FROM " + quoted(table.name) + " WHERE " +
                                conditions.join(" OR ") + " LIMIT 1");
        if (row.next()) {
            for (qsizetype i = 0; i < faults.size(); ++i) {
                if (row.valueAt(int(i)).toInt() != 0)
                    throw platform::db::Error(faults[i].number, faults[i].description);
            }
        }
    }
    for (const UniqueKey& key : rules.unique) {
        if (!plan.hasColumn(table.name, key.column) || (!key.scope.isEmpty() && !plan.hasColumn(table.name, key.scope)))
            continue;
        const QString name = quoted(key.column);
        QString sql = "SELECT 1 FROM " + quoted(table.name) + " WHERE " + name + " IS NOT NULL";
        if (!key.where.isEmpty())
            sql += " AND (" + key.where + ")";
        // A word of the scope counts as it reads, whatever blanks it is stored with.
        sql += " GROUP BY " + (key.scope.isEmpty() ? QString() : "rtrim(" + quoted(key.scope) + "), ") + name +
               " HAVING count(*) > 1 LIMIT 1";
        if (plan.prepare(sql).next())
            throw platform::db::Error(
                platform::db::DuplicateKey,
                QString("Taulun %1 sarakkeessa %2 on sama avain useammalla rivillä").arg(table.name, key.column));
    }
}

QString danglingSql(const TableDescriptor& table, const KeyReference& reference)
{
    const QString name = quoted(reference.column);
    QString sql = "SELECT rowid AS r, " + name + " AS k FROM " + quoted(table.name) + " AS viittaaja WHERE " + name +
                  " IS NOT NULL AND NOT EXISTS (SELECT 1 FROM " + quoted(reference.target) + " WHERE " +
                  quoted(reference.targetColumn) + " = viittaaja." + name + ")";
    if (!reference.scope.isEmpty())
        sql += " AND rtrim(" + quoted(reference.scope) + ") = " + literal(reference.word);
    return sql;
}

bool referenceApplies(const platform::db::Database& plan, const TableDescriptor& table, const KeyReference& reference)
{
    return plan.hasColumn(table.name, reference.column) && plan.hasColumn(reference.target, reference.targetColumn) &&
           (reference.scope.isEmpty() || plan.hasColumn(table.name, reference.scope));
}

// Each key of the table's rows names the row it points at; the first that does
// not is named with its table, column and key.
void checkReferences(const platform::db::Database& plan, const ValueRules& rules)
{
    const TableDescriptor& table = *rules.table;
    if (!plan.hasTable(table.name))
        return;
    for (const KeyReference& reference : rules.references) {
        // A table or column the file lacks is the layout check's.
        if (!referenceApplies(plan, table, reference))
            continue;
        auto row = plan.prepare(danglingSql(table, reference) + " LIMIT 1");
        if (row.next())
            throw platform::db::Error(
                platform::db::NoCurrentRecord,
                QString("Taulun %1 sarakkeessa %2 on avain %3, jota taulun %4 sarakkeessa %5 ei ole")
                    .arg(table.name, reference.column, QString::number(row.integer("k")), reference.target,
                         reference.targetColumn));
    }
}

// A seed row is one crop plan's, whichever of the four crop tables holds the
// plan: a delete of either plan would take the other's seed with it, and a
// change of either's totals would be the other's too.
void checkSeedOwners(const platform::db::Database& plan)
{
    QStringList sowing;
    for (const Kasviryhmanpiirteet& ryhma : Kasviryhmat) {
        const QString table = QString::fromLatin1(ryhma.taulu);
        if (plan.hasColumn(table, "fKeySiemen") && plan.hasColumn(table, "siemenenKaytto"))
            sowing << "SELECT fKeySiemen AS k FROM " + quoted(table) +
                          " WHERE siemenenKaytto = 1 AND fKeySiemen IS NOT NULL";
    }
    if (sowing.isEmpty())
        return;
    auto shared =
        plan.prepare("SELECT k FROM (" + sowing.join(" UNION ALL ") + ") GROUP BY k HAVING count(*) > 1 LIMIT 1");
    if (shared.next())
        throw platform::db::Error(platform::db::DuplicateKey,
                                  QString("Kasvitaulujen sarakkeessa fKeySiemen on sama avain %1 useammalla rivillä")
                                      .arg(shared.integer("k")));
}

} // namespace

ColumnType ValueRules::readType(const ColumnDescriptor& column) const
{
    return narrowed.value(column.name, column.type);
}

bool isKeyColumn(const ColumnDescriptor& column)
{
    static const QRegularExpression avain("[kK]ey([A-Z_0-9]|$)|[aA]vain$");
    return isWhole(column.type) && avain.match(column.name).hasMatch();
}

const QList<ValueRules>& planValueRules()
{
    static const QList<ValueRules> rules = [] {
        QList<ValueRules> all;
        for (const ReferenceTable& t : referenceDatabases().first().tables)
            all << rulesOf(*t.table);
        return all;
    }();
    return rules;
}

const ValueRules* valueRulesOf(const QString& table)
{
    for (const ValueRules& rules : planValueRules()) {
        if (rules.table->name.compare(table, Qt::CaseInsensitive) == 0)
            return &rules;
    }
    return nullptr;
}

void checkPlanValues(const platform::db::Database& plan, const QStringList& leftOut)
{
    for (const ValueRules& rules : planValueRules())
        check(plan, rules);
    checkSeedOwners(plan);
    // A key is looked up only once every key is known to be a whole number.
    for (const ValueRules& rules : planValueRules()) {
        if (!leftOut.contains(rules.table->name, Qt::CaseInsensitive))
            checkReferences(plan, rules);
    }
}

QList<qint64> danglingRows(const platform::db::Database& plan, const QString& table, const KeyReference& reference)
{
    QList<qint64> rows;
    const ValueRules* rules = valueRulesOf(table);
    if (!rules || !plan.hasTable(rules->table->name) || !referenceApplies(plan, *rules->table, reference))
        return rows;
    auto row = plan.prepare(danglingSql(*rules->table, reference));
    while (row.next())
        rows << row.integer("r");
    return rows;
}

bool planValuesUsable(const QString& path)
{
    const bool usable = levyvirheella(path, [&] {
        checkPlanValues(platform::db::Database::open(path, platform::db::Database::Mode::ReadOnly));
        return true;
    });
    platform::db::Database::closeIdle(path);
    return usable;
}

void checkReadValues(const platform::db::Database& plan, const TableReads& reads, const QStringList& leftOut)
{
    // Each table is screened in one pass: no page of it is read twice.
    const platform::db::OnePassCache onePass(plan);
    // In the order met, so that the references are followed in that order too.
    QList<const ValueRules*> checked;
    for (const TableRead& read : reads) {
        const ValueRules* rules = valueRulesOf(read.table);
        if (!rules || checked.contains(rules))
            continue;
        checked << rules;
        check(plan, *rules);
    }
    for (const ValueRules* rules : std::as_const(checked)) {
        if (!leftOut.contains(rules->table->name, Qt::CaseInsensitive))
            checkReferences(plan, *rules);
    }
}

} // namespace plandb
