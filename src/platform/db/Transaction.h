#pragma once

#include <QString>
#include <memory>

namespace platform::db {

class Connection;
class Database;

// Rolls back unless commit() is called. A transaction opened while another one is
// active on the same file nests inside it as a savepoint: nothing lands before
// the outermost one commits, and an inner one left without commit undoes only
// its own work, so the outer routine can decide whether to go on.
// When the engine rolls the whole transaction back on its own (an I/O error, a
// full disk), every later statement, inner transaction and commit within the
// outermost one's scope throws Error: nothing of the work lands in pieces.
class Transaction {
public:
    // A write transaction takes the file's write lock at once; a read transaction
    // only reads, and sees one state of the file however many statements it runs.
    enum class Kind { Write, Read };

    explicit Transaction(const Database& database, Kind kind = Kind::Write);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Throws Error when the work cannot be committed, or was lost already; it is
    // then rolled back.
    void commit();

private:
    void rollback();
    void undo();

    std::shared_ptr<Connection> connection_;
    int level_;
    QString savepoint_;
    bool finished_ = false;
};

} // namespace platform::db
