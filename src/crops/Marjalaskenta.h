#pragma once

#include "crops/Kierroslaskenta.h"
#include "crops/Marjantarpeet.h"

#include <QString>
#include <array>
#include <optional>

class clsColLanta;

// The berry and vegetable form's sums over its three applications: what
// already covers the need of each application (its fertiliser, the
// supplementary one given to it, its manure and last year's correction), the
// environmental-aid limits, the supply, next year's carry-over and the
// questions of "Hyväksy". The figures are the texts the form shows, read back
// as their leading number (an empty text is 0).
namespace crops::marjat {

// What the reductions of one nutrient read.
struct Vahennysluvut {
    // The need labels of applications 1..3.
    std::array<QString, 3> tarve{"0", "0", "0"};
    // Last year's correction: the aid box of N and P, the plain box of K.
    QString korjaus = "0";
    // " Siirrä kevään P,K vajaus kesän lannoitukseen".
    bool siirraKesaan = false;
};

// The reductions of nutrient 0 N, 1 P, 2 K as "-S1/-S2/-S3". Only P and K pass
// on; no P is ever left to give at the third application, at most 20 kg at the
// second, and unless the spring shortfall is moved the second and third
// applications have no P or K reduction.
QString FRMLaskeRavinteenVahennykset(int ravinne, const Vahennysluvut& luvut,
                                     const crops::kierrokset::Kierrospohja& pohja);

// What the aid limits read.
struct Rajaluvut {
    bool kasviValittu = false;
    // The samples' N and P, none when their calculation failed.
    std::optional<NTarve> n;
    std::optional<double> p;
    // The K need labels of applications 1..3.
    std::array<QString, 3> tarveK{"0", "0", "0"};
    // Last year's N, P (aid boxes) and K corrections.
    std::array<QString, 3> korjaus{"0", "0", "0"};
};
// `lblTarveYht`: N, P and K, general numbers; all "0" without a crop or the
// samples' N and P.
std::array<QString, 3> FRMLaskeTarveYhteensa(const Rajaluvut& luvut);

// `lblSaantiYht`: the aid N, the aid P and K, each "0". `lblLanta` and
// `lblYmpLanta` hold the manure negated.
std::array<QString, 3> FRMLaskeRavinnesaanti(const crops::kierrokset::Kierrospohja& pohja,
                                             const std::array<QString, 3>& lblLanta,
                                             const std::array<QString, 2>& lblYmpLanta,
                                             const LANNOITA::Hivenlannoitteet* hivenet);

struct Marjasiirtyva {
    QString lblSeurVuodenN = "0";
    QString lblSeurVuodenP = "0";
    QString txtSeurVuodenK = "0";

    bool operator==(const Marjasiirtyva&) const = default;
};
// Next year's carry-over: a surplus "+", a shortfall "-"; N is what the
// spreadings leave for next year.
Marjasiirtyva LaskeMarjanSiirtyvat(const std::array<QString, 3>& lblSaantiYht,
                                   const std::array<QString, 3>& lblTarveYht, const clsColLanta& lannat);

inline const QString NSaantiYlittyy = "Typen saanti lohkolla ylittää ymp. tuen rajan. Korjaatko lannoitusta.";
inline const QString LannanNYlittyy =
    "Karjanlannan kokonaistyppi ylittäälohkolla ylittää sallitun 170kg. Korjaatko lannoitusta.";
inline const QString RunsasFosfori = "Seuraavalle vuodelle siirtyy runsas fosforimäärä. Korjaatko lannoitusta?";

struct Hyvaksyntaluvut {
    QString lblSaantiYhtN = "0";
    QString lblTarveYhtN = "0";
    // The total N the spreadings bring, kg/ha.
    double lannanKokonaisN = 0;
    QString lblSeurVuodenP = "0";
};
// The questions of "Hyväksy", each asked only when its figure is over; true
// when the user corrects the plan (the form stays open), a No goes on.
bool TarkistaHyvaksyttavyys(const Hyvaksyntaluvut& luvut);

} // namespace crops::marjat
