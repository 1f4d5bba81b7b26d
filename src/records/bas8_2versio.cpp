/*
 * Counts and writes one ledger slot over many parcels. The slot number is first turned into its
 * column names; the public routines differ only in those names and texts and share one counting
 * and one writing routine. A caller can count the filled slots to ask about overwriting, as the
 * writing itself does not look at what is there. Each call opens the file anew, and a write keeps
 * all its parcels in one transaction that is committed only after the last of them.
 */
#include "records/bas8_2versio.h"

#include "plandb/Frame.h"
#include "plandb/Kirjanpito.h"
#include "plandb/TableDescriptor.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QSet>
#include <QStringList>

namespace bas8_2versio {

namespace {

using platform::db::Database;

constexpr int Sadot = 4;
constexpr int Hoidot = 6;

// Slot 2 gives sato2, sato2KgHa, sato2KgYht and sato2Pvm. TeeSatomerkintaUseille picks the names
// by position, so the order must not change.
QStringList satokentat(int sato)
{
    const QString n = QString("sato%1").arg(sato);
    return {n, n + "KgHa", n + "KgYht", n + "Pvm"};
}

QStringList hoitokentat(int kerta)
{
    const QString n = QString("kasvins%1").arg(kerta);
    return {n, n + "Pvm"};
}

qint32 laske(const QString& polku, const QStringList& kentat, const QList<qint32>& avaimet, const QString& konteksti)
{
    // A slot outside its range arrives here as an empty column list, and the file is then not
    // opened at all.
    if (kentat.isEmpty() || avaimet.isEmpty())
        return 0;
    qint32 lkm = 0;
    const bool luettu = plandb::ohjelmavirheella(konteksti, [&] {
        const auto tietokanta = Database::open(polku);
        // Only the rows with something in the slot come back; the keys are sorted out here.
        QStringList taytetty;
        // An empty column with NULL in it has a NULL length, which is not greater than 0, so it
        // counts as unfilled just as an empty text does.
        for (const QString& kentta : kentat)
            taytetty << "length(\"" + kentta + "\") > 0";
        auto rivit =
            tietokanta.prepare("SELECT fKeyLohko FROM KIRJANPITO WHERE " + taytetty.join(" OR ") + " ORDER BY rowid");
        // As a set, a key given twice does not count its rows twice.
        const QSet<qint32> haettavat(avaimet.cbegin(), avaimet.cend());
        qint32 n = 0;
        while (rivit.next()) {
            if (haettavat.contains(rivit.int32Or("fKeyLohko", 0)))
                ++n;
        }
        // Handed out only after the whole read, so a failure halfway cannot pass for a smaller
        // count.
        lkm = n;
        return true;
    });
    return luettu ? lkm : -1;
}

// The text cut to the column's width in this file; older files have narrower
// columns than the descriptor, a column without a width in the file the descriptor's.
QString rajattu(const Database& tietokanta, const QString& sarake, const QString& teksti)
{
    int leveys = plandb::declaredWidth(tietokanta, "KIRJANPITO", sarake);
    if (leveys <= 0) {
        const plandb::ColumnDescriptor* c = plandb::tables::KIRJANPITO().column(sarake);
        leveys = c ? c->width : 0;
    }
    return leveys > 0 ? teksti.left(leveys) : teksti;
}

struct Arvo {
    QString sarake;
    QString teksti;
};

bool kirjoita(const QString& polku, const QList<Arvo>& arvot, const QList<qint32>& avaimet, const QString& konteksti)
{
    return plandb::ohjelmavirheella(konteksti, [&] {
        const auto tietokanta = Database::open(polku);
        platform::db::Transaction kirjoitus(tietokanta);
        QStringList asetukset;
        QVariantList tekstit;
        for (const Arvo& a : arvot) {
            tekstit << rajattu(tietokanta, a.sarake, a.teksti);
            // The size is taken after the text is added, so the placeholders run from ?1 in step
            // with the bindings below; the parcel key takes the number after the last text.
            asetukset << QString("\"%1\" = ?%2").arg(a.sarake).arg(tekstit.size());
        }
        const int avainPaikka = int(tekstit.size()) + 1;
        // The parcel's first row, as the pages show it.
        auto paivitys = tietokanta.prepare(
            "UPDATE KIRJANPITO SET " + asetukset.join(", ") +
            QString(" WHERE rowid = (SELECT rowid FROM KIRJANPITO WHERE fKeyLohko = ?%1 ORDER BY rowid LIMIT 1)")
                .arg(avainPaikka));
        const auto paivita = [&](qint32 avain) {
            // The one prepared statement serves all the parcels, and SQLite takes new bindings
            // only after a reset.
            paivitys.reset();
            for (int i = 0; i < tekstit.size(); ++i)
                paivitys.bind(i + 1, tekstit[i]);
            paivitys.bind(avainPaikka, avain);
            paivitys.execute();
        };
        for (int i = 0; i < avaimet.size(); ++i) {
            if (kirjoituksenValivaihe)
                kirjoituksenValivaihe(i);
            paivita(avaimet[i]);
            // SQLite counts a matched row as changed even when the texts are the same as before,
            // so zero means that the parcel has no ledger row. Its rows are then added and the
            // same update is run again, inside the same transaction.
            if (tietokanta.changes() > 0)
                continue;
            basTIEDOSTOT::LisaaKirjanpitorivit(tietokanta, avaimet[i]);
            paivita(avaimet[i]);
        }
        kirjoitus.commit();
        return true;
    });
}

} // namespace

qint32 LaskeSatomerkinnat(const QString& polku, int sato, const QList<qint32>& avaimet)
{
    return laske(polku, sato >= 1 && sato <= Sadot ? satokentat(sato) : QStringList(), avaimet,
                 "Laske satomerkintöjen lukumäärä.");
}

qint32 LaskeHoitomerkinnat(const QString& polku, int kerta, const QList<qint32>& avaimet)
{
    return laske(polku, kerta >= 1 && kerta <= Hoidot ? hoitokentat(kerta) : QStringList(), avaimet,
                 "Laske hoitomerkintöjen lukumäärä.");
}

bool TeeSatomerkintaUseille(const QString& polku, int sato, const QString& kuvaus, const QString& pvm,
                            const QString& kgHa, const QList<qint32>& avaimet)
{
    // A slot outside the range writes nothing and still answers true, since nothing has failed.
    if (sato < 1 || sato > Sadot)
        return true;
    const QStringList k = satokentat(sato);
    // The whole-parcel yield is emptied because it would belong to the kg/ha figure being
    // replaced.
    return kirjoita(polku, {{k[0], kuvaus}, {k[1], kgHa}, {k[2], QString()}, {k[3], pvm}}, avaimet,
                    "Tee satomerkintä usealle lohkolle");
}

bool TeeHoitomerkintaUseille(const QString& polku, int kerta, const QString& kuvaus, const QString& pvm,
                             const QList<qint32>& avaimet)
{
    if (kerta < 1 || kerta > Hoidot)
        return true;
    const QStringList k = hoitokentat(kerta);
    return kirjoita(polku, {{k[0], kuvaus}, {k[1], pvm}}, avaimet, "Tee hoitomerkintä usealle lohkolle");
}

} // namespace bas8_2versio
