/*
 * Answers HTTP requests from scripted responses through Qt's signals, so nothing is served unless
 * the event loop runs. A new connection's data goes to serve(), which gathers the request until
 * its header ends, looks the path up and writes the answer. It then closes the connection or
 * leaves the unsent rest in held_, where release() finds it. A response has to be scripted before
 * the request that should get it.
 */
#include "support/HttpTestServer.h"

#include <QCoreApplication>

namespace testing_support {

namespace {

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "aravo_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
}

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

HttpTestServer::HttpTestServer()
{
    ensureApplication();
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            ++connections_;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                --connections_;
                socket->deleteLater();
            });
        }
    });
}

HttpTestServer::~HttpTestServer() = default;

QString HttpTestServer::address() const
{
    return QString("http://127.0.0.1:%1/").arg(server_.serverPort());
}

void HttpTestServer::respond(const QString& path, Response response)
{
    responses_.insert(path, std::move(response));
}

bool HttpTestServer::holding() const
{
    return !held_.isEmpty();
}

void HttpTestServer::release()
{
    for (auto& [socket, rest] : held_) {
        // The pointer turns null once the client has gone and its socket is deleted; the rest is
        // then dropped.
        if (!socket)
            continue;
        socket->write(rest);
        socket->disconnectFromHost();
    }
    held_.clear();
}

void HttpTestServer::serve(QTcpSocket* socket)
{
    // A request may come in pieces, so what has arrived is kept on the socket until the blank line
    // ends the header.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QString path = QString::fromLatin1(request.split(' ').value(1));
    ++requests_[path];

    Response response = responses_.value(path, Response{.status = 404, .body = "ei ole"});
    QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.status) + " " + reason(response.status) + "\r\n";
    if (response.lengthHeader)
        answer += "Content-Length: " + QByteArray::number(response.length.value_or(response.body.size())) + "\r\n";
    answer += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    // With a body of 10 bytes and `sent` 4, the header still promises 10, four go out and a held
    // answer keeps the other six.
    const qint64 sent = response.sent.value_or(response.body.size());
    socket->write(answer + response.body.left(sent));
    if (response.hold) {
        held_.append({socket, response.body.mid(sent)});
        return;
    }
    socket->disconnectFromHost();
}

} // namespace testing_support
