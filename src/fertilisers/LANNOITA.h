#pragma once

#include "plandb/LannoiteTietue.h"

#include <QString>

namespace LANNOITA {

// Reads the master fertiliser list (LANNOITTEET of the template database) into
// the array. When it cannot be read the user is told to contact the supplier,
// and the program cannot go on.
bool LueLannoitteet(const QString& pohjaTietokanta, LannoiteTaulukkoTyyppi& taulukko);

} // namespace LANNOITA
