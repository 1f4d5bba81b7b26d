/*
 * Reads, stores and deletes the rows of the balance table tbTaseet and the content table
 * tbTaseNimikkeet. Reading goes through the full bindings, storing through the same bindings
 * without the key, and both kinds of store end in one template that inserts or updates by the
 * key's value. The public functions that touch the database run inside ohjelmavirheella, under a
 * context text of their own. Content rows of the user may carry a raised key in memory, which has
 * to be lowered again before it is used against the table.
 */
#include "plandb/Tasetiedot.h"

#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"

namespace basTaselaskenta {

namespace {

using platform::db::Database;

// Both tables have their key under this name, so one update can serve them.
const QString Avain = "fd_lAvain";

// The bound columns but the key, which a store never writes.
template <class Record> QList<plandb::Field<Record>> ilmanAvainta(const QList<plandb::Field<Record>>& kentat)
{
    // Relies on the key being the first field of the binding; with another order the key would be
    // written and a value lost.
    return kentat.mid(1);
}

const QList<plandb::Field<clsTaseTulosalkio>>& tapahtumanArvot()
{
    // Built on the first call and kept, so later stores share the one list.
    static const auto kentat = ilmanAvainta(plandb::tables::taseKentat());
    return kentat;
}

const QList<plandb::Field<clsTaseSadonPitoisuusAlkio>>& pitoisuudenArvot()
{
    static const auto kentat = ilmanAvainta(plandb::tables::pitoisuusKentat());
    return kentat;
}

// The columns of the table that no record holds, with the default the table
// gives them: a new row is given them too, also in a file whose table was made
// without the default.
QList<std::pair<QString, QVariant>> oletukset(const QString& taulu)
{
    QList<std::pair<QString, QVariant>> tulos;
    // The descriptor must go on having fd_bTulosta: column() gives nullptr for an unknown name,
    // and the result is used at once.
    if (taulu == plandb::tables::tbTaseet().name)
        tulos.append({"fd_bTulosta", plandb::tables::tbTaseet().column("fd_bTulosta")->defaultValue});
    return tulos;
}

// A new row goes in with all its values in one statement, so that a failure
// leaves no empty row behind; an old one is rewritten in place.
template <class Record>
bool tallenna(const Database& tietokanta, const QString& taulu, const QList<plandb::Field<Record>>& kentat,
              qint32& avain, const Record& tietue)
{
    const QVariantList arvot = plandb::valuesOf(kentat, tietue);
    // Key 0 marks a row not yet stored.
    if (avain == 0) {
        QStringList muut;
        QVariantList muidenArvot = arvot;
        // Names and values grow side by side, with the extra values after the bound ones, so that
        // each value meets its own column when bound by position.
        for (const auto& [sarake, arvo] : oletukset(taulu)) {
            muut << sarake;
            muidenArvot << arvo;
        }
        auto lisays = tietokanta.prepare(plandb::insertSql(taulu, kentat, muut));
        plandb::bindAll(lisays, muidenArvot);
        lisays.execute();
        // The new key goes back to the caller, so that storing the same entry again updates this
        // row and does not add another.
        avain = qint32(tietokanta.lastInsertId());
        return true;
    }
    // What the row holds as Null and the record read as empty stays Null.
    auto muutos = tietokanta.prepare(plandb::updateSql(taulu, kentat, Avain));
    plandb::bindAll(muutos, plandb::valuesOverRow(tietokanta, taulu, kentat, Avain, avain, tietue));
    muutos.execute();
    // SQLite counts a matched row as changed even when its values stay the same, so 0 means that
    // no row has the key. That gives false without an exception.
    return tietokanta.changes() > 0;
}

} // namespace

// Keeps the user's rows apart from the program's in one list: key 5 becomes 1000005. TaulukonAvain
// turns it back.
qint32 KayttajanRivinAvain(qint32 avain, bool kayttajanRivi)
{
    return kayttajanRivi ? avain + KayttajanRivienSiirto : avain;
}

bool LueTasetaulunVuodet(const QString& polku, QList<qint16>& vuodet)
{
    vuodet.clear();
    return plandb::ohjelmavirheella("Tasetaulun eri vuosien lukeminen", [&] {
        // Without an index on the year the engine scans the rows in their stored
        // order and gives each year as it first meets it.
        auto rivi = Database::open(polku).prepare("SELECT DISTINCT fd_iVuosi FROM tbTaseet");
        while (rivi.next())
            vuodet << rivi.int16Or("fd_iVuosi", 0);
        // False covers a table without rows as well as a failure. A year stored as Null is listed
        // as 0.
        return !vuodet.isEmpty();
    });
}

// Year 0 reads the rows of all years. A row that cannot be read is reported and left out, and the
// result is still true, so true does not prove the list complete.
bool LueTasetiedot(const QString& polku, qint16 vuosi, QList<clsTaseTulosalkio>& tapahtumat, const QString& konteksti)
{
    tapahtumat.clear();
    return plandb::ohjelmavirheella(konteksti, polku, [&] {
        const auto tietokanta = Database::open(polku);
        auto rivi = tietokanta.prepare(vuosi == 0 ? "SELECT * FROM tbTaseet ORDER BY rowid"
                                                  : "SELECT * FROM tbTaseet WHERE fd_iVuosi = ?1 ORDER BY rowid");
        // The statement for all years has no parameter, so there is nothing to bind then.
        if (vuosi != 0)
            rivi.bind(1, vuosi);
        while (rivi.next()) {
            // A fresh entry for each row keeps values of one row, or of a failed reading, out of
            // the next.
            clsTaseTulosalkio tapahtuma;
            try {
                plandb::readFields(rivi, plandb::tables::taseKentat(), tapahtuma);
            } catch (const std::exception& virhe) {
                // The single-entry reader's box; the rest are still read.
                plandb::reportProgramError("Lohkon tasetietojen lukeminen.", virhe);
                continue;
            }
            tapahtumat << tapahtuma;
        }
        return true;
    });
}

plandb::TableReads luettavat::LueTasetiedot()
{
    // Taken from the binding that the reader uses, so the check of the columns follows any change
    // to it.
    return {{"tbTaseet", plandb::requiredColumns(plandb::tables::taseKentat())}};
}

// A missing row is told in a box of its own and gives false.
bool LueTasetapahtuma(const Database& tietokanta, qint32 avain, clsTaseTulosalkio& tapahtuma)
{
    return plandb::ohjelmavirheella("Lohkon tasetietojen lukeminen.", [&] {
        auto rivi = tietokanta.prepare("SELECT * FROM tbTaseet WHERE fd_lAvain = ?1");
        rivi.bind(1, avain);
        if (!rivi.next()) {
            common::show("Tasetietoa ei löydy.", common::Icon::Stop);
            return false;
        }
        // Read into a local entry first, so the caller's entry stays as it was when a field fails.
        clsTaseTulosalkio luettu;
        plandb::readFields(rivi, plandb::tables::taseKentat(), luettu);
        tapahtuma = luettu;
        return true;
    });
}

// Works on the caller's connection, so the store can be part of a transaction the caller holds
// there. The form below opens the file for this one store.
bool TallennaTasetapahtuma(const Database& tietokanta, qint32& avain, const clsTaseTulosalkio& tapahtuma)
{
    return plandb::ohjelmavirheella("Tallenna tasetapahtuma", [&] {
        return tallenna(tietokanta, "tbTaseet", tapahtumanArvot(), avain, tapahtuma);
    });
}

bool TallennaTasetapahtuma(const QString& polku, qint32& avain, const clsTaseTulosalkio& tapahtuma)
{
    return plandb::ohjelmavirheella("Tallenna tasetapahtuma", [&] {
        return tallenna(Database::open(polku), "tbTaseet", tapahtumanArvot(), avain, tapahtuma);
    });
}

// Without emptying first, the rows are added after those in the list, so the program's and the
// user's rows can be gathered by two calls. Unlike in LueTasetiedot, a row that cannot be read
// ends the reading, and the rows before it stay in the list.
bool LueKasvienRavinnepitoisuudet(const QString& polku, bool tyhjennaEnsin, QList<clsTaseSadonPitoisuusAlkio>& rivit,
                                  bool kayttajanRivit)
{
    if (tyhjennaEnsin)
        rivit.clear();
    return plandb::ohjelmavirheella("Lue kasvien ravinnepitoisuudet ", [&] {
        auto rivi = Database::open(polku).prepare("SELECT * FROM tbTaseNimikkeet ORDER BY rowid");
        while (rivi.next()) {
            clsTaseSadonPitoisuusAlkio pitoisuus;
            plandb::readFields(rivi, plandb::tables::pitoisuusKentat(), pitoisuus);
            pitoisuus.bKayttajanRivi = kayttajanRivit;
            // Row 7 of the user's table becomes 1000007 and so does not collide with the program's
            // row 7.
            pitoisuus.lAvain = KayttajanRivinAvain(pitoisuus.lAvain, kayttajanRivit);
            rivit << pitoisuus;
        }
        return true;
    });
}

plandb::TableReads luettavat::LueKasvienRavinnepitoisuudet()
{
    return {{"tbTaseNimikkeet", plandb::requiredColumns(plandb::tables::pitoisuusKentat())}};
}

// The key is compared as it stands, so a raised one must go through TaulukonAvain first. A key
// that matches no row still gives true.
bool PoistaRavinnepitoisuusrivi(const QString& polku, qint32 avain)
{
    return plandb::ohjelmavirheella("Poista ravinnepitoisuusrivi", [&] {
        auto poisto = Database::open(polku).prepare("DELETE FROM tbTaseNimikkeet WHERE fd_lAvain = ?1");
        poisto.bind(1, avain);
        poisto.execute();
        return true;
    });
}

// Takes the stored key, not the raised one. After an insert the key comes back without the user's
// million.
bool TallennaKasvinRavinnepitoisuus(const QString& polku, qint32& avain, const clsTaseSadonPitoisuusAlkio& rivi)
{
    return plandb::ohjelmavirheella("Tallenna kasvin ravinnepitoisuus ", [&] {
        return tallenna(Database::open(polku), "tbTaseNimikkeet", pitoisuudenArvot(), avain, rivi);
    });
}

} // namespace basTaselaskenta
