#include "records/Peruslohkojoukko.h"

#include "common/NumberRules.h"
#include "plandb/Frame.h"
#include "plandb/Kierrot.h"
#include "plandb/Kiertohistoria.h"
#include "platform/db/Database.h"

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

namespace {

qint32 arvoTaiNolla(const platform::db::Statement& rivi, int sarake)
{
    return rivi.isNullAt(sarake) ? 0 : rivi.int32At(sarake, "lFKeyPeruslohko");
}

// Reads KIERROT in stored order through `sarakkeet` and hands `kasittele` each
// row whose base parcel's key is named by an element of the key array; a row
// named twice would be a second entry under its own unique key, which fails.
template <class Kasittele>
bool lueJoukko(const QString& polku, const QStringList& avaimet, const char* sarakkeet, const Kasittele& kasittele)
{
    // How many elements name each key; a text that is no whole key names none.
    QHash<qint32, int> kerrat;
    for (const QString& avain : avaimet) {
        const double arvo = common::Val(avain);
        if (arvo == std::floor(arvo) && std::abs(arvo) <= 2147483647.0)
            ++kerrat[qint32(arvo)];
    }
    return plandb::ohjelmavirheella("Lue peruslohkojen tapahtumat", [&] {
        const auto db = platform::db::Database::open(polku);
        auto rivi = db.prepare(QStringLiteral("SELECT %1 FROM KIERROT ORDER BY rowid").arg(QLatin1String(sarakkeet)));
        const int peruslohko = rivi.position("lFKeyPeruslohko");
        while (rivi.next()) {
            const int kertaa = kerrat.value(arvoTaiNolla(rivi, peruslohko));
            if (kertaa == 0)
                continue;
            if (kertaa > 1)
                throw Kiertohistoria::AvainOnJo();
            kasittele(rivi);
        }
        return true;
    });
}

} // namespace

bool LuePeruslohkojoukonKierrotDBsta(const QString& vsPolkunimi, QList<clsKiertoAlkio>& rcolTapahtumat,
                                     const QStringList& rlaAvaimet)
{
    rcolTapahtumat.clear();
    QList<clsKiertoAlkio> luetut;
    if (!lueJoukko(vsPolkunimi, rlaAvaimet, "*", [&](const platform::db::Statement& rivi) {
            luetut << Kiertohistoria::KiertoAlkio(plandb::lueKiertoRivi(rivi));
        }))
        return false;
    rcolTapahtumat = std::move(luetut);
    return true;
}

bool LuePeruslohkojoukonMerkinnat(const QString& vsPolkunimi, const QStringList& rlaAvaimet,
                                  const Merkintakasittely& kasittele)
{
    // The columns in the order selected.
    return lueJoukko(
        vsPolkunimi, rlaAvaimet, "lFKeyPeruslohko, sAlkionTyyppi, sVuosi", [&](const platform::db::Statement& rivi) {
            kasittele(arvoTaiNolla(rivi, 0), rivi.isNullAt(1) ? QString() : rivi.textAt(1, "sAlkionTyyppi"),
                      rivi.isNullAt(2) ? QString() : rivi.textAt(2, "sVuosi"));
        });
}

} // namespace Peruslohkojoukko
