#pragma once

#include <QString>

namespace LANNOITA {

// The soil group of the nutrient rules, which chooses every need and limit and
// is what the crop forms' soil-group menus show ("&Savimaat", "&Karkeat
// kiv.maat", "&Eloperäiset"). It is not the grouping of the fertility classes
// (PERUS::MaalajinRyhma): silt moraine, clay moraine and silt fall into the clay
// group here. A type of its own keeps the two apart. A form's menu index turns
// into it with Maalajiryhma(i); the rules answer "no value" for a number outside
// the three groups.
enum class Maalajiryhma : qint16 {
    Savimaat = 0,
    KarkeatKivennaismaat = 1,
    Eloperaiset = 2,
};

inline bool onTunnettu(Maalajiryhma ryhma)
{
    return ryhma == Maalajiryhma::Savimaat || ryhma == Maalajiryhma::KarkeatKivennaismaat ||
           ryhma == Maalajiryhma::Eloperaiset;
}

// The group of a sample's soil type ("HsS, hiesusavi"), blanks around it
// ignored; a text not listed (an empty one too) is a coarse mineral soil.
Maalajiryhma HaeMaalajiryhma(const QString& maalaji);

} // namespace LANNOITA
