#include "records/PTasausmerkinnat.h"

#include "common/NumberText.h"
#include "plandb/Frame.h"
#include "platform/db/Database.h"

namespace PTasausmerkinnat {

bool TarkistaFosforinTasausruudut(const QString& vanhaPolku, QStringList& rivit)
{
    rivit.clear();
    return plandb::ohjelmavirheella("Tarkista fosforin tasausmerkinnät", [&] {
        // The join leaves out the rows whose parcel is gone: they give no line.
        auto kirjanpito = platform::db::Database::open(vanhaPolku, platform::db::Database::Mode::ReadOnly)
                              .prepare("SELECT k.sPTasaus, k.siirtyvaYmpP, l.Lohko, l.kasvuLohTunnus, l.perLohTunnus "
                                       "FROM KIRJANPITO k JOIN LOHKOT l ON l.keyLohko = k.fKeyLohko ORDER BY k.rowid");
        while (kirjanpito.next()) {
            const bool merkintaPuuttuu = kirjanpito.textOr("sPTasaus", QString()).isEmpty();
            const bool kilotPuuttuvat =
                kirjanpito.isNull("siirtyvaYmpP") || !PERUS::OnkoNumeerinen(kirjanpito.text("siirtyvaYmpP"));
            if (!merkintaPuuttuu && !kilotPuuttuvat)
                continue;
            rivit << kirjanpito.textOr("Lohko", QString()).trimmed() + " " +
                         kirjanpito.textOr("kasvuLohTunnus", QString()).trimmed() + ", " +
                         kirjanpito.textOr("perLohTunnus", QString()).trimmed() + "  (" +
                         (merkintaPuuttuu ? MerkintaPuuttuu : QString()) +
                         (kilotPuuttuvat ? KilomaaraPuuttuu : QString()) + ")";
        }
        return true;
    });
}

} // namespace PTasausmerkinnat
