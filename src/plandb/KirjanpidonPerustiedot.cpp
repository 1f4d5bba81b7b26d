/*
 * Reads and updates the basic details a parcel keeps in its first ledger row, and turns ledger
 * texts into numbers. Reading and writing share one row condition, so both reach the same row, and
 * the caller's Tasausvuosi decides whether the sTasauksenAlVuosi column is named at all. The two
 * are not mirror images: the write moves one figure to another column and leaves the columns of
 * siirtyvat alone.
 */
#include "plandb/KirjanpidonPerustiedot.h"

#include "common/NumberRules.h"
#include "plandb/Frame.h"
#include "platform/db/Database.h"

namespace {

using platform::db::Database;

constexpr const auto& siirtyvienSarakkeet = KirjanpidonPerustiedot::SiirtyvienSarakkeet;

// The parcel's first ledger row, as every page shows it.
const char* ensimmainenRivi = "rowid = (SELECT min(rowid) FROM KIRJANPITO WHERE fKeyLohko = ?1)";

QStringList perustietojenSarakkeet(Tasausvuosi tasausvuosi)
{
    // Shared by the select and the declared reads, so the two cannot drift apart. The values are
    // fetched by name, so the order here is free.
    QStringList sarakkeet{"txtKalkittuVuonna", "txtHivViimeksi", "txtSuojakaista", "chkPiennar", "sMPanoTamaVuosi"};
    for (const char* sarake : siirtyvienSarakkeet)
        sarakkeet << sarake;
    if (tasausvuosi == Tasausvuosi::Mukana)
        sarakkeet << "sTasauksenAlVuosi";
    return sarakkeet;
}

QString lukuSql(Tasausvuosi tasausvuosi)
{
    return "SELECT " + perustietojenSarakkeet(tasausvuosi).join(", ") + " FROM KIRJANPITO WHERE " + ensimmainenRivi;
}

} // namespace

namespace basTIEDOSTOT {

bool LueKirjanpidonPerustiedot(const QString& polku, qint32 keyLohko, Tasausvuosi tasausvuosi,
                               KirjanpidonPerustiedot& tiedot, bool& onRivi)
{
    tiedot = {};
    onRivi = false;
    return plandb::levyvirheella([&] {
        // Made once for each layout: a new plan made from an earlier one reads thousands of rows.
        static const QString sql[] = {lukuSql(Tasausvuosi::Mukana), lukuSql(Tasausvuosi::Puuttuu)};
        auto rivi = Database::open(polku).prepare(sql[tasausvuosi == Tasausvuosi::Mukana ? 0 : 1]);
        rivi.bind(1, keyLohko);
        // A parcel without a ledger row is no failure: the answer is true, with onRivi false and
        // the details at their defaults.
        if (!rivi.next())
            return true;
        onRivi = true;
        for (int i = 0; i < KirjanpidonPerustiedot::SiirtyviaRavinteita; ++i)
            tiedot.siirtyvat[i] = rivi.textOr(siirtyvienSarakkeet[i], QString());
        tiedot.txtKalkittuVuonna = rivi.textOr("txtKalkittuVuonna", QString());
        tiedot.txtHivViimeksi = rivi.textOr("txtHivViimeksi", QString());
        tiedot.txtSuojakaista = rivi.textOr("txtSuojakaista", QString());
        tiedot.chkPiennar = rivi.booleanOr("chkPiennar", false);
        tiedot.sMPanoTamaVuosi = rivi.textOr("sMPanoTamaVuosi", QString());
        if (tasausvuosi == Tasausvuosi::Mukana)
            tiedot.sTasauksenAlVuosi = rivi.textOr("sTasauksenAlVuosi", QString());
        return true;
    });
}

plandb::TableReads luettavat::LueKirjanpidonPerustiedot(Tasausvuosi tasausvuosi)
{
    // The key column is added because the query filters by it without selecting it.
    return {{"KIRJANPITO", QStringList{"fKeyLohko"} + perustietojenSarakkeet(tasausvuosi)}};
}

bool KirjoitaKirjanpidonPerustiedot(const QString& polku, qint32 keyLohko, const KirjanpidonPerustiedot& tiedot,
                                    Tasausvuosi tasausvuosi)
{
    return plandb::levyvirheella([&] {
        const bool tasaus = tasausvuosi == Tasausvuosi::Mukana;
        // Made once for each layout: a new plan made from an earlier one writes thousands of rows.
        static const auto paivitysSql = [](bool tasausvuodella) {
            // This year's figure becomes the previous year's: "25" in tiedot.sMPanoTamaVuosi is
            // stored in sMPanoEdVuosi, and sMPanoTamaVuosi is emptied. Writing back a record just
            // read therefore changes the row.
            return QString("UPDATE KIRJANPITO SET txtKalkittuVuonna = ?2, txtHivViimeksi = ?3, txtSuojakaista = ?4, "
                           "chkPiennar = ?5, sMPanoTamaVuosi = '', sMPanoEdVuosi = ?6%1 WHERE ")
                       .arg(tasausvuodella ? ", sTasauksenAlVuosi = ?7" : "") +
                   ensimmainenRivi;
        };
        static const QString sql[] = {paivitysSql(true), paivitysSql(false)};
        auto paivitys = Database::open(polku).prepare(sql[tasaus ? 0 : 1]);
        paivitys.bind(1, keyLohko)
            .bind(2, tiedot.txtKalkittuVuonna)
            .bind(3, tiedot.txtHivViimeksi)
            .bind(4, tiedot.txtSuojakaista)
            .bind(5, tiedot.chkPiennar)
            .bind(6, tiedot.sMPanoTamaVuosi);
        // The shorter statement has no ?7, so the value is bound only when the column is named.
        if (tasaus)
            paivitys.bind(7, tiedot.sTasauksenAlVuosi);
        // Without a ledger row min(rowid) is Null and matches nothing: no row is added, and the
        // answer is still true.
        paivitys.execute();
        return true;
    });
}

} // namespace basTIEDOSTOT

namespace plandb {

double kirjanpidonLuku(const QString& teksti)
{
    // The ledger pages show and take the decimal comma, so "7,5" is seven and a half.
    QString luku = teksti;
    luku.replace(u',', u'.');
    return common::Val(luku);
}

qint16 siirtyvaRavinne(const QString& teksti)
{
    // The sign turns before the conversion to a whole number: "12" gives -12 and "-3" gives 3.
    return common::CInt(-kirjanpidonLuku(teksti));
}

} // namespace plandb
