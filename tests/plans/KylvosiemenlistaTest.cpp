/*
 * Runs one table of cases through plans::KysyJaKopioiKylvosiemenlista, which asks whether the
 * variety list beside an old plan should replace the user's own. The fixture lays out both
 * folders. Each case then puts something, or nothing, under the old folder's list name, scripts
 * the answer, and checks the return value, the boxes, the user's file and the varieties in memory.
 * The cases share one folder, so the loop clears what the previous case left before it prepares
 * the next.
 */
#include "plans/Kylvosiemenlista.h"
#include "plandb/Lajikkeet.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using platform::db::Database;

// The earlier program's folder beside the user's own list, which is a copy of
// the delivered one.
class KylvosiemenlistaTest : public testing_support::GlobalStateFixture {
public:
    KylvosiemenlistaTest()
    {
        folder.copyReferenceDatabases();
        EXPECT_TRUE(QDir(folder.path()).mkpath("aravo90"));
        vanha = folder.createVersion9Plan("aravo90/vanha.s90");
        oma = folder.path("lajike.mdb");
    }

    // The old folder's list: the delivered one with two varieties of last year.
    void kelvollinenLista() const
    {
        ASSERT_TRUE(QFile::copy(oma, folder.path("aravo90/lajike.mdb")));
        // QFile::copy carries the source's permissions over, so the owner's write permission is
        // set for the store that follows.
        QFile::setPermissions(folder.path("aravo90/lajike.mdb"), QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_TRUE(basTIEDOSTOT::TallennaLajikkeet(
            folder.path("aravo90/lajike.mdb"),
            {LajikeTietue{"-"}, {"Ramiro", 500, 45, 95, 220, 2025}, {"Anniina", 450, 40, 92, 200, 2025}}));
        Database::closeIdle();
    }

    // Public because the case lambdas reach it through a reference to this class, which the
    // derived class made by TEST_F could not do with a protected member.
    testing_support::TestFolder folder;
    QString vanha;
    QString oma;
};

TEST_F(KylvosiemenlistaTest, TheOldFoldersListReplacesTheUsersOnlyWhenItIsOne)
{
    const QString lista = "aravo90/lajike.mdb";
    const struct {
        const char* nimi;
        Answer vastaus;
        std::function<void(const KylvosiemenlistaTest&)> valmistele;
        bool kopioitu;
        QStringList viestit; // after the question
    } tapaukset[] = {
        {"No leaves the list", Answer::No, [](const KylvosiemenlistaTest& t) { t.kelvollinenLista(); }, false, {}},
        {"no list in the folder", Answer::Yes, [](const KylvosiemenlistaTest&) {}, false, {}},
        {"a folder of the name",
         Answer::Yes,
         [lista](const KylvosiemenlistaTest& t) { QDir(t.folder.path()).mkpath(lista); },
         false,
         {}},
        {"not a database",
         Answer::Yes,
         [lista](const KylvosiemenlistaTest& t) { t.folder.write(lista, "Standard Jet DB, ei SQLite"); },
         false,
         {plans::EiSiemenlista(folder.path(lista))}},
        {"an empty file",
         Answer::Yes,
         [lista](const KylvosiemenlistaTest& t) { t.folder.write(lista, {}); },
         false,
         {plans::EiSiemenlista(folder.path(lista))}},
        {"a plan under the name",
         Answer::Yes,
         [lista](const KylvosiemenlistaTest& t) {
             QFile::remove(t.folder.path(lista));
             t.folder.copyTemplate(lista);
         },
         false,
         {plans::EiSiemenlista(folder.path(lista))}},
        {"a list", Answer::Yes, [](const KylvosiemenlistaTest& t) { t.kelvollinenLista(); }, true, {}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // QFile::remove does not delete a directory, so the one made by the "a folder of the name"
        // case needs the second call. The name must be free, since QFile::copy in kelvollinenLista
        // does not overwrite.
        QFile::remove(folder.path(lista));
        QDir(folder.path(lista)).removeRecursively();
        t.valmistele(*this);
        const QByteArray ennen = folder.read("lajike.mdb");
        // One marker row: a size still 1 after the call means the array was left alone, since the
        // list taken has 3.
        LajikeTaulukkoTyyppi lajikkeet{LajikeTietue{"koe"}};
        boxes.messages.clear();
        boxes.answer(t.vastaus);

        EXPECT_EQ(plans::KysyJaKopioiKylvosiemenlista(vanha, oma, lajikkeet), t.kopioitu);
        ASSERT_FALSE(boxes.messages.isEmpty());
        EXPECT_EQ(boxes.messages[0].text, plans::KopioidaankoSiemenlista);
        EXPECT_EQ(boxes.messages[0].icon, common::Icon::Question);
        EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
        EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
        // The question comes first in each case, even when the folder has no list. What follows it
        // differs: an empty file gives one EiSiemenlista box, a missing one gives none.
        EXPECT_EQ(boxes.texts().mid(1), t.viestit);
        Database::closeIdle();
        if (t.kopioitu) {
            // The varieties are read again from the list taken: "-" and the two.
            EXPECT_EQ(lajikkeet.size(), 3);
            // Reading the user's file afresh shows that the list reached the disk and not only the
            // array.
            LajikeTaulukkoTyyppi luetut;
            EXPECT_TRUE(basTIEDOSTOT::LueLajikkeet(oma, luetut));
            EXPECT_EQ(luetut.size(), 3);
        } else {
            EXPECT_EQ(folder.read("lajike.mdb"), ennen);
            EXPECT_EQ(lajikkeet.size(), 1);
        }
    }
}

} // namespace
