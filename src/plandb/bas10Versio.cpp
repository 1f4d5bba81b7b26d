#include "plandb/bas10Versio.h"

#include "plandb/Frame.h"
#include "platform/db/Database.h"

namespace bas10Versio {

bool OnkoLantalajiKaytossa(const QString& polku, qint32 keyLantalaji)
{
    try {
        const auto tietokanta = platform::db::Database::open(polku, platform::db::Database::Mode::ReadOnly);
        auto levitys = tietokanta.prepare("SELECT 1 FROM LANTA WHERE keyLantalaji = ?1 LIMIT 1");
        levitys.bind(1, keyLantalaji);
        return levitys.next();
    } catch (const std::exception& virhe) {
        plandb::reportProgramError(QString(), virhe);
        return true;
    }
}

} // namespace bas10Versio
