/*
 * Compiles one SQL text and answers questions about its result columns from hash tables instead of
 * asking the engine each time. The constructor fills the name tables through readColumns, which
 * also records the engine's recompile count; followRecompile compares that count later and
 * rebuilds the tables when it has moved. The lists of positions kept for callers are dropped along
 * with the names, since a new layout can shift them.
 */
#include "platform/db/PreparedStatement.h"

#include "platform/db/Error.h"
#include "platform/db/PendingFile.h"

#include <sqlite3.h>

namespace platform::db {

PreparedStatement::PreparedStatement(sqlite3* handle, const QString& sql) : sql_(sql)
{
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement_, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(statement_);
        const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
        throw Error::fromSqlite(rc, message)
            .withFile(PendingFile::targetOf(QString::fromUtf8(sqlite3_db_filename(handle, "main"))));
    }
    readColumns();
}

PreparedStatement::~PreparedStatement()
{
    sqlite3_finalize(statement_);
}

void PreparedStatement::readColumns()
{
    exact_.clear();
    lower_.clear();
    lists_.clear();
    // Of two columns of one name the last counts.
    for (int i = 0; i < sqlite3_column_count(statement_); ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(statement_, i));
        exact_.insert(name, i);
        lower_.insert(name.toLower(), i);
    }
    recompiles_ = sqlite3_stmt_status(statement_, SQLITE_STMTSTATUS_REPREPARE, 0);
}

void PreparedStatement::followRecompile()
{
    if (sqlite3_stmt_status(statement_, SQLITE_STMTSTATUS_REPREPARE, 0) != recompiles_)
        readColumns();
}

int PreparedStatement::position(const QString& column) const
{
    const auto exact = exact_.constFind(column);
    if (exact != exact_.constEnd())
        return *exact;
    // The exact spelling wins: with columns "Nimi" and "nimi" each finds its own, while "NIMI"
    // gets the later of the two.
    return lower_.value(column.toLower(), -1);
}

const QList<int>* PreparedStatement::positionsOf(const void* key) const
{
    const auto found = lists_.constFind(key);
    return found == lists_.constEnd() ? nullptr : &*found;
}

const QList<int>& PreparedStatement::rememberPositions(const void* key, const QStringList& names) const
{
    QList<int> at;
    at.reserve(names.size());
    for (const QString& name : names)
        at << position(name);
    // The reference points into the hash, so a later insert or readColumns can end its life. Names
    // the result lacks stand in the list as -1.
    return *lists_.insert(key, at);
}

} // namespace platform::db
