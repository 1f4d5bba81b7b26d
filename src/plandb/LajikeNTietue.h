#pragma once

#include <QString>
#include <array>

// One variety's nitrogen recommendations of the shared database (table Lajike).
// The nine values are kept as the texts they are stored as, in cell order:
// region (E-S, K-S, P-S) + 3 × soil group (clay, coarse mineral, organic).
struct LajikeNTietue {
    // The row's id: what a window holds to come back to the row.
    qint64 rivi = 0;
    QString Nimi;
    // The crop type as stored, blank-padded to 10 characters.
    QString Tyyppi;
    qint16 Index = 0;
    std::array<QString, 9> suositus;

    bool operator==(const LajikeNTietue&) const = default;
};
