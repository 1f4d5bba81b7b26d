#pragma once

#include "plandb/Kasviryhmat.h"

#include <QString>
#include <array>

namespace plans {

// The crop-group question before a new plan: which of the four crop forms
// plans the parcel. The options stand in the order of the groups.
class MikaKasviMalli {
public:
    static inline const std::array<QString, 4> Vaihtoehdot{
        " Viljat, suojavilja, öljykasvit", " Nurmet, vihantarehukasvit",
        " Peruna, juurikas, herne, siemennurmet, kesanto, ym.", "Marjat, vihanneskasvit"};
    static inline const QString EiValintaa = "Valitse viljelykasviryhmä";

    // The group of option i (0..3).
    static plandb::Kasviryhma ryhma(int i) { return plandb::Kasviryhma(i); }

    // "Hyväksy" with the option chosen (-1 none): the group's crop-table word
    // and the accepted flag set, true; without a choice it tells and the
    // question stays.
    bool Hyvaksy(int valinta);
    // "Hylkää", also the close box: no group.
    void Peruuta();

    // The crop-table word of the chosen group (the other crops' word with its trailing blank), empty when cancelled.
    QString pubKasviryhma;
};

} // namespace plans
