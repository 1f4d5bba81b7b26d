/*
 * Scans an earlier plan's ledger through a read-only connection and turns each row with a gap into
 * one printable line. Whether the mark column exists is settled once, before the query is built,
 * and that answer steers both the selected columns and the test made on each row.
 */
#include "records/PTasausmerkinnat.h"

#include "common/NumberText.h"
#include "plandb/Frame.h"
#include "platform/db/Database.h"

namespace PTasausmerkinnat {

plandb::TableReads luettavat::TarkistaFosforinTasausruudut()
{
    // The levelling mark is read when the ledger has its column.
    return {{"KIRJANPITO", {"fKeyLohko", "siirtyvaYmpP"}},
            {"LOHKOT", {"keyLohko", "Lohko", "kasvuLohTunnus", "perLohTunnus"}}};
}

bool TarkistaFosforinTasausruudut(const QString& vanhaPolku, QStringList& rivit)
{
    rivit.clear();
    return plandb::ohjelmavirheella("Tarkista fosforin tasausmerkinnät", [&] {
        const auto tietokanta = platform::db::Database::open(vanhaPolku, platform::db::Database::Mode::ReadOnly);
        // This flag must guard each use of sPTasaus: the SELECT names the column only when it is
        // true, and the test in the loop short-circuits on it, so the value is not asked of a
        // result without it.
        const bool onMerkinnat = tietokanta.hasColumn("KIRJANPITO", "sPTasaus");
        // The join leaves out the rows whose parcel is gone: they give no line.
        auto kirjanpito =
            tietokanta.prepare(QString("SELECT %1k.siirtyvaYmpP, l.Lohko, l.kasvuLohTunnus, l.perLohTunnus "
                                       "FROM KIRJANPITO k JOIN LOHKOT l ON l.keyLohko = k.fKeyLohko ORDER BY k.rowid")
                                   .arg(onMerkinnat ? "k.sPTasaus, " : ""));
        while (kirjanpito.next()) {
            const bool merkintaPuuttuu = onMerkinnat && kirjanpito.textOr("sPTasaus", QString()).isEmpty();
            const bool kilotPuuttuvat =
                kirjanpito.isNull("siirtyvaYmpP") || !PERUS::OnkoNumeerinen(kirjanpito.text("siirtyvaYmpP"));
            if (!merkintaPuuttuu && !kilotPuuttuvat)
                continue;
            // Both reasons can stand in one line. Each constant begins with its own space, so a
            // row lacking both ends in "( Tasausjakson merkintä puuttuu. P-taseen kilomäärä
            // puuttuu.)".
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
