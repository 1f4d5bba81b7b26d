#include "records/Peruslohkojoukko.h"

#include "common/NumberRules.h"
#include "plandb/Frame.h"
#include "plandb/Kierrot.h"
#include "platform/db/Database.h"
#include "records/Kiertohistoria.h"

#include <QHash>
#include <cmath>

namespace Peruslohkojoukko {

int LueKiertolohkot(const QString& vsSunnitelmaDB, QStringList& rsaLohkot)
{
    rsaLohkot = QStringList{QString()};
    QList<KiertolohkoRivi> lohkot;
    if (!basTIEDOSTOT::LueKiertolohkotTaulusta(vsSunnitelmaDB, "Lue peruslohkot", lohkot))
        return 0;
    rsaLohkot.reserve(1 + 3 * lohkot.size());
    for (const KiertolohkoRivi& l : std::as_const(lohkot))
        rsaLohkot << l.sPeruslohkonNimi.trimmed() << l.sPeruslohkonTunnus.trimmed() << QString::number(l.lAvain);
    return int(lohkot.size());
}

bool LuePeruslohkojoukonKierrotDBsta(const QString& vsPolkunimi, QList<clsKiertoAlkio>& rcolTapahtumat,
                                     const QStringList& rlaAvaimet)
{
    rcolTapahtumat.clear();
    // How many elements name each key; a text that is no whole key names none.
    QHash<qint32, int> kerrat;
    for (const QString& avain : rlaAvaimet) {
        const double arvo = common::Val(avain);
        if (arvo == std::floor(arvo) && std::abs(arvo) <= 2147483647.0)
            ++kerrat[qint32(arvo)];
    }
    return plandb::ohjelmavirheella("Lue peruslohkojen tapahtumat", [&] {
        const auto db = platform::db::Database::open(vsPolkunimi);
        // Room for every row at once: an entry is large to move as the list grows.
        auto maara = db.prepare("SELECT COUNT(*) AS n FROM KIERROT");
        QList<clsKiertoAlkio> luetut;
        if (maara.next())
            luetut.reserve(maara.int32Or("n", 0));
        auto rivi = db.prepare("SELECT * FROM KIERROT ORDER BY rowid");
        while (rivi.next()) {
            const int kertaa = kerrat.value(rivi.int32Or("lFKeyPeruslohko", 0));
            if (kertaa == 0)
                continue;
            // The entry's own key is unique, so a second match is a second entry under it.
            if (kertaa > 1)
                throw Kiertohistoria::AvainOnJo();
            luetut << Kiertohistoria::KiertoAlkio(plandb::lueKiertoRivi(rivi));
        }
        rcolTapahtumat = std::move(luetut);
        return true;
    });
}

} // namespace Peruslohkojoukko
