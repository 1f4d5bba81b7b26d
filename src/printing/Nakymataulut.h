#pragma once

#include "platform/report/ReportDefinition.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace printing {

// The tables the crop-plan printouts read for what the read-only plan views
// ("Näytä") show, worked out by the views' own code from the plan the printout
// reads, so that paper and screen never disagree:
//   VILJANAKYMA, NURMINAKYMA, MUUTNAKYMA, MARJANAKYMA: a row for each row of the
//     crop table, under the table's key: the crop (a cereal's from the lists by
//     its stored index), previous crop, variety, production form, yield level,
//     straw shortener and manure as the view writes them, the needs,
//     environmental-aid limits, supplies and carry-over of both kinds as the
//     view shows them, the fertilisers' names as the view gives them (from the
//     plan's catalogue), which applications, supplementary and trace
//     fertilisers and which seed varieties the plan gives, the view's own
//     words where it gives none ("Ei väkilannoitetta", "Ei valittu"), and the
//     field balance the need holds;
//   LOHKONAKYMA: a row for each parcel, under its key: the parcel's name and
//     area as the views' first line writes them, and its growing-parcel id;
//   KASVINSUOJELURIVIT: the plans' crop-protection rows in stored order, under
//     the plan's key and crop table (fd_lSuunnitelmanViiteavain,
//     fd_sSuunnitelmanViitetaulu), each substance with its amount as the
//     crop-protection dialog lists it.
// The lists a cereal plan names its crop and previous crop from by index.
struct Kasvilistat {
    QStringList viljakasvit;
    QStringList esikasvit;
};
QHash<QString, platform::report::TableComputation> Nakymataulut(const Kasvilistat& listat);

} // namespace printing
