/*
 * Gives a test its own temporary folder and fills it with files, template databases and plans
 * built from SQL fixtures. Names are resolved by path(), and the methods that make files return
 * the full path for the test to open. Failures to create or copy throw, so a test stops at its
 * setup. databaseContent() turns a database into text so that two files can be compared.
 */
#include "support/TestFolder.h"

#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace testing_support {

TestFolder::TestFolder()
{
    if (!dir_.isValid())
        throw std::runtime_error("temporary folder");
}

QString TestFolder::path(const QString& name) const
{
    // With no name the folder comes back with a closing slash, ready for a file name to be
    // appended. A name may hold subfolders, but nothing here creates them.
    return name.isEmpty() ? dir_.path() + "/" : dir_.filePath(name);
}

QString TestFolder::write(const QString& name, const QByteArray& content) const
{
    QFile file(path(name));
    // A short write counts as a failure too, so a returned path means that write() accepted every
    // byte.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write test file");
    return file.fileName();
}

QByteArray TestFolder::read(const QString& name) const
{
    QFile file(path(name));
    // A file that cannot be opened reads as empty, the same as a file with no content.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString TestFolder::copyTemplate(const QString& name) const
{
    const QString target = path(name);
    // QFile::copy does not overwrite, so a second copy under the same name throws.
    if (!QFile::copy(programFolder() + "suunA100.mdb", target))
        throw std::runtime_error("cannot copy the template database");
    // The copy takes over the permissions of its source, which may be read-only; the test needs to
    // write to it.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

QString TestFolder::createForeignPlan(const QString& name) const
{
    return createFromFixture("vieras_suunnitelma.sql", name);
}

QString TestFolder::createVersion9Plan(const QString& name) const
{
    return createFromFixture("versio9_suunnitelma.sql", name);
}

QString TestFolder::createVersion8Plan(const QString& name) const
{
    return createFromFixture("versio8_suunnitelma.sql", name);
}

QString TestFolder::createFromFixture(const QString& fixture, const QString& name) const
{
    QFile sql(QStringLiteral(ARAVO_TEST_FIXTURES) + "/plandb/" + fixture);
    if (!sql.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read a plan fixture");
    const QString target = path(name);
    platform::db::Database::create(target).execute(QString::fromUtf8(sql.readAll()));
    // Called once the statement that created and filled the plan is complete, before the path is
    // handed to the test.
    platform::db::Database::closeIdle(target);
    return target;
}

void TestFolder::copyReferenceDatabases() const
{
    for (const char* name : {"suunA100.mdb", "yhta10.db", "lajike.mdb", "tase_win.mdb"}) {
        if (!QFile::copy(programFolder() + name, path(name)))
            throw std::runtime_error("cannot copy a reference database");
        QFile::setPermissions(path(name), QFile::ReadOwner | QFile::WriteOwner);
    }
}

shell::Kansiot TestFolder::runFolders() const
{
    // Only names the folders; the ones under "kayttaja/" are not made here.
    return {path(), path("kayttaja/asetukset/"), path("kayttaja/tiedot/"), path("kayttaja/Suunnitelmat/")};
}

QString programFolder()
{
    return QStringLiteral(ARAVO_TEST_PROGRAM_DIR) + "/";
}

QString databaseContent(const QString& path)
{
    QString content;
    {
        // The inner block ends the connection and its queries before closeIdle() is called for the
        // file.
        const auto db = platform::db::Database::open(path, platform::db::Database::Mode::ReadOnly);
        QStringList tables;
        // Sorted by type and name, so the order in which the tables were created does not show in
        // the text.
        auto schema = db.prepare("SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
        while (schema.next()) {
            // SQLite keeps no SQL for the indexes it makes itself, so such an entry adds just ";".
            content += schema.textOr("sql", "") + ";\n";
            if (schema.text("type") == "table")
                tables << schema.text("name");
        }
        for (const QString& table : tables) {
            auto rows = db.prepare("SELECT * FROM \"" + table + "\" ORDER BY rowid");
            while (rows.next()) {
                QStringList values;
                // A null is written out to differ from an empty text: a row of 1, null and "" in
                // table T gives "T: 1|<Null>|".
                for (int i = 0; i < rows.columnCount(); ++i)
                    values << rows.textOr(rows.columnName(i), "<Null>");
                content += table + ": " + values.join('|') + "\n";
            }
        }
    }
    platform::db::Database::closeIdle(path);
    return content;
}

} // namespace testing_support
