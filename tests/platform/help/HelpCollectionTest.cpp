/*
 * Checks how a help collection turns context numbers into HTML pages held as Qt resources in a
 * folder named after it, and turns an address back into a number. Most tests share one constant
 * collection and set its answers against known numbers. The last two read the HTML itself, so they
 * fail on faulty help content as well as on faulty code: an untitled page, a dead link or a page
 * the contents omit.
 */
#include "platform/help/HelpCollection.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

using platform::help::HelpCollection;

namespace {

const HelpCollection program("aravo10.chm");

QString readPage(const QString& path)
{
    // A page that cannot be opened is recorded as a failure, but the test goes on with empty text.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

QString firstMatch(const QString& text, const QString& pattern)
{
    // No match gives an empty string. The dot does not match a line break, so a title or heading
    // split over two lines counts as missing.
    return QRegularExpression(pattern).match(text).captured(1).trimmed();
}

QStringList linksOf(const QString& text)
{
    // The pattern contains a parenthesis followed by a quote, which would end a plain raw string;
    // hence the delimiter "re".
    QStringList targets;
    for (const auto& match : QRegularExpression(R"re(href="([^"]*)")re").globalMatch(text))
        targets << match.captured(1);
    return targets;
}

TEST(HelpCollectionTest, PagesAreFoundByContextNumberOnly)
{
    struct Case {
        qint32 context;
        bool hasPage;
    };
    for (const Case& c : {Case{2000, true}, Case{3700, true}, Case{11120, true}, Case{99999, false}, Case{0, false},
                          Case{-2000, false}}) {
        SCOPED_TRACE(c.context);
        EXPECT_EQ(program.hasTopic(c.context), c.hasPage);
    }
    EXPECT_EQ(program.pagePath(2000), ":/help/aravo10.chm/2000.html");
    EXPECT_EQ(program.topicUrl(2000), QUrl("qrc:/help/aravo10.chm/2000.html"));
    EXPECT_EQ(program.indexUrl(), QUrl("qrc:/help/aravo10.chm/index.html"));
}

TEST(HelpCollectionTest, TopicsAreThePagesInOrderWithoutTheContents)
{
    const QList<qint32> topics = program.topics();
    ASSERT_FALSE(topics.isEmpty());
    // The order is numeric: sorted as text, 40100 would come before 8000.
    EXPECT_TRUE(std::is_sorted(topics.begin(), topics.end()));
    EXPECT_EQ(topics.front(), 1000);
    EXPECT_EQ(topics.back(), 40100);
    EXPECT_TRUE(QFile::exists(":/help/aravo10.chm/index.html"));
}

TEST(HelpCollectionTest, FirstTopicTakesTheFirstCandidateWithAPage)
{
    // The order of the candidates decides, not their size: 2000 has a page too, but 3500 is named
    // first.
    EXPECT_EQ(program.firstTopic({99999, 3500, 2000}), 3500);
    EXPECT_EQ(program.firstTopic({3020, 2000}), 3020);
    EXPECT_EQ(program.firstTopic({99999, 88888}), std::nullopt);
    EXPECT_EQ(program.firstTopic({}), std::nullopt);
}

TEST(HelpCollectionTest, CollectionWithoutPagesHasNoTopics)
{
    const HelpCollection none("tuntematon.chm");
    EXPECT_EQ(none.folder(), ":/help/tuntematon.chm");
    EXPECT_TRUE(none.topics().isEmpty());
    EXPECT_EQ(none.firstTopic({2000}), std::nullopt);
}

TEST(HelpCollectionTest, MapHelpIsACollectionOfItsOwn)
{
    const HelpCollection maps("kartta.chm");
    EXPECT_TRUE(maps.topics().contains(820));
    EXPECT_FALSE(maps.topics().contains(3020));
}

TEST(HelpCollectionTest, TopicOfAnAddressIsItsPageNumberInThisCollection)
{
    EXPECT_EQ(program.topicOf(program.topicUrl(3020)), 3020);
    EXPECT_EQ(program.topicOf(QUrl("qrc:/help/aravo10.chm/11120.html#kohta")), 11120);
    EXPECT_EQ(program.topicOf(program.indexUrl()), std::nullopt);
    // topicUrl forms an address even for a number without a page, here 3020 in the map help; the
    // folder alone makes it foreign to this collection.
    EXPECT_EQ(program.topicOf(HelpCollection("kartta.chm").topicUrl(3020)), std::nullopt);
    // The whole file name before the extension must be the number.
    EXPECT_EQ(program.topicOf(QUrl("qrc:/help/aravo10.chm/x2000.html")), std::nullopt);
    EXPECT_EQ(program.topicOf(QUrl("https://example.org/help/aravo10.chm/2000.html")), std::nullopt);
}

// Every page has a title that its heading repeats, and every link leads to a page.
TEST(HelpCollectionTest, PagesAreTitledAndTheirLinksLeadToPages)
{
    for (qint32 topic : program.topics()) {
        SCOPED_TRACE(topic);
        const QString text = readPage(program.pagePath(topic));
        const QString title = firstMatch(text, "<title>(.*)</title>");
        EXPECT_FALSE(title.isEmpty());
        EXPECT_EQ(firstMatch(text, "<h1>(.*)</h1>"), title);
        EXPECT_TRUE(text.contains(R"(<meta charset="utf-8">)"));
        // The target is looked up as a file name just as it stands, so a link with a fragment or
        // to an outside address would fail here.
        for (const QString& target : linksOf(text))
            EXPECT_TRUE(QFile::exists(program.folder() + '/' + target)) << target.toStdString();
    }
}

TEST(HelpCollectionTest, ContentsLinkEveryPageOnce)
{
    const QStringList targets = linksOf(readPage(program.folder() + "/index.html"));
    QSet<qint32> linked;
    for (const QString& target : targets) {
        const auto topic = program.topicOf(QUrl("qrc" + program.folder() + '/' + target));
        ASSERT_TRUE(topic.has_value()) << target.toStdString();
        EXPECT_TRUE(program.hasTopic(*topic)) << target.toStdString();
        linked << *topic;
    }
    // A set drops repeats: three links of which two are the same would give 2 against 3.
    EXPECT_EQ(linked.size(), targets.size()) << "a page linked twice";
    const QList<qint32> topics = program.topics();
    EXPECT_EQ(linked, QSet<qint32>(topics.begin(), topics.end()));
}

} // namespace
