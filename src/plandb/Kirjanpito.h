#pragma once

#include "plandb/clsKirjausAlkio.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

namespace platform::db {
class RowCursor;
class Database;
} // namespace platform::db

// A parcel handed to the harvest reader: the caller fills key, name and area,
// the reader the totals of harvests I to IV in kg (-1 for no figure).
struct SatotietoRivi {
    qint32 keyLohko = 0;
    QString nimi;
    double ala = 0;
    std::array<double, 4> sato{0, 0, 0, 0};
};

// A parcel's balance figures read from its ledger page. A figure that is not a
// number reads as 0 and clears the validity flags.
struct LedgerFigures {
    double ala = 0;
    bool kaikkiKelpaavat = false;
    bool pKelpaa = false;
    qint32 n = 0;
    qint32 p = 0;
    qint32 k = 0;
};

// The parcels of one base parcel with their phosphorus balancing marks; the
// i-th entries of the four lists describe the same parcel.
struct PTasauksenMerkinnat {
    QStringList peruslohkot;
    QStringList kasvulohkot;
    QStringList merkinnat;
    QStringList avaimet;
};

// The ledger pages of the parcels (tables KIRJANPITO, KIRJANPITO_2 and the
// older entries of KIRJAUKSET). Figures typed on the pages are kept as texts.
namespace basTIEDOSTOT {

// Appends the parcel's empty ledger rows, one to each page, with only the parcel key set.
bool LisaaKirjanpitorivit(const QString& polku, qint32 keyLohko);
// The same in a file the caller has open, within its transaction; throws on a failure.
void LisaaKirjanpitorivit(const platform::db::Database& tietokanta, qint32 keyLohko);
// Writes what changed in the parcel's two ledger rows, both in one transaction;
// throws on a failure, after which the changes are still pending in the rows.
void KirjoitaKirjanpitorivit(platform::db::RowCursor& kirjanpito, platform::db::RowCursor& kirjanpito_2);
// The parcel of the first ledger row (KIRJANPITO in its stored order), where the
// ledger pages stand when a plan opens; none without rows. Reports nothing.
std::optional<qint32> EnsimmaisenKirjanpitorivinLohko(const QString& polku);

bool LueKalkitusvuodet(const QString& polku, qint32 keyLohko, QString& kalkittu, QString& hivenet,
                       QString& muistiinpanoTamaVuosi, QString& muistiinpanoEdVuosi);
bool TallennaKalkitusvuodet(const QString& polku, qint32 keyLohko, const QString& kalkittu, const QString& hivenet,
                            const QString& muistiinpanoTamaVuosi, const QString& muistiinpanoEdVuosi);

// The area and the year's N, P and K balance of the parcel.
bool LueVuodenTase(const QString& polku, qint32 keyLohko, LedgerFigures& tase);
// The area and the aid N, aid P and K carried over to the next year.
bool LueSiirtyvatKirjanpidosta(const QString& polku, qint32 keyLohko, LedgerFigures& siirtyvat);

// The area of the parcels whose ledger page marks them as meeting the plant-cover
// requirement, each parcel counted once.
bool LueKasvipeitteinenAla(const QString& polku, double& ala);

// Fills the harvest totals of each parcel that has a ledger row.
bool LueSatotiedot(const QString& polku, QList<SatotietoRivi>& rivit);

// The plan's parcels of the base parcel (trimmed, any letter case) and their marks.
bool LuePTasausmerkinnat(const QString& polku, const QString& peruslohko, PTasauksenMerkinnat& tulos);

// The parcel's older entries; false without a message when it has none.
bool LueKirjaukset(const QString& polku, qint32 keyLohko, QList<clsKirjausAlkio>& kirjaukset);
// Replaces the parcel's older entries.
bool TallennaKirjaukset(const QString& polku, qint32 keyLohko, const QList<clsKirjausAlkio>& kirjaukset);

} // namespace basTIEDOSTOT

namespace plandb {

// A figure typed on a ledger page: a number written with a comma or a point,
// rounded to a whole number; anything else (an empty text, "-", Null) is no figure.
std::optional<qint32> kirjanpitoluku(const QVariant& arvo);

// The width of a ledger text column of either page's table (KIRJANPITO,
// KIRJANPITO_2) as the tables are described; 0 for a memo, a column of
// another type or a name neither table has.
int kirjanpitosarakkeenLeveys(const QString& sarake);
// The text as it goes into the ledger column: cut to the column's width.
QString kirjanpitosarakkeeseen(const QString& sarake, const QString& teksti);

} // namespace plandb
