// libFuzzer entry point for the maps folder's memory of the polygon keys each
// map name has given ("kuvioavaimet.txt"), as every new key and every new or
// restored map reads it: whatever it holds, a number remembered is never
// lowered by remembering a smaller one, and one remembered is read back.
#include "common/Polut.h"
#include "common/Presenter.h"
#include "maps/Kuvioavainmuisti.h"
#include "platform/db/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// What the memory tells the user goes nowhere: only what it does is looked at.
class Silent : public common::Presenter {
public:
    common::Answer show(const common::Message&) override { return common::Answer::Ok; }
};

const QString& mapsFolder()
{
    static const QTemporaryDir folder(QDir::tempPath() + "/kuvioavainmuisti-fuzz-XXXXXX");
    static const QString path = folder.filePath("a_kartat");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Silent silent;
    common::setPresenter(&silent);
    const QString& juuri = mapsFolder();
    QDir().mkpath(juuri);
    {
        QFile file(PERUS::KuvioavaintenMuisti(juuri));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QString kartta = juuri + "/makela/PELLOT";
    std::optional<int> ennen;
    try {
        ennen = basKartta::MuistettuKuvionumero(kartta, juuri);
    } catch (const platform::db::Error&) {
        return 0;
    }
    if (ennen && *ennen < 0)
        std::abort();
    if (!basKartta::MuistaKuvionumerot({{kartta, 1}, {juuri + "/toinen/UUSI.dbf", 5}}, juuri))
        return 0;
    if (basKartta::MuistettuKuvionumero(kartta, juuri) != std::max(ennen.value_or(1), 1) ||
        basKartta::MuistettuKuvionumero(juuri + "/toinen/uusi", juuri).value_or(-1) < 5)
        std::abort();
    return 0;
}
