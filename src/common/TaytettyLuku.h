#pragma once

#include <QString>

namespace common {

// A figure a box was filled with and the text the box shows for it: while the
// box still holds that text, it gives back the figure with all its digits,
// though the text shows fewer; a text typed since is read by the box's own
// reading.
struct TaytettyLuku {
    QString teksti;
    double luku = 0;

    double arvo(const QString& nyt, double (*lue)(const QString&)) const { return nyt == teksti ? luku : lue(nyt); }
};

} // namespace common
