#include "platform/transfer/HttpGet.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace platform::transfer {

struct HttpGet::Private {
    QNetworkAccessManager manager;
    QPointer<QNetworkReply> reply;
    bool headers = false;
    bool running = false;
    QString error;

    void drop(QObject* owner)
    {
        if (!reply)
            return;
        QObject::disconnect(reply, nullptr, owner, nullptr);
        reply->abort();
        reply->deleteLater();
        reply = nullptr;
    }
};

HttpGet::HttpGet(QObject* parent) : QObject(parent), d_(std::make_unique<Private>())
{
}

HttpGet::~HttpGet()
{
    d_->drop(this);
}

void HttpGet::start(const QUrl& url)
{
    d_->drop(this);
    d_->headers = false;
    d_->error.clear();
    d_->running = true;
    QNetworkRequest request(url);
    // The length header must be the file's own length: no compressed transfer.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = d_->manager.get(request);
    d_->reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        if (d_->headers || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull())
            return;
        d_->headers = true;
        emit headersReceived();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this] {
        if (d_->headers)
            emit bodyArrived();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        if (!d_->headers && !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull()) {
            d_->headers = true;
            emit headersReceived();
        }
        if (reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied)
            d_->error = reply->errorString();
        d_->running = false;
        emit finished();
    });
}

bool HttpGet::running() const
{
    return d_->running;
}

void HttpGet::abort()
{
    d_->drop(this);
    d_->running = false;
}

int HttpGet::status() const
{
    if (!d_->reply || !d_->headers)
        return 0;
    return d_->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

std::optional<qint64> HttpGet::contentLength() const
{
    const int code = status();
    if (code < 200 || code >= 300 || !d_->reply->hasRawHeader("Content-Length"))
        return std::nullopt;
    bool ok = false;
    const qint64 length = d_->reply->rawHeader("Content-Length").trimmed().toLongLong(&ok);
    if (!ok || length < 0)
        return std::nullopt;
    return length;
}

QByteArray HttpGet::read(qint64 max)
{
    return d_->reply ? d_->reply->read(max) : QByteArray();
}

qint64 HttpGet::available() const
{
    return d_->reply ? d_->reply->bytesAvailable() : 0;
}

QString HttpGet::errorString() const
{
    return d_->error;
}

} // namespace platform::transfer
