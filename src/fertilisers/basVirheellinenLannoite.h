#pragma once

#include "plandb/LannoiteTietue.h"

#include <QString>
#include <QStringList>
#include <functional>

// One catalogue entry was delivered with a wrong nitrogen content: "YM Nurmen
// NK1 (2009)", "22-0-7", with N 20 % where 22 % is right. Each opening of a plan
// corrects the plan's own entry and lists the parcels whose crop plans or ledger
// pages still name the old entry, until the user has replaced it in them.
namespace basVirheellinenLannoite {

// Shows the lines of parcels to correct for the plan; the plan window sets it to
// open its notice window. While unset, nothing is shown.
extern std::function<void(const QStringList& rivit, const QString& polku)> NaytaKorjattavatLohkot;

// Whether the catalogue entry is the faulty one (names and N-P-K compared trimmed).
bool OnkoVirheellinen(const LannoiteTietue& lannoite);

// Corrects the faulty entries of the plan's catalogue in memory (from element 1)
// and, when any changed, writes the catalogue into the plan; a failed write has
// shown its disk-error box and the check goes on. Then finds the parcels whose
// crop plans or ledger pages still name the old entry and, when there are any,
// shows their lines through NaytaKorjattavatLohkot: the crop-plan parcels under
// "KORJATTAVAT SUUNNITELMAT", then a line of two blanks and the ledger parcels
// under "KORJATTAVAT KIRJANPIDOT"; a part where nothing was found is left out.
void TarkistaVirheellisetLannoitteet(const QString& polku, LannoiteTaulukkoTyyppi& LannoiteTaulukko);

} // namespace basVirheellinenLannoite
