#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <optional>

namespace testing_support {

// A small HTTP server on 127.0.0.1 for the download tests: each path answers
// as the test scripted it. Never the Internet.
class HttpTestServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        int status = 200;
        QByteArray body;
        // Whether the answer carries a length header, and the length it names
        // (the body's own when not given).
        bool lengthHeader = true;
        std::optional<qint64> length = std::nullopt;
        // Only this many bytes of the body are sent (all when not given); then the
        // connection is closed, or kept open when `hold` is set, until release().
        std::optional<qint64> sent = std::nullopt;
        bool hold = false;
    };

    // Listens on a free port of 127.0.0.1. Makes the event loop's application
    // object when the test executable has none.
    HttpTestServer();
    ~HttpTestServer() override;

    // "http://127.0.0.1:<port>/"
    QString address() const;
    // What a GET of the path ("/lannoiteDB/suuna100.mdb") answers; an
    // unscripted path answers 404.
    void respond(const QString& path, Response response);
    int requests(const QString& path) const { return requests_.value(path); }
    // Whether a held answer has sent its part and waits.
    bool holding() const;
    // Connections not yet closed, by either end: a test that waits for none knows
    // that everything the server sent or the client dropped has been told.
    int connections() const { return connections_; }
    // Ends every held answer with the rest of its body.
    void release();

private:
    void serve(QTcpSocket* socket);

    QTcpServer server_;
    QHash<QString, Response> responses_;
    QHash<QString, int> requests_;
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> held_;
    int connections_ = 0;
};

} // namespace testing_support
