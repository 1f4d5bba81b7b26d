/*
 * Turns a failed SQLite call into an exception carrying a program number, a Finnish description
 * and the engine's own text. The result code is tried first; the message is searched only when the
 * code names no specific cause. The file stays empty here, and withFile adds it on a copy.
 */
#include "platform/db/Error.h"

#include <sqlite3.h>

namespace platform::db {

// The base class gets the description as UTF-8, so what() gives the Finnish text too.
Error::Error(int number, const QString& description, const QString& engineText)
    : std::runtime_error(description.toStdString()), number_(number), description_(description), engineText_(engineText)
{
}

Error Error::fromSqlite(int sqliteCode, const QString& message)
{
    // The user reads Finnish: the engine's English words ("disk I/O error",
    // "attempt to write a readonly database") are left out of every message,
    // and only a table's or a column's name is taken from them.
    const auto error = [&](int number, const QString& finnish) { return Error(number, finnish, message); };
    // Extended codes keep their primary code in the low byte: SQLITE_IOERR_READ, 266, masks to 10,
    // SQLITE_IOERR.
    switch (sqliteCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return error(TableLocked, "Tietokanta on toisen ohjelman käytössä");
    case SQLITE_READONLY:
        return error(ReadOnlyDatabase, "Tietokantaan ei voi tallentaa, se on kirjoitussuojattu");
    case SQLITE_NOTADB:
        return error(NotADatabase, "Tiedosto ei ole tietokanta");
    case SQLITE_CORRUPT:
        return error(NotADatabase, "Tietokanta on vioittunut");
    case SQLITE_FULL:
        return error(DiskFull, "Levy on täynnä");
    case SQLITE_CANTOPEN:
        return error(CannotOpen, "Tiedostoa ei voi avata");
    case SQLITE_IOERR:
        return error(DiskIo, "Levyn luku- tai kirjoitusvirhe");
    // Covers every kind of constraint, NOT NULL and foreign keys included, not just duplicate
    // keys.
    case SQLITE_CONSTRAINT:
        return error(DuplicateKey, "Arvo rikkoo taulun ehtoja");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return error(ReadOnlyDatabase, "Tiedostoon ei ole oikeuksia");
    case SQLITE_TOOBIG:
        return error(GeneralFailure, "Arvo on liian suuri tallennettavaksi");
    case SQLITE_NOMEM:
        return error(GeneralFailure, "Muisti loppui");
    default:
        break;
    }
    // SQLite reports missing names under the generic SQLITE_ERROR, so only the wording tells them
    // apart: "no such table: abc" yields "abc".
    if (message.startsWith("no such table"))
        return error(TableNotFound, "Taulua ei löydy: " + message.section(':', 1).trimmed());
    if (message.startsWith("no such column"))
        return error(ColumnNotFound, "Saraketta ei löydy: " + message.section(':', 1).trimmed());
    // An INSERT naming an unknown column is worded this way, with the name last and no colon.
    if (message.contains("has no column named"))
        return error(ColumnNotFound, "Saraketta ei löydy: " + message.section("named", 1).trimmed());
    return error(GeneralFailure, "Tietokantavirhe");
}

} // namespace platform::db
