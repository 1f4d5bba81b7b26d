#pragma once

#include <QString>

// The running copies of the program: each holds a lock file of its own in the
// user's runtime folder while it runs.
namespace common {

// Takes this copy's lock; once per run, later calls do nothing.
void merkitseKopioKaynnissa();
// True when another running copy holds its lock. Locks left by copies that
// ended without releasing them are cleared on the way.
bool onkoMuitaKopioita();
// The folder of the locks: the user's runtime folder unless set (tests).
QString kopioidenKansio();
void asetaKopioidenKansio(const QString& kansio);

} // namespace common
