/*
 * Reads and edits the rows of table Lajike, opening the database anew in each call, so no
 * connection is carried from one call to the next. One list of value column names, in cell order,
 * drives the reading, the INSERT and the UPDATE alike, so a cell keeps its column in every
 * direction. Rows are addressed by rowid: the reads hand it out, and the change and the delete
 * take it back. Types are compared trimmed but inserted padded.
 */
#include "plandb/LajikeN.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <algorithm>

namespace LajikeN {

using platform::db::Database;
using platform::db::Statement;

namespace {

constexpr int TyypinLeveys = 10;

// The statement must stand on a row and select through sarakkeet(), because the id is read under
// the alias `rivi`.
LajikeNTietue luettu(const Statement& rivi)
{
    LajikeNTietue lajike;
    lajike.rivi = rivi.integer("rivi");
    lajike.Nimi = rivi.textOr("Nimi", QString());
    lajike.Tyyppi = rivi.textOr("Tyyppi", QString());
    lajike.Index = rivi.int16Or("Index", 0);
    for (int solu = 0; solu < 9; ++solu)
        lajike.suositus[solu] = rivi.textOr(suositussarakkeet()[solu], QString());
    return lajike;
}

QString sarakkeet()
{
    // In SQLite `*` leaves out the implicit rowid, so it is named here beside it.
    return "rowid AS rivi, *";
}

} // namespace

const std::array<QString, 9>& suositussarakkeet()
{
    static const std::array<QString, 9> nimet{"ES_Savi",         "KS_Savi",         "PS_Savi",
                                              "ES_Kivennaismaa", "KS_Kivennaismaa", "PS_Kivennaismaa",
                                              "ES_Eloperainen",  "KS_Eloperainen",  "PS_Eloperainen"};
    return nimet;
}

QString tallennettuTyyppi(const QString& tyyppi)
{
    // The last argument also cuts: "Ohra" gets six blanks, while a type of 12 characters loses its
    // last two.
    return tyyppi.trimmed().leftJustified(TyypinLeveys, u' ', true);
}

QList<LajikeNTietue> LueTyypinLajikkeet(const QString& polku, const QString& tyyppi, Jarjestys jarjestys)
{
    const auto tietokanta = Database::open(polku, Database::Mode::ReadOnly);
    // Both sides are trimmed, so the stored padding does not keep "Ohra" from matching.
    auto kysely = tietokanta.prepare("SELECT " + sarakkeet() + " FROM Lajike WHERE trim(Tyyppi) = ?1 ORDER BY rowid");
    kysely.bind(1, tyyppi.trimmed());
    QList<LajikeNTietue> lajikkeet;
    while (kysely.next())
        lajikkeet << luettu(kysely);
    // By name as the user reads it: small and capital letters alike.
    if (jarjestys == Jarjestys::Nimi) {
        // The stable sort leaves names that differ only in case in their rowid order.
        std::stable_sort(lajikkeet.begin(), lajikkeet.end(), [](const LajikeNTietue& a, const LajikeNTietue& b) {
            return a.Nimi.compare(b.Nimi, Qt::CaseInsensitive) < 0;
        });
    }
    return lajikkeet;
}

std::optional<LajikeNTietue> LueLajike(const QString& polku, qint64 rivi)
{
    const auto tietokanta = Database::open(polku, Database::Mode::ReadOnly);
    auto kysely = tietokanta.prepare("SELECT " + sarakkeet() + " FROM Lajike WHERE rowid = ?1");
    kysely.bind(1, rivi);
    if (!kysely.next())
        return std::nullopt;
    return luettu(kysely);
}

qint64 LisaaLajike(const QString& polku, const LajikeNTietue& lajike)
{
    const auto tietokanta = Database::open(polku);
    // Index is an SQL keyword, so the column name must stay quoted.
    QStringList nimet{"\"Nimi\"", "\"Tyyppi\"", "\"Index\""};
    QStringList paikat{"?1", "?2", "?3"};
    for (int solu = 0; solu < 9; ++solu) {
        nimet << '"' + suositussarakkeet()[solu] + '"';
        // Cells 0 to 8 take ?4 to ?12, after the three fixed values; the binding below uses the
        // same offset.
        paikat << QString("?%1").arg(solu + 4);
    }
    auto lisays =
        tietokanta.prepare("INSERT INTO Lajike (" + nimet.join(", ") + ") VALUES (" + paikat.join(", ") + ")");
    lisays.bind(1, lajike.Nimi).bind(2, tallennettuTyyppi(lajike.Tyyppi)).bind(3, lajike.Index);
    for (int solu = 0; solu < 9; ++solu)
        lisays.bind(solu + 4, lajike.suositus[solu]);
    lisays.execute();
    return tietokanta.lastInsertId();
}

// The type and `Index` are not written, so changes to them in `lajike` are not stored.
void MuutaLajike(const QString& polku, const LajikeNTietue& lajike)
{
    const auto tietokanta = Database::open(polku);
    QStringList asetukset{"\"Nimi\" = ?1"};
    for (int solu = 0; solu < 9; ++solu)
        asetukset << QString("\"%1\" = ?%2").arg(suositussarakkeet()[solu]).arg(solu + 2);
    // The name is ?1 and the cells ?2 to ?10, which makes the row id ?11; another value column
    // would shift it.
    auto muutos = tietokanta.prepare("UPDATE Lajike SET " + asetukset.join(", ") + " WHERE rowid = ?11");
    muutos.bind(1, lajike.Nimi);
    for (int solu = 0; solu < 9; ++solu)
        muutos.bind(solu + 2, lajike.suositus[solu]);
    muutos.bind(11, lajike.rivi);
    muutos.execute();
}

void PoistaLajike(const QString& polku, qint64 rivi)
{
    const auto tietokanta = Database::open(polku);
    platform::db::Transaction tapahtuma(tietokanta);
    auto tyyppi = tietokanta.prepare("SELECT trim(Tyyppi) AS t FROM Lajike WHERE rowid = ?1");
    tyyppi.bind(1, rivi);
    if (!tyyppi.next())
        return;
    // Taken before the DELETE, since afterwards nothing tells which type to renumber.
    const QString poistettavanTyyppi = tyyppi.textOr("t", QString());
    tietokanta.prepare("DELETE FROM Lajike WHERE rowid = ?1").bind(1, rivi).execute();

    auto jaljella = tietokanta.prepare("SELECT rowid AS rivi FROM Lajike WHERE trim(Tyyppi) = ?1 ORDER BY rowid");
    jaljella.bind(1, poistettavanTyyppi);
    // The ids are gathered first, so the query is not stepping through the table while its rows
    // are updated.
    QList<qint64> rivit;
    while (jaljella.next())
        rivit << jaljella.integer("rivi");
    auto numerointi = tietokanta.prepare("UPDATE Lajike SET \"Index\" = ?1 WHERE rowid = ?2");
    // Indexes 0, 1, 2 with the middle row deleted leave 0, 2, which become 0, 1.
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        numerointi.reset();
        numerointi.bind(1, qint64(i)).bind(2, rivit[i]).execute();
    }
    tapahtuma.commit();
}

} // namespace LajikeN
