#pragma once

#include "plandb/LannoiteTietue.h"

#include <QString>

// The trace-element fertilisers of a crop form: boron, copper, zinc, manganese
// and magnesium, each a fertiliser name and its kg/ha, and the N, P and K that
// they bring. The crop forms and the trace-element dialog share this record.
namespace LANNOITA {

struct Hivenlannoitteet {
    QString pubBLanNimi;
    qint16 pubBLanKg = 0;
    QString pubCuLanNimi;
    qint16 pubCuLanKg = 0;
    QString pubZnLanNimi;
    qint16 pubZnLanKg = 0;
    QString pubMnLanNimi;
    qint16 pubMnLanKg = 0;
    QString pubMgLanNimi;
    qint16 pubMgLanKg = 0;
    double mdHiventenN = 0;
    double mdHiventenP = 0;
    double mdHiventenK = 0;

    bool operator==(const Hivenlannoitteet&) const = default;
};

// Running sums of the trace elements that a parcel's fertilisers bring, kg/ha.
struct Hivensummat {
    double b = 0;
    double Cu = 0;
    double Mn = 0;
    double Zn = 0;
    double Mg = 0;

    bool operator==(const Hivensummat&) const = default;
};

// No trace fertilisers: names empty, every amount 0.
void TyhjennaHivenlannoitteet(Hivenlannoitteet& lomake);

// The crop form takes over what was chosen in the trace-element dialog.
void SiirraHivenlannoitteetLomakkeelle(const Hivenlannoitteet& dialogi, Hivenlannoitteet& lomake);

// The one-line summary of the crop form: "Ei hivenlannoitteita" without any; the
// names with their amounts for one or two; a short form for three or more.
QString NaytaHivenlannoitteet(const Hivenlannoitteet& lomake);

// Adds what the given kg/ha of the fertiliser brings of each trace element; an
// index outside the catalogue adds nothing.
void LisaaHivenravinteetLannoitteesta(const LannoiteTaulukkoTyyppi& lannoitteet, qint16 lannoite, double kgHa,
                                      Hivensummat& summat);

} // namespace LANNOITA
