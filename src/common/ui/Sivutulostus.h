#pragma once

#include "common/Tulostesivut.h"

#include <QString>
#include <functional>

class QFont;
class QPrinter;

namespace common::ui {

// The printer's font and sheet measured in the layout's unit.
struct Tulostusmitat {
    std::function<double(const QString&)> leveys;
    double rivinKorkeus = 0;
    double sivunLeveys = 0;
    double sivunKorkeus = 0;
};

// Prints a printout laid out in the core: opens a document on the printer with
// the font, has the pages laid out against the font's measures in units of
// `yksikkoMm` millimetres (10 for centimetres), draws every page, and ends the
// document, which sends it. False when the printer could not be opened or a
// page could not be started; the caller reports it in its own words.
bool tulostaSivut(QPrinter& tulostin, const QFont& fontti, double yksikkoMm,
                  const std::function<common::Tulostesivut(const Tulostusmitat&)>& asettele);

} // namespace common::ui
