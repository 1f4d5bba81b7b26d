#include "platform/db/OpenAhead.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

using platform::db::Database;
using platform::db::OpenAhead;

namespace {

// A file opened ahead on another thread serves this thread once handed over; a
// file that cannot be opened is left to its reader to report.
TEST(OpenAhead, HandsOverWhatItOpenedAndLeavesFailuresToTheReader)
{
    testing_support::TestFolder folder;
    const QString polku = folder.path("pohja.db");
    {
        auto db = Database::create(polku);
        db.execute("CREATE TABLE T (id INTEGER)");
        db.execute("INSERT INTO T VALUES (7)");
    }
    Database::closeIdle();
    const QString roska = folder.write("roska.db", QByteArray(4096, 'x'));

    OpenAhead avaus({{polku, Database::Mode::ReadWrite},
                     {folder.path("puuttuu.db"), Database::Mode::ReadOnly},
                     {roska, Database::Mode::ReadOnly}});
    avaus.finish();
    avaus.finish();

    const auto ennalta = Database::open(polku);
    auto kysely = ennalta.prepare("SELECT id FROM T");
    ASSERT_TRUE(kysely.next());
    EXPECT_EQ(kysely.integer("id"), 7);
    EXPECT_EQ(Database::open(polku).connection(), ennalta.connection());

    EXPECT_THROW(Database::open(folder.path("puuttuu.db")), platform::db::Error);
    EXPECT_THROW(Database::open(roska), platform::db::Error);
    Database::closeIdle();
}

} // namespace
