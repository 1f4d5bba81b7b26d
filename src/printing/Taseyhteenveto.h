#pragma once

#include "plandb/Yhteenveto.h"
#include "printing/Lohkolista.h"
#include "records/Taseet.h"

#include <QList>
#include <QString>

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

// The balance summary of the listed parcels written into the plan's
// YHTEENVETO. False when nothing is to be printed or a step failed (told).
bool TeeTaseyhteenveto(const QString& polku, const printing::Lohkolista& lista, qint16 laji);

// The P balance from the ledger of the listed parcels written likewise.
bool TeePTaseKirjanpidosta(const QString& polku, const printing::Lohkolista& lista, bool positiiviset);

} // namespace basTULOSTE
