/*
 * Keeps the parcels of a plan in LOHKOT, together with what hangs on them: samples, ledger rows,
 * crop plans and liming. Each routine opens the file by path and finds a parcel by keyLohko. Those
 * that change more than one table hold a transaction and commit as the last database step, so an
 * early return or an exception leaves the file as it was. Adding gives the parcel its key first,
 * because the ledger rows and samples are stored under it; removal reads the parcel's links first
 * and deletes its row last.
 */
#include "plandb/Lohkot.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "plandb/Frame.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Kirjanpito.h"
#include "plandb/Kirjauksettaulu.h"
#include "plandb/Naytteet.h"
#include "plandb/Tables.h"
#include "plandb/Uusiavain.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

// Composes the shown text from the name, area and crop and keeps the parts beside it, so that
// kasvi() need not take the text apart again.
LohkolistanRivi LohkolistanRivi::tee(const QString& nimi, float ala, qint32 keyLohko,
                                     const std::optional<QString>& kasvinimike)
{
    return {lohkolista::RiviOsista(nimi, ala, kasvinimike), keyLohko, nimi, ala, kasvinimike};
}

// No value and an empty text are different cases: the first gives a default Kasvi, the second
// Rikki. Code that fills kasvinimike must keep the two apart.
lohkolista::Kasvi LohkolistanRivi::kasvi() const
{
    if (!kasvinimike)
        return {};
    if (kasvinimike->isEmpty())
        return {lohkolista::Kasvi::Rikki, {}};
    return {lohkolista::Kasvi::On, kasvinimike->toLower()};
}

namespace basTIEDOSTOT {

namespace {

using platform::db::Database;
using platform::db::Transaction;

// The parcel's row, or the engine's "no current record" when the key has none.
platform::db::Statement lohkonRivi(const Database& tietokanta, qint32 keyLohko, const QString& sarakkeet = "*")
{
    // The column list is joined into the SQL as it stands, so it must be fixed text from the code;
    // only the key is bound. The statement is returned already standing on its row, and callers
    // read it without another next().
    auto rivi = tietokanta.prepare("SELECT " + sarakkeet + " FROM LOHKOT WHERE keyLohko = ?1");
    rivi.bind(1, keyLohko);
    if (!rivi.next())
        throw platform::db::Error(platform::db::NoCurrentRecord, "Nykyistä tietuetta ei ole");
    return rivi;
}

// Rows of a table that a plan gets only later in its life are deleted when it has the table.
void poistaRivit(const Database& tietokanta, const QString& taulu, const QString& sarake, qint32 avain)
{
    // A statement on a table the file lacks would not prepare, and the error would end the whole
    // removal. Names of tables and columns cannot be bound as values, so they are put into the
    // text in quotes.
    if (tietokanta.hasTable(taulu))
        tietokanta.prepare(QString("DELETE FROM \"%1\" WHERE \"%2\" = ?1").arg(taulu, sarake)).bind(1, avain).execute();
}

} // namespace

bool LueLohkoavaimet(const QString& polku, QList<qint32>& avaimet)
{
    // The list is filled row by row, so after a failure midway it may hold some of the keys: go by
    // the return value.
    avaimet.clear();
    return plandb::levyvirheella([&] {
        auto rivi = Database::open(polku).prepare("SELECT keyLohko FROM LOHKOT ORDER BY rowid");
        while (rivi.next())
            avaimet << rivi.int32("keyLohko");
        return true;
    });
}

bool LueLohko(const QString& polku, qint32 keyLohko, LohkoTietue& lohko)
{
    return plandb::ohjelmavirheella("Lohkon tietojen lukeminen", [&] {
        const auto tietokanta = Database::open(polku);
        auto rivi = tietokanta.prepare("SELECT * FROM LOHKOT WHERE keyLohko = ?1");
        rivi.bind(1, keyLohko);
        if (!rivi.next())
            return PERUS::NaytaVirheilmoitus("Lohkon tietojen lukeminen", QString(), 0);
        // Reached only when the row exists, so an unknown key leaves the caller's parcel
        // untouched.
        plandb::readFields(rivi, plandb::tables::lohkoKentat(), lohko);
        return true;
    });
}

namespace luettavat {

plandb::TableReads LueLohkoavaimet()
{
    return {{"LOHKOT", {"keyLohko"}}};
}

plandb::TableReads LueLohko()
{
    // Taken from the same field list that LueLohko reads with, so a column added there is also
    // covered by the check.
    return {{"LOHKOT", plandb::requiredColumns(plandb::tables::lohkoKentat())}};
}

} // namespace luettavat

bool LueLohkonSuunnitelmat(const QString& polku, qint32 keyLohko, bool& lannoitus, bool& kalkitus)
{
    lannoitus = false;
    kalkitus = false;
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        auto rivi = tietokanta.prepare("SELECT fKeyTamaVuosi, fKeyKalSu FROM LOHKOT WHERE keyLohko = ?1");
        rivi.bind(1, keyLohko);
        if (!rivi.next())
            return NaytaLevyvirhe();
        // Key 0 and Null both mean that there is no plan: fKeyTamaVuosi 12 with a Null fKeyKalSu
        // gives lannoitus true and kalkitus false.
        lannoitus = rivi.integerOr("fKeyTamaVuosi", 0) != 0;
        kalkitus = rivi.integerOr("fKeyKalSu", 0) != 0;
        return true;
    });
}

