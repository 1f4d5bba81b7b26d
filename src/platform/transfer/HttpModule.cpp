#include "platform/transfer/HttpModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>

namespace platform::transfer {

QString httpModulePath()
{
    // Beside the program in the build tree, in the install's own library folder otherwise.
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString beside = programDir + '/' + ARAVO_HTTP_MODULE_FILE;
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(programDir + "/../" + ARAVO_HTTP_MODULE_INSTALL_DIR + '/' + ARAVO_HTTP_MODULE_FILE);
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
