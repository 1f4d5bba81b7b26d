/*
 * Searches ledger rows and crop plans for a fertiliser's name and turns the parcel keys found into
 * display lines. Both searches choose a table and its name columns and share one query routine,
 * which appends keys to the caller's list; that list can then be passed to the line reader. Each
 * call opens the database itself and keeps no state, and results are added to whatever the lists
 * already hold.
 */
#include "plandb/Lannoitteenkayttajat.h"

#include "plandb/Frame.h"
#include "plandb/Kasviryhmat.h"
#include "platform/db/Database.h"

namespace basTIEDOSTOT {

namespace {

using platform::db::Database;

struct Nimikentat {
    // Both parts are joined into the SQL text unquoted, so they must be plain identifiers from the
    // code, not user input.
    QString taulu;
    QStringList kentat;
};

// Appends the row's key once for each of the fields that name the fertiliser
// (kerranRivilta: once for the row however many do). The engine picks the
// rows and counts the naming fields, so that only those rows are read.
void etsi(const Database& tietokanta, const Nimikentat& haku, const QString& nimi, bool kerranRivilta,
          QList<qint32>& avaimet)
{
    // Each field gives 1 or 0. Without coalesce a single Null field would make the whole sum Null
    // and drop the row: a match beside a Null must count 1 + 0 = 1.
    QStringList osumat;
    for (const QString& kentta : haku.kentat)
        osumat << "(coalesce(instr(" + kentta + ", ?1), 0) > 0)";
    auto rivi = tietokanta.prepare("SELECT fKeyLohko, " + osumat.join(" + ") + " AS osumia FROM " + haku.taulu +
                                   " WHERE osumia > 0 ORDER BY rowid");
    // Every term refers to the same ?1, so one bind serves them all.
    rivi.bind(1, nimi);
    while (rivi.next()) {
        const qint32 avain = rivi.int32Or("fKeyLohko", 0);
        // With two naming fields osumia is 2: a plan's key goes in twice, a ledger row's once.
        const qint64 kertaa = kerranRivilta ? 1 : rivi.integer("osumia");
        for (qint64 i = 0; i < kertaa; ++i)
            avaimet << avain;
    }
}

// Counts from 1: "lan", "Nimi" and 4 give lan1Nimi to lan4Nimi.
QStringList numeroidut(const QString& alku, const QString& loppu, int lukumaara)
{
    QStringList kentat;
    for (int i = 1; i <= lukumaara; ++i)
        kentat << alku + QString::number(i) + loppu;
    return kentat;
}

// The columns of a crop table that name its plan's fertilisers. The berry plan's
// fourth application names a fertiliser too.
QStringList lannoitteidenNimet(plandb::Kasviryhma ryhma)
{
    // Vilja numbers from 0 and Muut leaves its first name unnumbered, so neither fits numeroidut.
    switch (ryhma) {
    case plandb::Kasviryhma::Vilja:
        return {"lanNimi0", "lanNimi1"};
    case plandb::Kasviryhma::Muut:
        return {"lanNimi", "lan2Nimi"};
    case plandb::Kasviryhma::Nurmi:
    case plandb::Kasviryhma::Marja:
        break;
    }
    return numeroidut("lan", "Nimi", 4);
}

} // namespace

bool LueLannoitteenKirjanpidot(const QString& polku, const QString& nimi, QList<qint32>& avaimet,
                               const QString& konteksti)
{
    return plandb::ohjelmavirheella(konteksti, [&] {
        etsi(Database::open(polku), {"KIRJANPITO_2", numeroidut("txtLannoite", "Nimi", 9)}, nimi, true, avaimet);
        return true;
    });
}

bool LueLannoitteenSuunnitelmat(const QString& polku, const QString& nimi, QList<qint32>& avaimet,
                                const QString& konteksti)
{
    return plandb::ohjelmavirheella(konteksti, [&] {
        const auto tietokanta = Database::open(polku);
        for (const plandb::Kasviryhmanpiirteet& ryhma : plandb::Kasviryhmat)
            etsi(tietokanta, {QLatin1String(ryhma.taulu), lannoitteidenNimet(ryhma.ryhma)}, nimi, false, avaimet);
        return true;
    });
}

bool LueLohkojenRivit(const QString& polku, const QList<qint32>& avaimet, QStringList& rivit, const QString& konteksti)
{
    return plandb::ohjelmavirheella(konteksti, [&] {
        const auto tietokanta = Database::open(polku);
        auto rivi = tietokanta.prepare("SELECT Lohko, kasvuLohTunnus, perLohTunnus FROM LOHKOT WHERE keyLohko = ?1");
        for (const qint32 avain : avaimet) {
            // The statement is reused for each key, so it is reset before the next bind; a
            // repeated key repeats its line.
            rivi.reset();
            rivi.bind(1, avain);
            if (rivi.next())
                rivit << rivi.textOr("Lohko", QString()).trimmed() + " " +
                             rivi.textOr("kasvuLohTunnus", QString()).trimmed() + " (" +
                             rivi.textOr("perLohTunnus", QString()) + ")";
        }
        return true;
    });
}

} // namespace basTIEDOSTOT
