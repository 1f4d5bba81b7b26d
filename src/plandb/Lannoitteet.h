#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/LantalajiTietue.h"
#include "plandb/TableRead.h"

#include <QList>
#include <QString>
#include <optional>

namespace platform::db {
class Database;
}

// A plan's fertiliser catalogue (LANNOITTEET) and manure types (lantalajit); the
// template holds the master lists in the same tables.
namespace basTIEDOSTOT {

// Reads LANNOITTEET of the database into the array, each row at the index of its
// keyLannoitteet. An empty table, a key outside 0..n-1 or an unreadable file is
// reported in the disk-error box. A row with a value not of its column's kind
// (text in a number column, a fraction in a whole-number one, Null where the
// column takes none) or with a key an earlier row has is refused with a message
// naming the file and the row: nothing of the catalogue is taken. On any failure
// the array is left as it was and the file is not touched.
bool LueLannoitteet(const QString& polku, LannoiteTaulukkoTyyppi& taulukko);
// The catalogue of an open file as LueLannoitteet reads it, told to nobody;
// nothing when it would not read. For a printout, which names the fertilisers
// of its plan as the plan window knows them.
std::optional<LannoiteTaulukkoTyyppi> Lannoiteluettelo(const platform::db::Database& tietokanta);
// Whether the file's catalogue reads whole with at least one fertiliser, told to nobody.
bool OnkoLannoitteita(const QString& polku);
// Whether a file that is not yet the program's (a downloaded catalogue) can take
// the place of one, told without a box: its LANNOITTEET has this program's
// columns, element 0 and from one to `enintaan` fertilisers, and LueLannoitteet
// would read it whole (keys 0..n-1 each once, every value of its column's kind);
// besides, no text is wider than its column.
bool OnkoLannoiteluettelo(const QString& polku, qsizetype enintaan);
// What keeps such a file from taking the place of a catalogue, in words that go
// on a sentence (the first that is met: no table, another column, no fertiliser
// or too many, a faulty row, keys not 0..n-1); empty when nothing does.
QString LannoiteluettelonVika(const QString& polku, qsizetype enintaan);
// Replaces the catalogue with the array, each element under its index. Names,
// abbreviations, N-P-K texts and sellers are cut to the widths of this file:
// older files have narrower columns. A fertiliser read from this file keeps its
// own row's digits (LannoiteTietue::paikka); once stored, each element's place
// is its index in this file.
bool TallennaLannoitteet(const QString& polku, LannoiteTaulukkoTyyppi& taulukko);
// The same for an array the caller keeps as it is.
bool TallennaLannoitteet(const QString& polku, const LannoiteTaulukkoTyyppi& taulukko);

// Writes the used and left amounts of the fertilisers (by their index) and the
// manure types into the plan where the file holds other figures, as one step;
// every other value of the file stays as it is, and a file already holding
// them (a fertiliser's as the single the program reads) is not written at all.
// False when the write failed: the user has been told that the plan was left
// as it was, naming its file and folder, and the figures in memory stand.
bool KorjaaKaytetytMaarat(const QString& polku, const LannoiteTaulukkoTyyppi& lannoitteet,
                          const LantalajiTaulukkoTyyppi& lantalajit);

// The stock window's "Hyväksy": writes the start stocks of the fertilisers set
// there (by their index) where the file holds another figure, and the used and
// left amounts where the file holds others (as KorjaaKaytetytMaarat), as one
// step; each figure as the shortest decimal its single reads back from, so 1500
// is stored as 1500 and 0,6 as 0.6. Every other value of the file, a start not
// set among them, stays byte for byte. A failure is told in the disk-error box.
bool TallennaVarastot(const QString& polku, const LannoiteTaulukkoTyyppi& lannoitteet, const QList<qint16>& asetetut);

// Reads the manure types, newest (largest key) first, without the reserved row 0;
// the "-" row, whose key is above every type's, comes first.
bool LueLantalajit(const QString& polku, LantalajiTaulukkoTyyppi& taulukko);
// Replaces the manure types; the reserved row 0 stays.
bool TallennaLantalajit(const QString& polku, const LantalajiTaulukkoTyyppi& taulukko);

} // namespace basTIEDOSTOT

// What the readers above read of a plan read as a source, checked before any of
// it is read (plandb::checkReads).
namespace basTIEDOSTOT::luettavat {
plandb::TableReads LueLantalajit();
} // namespace basTIEDOSTOT::luettavat
