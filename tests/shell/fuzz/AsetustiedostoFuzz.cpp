// libFuzzer entry point for the settings file "ARAVO2.INI": the window's place
// and the recent plans, read as at every start. A file that reads is written
// back and read again, and must give the same settings.
#include "common/Presenter.h"
#include "shell/Asetustiedosto.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// What the reader tells the user goes nowhere: only what it does is looked at.
class Silent : public common::Presenter {
public:
    common::Answer show(const common::Message&) override { return common::Answer::Ok; }
};

const QString& settingsPath()
{
    static const QTemporaryDir folder(QDir::tempPath() + "/asetustiedosto-fuzz-XXXXXX");
    static const QString path = folder.filePath(basTIEDOSTOT::AsetustiedostonNimi);
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Silent silent;
    common::setPresenter(&silent);
    const QString& path = settingsPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    AsetuksetTietue settings;
    settings.Asetustiedosto = path;
    QStringList recent;
    if (!basTIEDOSTOT::LueAsetustiedosto(settings, recent))
        return 0;
    if (!basTIEDOSTOT::KirjoitaAsetustiedosto(settings, recent))
        std::abort();
    AsetuksetTietue again;
    again.Asetustiedosto = path;
    QStringList recentAgain;
    if (!basTIEDOSTOT::LueAsetustiedosto(again, recentAgain) || again.Yla != settings.Yla ||
        again.Vasen != settings.Vasen || again.Korkeus != settings.Korkeus || again.Leveys != settings.Leveys ||
        recentAgain != recent)
        std::abort();
    return 0;
}
