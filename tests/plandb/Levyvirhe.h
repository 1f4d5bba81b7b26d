#pragma once

#include <QString>

namespace testing_support {

// The notice of a file that cannot be read or written.
inline const QString Levyvirhe = "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.";

} // namespace testing_support
