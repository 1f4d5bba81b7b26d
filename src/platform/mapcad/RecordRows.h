#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>

struct sqlite3_stmt;

namespace platform::db {
class Connection;
}

namespace platform::mapcad {

// Whole records of RECORDS read by the cursor: HANDLE and the twelve fields in
// their stored order, each field as its UTF-8 bytes so that the reader decodes
// them its own way without a string per field. Failures throw platform::db::Error.
class RecordRows {
public:
    // `where` follows "SELECT <the columns> FROM RECORDS WHERE".
    RecordRows(std::shared_ptr<platform::db::Connection> connection, const char* where);
    ~RecordRows();
    RecordRows(const RecordRows&) = delete;
    RecordRows& operator=(const RecordRows&) = delete;

    RecordRows& bind(int position, qint64 value);
    RecordRows& bind(int position, const QString& text);
    bool next();
    qint64 handle() const;
    // The field at a position of fieldNames(), valid until next(); a Null reads as empty.
    QByteArrayView field(int index) const;

private:
    std::shared_ptr<platform::db::Connection> connection_;
    sqlite3_stmt* statement_ = nullptr;
};

} // namespace platform::mapcad
