#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace maps {

// The result window as the map tools reach it: the window layer fills these in,
// tests put doubles in their place. Areas in m2, lengths in m; a missing
// function shows nothing (and accepts nothing).
struct Tulosikkuna {
    // The area frame with "Hyväksy" and "Hylkää": true when accepted.
    std::function<bool(double ala, double keha, std::optional<double> esteet, const QString& otsikko, bool laskin)>
        HyvaksyPintaAla;
    // The area frame with "Sulje".
    std::function<void(double ala, double keha, std::optional<double> esteet, const QString& otsikko, bool laskin)>
        NaytaPintaAla;
    // The length frame with "Sulje".
    std::function<void(double pituus, const QString& otsikko)> NaytaPituus;
};

} // namespace maps
