#pragma once

#include "plandb/LannoiteTietue.h"

#include <QList>
#include <QString>

// The automatic fertiliser choice: the allowed fertiliser of the catalogue that
// best meets the remaining N, P and K need (kg/ha) of a parcel, given the
// parcel's P and K class texts ("Arv. korkea" ... "Huono", "-"). Answers are
// indices of the catalogue, -1 when nothing fits. A fertiliser is allowed when
// its sallittuLohkolla is -1; the scans that accept any non-zero flag say so.
// Scans run from index 1 unless they say they begin at index 0: there the
// placeholder row takes part with its stored flag and contents, which in a
// catalogue from the template never wins. All arithmetic is single precision,
// as the contents and needs are stored.
namespace LANNOITA {

// The index of the best allowed fertiliser for the need, or -1. Any non-zero N
// (a negative one too) is a nitrogen need; P and K count when above 0. The
// catalogue, the needs and the class texts are left as they are.
int ValitseSopivinLannoite(const LannoiteTaulukkoTyyppi& lannoitteet, const QString& pLuokka, const QString& kLuokka,
                           float N, float P, float K);

// Up to k alternatives for one need, best first: each call of the choice above
// finds the next one while the allowed flags of those already found are off.
// When the choice finds nothing more before k, the list ends with -1. Every flag
// is back as it was when this returns, whichever way it returns.
QList<int> ValitseVaihtoehdot(LannoiteTaulukkoTyyppi& lannoitteet, const QString& pLuokka, const QString& kLuokka,
                              float N, float P, float K, int k);

// The steps of the choice.

// N alone: an allowed "Nos" without P and K or "Suomensalpietari" without P (the
// names trimmed, as spelled); else the first allowed one without P and K; else
// the highest N content, the lower P on equal N, starting from the last allowed
// one; -1 when that has no N.
int ValitseTyppilannoite(const LannoiteTaulukkoTyyppi& lannoitteet);

// P alone: the first allowed one without N and K; else the highest P content,
// starting from the last allowed one (a later one only when strictly higher);
// -1 when that has no P.
int ValitseFosforilannoite(const LannoiteTaulukkoTyyppi& lannoitteet);

// K alone, as P alone with the roles of P and K exchanged.
int ValitseKalilannoite(const LannoiteTaulukkoTyyppi& lannoitteet);

// P and K (or no need at all): the fertiliser with both P and K and the lowest
// N content, the first such one from index 0 with any non-zero flag as the
// start; without one, the first from index 1 with any non-zero flag and no N.
int ValitsePKLannoite(const LannoiteTaulukkoTyyppi& lannoitteet);

// N with P or K: an NK or NP fertiliser when the other nutrient's need is small
// (P at most 3, K at most 5), else the best candidate of the class windows (of
// all fertilisers with N when none lies within them), ordered by score with the
// over-supplier preferred among near ones.
int ValitseNPKLannoite(const LannoiteTaulukkoTyyppi& lannoitteet, const QString& pLuokka, const QString& kLuokka,
                       float N, float P, float K);

// The allowed fertiliser with N and K and no P whose K supply at the rate that
// meets N is nearest to K, the lower index on ties; -1 when there is none.
int ValitseNKLannoite(const LannoiteTaulukkoTyyppi& lannoitteet, float N, float K);

// The same with N and P and no K, against the P need.
int ValitseNPLannoite(const LannoiteTaulukkoTyyppi& lannoitteet, float N, float P);

// Candidate indices in catalogue order.
using Ehdokkaat = QList<int>;

// The candidates for an N need with P or K, scanning from index 0. With a P
// class other than "kaikki" and both P and K non-zero: the allowed fertilisers
// with N whose P and K supplies at the N rate lie within the class windows,
// bounds included. Otherwise the allowed ones with N above 0 and P at most 4 %
// (when P is not needed), K at most 5 % (when K is not needed) or any contents
// (with "kaikki"). Empty when none.
Ehdokkaat KeraaEhdokkaat(const LannoiteTaulukkoTyyppi& lannoitteet, const QString& pLuokka, const QString& kLuokka,
                         float N, float P, float K);

// The window of a class: the supply may run from ala to yla times the need.
struct Toleranssirajat {
    float pYla = 0;
    float pAla = 0;
    float kYla = 0;
    float kAla = 0;

    bool operator==(const Toleranssirajat&) const = default;
};

// The windows of the P and K class texts, trimmed: "Arv. korkea" 0.4-1.0 up to
// "Huono" 1.0-1.6; "-" and any other text 0-10000.
Toleranssirajat HaeToleranssirajat(const QString& pLuokka, const QString& kLuokka);

// Keeps only the candidates with P or K, in order, unless that would leave none.
void PoistaEhdokkaatIlmanPK(const LannoiteTaulukkoTyyppi& lannoitteet, Ehdokkaat& ehdokkaat);

// How far the P and K supplies at the rate that meets N miss the needs: the sum
// of the relative misses of the needs above 0. Lower is better.
float LaskePoikkeamienSumma(const LannoiteTietue& lannoite, float N, float P, float K);

// The same misses with their signs added: below 0 the fertiliser under-supplies
// on balance, above 0 it over-supplies.
float LaskeEtumerkillinenPoikkeama(const LannoiteTietue& lannoite, float N, float P, float K);

} // namespace LANNOITA
