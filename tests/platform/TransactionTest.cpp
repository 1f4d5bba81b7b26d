#include "platform/db/Transaction.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

using platform::db::Database;
using platform::db::Transaction;

namespace {

class TransactionTest : public ::testing::Test {
protected:
    TransactionTest() : path(folder.path("t.db")) { Database::create(path).execute("CREATE TABLE T (id INTEGER)"); }

    // A routine of the data layer: opens the file by path and works in its own transaction.
    void insertInOwnTransaction(int id, bool commit) const
    {
        auto db = Database::open(path);
        Transaction transaction(db);
        db.prepare("INSERT INTO T VALUES (?1)").bind(1, id).execute();
        if (commit)
            transaction.commit();
    }

    qint64 rows() const
    {
        auto count = Database::open(path).prepare("SELECT count(*) AS n FROM T");
        count.next();
        return count.integer("n");
    }

    testing_support::TestFolder folder;
    QString path;
};

TEST_F(TransactionTest, WorkLandsOnlyWhenCommitted)
{
    insertInOwnTransaction(1, false);
    EXPECT_EQ(rows(), 0);
    insertInOwnTransaction(2, true);
    EXPECT_EQ(rows(), 1);
}

TEST_F(TransactionTest, InnerRoutineJoinsTheOuterTransaction)
{
    {
        auto db = Database::open(path);
        Transaction outer(db);
        insertInOwnTransaction(1, true); // joins: would wait for the lock if it opened its own
        db.prepare("INSERT INTO T VALUES (2)").execute();
        // no commit: both rows go
    }
    EXPECT_EQ(rows(), 0);
    {
        auto db = Database::open(path);
        Transaction outer(db);
        insertInOwnTransaction(1, true);
        outer.commit();
    }
    EXPECT_EQ(rows(), 1);
}

TEST_F(TransactionTest, AbandonedInnerWorkIsUndoneAlone)
{
    {
        auto db = Database::open(path);
        Transaction outer(db);
        insertInOwnTransaction(1, true);
        insertInOwnTransaction(2, false); // undone; the outer work goes on
        insertInOwnTransaction(3, true);
        outer.commit();
    }
    auto ids = Database::open(path).prepare("SELECT id FROM T ORDER BY id");
    QList<qint64> found;
    while (ids.next())
        found << ids.integer("id");
    EXPECT_EQ(found, QList<qint64>({1, 3}));
}

} // namespace
