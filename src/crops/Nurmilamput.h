#pragma once

#include "plandb/LannoiteTietue.h"

#include <QString>
#include <array>
#include <utility>

class clsColLanta;

// The grass form's limit lamps: the season's aid N supply and next year's aid
// P, and one lamp for each application up to the number of cuts; what they say
// when clicked and the questions of "Hyväksy". The figures are the texts the
// form shows.
namespace crops::nurmet {

// The season's figures.
struct Kausiluvut {
    QString lblEuSaantiYhtN = "0";
    QString lblEuTarveYhtN = "0";
    QString lblSeurVuodenEuP = "0";
};

struct Kausilamput {
    // The supply is more than a kilogram over the need.
    bool NSaanti = false;
    // More than 10 kg of aid P goes to next year.
    bool SeurVuodenP = false;

    bool operator==(const Kausilamput&) const = default;
};
Kausilamput NurmenKausilamput(const Kausiluvut& luvut);

// The questions of "Hyväksy" in order; true when the user corrects the plan
// (the form stays open). A No goes on to the next question.
bool TarkistaNurmiEnnenTallennusta(const Kausiluvut& luvut);

// What the N of the applications is worked out from.
struct Typpipohja {
    const LannoiteTaulukkoTyyppi& lannoitteet;
    const clsColLanta& lannat;
    // Slots 0..2 the applications' fertilisers, 3 the supplementary: catalogue
    // index (0 none) and kg/ha.
    std::array<std::pair<qint16, float>, 4> paikat{};
    // The application 1..3 the supplementary is given to; 0 none.
    qint16 taydennysKerralle = 0;
    // The N need label of each application and last year's aid N correction.
    std::array<QString, 3> tarveN{"0", "0", "0"};
    QString txtEdVuodenEuKorjausN = "0";
    // The cuts: the applications that have a lamp.
    qint16 korjuukerrat = 0;
};

// One application's N in whole kg: the aid N of the spreadings made for it,
// its fertilisers' N (with the supplementary given to it), and its need (the
// first with last year's correction).
struct KierroksenTyppi {
    qint32 lannasta = 0;
    qint32 lannoitteista = 0;
    qint32 tarve = 0;

    bool ylittyy() const { return tarve < lannasta + lannoitteista; }
    bool operator==(const KierroksenTyppi&) const = default;
};
// Application k (0..2).
KierroksenTyppi KierroksenNSaanti(int k, const Typpipohja& pohja);

// The lamps of the applications 1 up to the cuts; the others are out.
std::array<bool, 3> KierrostenNLamput(const Typpipohja& pohja);

// What an application's lamp says.
QString KierroksenLampunSelitys(const KierroksenTyppi& typpi);

// What the season's supply lamp says: the aid N of every spreading, and the N
// of all four slots and the trace fertilisers together.
QString NSaantiLampunSelitys(const Typpipohja& pohja, double hiventenN);

} // namespace crops::nurmet
