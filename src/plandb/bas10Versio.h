#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/clsHivenlannoite.h"

#include <QList>
#include <QString>
#include <QStringList>

// Questions the version-10 windows ask of a plan file.
namespace bas10Versio {

// Whether any manure spreading (LANTA) of the plan uses the manure type. A
// failure shows the program-error box and answers true: a type that cannot be
// checked counts as used, so nothing that refers to it is changed.
bool OnkoLantalajiKaytossa(const QString& polku, qint32 keyLantalaji);

// The distinct sellers of a catalogue's fertilisers, in table order. Sellers are
// compared trimmed and without letter case; the first spelling met stands, kept
// trimmed. A failure shows the program-error box and answers false.
bool LuetteleMyyjatLevylta(const QString& polku, QStringList& myyjat);
// The same over an array, from element 0 to the last.
bool LuetteleMyyjatMatriisista(const LannoiteTaulukkoTyyppi& taulukko, QStringList& myyjat);
// Whether the catalogue of the file has the older layout, names 20 characters
// wide; a file that cannot be read counts as old, so nothing too long is written.
bool OnkoLyhytLannoitenimi(const QString& polku);

// The trace-element fertilisers of the shared database (HIVLANNOITTEET) in
// table order, texts trimmed. A failure shows the program-error box and answers
// false; the rows read before it stay in the list.
bool LueHivenlannoitteet(const QString& polku, QList<clsHivenlannoite>& lannoitteet);

} // namespace bas10Versio
