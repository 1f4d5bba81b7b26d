#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3_stmt;
struct sqlite3_value;

namespace platform::db {

class Connection;
class PreparedStatement;

// A prepared SQL statement. Values are always bound, never pasted into the text.
// Columns of a result row are read by name (case does not matter, as in the plan
// files' own convention); reading Null where a value is required is an error.
class Statement {
public:
    Statement(std::shared_ptr<Connection> connection, const QString& sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds a value to a 1-based position or a ":name". An invalid or null QVariant
    // binds Null; a bool binds -1 or 0.
    Statement& bind(int position, const QVariant& value);
    Statement& bind(const QString& name, const QVariant& value);
    // The same for a value of a known type, without wrapping it: a text as bind
    // binds a QString, a whole number or a real as it binds those.
    Statement& bindText(int position, const QString& text);
    Statement& bindInteger(int position, qint64 value);
    Statement& bindReal(int position, double value);
    // Binds the value the other statement's current row holds in the column at
    // the position, as the engine holds it: a row copied from one file to another
    // goes over without being turned into text or numbers on the way.
    Statement& bindFrom(int position, const Statement& source, int sourcePosition);
    // Binds UTF-8 text that the caller keeps unchanged until the statement has
    // run or been bound anew: the engine takes no copy.
    Statement& bindKeptText(int position, const char* utf8, int size);

    // Steps to the next result row; false when there is none.
    bool next();
    // Runs the statement to its end (INSERT, UPDATE, DELETE).
    void execute();
    // Makes the statement ready to run again with new values.
    void reset();

    int columnCount() const;
    QString columnName(int index) const;
    bool hasColumn(const QString& name) const;
    // The column's position; -1 when the result has no such column.
    int position(const QString& column) const;

    bool isNull(const QString& column) const;
    QVariant value(const QString& column) const;
    QString text(const QString& column) const;
    QString textOr(const QString& column, const QString& ifNull) const;
    // Whole numbers; a stored real is rounded. A value beyond the type asked for
    // (a real of 1e20 into 16 bits, say) is the overflow error, never a wrapped number.
    qint64 integer(const QString& column) const;
    qint64 integerOr(const QString& column, qint64 ifNull) const;
    qint32 int32(const QString& column) const;
    qint32 int32Or(const QString& column, qint32 ifNull) const;
    qint16 int16(const QString& column) const;
    qint16 int16Or(const QString& column, qint16 ifNull) const;
    double real(const QString& column) const;
    double realOr(const QString& column, double ifNull) const;
    // A single-precision column: beyond the float range is the overflow error.
    float single(const QString& column) const;
    float singleOr(const QString& column, float ifNull) const;
    bool boolean(const QString& column) const;
    bool booleanOr(const QString& column, bool ifNull) const;

    // The same by position, for readers that look a list of names up once: the
    // positions of the names (-1 for a missing one) are kept under a key (the
    // list's address, say) for as long as the statement stays compiled, and
    // known answers them without a lookup. The name given with a position only
    // words the errors.
    const QList<int>* knownPositions(const void* key) const;
    const QList<int>& rememberPositions(const void* key, const QStringList& names) const;
    bool isNullAt(int position) const;
    // How the engine holds the value at the position, and for a text or blob
    // its length in bytes.
    enum class Storage { Integer, Real, Text, Blob, Null };
    Storage storageAt(int position) const;
    int bytesAt(int position) const;
    // The value at the position as UTF-8 text, valid until the statement moves on.
    QByteArrayView utf8At(int position) const;
    // The value of the column at a position of the result (0 .. columnCount() - 1).
    QVariant valueAt(int position) const;
    QString textAt(int position, const QString& column) const;
    // As textOr, at a position (below 0: the column is missing, an error).
    QString textOrAt(int position, const QString& column, const QString& ifNull) const;
    // The text at the position as a fixed-length text field reads: padded with
    // spaces, or cut, to the width. Like textAt, a text that repeats from row to
    // row is handed out shared.
    QString fixedTextAt(int position, const QString& column, int width) const;
    qint64 integerAt(int position, const QString& column) const;
    qint32 int32At(int position, const QString& column) const;
    qint16 int16At(int position, const QString& column) const;
    double realAt(int position, const QString& column) const;
    float singleAt(int position, const QString& column) const;
    bool booleanAt(int position, const QString& column) const;

private:
    int index(const QString& column) const;
    // The column's type; throws for a Null, a missing column or no row.
    int nonNullTypeAt(int position, const QString& column) const;
    // The engine's value at the position, read with one call of the engine for
    // its type and its content; throws as nonNullTypeAt. Valid until the
    // statement moves on.
    sqlite3_value* nonNullValueAt(int position, const QString& column) const;
    sqlite3_stmt* handle() const { return handle_; }

    std::shared_ptr<Connection> connection_;
    std::unique_ptr<PreparedStatement> prepared_;
    sqlite3_stmt* handle_ = nullptr; // the prepared statement's, read for every value
    bool hasRow_ = false;
    // The last text read from each column, with the bytes it was made of: rows
    // repeat their texts (blanks, the same name), and a repeated text is handed
    // out again, shared, instead of being converted and stored once more.
    struct LastText {
        std::string bytes;
        QString text;
        QString fixed; // the text at fixedWidth, once asked
        int fixedWidth = -1;
    };
    // The column's text on the current row, converted only when it differs from
    // the row before; none when the engine gives no text.
    LastText* currentText(int position, const QString& column) const;
    // The position, once a row is current and the column is there (below 0: missing).
    int checkedAt(int position, const QString& column) const;
    mutable std::vector<std::optional<LastText>> lastTexts_;
};

} // namespace platform::db
