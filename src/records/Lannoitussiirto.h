#pragma once

#include "plandb/clsHivenlannoite.h"
#include "records/Siirtolahde.h"

#include <QList>
#include <QString>

namespace records {
class KirjanpitosivutMalli;
}

namespace basSUUNNITELMA {

// The planned manure spreadings into the six manure rows of the page. Every
// spreading is fetched first; existing rows are replaced only after asking. The
// version-9 flag of the plan is read once. False after a refusal or a told
// failure, the rows then as they were.
bool SiirraLantaKirjanpitoon(records::KirjanpitosivutMalli& sivut, const Siirtolahde& lahde);

// The planned fertilisers by slot and then the trace fertilisers into the nine
// fertiliser rows, after asking when the page has rows. False after a refusal
// or a told failure, the rows then as they were.
bool SiirraLannoitteetKirjanpitoon(records::KirjanpitosivutMalli& sivut, const Siirtolahde& lahde);

// Minus the key of the first trace fertiliser of the name (trimmed, any letter
// case); 0 when none has it.
qint32 HaeHivenlannoitteenAvain(const QString& nimi, const QList<clsHivenlannoite>& hivenet);

// Manure, then the year's figures emptied, then fertilisers, then the year's
// balance. False when the manure was not copied, or with the balance's message.
bool HaeLannoitusSuunnitelmasta(records::KirjanpitosivutMalli& sivut, const Siirtolahde& lahde, QString& viesti);

// Copies the plan into the page when asked to, then stamps a spreading date on
// a manure row (1..6) and on a fertiliser row (1..9); an empty date stamps
// nothing. True when all asked for was done.
bool SiirraLannoitusKirjanpitoon(records::KirjanpitosivutMalli& sivut, const Siirtolahde& lahde, bool haeSuunnitelmasta,
                                 const QString& lannanPvm, int lannanKerta, const QString& lannoitteenPvm,
                                 int lannoitteenKerta);

// "Hae suunnitelmasta" on a parcel the check has read: the copy, the
// P-equalisation mark cleared whatever came of it, and both rows written.
void HaeSuunnitelmasta(records::KirjanpitosivutMalli& sivut, const Siirtolahde& lahde);

} // namespace basSUUNNITELMA
