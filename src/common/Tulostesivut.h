#pragma once

#include <QList>
#include <QString>

// A printout laid out on pages: texts and lines at places measured from the
// sheet's top left corner, in the unit the layout chose (centimetres or
// millimetres). The logic lays the pages out; the windows only draw them.
namespace common {

struct Tulosteteksti {
    int sivu = 0;
    double x = 0;
    double y = 0; // the top of the line of text
    QString teksti;

    bool operator==(const Tulosteteksti&) const = default;
};

struct Tulosteviiva {
    int sivu = 0;
    double x1 = 0;
    double x2 = 0;
    double y = 0;

    bool operator==(const Tulosteviiva&) const = default;
};

struct Tulostesivut {
    QList<Tulosteteksti> tekstit;
    QList<Tulosteviiva> viivat;
    int sivuja = 1;
};

} // namespace common
