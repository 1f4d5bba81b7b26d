#pragma once

#include "fertilisers/Maalajiryhma.h"

#include <QString>

// The environmental aid's nitrogen limits of berries, fruit and vegetables, for
// one soil sample.
namespace lannoita2007 {

struct MarjojenNRaja {
    bool loytyi = false; // both the total limit and the first dose were found
    qint16 raja = -1;    // the year's total limit, kg N/ha
    qint16 ensimmainen = -1;
    qint16 toinen = 0; // 0 for a crop with one dose
    // What the limit was taken from; empty for "-" and an unknown crop.
    QString selite;
    // The organic-matter text as the rule read it (trimmed), for the caller to keep.
    QString multavuus;

    bool operator==(const MarjojenNRaja&) const = default;
};

// The crop and the organic-matter text ("m, multava" ...) are trimmed; the
// organic-matter text is compared as it stands otherwise. The establishment
// flag tells a stand established this year from the annual fertilisation. The
// berries' and vegetables' doses come from their recommendation tables; a limit
// smaller than the two doses together gives neither.
MarjojenNRaja HaeMarjojenNRaja(LANNOITA::Maalajiryhma ryhma, const QString& multavuus, const QString& kasvi,
                               bool perustaminen);

// The crops of the berry and vegetable form on which a nitrogen refinement may
// be made (the berries and "Muut kasvit" are not among them).
bool OnkoVihannes(const QString& kasvi);

} // namespace lannoita2007
