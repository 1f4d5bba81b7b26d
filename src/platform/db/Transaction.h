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
class Transaction {
public:
    explicit Transaction(const Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Throws Error when the work cannot be committed; it is then rolled back.
    void commit();

private:
    void rollback();

    std::shared_ptr<Connection> connection_;
    int level_;
    QString savepoint_;
    bool finished_ = false;
};

} // namespace platform::db
