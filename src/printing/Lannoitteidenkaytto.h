#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/Suunnitelmanlukijat.h"
#include "plandb/Yhteenveto.h"
#include "platform/report/RowMarks.h"

#include <QList>
#include <QString>
#include <array>

// The plan's planned fertiliser use grouped by fertiliser, and the two ways it
// is shown: the lines of the fertiliser-use window and the rows of the printout
// of fertilisers by application.
namespace printing {

// One fertiliser of the plan: its sums over the parcels using it and those
// parcels' entries in the order they were read.
struct Lannoitteenkaytto {
    qint32 indeksi = 0; // into the fertiliser catalogue
    double kg = 0;
    std::array<double, 3> kerrat{}; // applications 1, 2 and 3
    QList<clsLannoitteenKaytto> lohkot;
    bool operator==(const Lannoitteenkaytto&) const = default;
};

// Groups the use by fertiliser, the fertilisers in the order they first appear.
QList<Lannoitteenkaytto> RyhmitteleLannoittain(const QList<clsLannoitteenKaytto>& kaytto);

// A line of the fertiliser-use window and the number it carries: -1 for a
// fertiliser, the parcel key for a parcel and 0 for the empty line after each
// fertiliser's parcels.
struct Kayttorivi {
    QString teksti;
    qint32 numero = 0;
    bool operator==(const Kayttorivi&) const = default;
};
inline constexpr qint32 Lannoiterivi = -1;

// The window's lines: per fertiliser its name, NPK, total and the applications'
// totals, then one line per parcel and an empty line.
QList<Kayttorivi> Kayttolistanrivit(const QList<Lannoitteenkaytto>& lannoitteet,
                                    const LannoiteTaulukkoTyyppi& luettelo);

// The printout's five-column rows without the placeholder row: per fertiliser
// its row of sums, its parcels' rows and an empty row, then the grand totals
// when there is anything to total.
QList<Tulosterivi5> Levityskertarivit(const QList<Lannoitteenkaytto>& lannoitteet,
                                      const LannoiteTaulukkoTyyppi& luettelo);

// The kinds of those rows as the report reads them back: a fertiliser's row,
// the first one or the one after the empty row that ends the fertiliser before
// it, heads its parcels' rows; the grand totals, the last row, come after an
// empty row too. A parcel's row follows its fertiliser's row or another
// parcel's, never an empty one, so that no name of a parcel or fertiliser
// changes what its row is.
QList<platform::report::RowMark> LevityskertarivienLajit(const QList<QStringList>& rivit);

} // namespace printing
