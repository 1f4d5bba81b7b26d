#pragma once

#include <QString>

namespace GLOBAL {

struct Ajo;

// Where a chooser of an earlier plan starts in this run: the rule of
// Tiedostovalinta::EntisenAlkukansio over the plans of the registry, in the
// order of the start window's list, and the user's plans folder.
QString EntisenSuunnitelmanAlkukansio(const Ajo& ajo, bool versio10);

} // namespace GLOBAL
