#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/LohkoTietue.h"
#include "plandb/SiemenTietue.h"

#include <QString>
#include <array>
#include <utility>

// The texts every read-only crop-plan view shows alike: the parcel line, the
// manure line, fertiliser names, the trace-element and seed lines and the
// number forms with the decimal comma the user reads.
namespace Suunnitelmanakymat {

inline const QString EiKayteta = "Ei käytetä";
inline const QString EiValittu = "Ei valittu";
inline const QString EiLannoitetta = "Ei väkilannoitetta";

// The parcel's name right-trimmed + ";  " + its area "0.0###" + " ha".
QString lohko(const LohkoTietue& lohko);

// The stored manure text while manure is spread, with " +muistilappu." when
// the rest of the spreadings went on in the notes; "Ei käytetä" without manure.
QString lanta(qint16 lannanKaytto, const QString& lantateksti, const QString& muistilappu);

// The fertiliser's name and N-P-K text from the current catalogue by the
// stored index. A fertiliser removed from the catalogue since the plan was made
// leaves the name stored with the plan to tell what was planned.
QString lannoitteenNimi(qint16 indeksi, const QString& tallennettuNimi, const LannoiteTaulukkoTyyppi& lannoitteet);

// A fertiliser line: the name as above + ", " + kg/ha in Str form + " kg/ha";
// `ilman` when the slot holds no fertiliser (index 0).
QString lannoiterivi(qint16 indeksi, float kgHa, const QString& tallennettuNimi,
                     const LannoiteTaulukkoTyyppi& lannoitteet, const QString& ilman = EiLannoitetta);

// The trace fertilisers B, Cu, Zn, Mn and Mg whose kg/ha is not 0, each as its
// name + kg/ha in Str form + "kg. " (B, Cu, Zn) or "kg." (Mn, Mg). Nothing when
// every amount is 0.
QString hivenlannoitteet(const std::array<std::pair<QString, qint16>, 5>& bCuZnMnMg);

template <class Suunnitelma> QString hivenlannoitteet(const Suunnitelma& s)
{
    return hivenlannoitteet({{{s.BLanNimi, s.BLanKg},
                              {s.CuLanNimi, s.CuLanKg},
                              {s.ZnLanNimi, s.ZnLanKg},
                              {s.MnLanNimi, s.MnLanKg},
                              {s.MgLanNimi, s.MgLanKg}}});
}

// A seed variety trimmed + ", " + its kg/ha plain + "kg/ha"; nothing for a
// blank variety.
QString siemenrivi(const QString& lajike, float kgHa);

// The two seed lines while seed is planned, each empty for a blank variety;
// both "Ei valittu" without seed.
std::pair<QString, QString> siemenrivit(qint16 siemenenKaytto, const SiemenTietue& siemen);

// Str form: a leading blank on a number that is not negative.
QString etuvalein(float x);
QString etuvalein(qint16 x);

// A number as it is, no blank before it.
QString pelkka(double x);
QString pelkka(float x);

// What the plan carries over to next year is shown from the user's side: the
// stored balance negated, "+0;-0;0".
QString siirtyva(qint16 tallennettu);

} // namespace Suunnitelmanakymat
