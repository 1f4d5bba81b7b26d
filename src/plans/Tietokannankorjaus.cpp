#include "plans/Tietokannankorjaus.h"

#include "common/Polut.h"
#include "common/Presenter.h"
#include "plandb/PlanValues.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/PendingFile.h"
#include "platform/db/Repair.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QFile>
#include <algorithm>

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

Korjaus eiKorjattu(const QString& polku)
{
    common::show(EiKorjattavissa(polku), common::Icon::Warning);
    return {};
}

// Leaves out of the rebuilt copy the ledger rows of parcels the plan no longer
// has; the parcel keys they named, each once, in order.
QList<qint32> jataLohkottomatPois(const platform::db::Database& kopio)
{
    QList<qint32> avaimet;
    platform::db::Transaction muutos(kopio);
    for (const plandb::TableDescriptor* taulu : {&plandb::tables::KIRJANPITO(), &plandb::tables::KIRJANPITO_2()}) {
        const plandb::ValueRules* saannot = plandb::valueRulesOf(taulu->name);
        if (!saannot)
            continue;
        for (const plandb::KeyReference& viittaus : saannot->references) {
            const QList<qint64> rivit = plandb::danglingRows(kopio, taulu->name, viittaus);
            for (const qint64 rivi : rivit) {
                auto avain = kopio.prepare(
                    QString("SELECT \"%1\" AS k FROM \"%2\" WHERE rowid = ?1").arg(viittaus.column, taulu->name));
                avain.bind(1, rivi);
                if (avain.next() && !avaimet.contains(qint32(avain.integer("k"))))
                    avaimet << qint32(avain.integer("k"));
                auto poisto = kopio.prepare(QString("DELETE FROM \"%1\" WHERE rowid = ?1").arg(taulu->name));
                poisto.bind(1, rivi);
                poisto.execute();
            }
        }
    }
    muutos.commit();
    std::sort(avaimet.begin(), avaimet.end());
    return avaimet;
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

QString Lopputulos(const QString& polku, const Korjaus& korjaus)
{
    if (!korjaus.este.isEmpty()) {
        return QString("Suunnitelman '%1' tietokanta rakennettiin uudelleen, mutta suunnitelmaa ei voi vieläkään "
                       "avata: %2. Korjaus ei poista tätä vikaa. Ennen korjausta tekemäsi varmuuskopio on "
                       "suunnitelma sellaisena kuin se oli.")
            .arg(polku, korjaus.este);
    }
    if (korjaus.jatetyt.isEmpty())
        return Valmis;
    QStringList luvut;
    for (const qint32 avain : korjaus.jatetyt)
        luvut << QString::number(avain);
    return Valmis +
           "\rSuunnitelman kirjanpidossa oli rivejä lohkoille, joita suunnitelmassa ei enää ole (lohkon "
           "avain " +
           luvut.join(", ") +
           "). Ne jätettiin korjatusta suunnitelmasta pois; ennen korjausta tekemäsi varmuuskopio sisältää ne.";
}

Korjaus Korjaa(const QString& polku, const Vaihto& vaihda)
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
    Korjaus tulos;
    {
        const auto korjattu = platform::db::Database::open(kopio);
        tulos.jatetyt = jataLohkottomatPois(korjattu);
        try {
            plandb::checkPlanValues(korjattu);
        } catch (const platform::db::Error& virhe) {
            tulos.este = QString("%1 (%2)").arg(virhe.description()).arg(virhe.number());
        }
    }
    platform::db::Database::closeIdle(kopio);
    // The repaired plan keeps the permissions the user gave the plan.
    QFile::setPermissions(kopio, QFile::permissions(polku));
    if (vaihda)
        vaihda(kopio, polku);
    else
        platform::db::replaceFile(kopio, polku);
    oma.sijoitettu();
    platform::db::Database::closeIdle(polku);
    tulos.korvattu = true;
    return tulos;
}

} // namespace plans::Tietokannankorjaus
