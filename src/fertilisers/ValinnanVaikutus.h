#pragma once

#include "plandb/LannoiteTietue.h"

#include <QList>
#include <QString>
#include <optional>

// What the fertiliser chosen in the choice dialog takes from the stocks, shown
// under the stock list before the choice is accepted.
namespace LANNOITA {

// A chosen fertiliser: its catalogue index and rate in kg/ha.
struct Lannoitevalinta {
    qint16 lannoite = 0;
    double kgHa = 0;
};

// One chosen fertiliser's two lines and the amount the parcel takes of it.
struct ValinnanVaikutusRivi {
    qint16 lannoite = 0;
    qint64 maara = 0; // kg, whole tens
    QString selite0;
    QString selite1;

    bool operator==(const ValinnanVaikutusRivi&) const = default;
};

// The main fertiliser's lines first, then the spring fertiliser's (a winter
// cereal). A choice without a fertiliser of the catalogue or without a rate has
// none; a spring fertiliser that is the main one adds to the main amount.
QList<ValinnanVaikutusRivi> ValinnanVaikutus(const Lannoitevalinta& paa, const std::optional<Lannoitevalinta>& kevat,
                                             float lohkonPAla, const LannoiteTaulukkoTyyppi& lannoitteet);

} // namespace LANNOITA
