#include "platform/transfer/HttpModule.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibrary>
#include <QMutex>

namespace platform::transfer {

QString httpModulePath()
{
    return QCoreApplication::applicationDirPath() + '/' + ARAVO_HTTP_MODULE_FILE;
}

std::unique_ptr<HttpBackend> makeHttpBackend(HttpBackend::Events events, QString& error, const QString& modulePath)
{
    // A module once loaded stays: the backends made from it run its code.
    static QMutex lock;
    static QHash<QString, HttpBackendFactory> factories;
    HttpBackendFactory factory = nullptr;
    {
        const QMutexLocker locker(&lock);
        factory = factories.value(modulePath);
        if (!factory) {
            QLibrary module(modulePath);
            factory = reinterpret_cast<HttpBackendFactory>(module.resolve(HttpBackendEntry));
            if (!factory) {
                error = QStringLiteral("Verkkoyhteyden osaa ei voitu ladata (%1).").arg(module.errorString());
                return nullptr;
            }
            factories.insert(modulePath, factory);
        }
    }
    return std::unique_ptr<HttpBackend>(factory(std::move(events)));
}

} // namespace platform::transfer
