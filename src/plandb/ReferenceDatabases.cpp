/*
 * Builds the delivered databases from a fixed list of tables, some of them filled from CSV files.
 * buildReferenceDatabase works in a temporary file: it creates the tables in list order and hands
 * the parsed rows to insertRows, which matches the CSV header to the descriptor's columns and
 * passes every cell through convert. A bad cell throws from badValue, and the exception ends the
 * whole build, so the output path receives a complete database or none of the new content.
 */
#include "plandb/ReferenceDatabases.h"

#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <stdexcept>

namespace plandb {

const QList<ReferenceDatabase>& referenceDatabases()
{
    // Built on the first call and kept for the program's life. An empty file name means that the
    // table is created without rows: tbTaseNimikkeet is empty in suunA100.mdb but filled in
    // tase_win.mdb.
    static const QList<ReferenceDatabase> databases{
        {"suunA100.mdb",
         {
             {&tables::LOHKOT(), ""},
             {&tables::NAYTTEET(), ""},
             {&tables::VILJA(), ""},
             {&tables::NURMI(), ""},
             {&tables::MUUT(), ""},
             {&tables::MARJA(), ""},
             {&tables::SIEMEN(), ""},
             {&tables::LANTA(), ""},
             {&tables::tbKASVINSUOJELU(), ""},
             {&tables::KIRJANPITO(), ""},
             {&tables::KIRJANPITO_2(), ""},
             {&tables::KIRJAUKSET(), ""},
             {&tables::TILA(), ""},
             {&tables::KIERTOLOHKOT(), ""},
             {&tables::KIERROT(), ""},
             {&tables::KALKKI(), ""},
             {&tables::tb102b(), ""},
             {&tables::tbTaseet(), ""},
             {&tables::tbTaseNimikkeet(), ""},
             {&tables::tbTaseTuloste(), ""},
             {&tables::KIRJOITUSSUOJA(), ""},
             {&tables::KARTANAVAIMET(), ""},
             {&tables::YHTEENVETO(), ""},
             {&tables::VERSIONUMERO(), "VERSIONUMERO.csv"},
             {&tables::TARKENNETUT(), ""},
             {&tables::LANNOITTEET(), "LANNOITTEET.csv"},
             {&tables::lantalajit(), "lantalajit.csv"},
         }},
        {"yhta10.db",
         {
             {&tables::SUUNNITELMAT(), ""},
             {&tables::Lajike(), ""},
             {&tables::KALKKILAJIT(), "KALKKILAJIT.csv"},
             {&tables::HIVLANNOITTEET(), "HIVLANNOITTEET.csv"},
         }},
        {"lajike.mdb",
         {
             {&tables::tbLajikkeet(), ""},
             {&tables::tbOmatSuositukset(), ""},
         }},
        {"tase_win.mdb", {{&tables::tbTaseNimikkeet(), "tbTaseNimikkeet.csv"}}},
    };
    return databases;
}

namespace {

// The last two texts go into one arg call, so a percent sign and digit inside a quoted cell is not
// taken for a placeholder.
[[noreturn]] void badValue(const TableDescriptor& table, int row, const ColumnDescriptor& column, const QString& why)
{
    throw std::runtime_error(
        QString("%1, rivi %2, sarake %3: %4").arg(table.name).arg(row).arg(column.name, why).toStdString());
}

// A missing field and an empty one differ: the first becomes Null where the column allows it, the
// second is an empty text in a text column and an error in a number, date or truth column.
QVariant convert(const TableDescriptor& table, int row, const ColumnDescriptor& column,
                 const std::optional<QString>& field)
{
    if (!field) {
        if (!column.nullable)
            badValue(table, row, column, "arvo puuttuu, vaikka sarake ei salli Null-arvoa");
        return {};
    }
    // Blanks around numbers and dates are ignored; the text cases below use the untrimmed field,
    // so there blanks are stored and count towards the width.
    const QString text = field->trimmed();
    bool ok = true;
    switch (column.type) {
    case ColumnType::Boolean: {
        const int value = text.toInt(&ok);
        // True is -1 in these files, so a 1 is refused rather than converted.
        if (!ok || (value != -1 && value != 0))
            badValue(table, row, column, "totuusarvon on oltava -1 tai 0");
        return value;
    }
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Counter: {
        const qlonglong value = text.toLongLong(&ok);
        if (!ok)
            badValue(table, row, column, "ei kokonaisluku: " + text);
        return value;
    }
    case ColumnType::Single:
    case ColumnType::Double: {
        const double value = text.toDouble(&ok);
        if (!ok)
            badValue(table, row, column, "ei luku: " + text);
        return value;
    }
    case ColumnType::Date: {
        // The day-first form is tried before ISO, so 31.12.2009 and 2009-12-31 give the same date.
        QDate date = QDate::fromString(text, "dd.MM.yyyy");
        if (!date.isValid())
            date = QDate::fromString(text, Qt::ISODate);
        if (!date.isValid())
            badValue(table, row, column, "ei päivämäärä: " + text);
        return date;
    }
    case ColumnType::Text:
        // A text of exactly the width passes; a longer one stops the build instead of being cut
        // silently.
        if (field->size() > column.width)
            badValue(table, row, column, QString("teksti on pidempi kuin %1 merkkiä").arg(column.width));
        return *field;
    case ColumnType::Memo:
        return *field;
    }
    return *field;
}

} // namespace

void insertRows(const platform::db::Database& database, const TableDescriptor& table, const CsvRows& rows)
{
    QList<int> positions; // descriptor column of each CSV column
    for (const QString& name : rows.header) {
        const ColumnDescriptor* column = table.column(name);
        if (!column)
            throw std::runtime_error(QString("%1: tuntematon sarake %2").arg(table.name, name).toStdString());
        // The pointer's distance from the first column is the column's index: for columns A, B and
        // the header B, A the list becomes 1, 0.
        positions << int(column - table.columns.constData());
    }
    auto insert = database.prepare(table.insertSql());
    for (int r = 0; r < rows.rows.size(); ++r) {
        insert.reset();
        for (int c = 0; c < table.columns.size(); ++c) {
            // The search runs the other way, from descriptor column to CSV column. A column not in
            // the header gives -1 and so no value, which convert refuses unless the column is
            // nullable. Each row needs a cell for every header name used here.
            const qsizetype csvColumn = positions.indexOf(c);
            const auto field = csvColumn >= 0 ? rows.rows[r][csvColumn] : std::nullopt;
            // Parameters count from 1. Rows are reported with the header as row 1, so the first
            // data row, r = 0, is row 2.
            insert.bind(c + 1, convert(table, r + 2, table.columns[c], field));
        }
        insert.execute();
    }
}

void buildReferenceDatabase(const ReferenceDatabase& reference, const QString& dataDir, const QString& outputPath)
{
    const QString temporary = outputPath + ".uusi";
    // A file left by an interrupted build would otherwise be in the way of the new one.
    QFile::remove(temporary);
    try {
        {
            // The inner block ends the transaction and then closes the database before the file is
            // renamed; Windows may refuse to rename an open file.
            auto database = platform::db::Database::create(temporary);
            platform::db::Transaction transaction(database);
            for (const ReferenceTable& t : reference.tables) {
                createTable(database, *t.table);
                if (!t.csvFile.isEmpty())
                    insertRows(database, *t.table, readCsvFile(QDir(dataDir).filePath(t.csvFile)));
            }
            transaction.commit();
        }
        // QFile::rename does not overwrite an existing file, so the old one must go first. This
        // point is reached only after the commit.
        QFile::remove(outputPath);
        if (!QFile::rename(temporary, outputPath))
            throw std::runtime_error(("Tiedostoa ei voi kirjoittaa: " + outputPath).toStdString());
    } catch (...) {
        // The database object is already destroyed here by the unwinding, so the unfinished file
        // can be removed before the caller gets the error.
        QFile::remove(temporary);
        throw;
    }
}

} // namespace plandb
