#pragma once

#include "plandb/TableRead.h"
#include "plandb/clsTaseSadonPitoisuusAlkio.h"
#include "plandb/clsTaseTulosalkio.h"

#include <QList>
#include <QString>

namespace platform::db {
class Database;
}

// Readers and writers of the field-balance entries (tbTaseet) and of the crop
// nutrient contents (tbTaseNimikkeet) of a plan or of the program's content
// database. A failure shows the program-error box with the routine's own
// context and gives false.
namespace basTaselaskenta {

// The program's rows and the user's own rows come from two tables with keys of
// their own; in memory a user row's key is raised by a million so that both can
// stand in one list.
constexpr qint32 KayttajanRivienSiirto = 1000000;
qint32 KayttajanRivinAvain(qint32 avain, bool kayttajanRivi);

// Each year of the entries once, in the order the years first occur; false,
// without a word, when the table has no rows.
bool LueTasetaulunVuodet(const QString& polku, QList<qint16>& vuodet);

// Every entry (year 0) or the entries of one year, in the order they were
// stored, replacing what the list held. An entry that cannot be read is told
// and left out. A failed read is told in the program-error box under
// `konteksti`, the caller's command when it reports for the reader, naming the file.
bool LueTasetiedot(const QString& polku, qint16 vuosi, QList<clsTaseTulosalkio>& tapahtumat,
                   const QString& konteksti = "Tasetietojen lukeminen");

// The entry with the key; one that is not there is told ("Tasetietoa ei löydy.").
bool LueTasetapahtuma(const platform::db::Database& tietokanta, qint32 avain, clsTaseTulosalkio& tapahtuma);

// Stores the entry under the key, its texts cut to their columns. With key 0 the
// entry is added as a new row in one statement, and the key given back is the
// new row's; a key that is not there gives false without a word. The second form
// writes into a database the caller holds open, so that many entries go in one go.
bool TallennaTasetapahtuma(const QString& polku, qint32& avain, const clsTaseTulosalkio& tapahtuma);
bool TallennaTasetapahtuma(const platform::db::Database& tietokanta, qint32& avain, const clsTaseTulosalkio& tapahtuma);

// Appends every content row of the database, in the order the file keeps them,
// marked as the user's own or the program's; with `tyhjennaEnsin` the list is
// emptied first. A Null note or spare text reads as empty.
bool LueKasvienRavinnepitoisuudet(const QString& polku, bool tyhjennaEnsin, QList<clsTaseSadonPitoisuusAlkio>& rivit,
                                  bool kayttajanRivit);

// Deletes the content row with the stored key (without the user rows' raise);
// a key that is not there deletes nothing and is no failure.
bool PoistaRavinnepitoisuusrivi(const QString& polku, qint32 avain);

// Stores the content row under its stored key (without the user rows' raise),
// as TallennaTasetapahtuma stores an entry.
bool TallennaKasvinRavinnepitoisuus(const QString& polku, qint32& avain, const clsTaseSadonPitoisuusAlkio& rivi);

} // namespace basTaselaskenta

// What the readers above read of a plan read as a source, checked before any of
// it is read (plandb::checkReads).
namespace basTaselaskenta::luettavat {
plandb::TableReads LueTasetiedot();
plandb::TableReads LueKasvienRavinnepitoisuudet();
} // namespace basTaselaskenta::luettavat
