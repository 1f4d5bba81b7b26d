#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>
#include <memory>

struct sqlite3_stmt;

namespace platform::db {
class Connection;
}

namespace platform::mapcad {

// Moves an entity's records (the entity and its vertices, in record order) from
// one map file to another as they are stored, without making a string of every
// field: each value goes from file to file as its bytes, cut to the width of
// the receiving map where it is wider, as that map's writer would cut it. Copying a thousand polygons
// is tens of thousands of records. Failures throw platform::db::Error.
class EntityTransfer {
public:
    EntityTransfer(std::shared_ptr<platform::db::Connection> from, std::shared_ptr<platform::db::Connection> to,
                   int textWidth);
    ~EntityTransfer();
    EntityTransfer(const EntityTransfer&) = delete;
    EntityTransfer& operator=(const EntityTransfer&) = delete;

    // Finds the records of the ID; false when there are none or the first of
    // them is not the entity's own.
    bool select(const QString& id);
    // A field of the entity record found (a position of fieldNames()), as stored.
    QByteArrayView field(int index) const;
    // Appends the records found; the entity record's DESCR and TEXT are written
    // as given instead, when `descr` is given. The handle of the last record.
    qint64 append(const QString* descr = nullptr, const QString* text = nullptr);

private:
    bool step(sqlite3_stmt* statement, platform::db::Connection& connection);

    std::shared_ptr<platform::db::Connection> from_;
    std::shared_ptr<platform::db::Connection> to_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    bool found_ = false;
    std::array<int, 12> widths_{};
};

} // namespace platform::mapcad
