/*
 * Runs GET requests through HttpGet against a local test server and checks the body, length,
 * status, error text and running state it reports. The fixture holds one server and one request
 * object. hae() starts a request, runs the event loop until it stops and returns the body, so a
 * test reads the length and status of that run afterwards. The failure tests expect status 0, no
 * length and an error text.
 */
#include "platform/transfer/HttpGet.h"

#include "support/HttpTestServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::transfer::HttpGet;
using Response = testing_support::HttpTestServer::Response;

class HttpGetTest : public ::testing::Test {
protected:
    // Runs the GET to its end and gives the body read as it arrived.
    QByteArray hae(const QString& polku)
    {
        QByteArray body;
        // Takes at most seven bytes per signal, so a longer body such as the 26 letters can still
        // have bytes waiting when the request stops. The read after the wait collects them.
        QObject::connect(&haku, &HttpGet::bodyArrived, [&] { body += haku.read(7); });
        // The server's address already ends in a slash, so the leading one of polku is dropped.
        haku.start(QUrl(palvelin.address() + polku.mid(1)));
        EXPECT_TRUE(haku.running());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !haku.running(); }, 60000));
        body += haku.read(haku.available());
        // The lambda refers to the local body, while haku lives on and is started again by the
        // next case. Left connected, it would write to a destroyed object.
        QObject::disconnect(&haku, &HttpGet::bodyArrived, nullptr, nullptr);
        return body;
    }

    testing_support::HttpTestServer palvelin;
    HttpGet haku;
};

TEST_F(HttpGetTest, TheLengthIsTheSuccessfulAnswersOwn)
{
    struct Tapaus {
        const char* nimi;
        Response vastaus;
        std::optional<qint64> pituus;
        QByteArray runko;
    };
    const QList<Tapaus> tapaukset{
        {"whole", {.body = "abcdefghijklmnopqrstuvwxyz"}, 26, "abcdefghijklmnopqrstuvwxyz"},
        {"empty", {.body = ""}, 0, ""},
        {"no header", {.body = "abc", .lengthHeader = false}, std::nullopt, "abc"},
        {"not found", {.status = 404, .body = "ei ole"}, std::nullopt, "ei ole"},
        {"cut short", {.body = "abcdef", .sent = 3}, 6, "abc"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        palvelin.respond("/x", t.vastaus);
        EXPECT_EQ(hae("/x"), t.runko);
        EXPECT_EQ(haku.contentLength(), t.pituus);
        EXPECT_EQ(haku.status(), t.vastaus.status);
    }
}

TEST_F(HttpGetTest, NoServerGivesNoAnswerAndAFailure)
{
    // Port 0 lets the system pick a free port. The inner scope then closes the listener, which
    // leaves a port number where a connection should be refused.
    quint16 suljettu = 0;
    {
        QTcpServer hetki;
        ASSERT_TRUE(hetki.listen(QHostAddress::LocalHost, 0));
        suljettu = hetki.serverPort();
    }
    haku.start(QUrl(QString("http://127.0.0.1:%1/x").arg(suljettu)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !haku.running(); }, 60000));
    EXPECT_EQ(haku.status(), 0);
    EXPECT_EQ(haku.contentLength(), std::nullopt);
    EXPECT_FALSE(haku.errorString().isEmpty());
}

TEST_F(HttpGetTest, AnAbortedRequestSaysNothingMore)
{
    palvelin.respond("/x", {.body = QByteArray(5000, 'a'), .sent = 100, .hold = true});
    QSignalSpy loppui(&haku, &HttpGet::finished);
    haku.start(QUrl(palvelin.address() + "x"));
    // A known length means the headers have come, while the held response keeps the body
    // unfinished. The abort therefore falls in the middle of a transfer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return haku.contentLength().has_value(); }, 60000));
    haku.abort();
    EXPECT_FALSE(haku.running());
    palvelin.release();
    // Waits for the server to see the connection go and then empties the event queue, so that a
    // late finished signal would be counted below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return palvelin.connections() == 0; }, 60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(loppui.count(), 0);
    EXPECT_EQ(haku.available(), 0);
}

// Without the network module a download fails as a transfer does: after the
// start, with a reason, never as an empty success.
TEST_F(HttpGetTest, WithoutTheNetworkModuleAStartFailsLaterWithAReason)
{
    HttpGet ilman(QDir::temp().filePath("ei_verkko_osaa.so"), nullptr);
    QSignalSpy loppui(&ilman, &HttpGet::finished);
    ilman.start(QUrl("http://127.0.0.1:9/x"));
    EXPECT_TRUE(ilman.running());
    // The failure must not be signalled from inside start(), where a caller may not be ready for
    // it.
    EXPECT_EQ(loppui.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loppui.count() == 1; }, 5000));
    EXPECT_FALSE(ilman.running());
    EXPECT_EQ(ilman.status(), 0);
    EXPECT_EQ(ilman.contentLength(), std::nullopt);
    EXPECT_TRUE(ilman.errorString().startsWith("Verkkoyhteyden osaa ei voitu ladata"))
        << ilman.errorString().toStdString();

    // An abort before the failure is told silences it, as it does a transfer.
    ilman.start(QUrl("http://127.0.0.1:9/x"));
    ilman.abort();
    // The failure would be told from the event loop's queue.
    QCoreApplication::processEvents();
    // The one signal is from the first start; the aborted one adds none.
    EXPECT_EQ(loppui.count(), 1);
}

} // namespace
