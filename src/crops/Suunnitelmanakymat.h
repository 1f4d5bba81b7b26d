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

// Whether an application planned with a box of its own gives a fertiliser: its
// box ticked and a fertiliser chosen. Only such an application shows one.
bool lannoitusValittu(qint16 indeksi, qint16 ruutu);

// The fertiliser of an application planned with a box of its own, shown only
// while the box is ticked: the name as above + kg/ha in Str form + " kg/ha",
// "Ei väkilannoitetta" for a ticked box without a fertiliser; "-" otherwise.
QString lannoituskerta(qint16 indeksi, qint16 ruutu, float kgHa, const QString& tallennettuNimi,
                       const LannoiteTaulukkoTyyppi& lannoitteet);

// The three applications of a plan with such boxes, in order.
template <class Suunnitelma>
std::array<QString, 3> lannoituskerrat(const Suunnitelma& s, const LannoiteTaulukkoTyyppi& lannoitteet)
{
    return {lannoituskerta(s.lan1Ind, s.lan1ruutu, s.lan1Kg, s.lan1Nimi, lannoitteet),
            lannoituskerta(s.lan2Ind, s.lan2Ruutu, s.lan2Kg, s.lan2Nimi, lannoitteet),
            lannoituskerta(s.lan3Ind, s.lan3ruutu, s.lan3Kg, s.lan3Nimi, lannoitteet)};
}

// The supplementary fertiliser: the application it is given at + ":lle " + the
// line as above; "-" without one or with its box unticked.
QString taydennyslannoite(qint16 indeksi, qint16 ruutu, qint16 kerralle, float kgHa, const QString& tallennettuNimi,
                          const LannoiteTaulukkoTyyppi& lannoitteet);

template <class Suunnitelma> QString taydennyslannoite(const Suunnitelma& s, const LannoiteTaulukkoTyyppi& lannoitteet)
{
    return taydennyslannoite(s.lan4Ind, s.lan4ruutu, s.lan4Kerralle, s.lan4Kg, s.lan4Nimi, lannoitteet);
}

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

// The seed plan on one line: the first variety's line + " " when there is
// one, then the second's; "Ei käytetä" unless seed is planned (1).
QString siemenlause(qint16 siemenenKaytto, const SiemenTietue& siemen);

// Str form: a leading blank on a number that is not negative.
QString etuvalein(float x);
QString etuvalein(qint16 x);

// A number as it is, no blank before it.
QString pelkka(double x);
QString pelkka(float x);

// A stored whole figure as it is.
QString luku(qint16 x);

// What the plan carries over to next year is shown from the user's side: the
// stored balance negated, "+0;-0;0".
QString siirtyva(qint16 tallennettu);

} // namespace Suunnitelmanakymat
