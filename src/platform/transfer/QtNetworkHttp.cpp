// The network module: HttpGet's requests made with Qt Network.
#include "platform/transfer/HttpBackend.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace platform::transfer {

namespace {

// Runs one reply at a time on an access manager that lives as long as the backend. Each handler is
// connected with the manager as its context, which lets drop cut them all with one disconnect. The
// flag headers_ makes the headers event come once per request and before any body event.
class QtNetworkHttp final : public HttpBackend {
public:
    explicit QtNetworkHttp(Events events) : events_(std::move(events)) {}
    ~QtNetworkHttp() override { drop(); }

    void start(const QUrl& url) override
    {
        drop();
        headers_ = false;
        error_.clear();
        QNetworkRequest request(url);
        // The length header must be the file's own length: no compressed transfer.
        request.setRawHeader("Accept-Encoding", "identity");
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        QNetworkReply* reply = manager_.get(request);
        reply_ = reply;
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &manager_, [this, reply] {
            // A metadata change without a status code is not yet an answer, and later changes
            // after the first announced one are not told again.
            if (headers_ || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull())
                return;
            headers_ = true;
            events_.headersReceived();
        });
        QObject::connect(reply, &QNetworkReply::readyRead, &manager_, [this] {
            if (headers_)
                events_.bodyArrived();
        });
        QObject::connect(reply, &QNetworkReply::finished, &manager_, [this, reply] {
            // An answer whose headers were not announced before it ended gets that event here, so
            // the receiver still hears of the headers before the end.
            if (!headers_ && !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull()) {
                headers_ = true;
                events_.headersReceived();
            }
            // Qt numbers its connection and proxy errors below ContentAccessDenied (201). A
            // refused connection (1) therefore sets the error text, while a 404 answer (203)
            // leaves it empty and is seen through status().
            if (reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied)
                error_ = reply->errorString();
            events_.finished();
        });
    }

    void abort() override { drop(); }

    int status() const override
    {
        if (!reply_ || !headers_)
            return 0;
        return reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    std::optional<QByteArray> header(const QByteArray& name) const override
    {
        if (!reply_ || !headers_ || !reply_->hasRawHeader(name))
            return std::nullopt;
        return reply_->rawHeader(name);
    }

    QByteArray read(qint64 max) override { return reply_ ? reply_->read(max) : QByteArray(); }
    qint64 available() const override { return reply_ ? reply_->bytesAvailable() : 0; }
    QString errorString() const override { return error_; }

private:
    void drop()
    {
        if (!reply_)
            return;
        // The handlers must be cut before the abort, because aborting a running reply emits
        // finished, which would be told as the end of the request. The reply is deleted later, not
        // here, since drop may run inside one of its own signals when a handler starts the next
        // request.
        QObject::disconnect(reply_, nullptr, &manager_, nullptr);
        reply_->abort();
        reply_->deleteLater();
        reply_ = nullptr;
    }

    Events events_;
    QNetworkAccessManager manager_;
    QPointer<QNetworkReply> reply_;
    bool headers_ = false;
    QString error_;
};

} // namespace

} // namespace platform::transfer

// C linkage keeps the exported name as written, so the loader can resolve it by HttpBackendEntry.
// The caller owns the returned object.
extern "C" Q_DECL_EXPORT platform::transfer::HttpBackend*
aravo_http_backend(platform::transfer::HttpBackend::Events events)
{
    return new platform::transfer::QtNetworkHttp(std::move(events));
}
