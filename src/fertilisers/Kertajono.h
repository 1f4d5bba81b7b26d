#pragma once

#include <QString>

// The per-round text: one figure per fertilisation round of a grass or berry
// plan, three whole numbers joined with "/" ("100/100/40", "60/-1/-1"), -1 for a
// round without a value. The rule tables write it, the crop forms and the common
// fertiliser window split it.
namespace Kertajono {

// The three figures as plain numbers without blanks.
QString Muodosta(qint16 ensimmainen, qint16 toinen, qint16 kolmas);

struct Osat {
    QString tulos1;
    QString tulos2;
    QString tulos3;
};

// The text before the first "/", between it and the next one, and after that.
// The parts are not trimmed (" / / " gives three blanks). A text with fewer than
// two "/" leaves the parts it lacks empty, which no reader takes for a number.
Osat FRMPilkoJono(const QString& lahde);

} // namespace Kertajono
