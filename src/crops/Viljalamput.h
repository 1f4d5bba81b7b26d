#pragma once

#include "plandb/LannoiteTietue.h"

#include <QString>
#include <array>
#include <optional>

// The cereal form's five limit lamps, what they say when clicked, and the
// questions of "Hyväksy" over the environmental-aid limits. The figures are the
// texts the form shows; the limits before manure are the ones its sums kept.
namespace crops {

struct ViljanLamppuluvut {
    QString lblEuN = "0";
    QString lblEuSyysN = "0";
    // Aid N supply of the spring (0) and the autumn (2) dose.
    QString lblEusaanti0 = "0";
    QString lblEusaanti2 = "0";
    QString lblEuLanta0 = "0";
    QString lblEuLanta2 = "0";
    QString lblSeurVuodenEuP = "0";
};

struct Viljalamput {
    bool N = false;
    bool SyysN = false;
    bool NSaanti = false;
    bool NsyysSaanti = false;
    bool SeurVuodenP = false;

    bool operator==(const Viljalamput&) const = default;
};

// The lamps for the figures. The autumn N lamp below 0 without a crop stays as it was.
Viljalamput ViljanLamput(const ViljanLamppuluvut& luvut, bool kasviValittu, const Viljalamput& nyt);

enum class Viljalamppu { N, SyysN, NSaanti, NsyysSaanti, SeurVuodenP };

// What a click on the lamp says; nothing for the autumn N lamp without spreadings.
std::optional<QString> ViljalampunSelitys(Viljalamppu lamppu, const ViljanLamppuluvut& luvut, int lantoja,
                                          double hiventenN);

struct ViljanTallennuspohja {
    const LannoiteTaulukkoTyyppi& lannoitteet;
    bool syysvilja = false;
    // The slots: catalogue index (0 none) and kg/ha.
    std::array<std::pair<qint16, float>, 2> paikat{};
    // The aid N limits before manure the sums kept: of the only dose of a spring
    // crop, or of a winter crop's autumn and spring doses.
    double syysRaja = 0;
    double kevatRaja = 0;
};

// The questions of "Hyväksy" in order; true when the user corrects the plan.
// A No goes on to the next question.
bool TarkistaEnnenTallennusta(const ViljanLamppuluvut& luvut, const ViljanTallennuspohja& pohja);

} // namespace crops
