#pragma once

#include "plandb/LajikeNTietue.h"

#include <QList>
#include <QString>
#include <optional>

// The varieties' nitrogen recommendations in table Lajike of the user's shared
// database. Each routine opens the file by path and throws platform::db::Error
// on failure: the windows report it with the context of what they were doing.
namespace LajikeN {

// The value columns in cell order.
const std::array<QString, 9>& suositussarakkeet();

// The stored form of a crop type: trimmed, blank-padded to the column's 10 characters.
QString tallennettuTyyppi(const QString& tyyppi);

enum class Jarjestys {
    Nimi,     // by name, as the chooser lists them
    Taulukko, // in the table's own order, as the editor lists them
};

// The varieties of a type; the type is compared trimmed.
QList<LajikeNTietue> LueTyypinLajikkeet(const QString& polku, const QString& tyyppi, Jarjestys jarjestys);
// One row by its id; empty when the row is gone.
std::optional<LajikeNTietue> LueLajike(const QString& polku, qint64 rivi);

// Adds the variety (its type stored padded) and gives the new row's id.
qint64 LisaaLajike(const QString& polku, const LajikeNTietue& lajike);
// Rewrites the name and the nine values of the row `lajike.rivi`.
void MuutaLajike(const QString& polku, const LajikeNTietue& lajike);
// Deletes the row and numbers `Index` of its type's remaining rows from 0 in
// the table's order, all in one transaction.
void PoistaLajike(const QString& polku, qint64 rivi);

} // namespace LajikeN
