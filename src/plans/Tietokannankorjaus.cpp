#include "plans/Tietokannankorjaus.h"

#include "common/Polut.h"
#include "common/Presenter.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/PendingFile.h"
#include "platform/db/Repair.h"

#include <QFile>

namespace plans::Tietokannankorjaus {

namespace {

// Removes the copy this repair made unless it was put in the plan's place.
class OmaKopio {
public:
    explicit OmaKopio(QString polku) : polku_(std::move(polku)) {}
    ~OmaKopio()
    {
        if (!polku_.isEmpty())
            QFile::remove(polku_);
    }
    OmaKopio(const OmaKopio&) = delete;
    OmaKopio& operator=(const OmaKopio&) = delete;

    void sijoitettu() { polku_.clear(); }

private:
    QString polku_;
};

bool eiKorjattu(const QString& polku)
{
    common::show(EiKorjattavissa(polku), common::Icon::Warning);
    return false;
}

} // namespace

QString EiKorjattavissa(const QString& polku)
{
    return QString("Suunnitelmaa '%1' ei voitu korjata: tietokannan vauriot estävät sen uudelleen rakentamisen. "
                   "Suunnitelmatiedostoa ei muutettu. Ennen korjausta tekemäsi varmuuskopio on suunnitelma "
                   "sellaisena kuin se oli.")
        .arg(polku);
}

QString KorjausKaynnissa(const QString& kansio)
{
    return QString("Kansion '%1' suunnitelmaa korjataan jo toisessa ohjelmassa. Korjaa vasta, kun se on valmis")
        .arg(kansio);
}

bool Korjaa(const QString& polku, const Vaihto& vaihda)
{
    // No connection of this program may outlive the file it reads.
    platform::db::Database::closeIdle(polku);
    const QString kansio = PERUS::PolunKansio(polku);
    const QString kopio = kansio + Tiivistetty;
    // The copy's name is the same for every plan of the folder: one repair at a time there.
    const auto korjaus = platform::db::FolderHold::tryTake(kansio);
    if (!korjaus)
        throw platform::db::Error(platform::db::TableLocked, KorjausKaynnissa(kansio));
    // No repair runs in the folder, so a copy found there is what a repair cut
    // short by a crash left. The plan is whole all the same: a repair replaces it
    // with a single rename.
    QFile::remove(kopio + "-journal");
    QFile::remove(kopio);
    bool vaurioita = false;
    try {
        vaurioita = !platform::db::integrityCheck(polku).isEmpty();
    } catch (const platform::db::Error& e) {
        // No database is left to rebuild.
        if (e.number() == platform::db::NotADatabase)
            return eiKorjattu(polku);
        throw;
    }
    try {
        platform::db::compactInto(polku, kopio);
    } catch (const platform::db::Error& e) {
        // Damage the rebuild cannot read past is the plan's, not the disk's.
        if (vaurioita && e.number() == platform::db::NotADatabase)
            return eiKorjattu(polku);
        throw;
    }
    OmaKopio oma(kopio);
    if (!platform::db::integrityCheck(kopio).isEmpty())
        return eiKorjattu(polku);
    // The repaired plan keeps the permissions the user gave the plan.
    QFile::setPermissions(kopio, QFile::permissions(polku));
    if (vaihda)
        vaihda(kopio, polku);
    else
        platform::db::replaceFile(kopio, polku);
    oma.sijoitettu();
    platform::db::Database::closeIdle(polku);
    return true;
}

} // namespace plans::Tietokannankorjaus
