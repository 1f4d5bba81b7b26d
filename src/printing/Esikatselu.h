#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace printing {

// Where a printout's preview opens: its place and size, whether it is then
// maximised, and its title.
struct Esikatselu {
    QRect alue;
    bool suurennettu = false;
    QString otsikko;
    bool operator==(const Esikatselu&) const = default;
};

inline const QString EsikatselunOtsikko = QStringLiteral("Aravo - esikatselu");

// The preview on a screen of this size: at 1, 1; on a screen narrower than 1200
// pixels the whole screen, maximised; otherwise half the width and 97 % of the
// height, each rounded to whole pixels.
Esikatselu Esikatselualue(QSize naytto);

} // namespace printing
