#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/LantalajiTietue.h"
#include "plandb/LohkoTietue.h"
#include "plandb/clsHivenlannoite.h"

#include <QList>
#include <QString>
#include <QStringList>

class clsColLohkonNaytteet;
struct clsViljavuusnayte;

namespace platform::db {
class Statement;
}

// Questions the version-10 windows ask of a plan file, and the readers of the
// plans the two earlier versions left.
namespace bas10Versio {

// The earlier plans have this version's layout without the columns later
// versions added. The readers of this version take such a column as empty, so
// an earlier plan is read by them: these names say where an earlier plan is
// read, and what a reader must keep doing for it.
//
// The parcel; a key without a row shows the program-error box "Lohkon tietojen
// lukeminen" (number 0). The sulphur, its class and the sample date of an
// earlier plan are empty, its berry plan key 0 and its list number empty.
bool LueVanhaLohko(const QString& polku, qint32 keyLohko, LohkoTietue& lohko);
// Appends the parcel's samples; a parcel without samples shows the disk-error box.
bool LueVanhatNaytteet(const QString& polku, qint32 keyLohko, clsColLohkonNaytteet& naytteet);
// One sample row into the object; the disk-error box and false when the row
// cannot be read.
bool LueVanhaNayteTietue(const platform::db::Statement& rivi, clsViljavuusnayte& nayte);
// The manure types, newest key first, without the reserved row. A table with
// only the reserved row shows the disk-error box, as any plan's does: the
// carry-over stops there, and the user is told why.
bool LueVanhatLantalajit(const QString& polku, LantalajiTaulukkoTyyppi& taulukko);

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
// table order, texts trimmed. A failure, an empty table too, shows the
// program-error box and answers false; the rows read before it stay in the list.
bool LueHivenlannoitteet(const QString& polku, QList<clsHivenlannoite>& lannoitteet);

} // namespace bas10Versio
