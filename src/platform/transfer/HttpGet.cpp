/*
 * Carries one GET at a time over a backend that is made at the first start and reused by later
 * ones. The backend's events are passed on as signals, and the queries go straight to it, with
 * neutral answers while there is none. When no backend can be made, the request still ends with
 * the finished signal, and errorString gives the loader's reason.
 */
#include "platform/transfer/HttpGet.h"

#include "platform/transfer/HttpModule.h"

#include <QMetaObject>

namespace platform::transfer {

struct HttpGet::Private {
    QString modulePath;
    std::unique_ptr<HttpBackend> backend;
    bool running = false;
    // Counts the starts and aborts: a failure told later belongs to one request only.
    quint64 request = 0;
    QString loadError;
};

HttpGet::HttpGet(QObject* parent) : HttpGet(httpModulePath(), parent)
{
}

HttpGet::HttpGet(const QString& modulePath, QObject* parent) : QObject(parent), d_(std::make_unique<Private>())
{
    d_->modulePath = modulePath;
}

HttpGet::~HttpGet() = default;

void HttpGet::start(const QUrl& url)
{
    abort();
    d_->running = true;
    // A failed load leaves the backend null, so the next start tries the module again.
    if (!d_->backend) {
        HttpBackend::Events events;
        events.headersReceived = [this] { emit headersReceived(); };
        events.bodyArrived = [this] { emit bodyArrived(); };
        events.finished = [this] {
            // Cleared before the signal, so a slot on finished already sees running() false.
            d_->running = false;
            emit finished();
        };
        d_->backend = makeHttpBackend(std::move(events), d_->loadError, d_->modulePath);
    }
    if (d_->backend) {
        d_->backend->start(url);
        return;
    }
    // Without the network module the request fails as a transfer does: later, not
    // inside the call that started it.
    const quint64 request = d_->request;
    // Two starts before the event loop runs queue two calls. The second start's abort has raised
    // the count from 1 to 2, so the first call finds 1 outdated and stays silent, and one finished
    // signal is sent. With this object as the context, Qt drops the call if the object is
    // destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, request] {
            if (request != d_->request || !d_->running)
                return;
            d_->running = false;
            emit finished();
        },
        Qt::QueuedConnection);
}

bool HttpGet::running() const
{
    return d_->running;
}

void HttpGet::abort()
{
    ++d_->request;
    if (d_->backend)
        d_->backend->abort();
    d_->running = false;
}

int HttpGet::status() const
{
    return d_->backend ? d_->backend->status() : 0;
}

std::optional<qint64> HttpGet::contentLength() const
{
    const int code = status();
    if (code < 200 || code >= 300)
        return std::nullopt;
    // A status from 200 to 299 can only have come from a backend, so the pointer is not null here.
    const std::optional<QByteArray> header = d_->backend->header("Content-Length");
    if (!header)
        return std::nullopt;
    bool ok = false;
    const qint64 length = header->trimmed().toLongLong(&ok);
    // "1048576" gives 1048576, while "-5" or a text that is no number counts as no announced
    // length.
    if (!ok || length < 0)
        return std::nullopt;
    return length;
}

QByteArray HttpGet::read(qint64 max)
{
    return d_->backend ? d_->backend->read(max) : QByteArray();
}

qint64 HttpGet::available() const
{
    return d_->backend ? d_->backend->available() : 0;
}

QString HttpGet::errorString() const
{
    return d_->backend ? d_->backend->errorString() : d_->loadError;
}

} // namespace platform::transfer
