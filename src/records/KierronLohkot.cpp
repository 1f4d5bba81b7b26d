/*
 * Fills the pick list of base parcels, splits a picked line and checks what the user accepts.
 * LueValmiitLohkot and JaaRivi share the tab as separator.
 */
#include "records/KierronLohkot.h"

#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "platform/db/Database.h"

namespace KierronLohkot {

bool LueValmiitLohkot(const QString& polku, QStringList& rivit)
{
    rivit.clear();
    return plandb::ohjelmavirheella("Lue peruslohkot", [&] {
        // DISTINCT compares the stored values before trimming, so two lines may still look alike.
        auto rivi = platform::db::Database::open(polku).prepare("SELECT DISTINCT perLohTunnus , Lohko FROM LOHKOT");
        while (rivi.next())
            rivit << rivi.textOr("perLohTunnus", QString()).trimmed() + "\t" +
                         rivi.textOr("Lohko", QString()).trimmed();
        return true;
    });
}

void JaaRivi(const QString& rivi, QString& tunnus, QString& nimi)
{
    const qsizetype sarkain = rivi.indexOf(u'\t');
    // The first tab separates the parts; a line without one becomes the id as a whole, with an
    // empty name.
    tunnus = sarkain < 0 ? rivi : rivi.left(sarkain);
    nimi = sarkain < 0 ? QString() : rivi.mid(sarkain + 1);
}

bool Hyvaksy(QString& nimi, QString& tunnus)
{
    tunnus = PERUS::PoistaMerkit(tunnus, {u' '});
    nimi = nimi.trimmed();
    if (!tunnus.isEmpty() && !nimi.isEmpty())
        return true;
    common::show("Anna peruslohkon nimi ja tunnus", common::Icon::Information);
    return false;
}

} // namespace KierronLohkot
