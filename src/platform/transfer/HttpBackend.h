#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace platform::transfer {

// The network side of one HttpGet. It lives in a module of its own, the one
// place that links Qt Network, loaded at the first download: the program does
// not load the network libraries at every start for a command seldom used.
class HttpBackend {
public:
    // What the backend tells its HttpGet, in the order the request goes.
    struct Events {
        std::function<void()> headersReceived;
        std::function<void()> bodyArrived;
        std::function<void()> finished;
    };

    virtual ~HttpBackend() = default;

    // Starts a GET of the URL; a request still running is dropped first.
    virtual void start(const QUrl& url) = 0;
    // Drops the request and what was not read; no event follows.
    virtual void abort() = 0;
    // The status code, 0 before the headers or when there was no answer.
    virtual int status() const = 0;
    // A header of the answer, empty when there is none.
    virtual std::optional<QByteArray> header(const QByteArray& name) const = 0;
    virtual QByteArray read(qint64 max) = 0;
    virtual qint64 available() const = 0;
    // How the transfer failed, empty when it did not.
    virtual QString errorString() const = 0;
};

// The module's entry: a backend that tells its events to these handlers.
using HttpBackendFactory = HttpBackend* (*)(HttpBackend::Events events);
inline constexpr const char* HttpBackendEntry = "aravo_http_backend";

} // namespace platform::transfer
