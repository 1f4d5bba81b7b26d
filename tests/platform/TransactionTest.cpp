#include "platform/db/Transaction.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "support/FaultyDisk.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>
#include <optional>

using platform::db::Database;
using platform::db::Error;
using platform::db::Transaction;
using testing_support::FaultyDisk;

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

// The ways the engine gives up a whole transaction on its own, without any
// ROLLBACK of ours: a statement that asks for it, and a failing disk.
enum class Loss { Requested, DiskFault };

const char* nameOf(Loss loss)
{
    return loss == Loss::Requested ? "Requested" : "DiskFault";
}

void PrintTo(Loss loss, std::ostream* out)
{
    *out << nameOf(loss);
}

class LostTransactionTest : public TransactionTest, public ::testing::WithParamInterface<Loss> {
protected:
    LostTransactionTest()
    {
        // U lies on a page of its own: its first row in a transaction writes to the journal.
        Database::open(path).execute("CREATE TABLE U (id INTEGER)");
        Database::open(path).execute(
            "CREATE TRIGGER luovu BEFORE INSERT ON U WHEN NEW.id = 0 BEGIN SELECT RAISE(ROLLBACK, 'luovuttu'); END");
        if (GetParam() == Loss::DiskFault)
            disk.emplace();
    }

    // Runs the statement the engine gives the transaction up at; gives its error's number.
    int lose(const Database& db)
    {
        if (disk)
            disk->failAt(FaultyDisk::File::Journal, 1);
        const int id = disk ? 1 : 0;
        try {
            db.prepare("INSERT INTO U VALUES (?1)").bind(1, id).execute();
        } catch (const Error& error) {
            if (disk)
                disk->heal();
            return error.number();
        }
        ADD_FAILURE() << "the transaction was not lost";
        return 0;
    }

    std::optional<FaultyDisk> disk;
};

INSTANTIATE_TEST_SUITE_P(, LostTransactionTest, ::testing::Values(Loss::Requested, Loss::DiskFault),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

TEST_P(LostTransactionTest, LaterStatementsFailInsteadOfLandingAlone)
{
    {
        auto db = Database::open(path);
        Transaction transaction(db);
        insertInOwnTransaction(1, true);
        const int cause = lose(db);
        try {
            db.prepare("INSERT INTO T VALUES (2)").execute();
            ADD_FAILURE() << "a statement ran after the transaction was lost";
        } catch (const Error& error) {
            EXPECT_EQ(error.number(), cause);
        }
        EXPECT_THROW(db.execute("INSERT INTO T VALUES (3)"), Error);
        EXPECT_THROW(db.prepare("SELECT count(*) FROM T").next(), Error);
        EXPECT_THROW(insertInOwnTransaction(4, true), Error); // an inner routine cannot begin afresh
        EXPECT_THROW(transaction.commit(), Error);
    }
    EXPECT_EQ(rows(), 0);
    // The guard's end ends the loss: the file takes work again.
    insertInOwnTransaction(5, true);
    EXPECT_EQ(rows(), 1);
}

TEST_P(LostTransactionTest, InAnInnerTransactionTheOuterOneIsLostToo)
{
    for (const bool innerCommits : {true, false}) {
        SCOPED_TRACE(innerCommits);
        {
            auto db = Database::open(path);
            Transaction outer(db);
            db.execute("INSERT INTO T VALUES (1)");
            {
                Transaction inner(db);
                db.execute("INSERT INTO T VALUES (2)");
                lose(db);
                EXPECT_THROW(db.execute("INSERT INTO T VALUES (3)"), Error);
                // Left without commit, its end undoes nothing more and throws nothing.
                if (innerCommits) {
                    EXPECT_THROW(inner.commit(), Error);
                }
            }
            EXPECT_THROW(db.execute("INSERT INTO T VALUES (4)"), Error);
            EXPECT_THROW(Transaction{db}, Error);
            EXPECT_THROW(outer.commit(), Error);
        }
        EXPECT_EQ(rows(), 0);
        EXPECT_FALSE(Database::open(path).prepare("SELECT 1 FROM U").next());
    }
}

TEST_F(TransactionTest, AStatementTheEngineUndoesAloneLeavesTheTransactionGoing)
{
    Database::open(path).execute("CREATE UNIQUE INDEX yksi ON T (id)");
    {
        auto db = Database::open(path);
        Transaction transaction(db);
        db.execute("INSERT INTO T VALUES (1)");
        EXPECT_THROW(db.execute("INSERT INTO T VALUES (1)"), Error);
        db.execute("INSERT INTO T VALUES (2)");
        transaction.commit();
    }
    EXPECT_EQ(rows(), 2);
}

} // namespace