bool LisaaLohko(const QString& polku, LohkoTietue& lohko, qint32& uusiAvain)
{
    uusiAvain = 0;
    return plandb::levyvirheella(polku, [&] {
        const auto tietokanta = Database::open(polku);
        // The parcel and its ledger rows land together or not at all.
        Transaction tapahtuma(tietokanta);
        // Read inside the transaction that also inserts the row. In an empty table the maximum is
        // Null, and 0 goes on to seuraavaAvain.
        auto suurin = tietokanta.prepare("SELECT max(keyLohko) AS suurin FROM LOHKOT");
        suurin.next();
        const qint32 avain = plandb::seuraavaAvain("LOHKOT", "keyLohko", suurin.integerOr("suurin", 0));
        // The row is bound from this record, so the key must be in it before the insert. After a
        // failure the record may hold a key that no row has, while uusiAvain stays 0.
        lohko.keyLohko = avain;
        // Made once: a new plan made from an earlier one adds thousands of parcels in a row.
        static const QString sql = plandb::insertSql("LOHKOT", plandb::tables::lohkoKentat());
        auto lisays = tietokanta.prepare(sql);
        plandb::bindFields(lisays, plandb::tables::lohkoKentat(), lohko);
        lisays.execute();
        LisaaKirjanpitorivit(tietokanta, avain);
        tapahtuma.commit();
        uusiAvain = avain;
        return true;
    });
}

bool LisaaLohkoNaytteineen(const QString& polku, LohkoTietue& lohko, clsColLohkonNaytteet& naytteet, qint32& uusiAvain)
{
    uusiAvain = 0;
    return plandb::levyvirheella(polku, [&] {
        const auto tietokanta = Database::open(polku);
        Transaction tapahtuma(tietokanta);
        // The key goes to a local first: if the samples fail after the parcel was added, the
        // caller's uusiAvain is still 0. The samples come second because they need that key.
        qint32 avain = 0;
        // Each step has told its own failure.
        if (!LisaaLohko(polku, lohko, avain) || !TallennaLohkonNaytteet(polku, avain, naytteet))
            return false;
        tapahtuma.commit();
        uusiAvain = avain;
        return true;
    });
}

bool TallennaLohko(const QString& polku, qint32 keyLohko, const LohkoTietue& lohko, clsColLohkonNaytteet& naytteet)
{
    return plandb::levyvirheella(polku, [&] {
        const auto tietokanta = Database::open(polku);
        // The row and its samples are replaced together: a failure leaves both as they were.
        Transaction tapahtuma(tietokanta);
        // Without this check a missing parcel would pass unnoticed, since the update would match
        // no row, and samples would be stored for a parcel that does not exist.
        auto olemassa = tietokanta.prepare("SELECT 1 FROM LOHKOT WHERE keyLohko = ?1");
        olemassa.bind(1, keyLohko);
        if (!olemassa.next())
            return false;
        const auto& kentat = plandb::tables::lohkoKentat();
        auto muutos = tietokanta.prepare(plandb::updateSql("LOHKOT", kentat, "keyLohko"));
        // What the parcel's windows left as it was keeps the row's own digits
        // and Nulls: an area an older program wrote with more digits than a
        // single holds, a sulphur figure never sampled.
        plandb::bindAll(muutos, plandb::valuesOverRow(tietokanta, "LOHKOT", kentat, "keyLohko", keyLohko, lohko));
        muutos.execute();
        // The row is found by keyLohko but the samples go under lohko.keyLohko, so the caller must
        // give the same key in both.
        if (!KorvaaLohkonNaytteet(polku, lohko.keyLohko, naytteet))
            return false;
        tapahtuma.commit();
        return true;
    });
}

bool OnkoLohkoTallessa(const QString& polku, qint32 keyLohko, bool& tallessa)
{
    // The return value tells whether the file could be asked, and tallessa is the answer: a
    // missing parcel gives true with tallessa false.
    tallessa = false;
    return plandb::levyvirheella([&] {
        auto rivi = Database::open(polku).prepare("SELECT 1 FROM LOHKOT WHERE keyLohko = ?1");
        rivi.bind(1, keyLohko);
        tallessa = rivi.next();
        return true;
    });
}

