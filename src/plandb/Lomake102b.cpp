/*
 * Keeps the rows of table tb102b and gathers the parcel data from which they can be filled. Each
 * routine opens the file anew from its path, so nothing is held between calls beyond what the file
 * stores. Lomake102bLahteet only reads: it joins LOHKOT with VILJA, SIEMEN and MARJA and returns
 * sorted sources, while KorvaaLomake102bRivit takes finished rows, so turning one into the other
 * is the caller's work. Exceptions pass through uncaught.
 */
#include "plandb/Lomake102b.h"

#include "plandb/Kasviryhmat.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/text/FinnishOrder.h"

#include <QVariant>
#include <algorithm>

namespace plandb {

using platform::db::Database;
using platform::db::Transaction;

namespace {

// MAX over an empty table still gives one row holding Null, which becomes 0, so the first key is
// 1. With keys 1, 2 and 5 the result is 5 and the next row gets 6; gaps are not filled.
qint32 suurinAvain(const Database& db)
{
    auto rivi = db.prepare("SELECT MAX(fdlAvain) AS suurin FROM tb102b");
    return rivi.next() ? rivi.int32Or("suurin", 0) : 0;
}

// An absent text becomes an invalid QVariant, which stands for Null, while an empty text stays a
// text.
QVariant tekstiTaiNull(const std::optional<QString>& teksti)
{
    return teksti ? QVariant(*teksti) : QVariant();
}

} // namespace

QList<Lomakerivi> Lomake102bRivit(const QString& polku)
{
    QList<Lomakerivi> rivit;
    auto rivi = Database::open(polku).prepare("SELECT fdlAvain, fdiRivinNro FROM tb102b ORDER BY fdiRivinNro");
    while (rivi.next())
        rivit << Lomakerivi{rivi.int32Or("fdlAvain", 0), rivi.int16Or("fdiRivinNro", 0)};
    return rivit;
}

qint32 LisaaLomake102bRivi(const QString& polku, qint16 numero)
{
    const auto db = Database::open(polku);
    // Reading the largest key and inserting under it belong together: the key is right only as
    // long as no other row is added in between.
    Transaction tapahtuma(db);
    const qint32 avain = suurinAvain(db) + 1;
    db.prepare("INSERT INTO tb102b (fdlAvain, fdiRivinNro, fdiRehulohko, fdiLaidunlohko) VALUES (?1, ?2, 0, 0)")
        .bind(1, avain)
        .bind(2, numero)
        .execute();
    tapahtuma.commit();
    return avain;
}

void PoistaLomake102bRivi(const QString& polku, qint32 avain)
{
    Database::open(polku).prepare("DELETE FROM tb102b WHERE fdlAvain = ?1").bind(1, avain).execute();
}

void NumeroiLomake102bRivi(const QString& polku, qint32 avain, qint16 numero)
{
    // A key that no row has changes nothing and raises no error.
    const auto db = Database::open(polku);
    Transaction tapahtuma(db);
    db.prepare("UPDATE tb102b SET fdiRivinNro = ?1 WHERE fdlAvain = ?2").bind(1, numero).bind(2, avain).execute();
    tapahtuma.commit();
}

QList<Lomake102bLahde> Lomake102bLahteet(const QString& polku)
{
    const auto db = Database::open(polku);
    // One read transaction lets the parcels and the plan lookups inside the loop see the same
    // state of the file.
    Transaction lukeminen(db, Transaction::Kind::Read);
    auto vilja = db.prepare("SELECT txtKasvilaji, lajikenimi, fKeySiemen FROM VILJA WHERE keyVilja = ?1");
    auto siemen = db.prepare("SELECT lajike0 FROM SIEMEN WHERE keySiemen = ?1");
    auto marja = db.prepare("SELECT txtKasvinNimi FROM MARJA WHERE keyMarjat = ?1");

    struct Jarjestettava {
        QCollatorSortKey peruslohko;
        QCollatorSortKey kasvulohko;
        Lomake102bLahde lahde;
    };
    std::vector<Jarjestettava> lohkot;
    auto lohko = db.prepare("SELECT perLohTunnus, Lohko, kasvuLohTunnus, Pala, fKeyTamaVuosi, tauluTamaVuosi "
                            "FROM LOHKOT ORDER BY rowid");
    while (lohko.next()) {
        Lomake102bLahde l;
        l.perLohTunnus = lohko.textOr("perLohTunnus", QString());
        l.Lohko = lohko.textOr("Lohko", QString());
        l.kasvuLohTunnus = lohko.textOr("kasvuLohTunnus", QString());
        l.Pala = lohko.singleOr("Pala", 0);
        l.fKeyTamaVuosi = lohko.int32Or("fKeyTamaVuosi", 0);
        l.tauluTamaVuosi = lohko.textOr("tauluTamaVuosi", QString());
        // The crop group follows from the plan's table name, trimmed and in upper case. A parcel
        // without a plan key, with another group or whose plan row is not found still enters the
        // list, with vilja and marja both unset.
        const auto ryhma = kasviryhmaTaulusta(l.tauluTamaVuosi.trimmed().toUpper());
        if (l.fKeyTamaVuosi > 0 && ryhma == Kasviryhma::Vilja) {
            // The statement may still stand on an earlier parcel's row, so it is reset before the
            // new key is bound.
            vilja.reset();
            vilja.bind(1, l.fKeyTamaVuosi);
            if (vilja.next()) {
                Lomake102bLahde::Vilja v{vilja.textOr("txtKasvilaji", QString()), vilja.textOr("lajikenimi", QString()),
                                         std::nullopt};
                const qint32 siemenAvain = vilja.int32Or("fKeySiemen", 0);
                if (siemenAvain != 0) {
                    siemen.reset();
                    siemen.bind(1, siemenAvain);
                    if (siemen.next())
                        v.siemenenLajike = siemen.textOr("lajike0", QString());
                }
                l.vilja = v;
            }
        } else if (l.fKeyTamaVuosi > 0 && ryhma == Kasviryhma::Marja) {
            marja.reset();
            marja.bind(1, l.fKeyTamaVuosi);
            if (marja.next())
                l.marja = marja.textOr("txtKasvinNimi", QString());
        }
        // A braced list is evaluated from left to right, so both sort keys are made from the texts
        // before the last element moves them away.
        lohkot.push_back({platform::text::finnishSortKey(l.perLohTunnus),
                          platform::text::finnishSortKey(l.kasvuLohTunnus), std::move(l)});
    }
    // The growing-parcel id decides only when the base ids compare equal: A/2 and a/1 come out as
    // a/1, A/2. Parcels equal in both keep the rowid order of the query.
    std::stable_sort(lohkot.begin(), lohkot.end(), [](const Jarjestettava& a, const Jarjestettava& b) {
        const int peruslohko = a.peruslohko.compare(b.peruslohko);
        return peruslohko != 0 ? peruslohko < 0 : a.kasvulohko.compare(b.kasvulohko) < 0;
    });
    QList<Lomake102bLahde> lahteet;
    lahteet.reserve(qsizetype(lohkot.size()));
    for (Jarjestettava& j : lohkot)
        lahteet << std::move(j.lahde);
    return lahteet;
}

void KorvaaLomake102bRivit(const QString& polku, const QList<Lomake102bRivi>& rivit)
{
    const auto db = Database::open(polku);
    Transaction tapahtuma(db);
    db.execute("DELETE FROM tb102b");
    auto lisays = db.prepare("INSERT INTO tb102b (fdlAvain, fdiRivinNro, fdsPeruslohkonTunnus, fdsPeruslohkonNimi, "
                             "fdsKasvulohkonTunnus, fddKasvulohkonAla, fdsKasvi, fdsLajike, fdiRehulohko, "
                             "fdiLaidunlohko) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0, 0)");
    // Keys can restart at 1 because the table was just emptied; after three rows here,
    // LisaaLomake102bRivi goes on with 4. The row number is taken from the row as given.
    qint32 avain = 0;
    for (const Lomake102bRivi& r : rivit) {
        lisays.reset();
        lisays.bind(1, ++avain)
            .bind(2, r.fdiRivinNro)
            .bind(3, r.fdsPeruslohkonTunnus)
            .bind(4, r.fdsPeruslohkonNimi)
            .bind(5, r.fdsKasvulohkonTunnus)
            .bind(6, r.fddKasvulohkonAla)
            .bind(7, tekstiTaiNull(r.fdsKasvi))
            .bind(8, tekstiTaiNull(r.fdsLajike));
        lisays.execute();
    }
    tapahtuma.commit();
}

} // namespace plandb
