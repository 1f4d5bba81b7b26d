#pragma once

#include <QHash>
#include <QList>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::db {

// A compiled statement with what was worked out about its result columns: the
// position of each column by its name as written and in lower case, and the
// positions of whole lists of names asked before. A connection keeps the ones
// not in use, so that running the same SQL again costs no new compile.
class PreparedStatement {
public:
    PreparedStatement(sqlite3* handle, const QString& sql); // throws Error
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    sqlite3_stmt* handle() const { return statement_; }
    const QString& sql() const { return sql_; }

    // The column's position; -1 when the result has no such column. Case does not count.
    int position(const QString& column) const;
    // The positions of a list of names looked up before under the key (the
    // list's address, say), or none; and the lookup of a list, kept under its key.
    const QList<int>* positionsOf(const void* key) const;
    const QList<int>& rememberPositions(const void* key, const QStringList& names) const;

    // The engine compiles a statement again after the file's layout changed, and
    // "SELECT *" may then give other columns: the names are read anew.
    void followRecompile();

private:
    void readColumns();

    sqlite3_stmt* statement_ = nullptr;
    QString sql_;
    QHash<QString, int> exact_;
    QHash<QString, int> lower_;
    mutable QHash<const void*, QList<int>> lists_;
    int recompiles_ = 0;
};

} // namespace platform::db