bool PoistaLohko(const QString& polku, qint32 keyLohko)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        // The whole cascade lands or none of it.
        Transaction tapahtuma(tietokanta);
        QString sana;
        qint32 suunnitelma = 0;
        qint32 kalkitus = 0;
        {
            // The inner block ends this read before the first delete, so no open statement stands
            // on the parcel's row while the cascade runs.
            const auto rivi = lohkonRivi(tietokanta, keyLohko, "tauluTamaVuosi, fKeyTamaVuosi, fKeyKalSu");
            sana = rivi.text("tauluTamaVuosi");
            suunnitelma = rivi.int32("fKeyTamaVuosi");
            kalkitus = rivi.int32("fKeyKalSu");
        }
        // The blank at the end belongs to the stored word. Compared without it, a parcel that has
        // no crop plan would go on into the crop-plan delete.
        if (sana != "UUSI ") {
            // The crop-plan delete reports its own failures; a word it does not know it passes silently.
            if (!plandb::kasviryhmaSanasta(sana))
                return NaytaLevyvirhe();
            if (!PoistaKasvinSuunnitelma(polku, sana, suunnitelma, keyLohko))
                return false;
        }
        // The key only tells whether the parcel has liming; the rows are then deleted by parcel,
        // not by that key.
        if (kalkitus != 0)
            poistaRivit(tietokanta, "KALKKI", "fKeyLohko", keyLohko);
        poistaRivit(tietokanta, "KIRJANPITO", "fKeyLohko", keyLohko);
        poistaRivit(tietokanta, "KIRJANPITO_2", "fKeyLohko", keyLohko);
        poistaRivit(tietokanta, "NAYTTEET", "fKeyLohko", keyLohko);
        if (basSIIRTO::OnkoKirjauksetTaulu(polku))
            tietokanta.prepare("DELETE FROM KIRJAUKSET WHERE lFKeyLohko = ?1").bind(1, keyLohko).execute();
        tietokanta.prepare("DELETE FROM LOHKOT WHERE keyLohko = ?1").bind(1, keyLohko).execute();
        tapahtuma.commit();
        return true;
    });
}

bool LueLohkonTunnukset(const QString& polku, qint32 keyLohko, QString& nimi, QString& perusLohko, QString& kasvuLohko,
                        bool* onSuunnitelma)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        const auto rivi = lohkonRivi(tietokanta, keyLohko);
        nimi = rivi.text("Lohko");
        kasvuLohko = rivi.text("kasvuLohTunnus");
        perusLohko = rivi.text("perLohTunnus");
        // Callers that need only the names leave the pointer null. Both conditions must hold:
        // "UUSI " with key 12 gives false, and so does a crop word with key 0.
        if (onSuunnitelma)
            *onSuunnitelma = rivi.text("tauluTamaVuosi") != "UUSI " && rivi.integer("fKeyTamaVuosi") != 0;
        return true;
    });
}

// A stored edVuodenN of -15 is handed over as 15, and 15 as -15. The results are 32 bits wide, so
// even -32768 turns into 32768, which a qint16 could not hold.
bool LueEdellisenVuodenSiirtyvat(const QString& polku, qint32 keyLohko, double& ala, qint32& n, qint32& p, qint32& k,
                                 qint32& ympN, qint32& ympP)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        const auto rivi = lohkonRivi(tietokanta, keyLohko);
        ala = rivi.real("Pala");
        // Stored with the sign flipped.
        n = -qint32(rivi.int16("edVuodenN"));
        p = -qint32(rivi.int16("edVuodenP"));
        k = -qint32(rivi.int16("edVuodenK"));
        ympN = -qint32(rivi.int16("edVuodenYmpN"));
        ympP = -qint32(rivi.int16("edVuodenYmpP"));
        return true;
    });
}

bool LueLohkotNimijarjestyksessa(const QString& polku, QList<qint32>& avaimet)
{
    avaimet.clear();
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        // NOCASE in SQLite folds only the ASCII letters, so "a" and "A" sort as equals but "ä" and
        // "Ä" do not. The key settles equal names, which keeps the order the same from one read to
        // the next.
        auto rivi = tietokanta.prepare("SELECT keyLohko FROM LOHKOT ORDER BY Lohko COLLATE NOCASE, keyLohko");
        while (rivi.next())
            avaimet << rivi.int32("keyLohko");
        return true;
    });
}

bool TaytaPeruslohkolista(const QString& polku, QList<LohkolistanRivi>& rivit, bool tunnuksilla)
{
    rivit.clear();
    return plandb::ohjelmavirheella("Lue peruslohkojen tunnukset", [&] {
        const auto tietokanta = Database::open(polku);
        auto rivi =
            tietokanta.prepare("SELECT keyLohko, Lohko, perLohTunnus, kasvuLohTunnus FROM LOHKOT ORDER BY rowid");
        while (rivi.next()) {
            // With tunnuksilla a parcel of perLohTunnus "0123 " and kasvuLohTunnus "A" shows as
            // "0123 - A"; otherwise its name takes the first place. Only the text and the key are
            // given to the row, not the name, area or crop.
            const QString alku = (tunnuksilla ? rivi.text("perLohTunnus") : rivi.text("Lohko")).trimmed();
            rivit << LohkolistanRivi{alku + " - " + rivi.text("kasvuLohTunnus").trimmed(), rivi.int32("keyLohko")};
        }
        return true;
    });
}

} // namespace basTIEDOSTOT
