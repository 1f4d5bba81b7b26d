#pragma once

#include "plandb/Yhteenveto.h"
#include "platform/report/RowMarks.h"
#include "printing/Lohkolista.h"
#include "records/Taseet.h"

#include <QList>
#include <QString>
#include <QStringList>

// "Kaikkien ravinteiden tase" and "P-tase kirjanpidosta": the balance table of
// the plan window's listed parcels, as the printouts show it.
namespace basTULOSTE {

// What the balance collect gave: the table (placeholder row first), the
// parcels included, those whose three ledger figures are not all given, and
// those whose P is not given.
struct Kerattytase {
    QList<basSUUNNITELMA::Taserivi> rivit;
    int lohkoja = 0;
    int puutteellisia = 0;
    int pPuuttuu = 0;
};

// The balance summary's rows on the basis (0 to 4): the heading, the warning
// on empty ledger balances, the table, and the note on parcels left out when
// fewer were included than the list holds.
QList<Tulosterivi4> TaseyhteenvedonRivit(qint16 laji, const Kerattytase& tase, int listattuja);

// The P balance's rows from the ledger's table: base parcels, then growing
// parcels with their base parcels, whose P balance is greater than 0 or, for
// `positiiviset` false, at most 0.
QList<Tulosterivi4> PTaseenRivit(bool positiiviset, const Kerattytase& tase);

// The kinds of the balance summary's rows as the report reads them back. The
// table is the rows with figures: a base parcel's row heads the rows of its
// growing parcels, which alone begin with "  *", whatever the ids and names.
// The rows of one text after the table are notes, outside every base parcel.
QList<platform::report::RowMark> TaseyhteenvedonRivilajit(const QList<QStringList>& rivit);

// The kinds of the P balance's rows likewise. A row that names its figures'
// column ("tase") and none of its own heads a section, the base parcels' or
// the growing parcels'; of the listed rows, each with "-" at both sides, one
// without a figure is a base parcel that heads its growing parcels within
// the second section. The rows of one text after the sections are notes.
QList<platform::report::RowMark> PTaseenRivilajit(const QList<QStringList>& rivit);

// The balance summary of the listed parcels written into the plan's
// YHTEENVETO. False when nothing is to be printed or a step failed (told).
bool TeeTaseyhteenveto(const QString& polku, const printing::Lohkolista& lista, qint16 laji);

// The P balance from the ledger of the listed parcels written likewise.
bool TeePTaseKirjanpidosta(const QString& polku, const printing::Lohkolista& lista, bool positiiviset);

} // namespace basTULOSTE
