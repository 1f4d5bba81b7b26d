#include "plandb/Kasvisuunnitelmat.h"

#include "plandb/Frame.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

namespace basTIEDOSTOT {

namespace {

struct Kasvitaulu {
    const char* sana;
    const char* taulu;
    const char* avain;
};

constexpr Kasvitaulu kasvitaulut[] = {
    {"VILJA", "VILJA", "keyVilja"},
    {"NURMI", "NURMI", "keyNurmi"},
    {"MUUT ", "MUUT", "keyMuut"},
    {"MARJA", "MARJA", "keyMarjat"},
};

} // namespace

bool PoistaKasvinSuunnitelma(const QString& polku, const QString& kasvitaulu, qint32 suunnitelmanAvain)
{
    const Kasvitaulu* kohde = nullptr;
    for (const Kasvitaulu& t : kasvitaulut) {
        if (kasvitaulu == QLatin1String(t.sana))
            kohde = &t;
    }
    if (!kohde)
        return false;

    return plandb::levyvirheella([&] {
        using platform::db::Database;
        const auto tietokanta = Database::open(polku);
        const QString taulu = QString::fromLatin1(kohde->taulu);
        const QString avain = QString::fromLatin1(kohde->avain);
        platform::db::Transaction tapahtuma(tietokanta);
        auto rivi = tietokanta.prepare(QString("SELECT fKeyLohko, lannanKaytto, fKeySiemen, siemenenKaytto FROM \"%1\" "
                                               "WHERE \"%2\" = ?1")
                                           .arg(taulu, avain));
        rivi.bind(1, suunnitelmanAvain);
        if (!rivi.next())
            throw platform::db::Error(platform::db::NoCurrentRecord, "Nykyistä tietuetta ei ole");
        const qint64 lohko = rivi.integer("fKeyLohko");
        const qint64 lantaa = rivi.integer("lannanKaytto");
        const qint64 siemen = rivi.integer("fKeySiemen");
        const qint64 siementa = rivi.integer("siemenenKaytto");

        tietokanta.prepare(QString("DELETE FROM \"%1\" WHERE \"%2\" = ?1").arg(taulu, avain))
            .bind(1, suunnitelmanAvain)
            .execute();
        if (lantaa > 0 && tietokanta.hasTable("LANTA")) {
            tietokanta.prepare("DELETE FROM LANTA WHERE fKeyLohko = ?1 AND fKeySuunnitelma = ?2")
                .bind(1, lohko)
                .bind(2, suunnitelmanAvain)
                .execute();
        }
        if (siementa == 1 && tietokanta.hasTable("SIEMEN"))
            tietokanta.prepare("DELETE FROM SIEMEN WHERE keySiemen = ?1").bind(1, siemen).execute();
        if (tietokanta.hasTable("tbKASVINSUOJELU")) {
            tietokanta
                .prepare("DELETE FROM tbKASVINSUOJELU WHERE fd_lSuunnitelmanViiteavain = ?1 "
                         "AND fd_sSuunnitelmanViitetaulu = ?2")
                .bind(1, suunnitelmanAvain)
                .bind(2, taulu)
                .execute();
        }
        tapahtuma.commit();
        return true;
    });
}

} // namespace basTIEDOSTOT
