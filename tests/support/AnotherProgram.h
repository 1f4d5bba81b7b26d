#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <sqlite3.h>

// What another program does to a file the program holds open: writes into it
// through a database connection of its own, or pours other bytes over it in
// place, the file keeping its inode, as a copy or restore tool does.
namespace testing_support {

// Runs the SQL on a connection of its own, closed again; the engine's result
// code (SQLITE_OK when it ran).
inline int writeAsAnotherProgram(const QString& path, const QString& sql)
{
    sqlite3* connection = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(connection, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(connection);
    return rc;
}

// Writes the bytes over the file from its start, cutting it to their length.
inline bool pourOver(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace testing_support
