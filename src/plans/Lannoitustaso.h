#pragma once

#include <QString>
#include <optional>

// The planning level of a parcel's ledger row, kept as a word in the row and
// shown as two options on the ledger's first page: 0 "Perustaso", 1 "Tarkennettu".
namespace plans {

// The word stored for the option set (none when neither is).
QString LannoitustasonSana(std::optional<int> valinta);
// The option a stored word sets; any other word than the two leaves both clear.
std::optional<int> LannoitustasonValinta(const QString& sana);

} // namespace plans
