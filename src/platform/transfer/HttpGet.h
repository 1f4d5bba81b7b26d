#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

namespace platform::transfer {

// One HTTP GET at a time, asynchronous: the caller starts it, hears when the
// response's headers are in, reads the body as it arrives and hears when the
// request has ended. Nothing waits; a window stays responsive and can abort.
class HttpGet : public QObject {
    Q_OBJECT
public:
    explicit HttpGet(QObject* parent = nullptr);
    // The requests are made by the network module at the path (see HttpModule.h).
    HttpGet(const QString& modulePath, QObject* parent);
    ~HttpGet() override;

    // Starts a GET of the URL; a request still running is aborted first.
    void start(const QUrl& url);
    // True from start until the request has ended or been aborted.
    bool running() const;
    // Ends the request at once and drops what was not read; no signal follows.
    void abort();

    // The response's status code, 0 before the headers or when there was no answer.
    int status() const;
    // The body length the server announced. Empty when there was no answer, the
    // status is not a success (an error page's length is no file's) or the
    // header is missing.
    std::optional<qint64> contentLength() const;
    // The next bytes of the body that have arrived, at most `max`.
    QByteArray read(qint64 max);
    qint64 available() const;
    // How the request failed, empty when it did not (an answer with an error
    // status is no failure of the transfer).
    QString errorString() const;

signals:
    void headersReceived();
    void bodyArrived();
    // The request has ended, by the server or by a failure.
    void finished();

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

} // namespace platform::transfer
