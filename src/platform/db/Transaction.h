#pragma once

#include <memory>

namespace platform::db {

class Connection;
class Database;

// Rolls back unless commit() is called. A transaction opened while another one is
// active on the same file joins it: only the outermost one commits, and an inner
// one left without commit makes the whole work roll back.
class Transaction {
public:
    explicit Transaction(const Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Throws Error when the work cannot be committed (also when an inner
    // transaction was abandoned); the work is then rolled back.
    void commit();

private:
    void rollback();

    std::shared_ptr<Connection> connection_;
    bool outermost_;
    bool finished_ = false;
};

} // namespace platform::db
