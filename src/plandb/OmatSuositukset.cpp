/*
 * Reads, adds and deletes rows made of a key, a description and a series of needs. Table and
 * column names come from the descriptor tbOmatSuositukset and are picked by position in the
 * helpers below, so a change in the descriptor's column order must be matched there. The
 * constructor opens the file, and the methods then share that connection.
 */
#include "plandb/OmatSuositukset.h"

#include "plandb/Tables.h"

namespace plandb {

namespace {

const TableDescriptor& taulu()
{
    return tables::tbOmatSuositukset();
}

// The columns in the descriptor's order: the key, the description, then the nine needs.
const ColumnDescriptor& sarake(int i)
{
    return taulu().columns[i];
}

const ColumnDescriptor& avain()
{
    return sarake(0);
}

const ColumnDescriptor& kuvaus()
{
    return sarake(1);
}

// Need 0 is column 2 and need 8 is column 10, after the key and the description.
const QString& tarve(int i)
{
    return sarake(2 + i).name;
}

QString lainattu(const QString& nimi)
{
    return "\"" + nimi + "\"";
}

QString valinta()
{
    return "SELECT * FROM " + lainattu(taulu().name);
}

// The key is read without a fallback value, whereas a Null description becomes an empty text and a
// Null need becomes EiAnnettu.
OmaNPKRivi luettu(const platform::db::Statement& rivi)
{
    OmaNPKRivi tulos;
    tulos.fdlAvain = rivi.int32(avain().name);
    tulos.fdtxtKuvaus = rivi.textOr(kuvaus().name, QString());
    for (int i = 0; i < OmaNPKRivi::Tarpeita; ++i)
        tulos.tarpeet[i] = rivi.int16Or(tarve(i), OmaNPKRivi::EiAnnettu);
    return tulos;
}

} // namespace

OmatSuositukset::OmatSuositukset(const QString& polku) : tietokanta_(platform::db::Database::open(polku))
{
    // Preparing a reading of the table tells at once when the file lacks it.
    tietokanta_.prepare(valinta() + " LIMIT 0");
}

QList<OmaNPKRivi> OmatSuositukset::lue() const
{
    QList<OmaNPKRivi> rivit;
    auto kysely = tietokanta_.prepare(valinta() + " ORDER BY " + lainattu(avain().name));
    while (kysely.next())
        rivit << luettu(kysely);
    return rivit;
}

std::optional<OmaNPKRivi> OmatSuositukset::hae(qint32 haettava) const
{
    auto kysely = tietokanta_.prepare(valinta() + " WHERE " + lainattu(avain().name) + " = ?1");
    kysely.bind(1, haettava);
    if (!kysely.next())
        return std::nullopt;
    return luettu(kysely);
}

qint32 OmatSuositukset::lisaa(const OmaNPKRivi& rivi) const
{
    // The key column is left out, so the database assigns the key and rivi.fdlAvain is ignored.
    QStringList nimet{lainattu(kuvaus().name)};
    QStringList paikat{"?1"};
    for (int i = 0; i < OmaNPKRivi::Tarpeita; ++i) {
        nimet << lainattu(tarve(i));
        // ?1 is the description, so need 0 goes to ?2 and need 8 to ?10; the binding below uses
        // the same offset.
        paikat << QString("?%1").arg(i + 2);
    }
    auto lisays = tietokanta_.prepare("INSERT INTO " + lainattu(taulu().name) + " (" + nimet.join(", ") + ") VALUES (" +
                                      paikat.join(", ") + ")");
    // Trimming comes before the cut, so leading blanks take no room from the column's width.
    lisays.bind(1, rivi.fdtxtKuvaus.trimmed().left(kuvaus().width));
    for (int i = 0; i < OmaNPKRivi::Tarpeita; ++i)
        lisays.bind(i + 2, rivi.tarpeet[i]);
    lisays.execute();
    return qint32(tietokanta_.lastInsertId());
}

bool OmatSuositukset::poista(qint32 poistettava) const
{
    auto poisto =
        tietokanta_.prepare("DELETE FROM " + lainattu(taulu().name) + " WHERE " + lainattu(avain().name) + " = ?1");
    poisto.bind(1, poistettava);
    poisto.execute();
    return tietokanta_.changes() > 0;
}

} // namespace plandb
