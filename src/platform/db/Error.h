#pragma once

#include <QString>
#include <stdexcept>

namespace platform::db {

// The numbers the rest of the program tests and shows. They follow the engine
// numbers the error boxes and their callers know (3021 is "no current record").
enum ErrorNumber : int {
    Overflow = 6,
    InvalidUseOfNull = 94,
    NoCurrentRecord = 3021,
    DuplicateKey = 3022,
    FileNotFound = 3024,
    DiskFull = 3026,
    ReadOnlyDatabase = 3027,
    DiskIo = 3043,
    // A file the program holds that another program has replaced or removed.
    FileReplaced = 3044,
    CannotOpen = 3051,
    TableNotFound = 3078,
    TableLocked = 3262,
    ColumnNotFound = 3265,
    NotADatabase = 3343,
    GeneralFailure = 3000,
};

// A failed database operation: the number and the description that the disk-error
// and program-error boxes show.
class Error : public std::runtime_error {
public:
    Error(int number, const QString& description, const QString& engineText = {});

    int number() const { return number_; }
    const QString& description() const { return description_; }
    // The engine's own English words, for the program's own checks (which
    // column a rule of the file stood against); never shown to the user.
    const QString& engineText() const { return engineText_; }
    // The file the failure was met on, where the thrower knew it: the database
    // of a statement, a file being made (see PendingFile::targetOf). Never
    // shown as such: the error boxes judge by it which file to name.
    const QString& file() const { return file_; }
    Error withFile(const QString& path) const
    {
        Error error = *this;
        error.file_ = path;
        return error;
    }

    // Turns an SQLite result code and message into our numbering with a Finnish
    // description; the engine's words are kept apart (engineText).
    static Error fromSqlite(int sqliteCode, const QString& message);

private:
    int number_;
    QString description_;
    QString engineText_;
    QString file_;
};

} // namespace platform::db
