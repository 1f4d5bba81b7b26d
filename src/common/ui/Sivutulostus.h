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

enum class Sivutulos {
    Tulostettu,
    // The printer could not be opened or a page could not be started; the caller
    // reports it in its own words.
    Tulostinvirhe,
    // The PDF file the printer dialog named could not be written, which the
    // disk-error box has told naming the file; an older file of the name stays.
    TiedostoKerrottu,
};

// Prints a printout laid out in the core: opens a document on the printer with
// the font, has the pages laid out against the font's measures in units of
// `yksikkoMm` millimetres (10 for centimetres), draws every page, and ends the
// document, which sends it. A printer that prints to a PDF file gets the file
// whole or not at all.
Sivutulos tulostaSivut(QPrinter& tulostin, const QFont& fontti, double yksikkoMm,
                       const std::function<common::Tulostesivut(const Tulostusmitat&)>& asettele);

} // namespace common::ui
