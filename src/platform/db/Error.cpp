#include "platform/db/Error.h"

#include <sqlite3.h>

namespace platform::db {

Error::Error(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description)
{
}

Error Error::fromSqlite(int sqliteCode, const QString& message)
{
    switch (sqliteCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Error(TableLocked, "Tietokanta on toisen käyttäjän lukitsema");
    case SQLITE_NOTADB:
        return Error(NotADatabase, "Tiedosto ei ole tietokanta");
    case SQLITE_CORRUPT:
        return Error(NotADatabase, "Tietokanta on vioittunut");
    case SQLITE_FULL:
        return Error(DiskFull, "Levy on täynnä");
    case SQLITE_CANTOPEN:
        return Error(CannotOpen, "Tiedostoa ei voi avata");
    case SQLITE_CONSTRAINT:
        return Error(DuplicateKey, "Arvo rikkoo taulun ehtoja: " + message);
    default:
        break;
    }
    if (message.startsWith("no such table"))
        return Error(TableNotFound, "Taulua ei löydy: " + message.section(':', 1).trimmed());
    if (message.startsWith("no such column"))
        return Error(ColumnNotFound, "Saraketta ei löydy: " + message.section(':', 1).trimmed());
    return Error(GeneralFailure, "Tietokantavirhe: " + message);
}

} // namespace platform::db
