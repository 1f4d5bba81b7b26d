#pragma once

#include "platform/mapcad/MapControl.h"

#include <QString>
#include <functional>

namespace maps {

// The scroll bar that turns a text, its angle box and the text it turns: while
// its Tag holds a text's ID, every change of the bar writes the angle into the
// map at once and shows the text turned. The bar runs from -1 to 360, one past
// each end, so that turning on wraps round.
class Tekstikierto {
public:
    static constexpr int Pienin = -1;
    static constexpr int Suurin = 360;

    // `kartta` gives the open map's path, `kaynnissa` whether a tool runs.
    Tekstikierto(platform::mapcad::MapControl& ohjain, std::function<QString()> kartta,
                 std::function<bool()> kaynnissa);

    // The window's bar: sets its value, which comes back as a change. Without
    // one the value is kept here and a new value is a change.
    std::function<void(int)> asetaPalkki;
    // The angle box's text.
    std::function<void(const QString&)> naytaAsteet;

    int arvo() const { return arvo_; }
    // Sets the bar's value as code does.
    void asetaArvo(int arvo);
    // The ID of the text being turned; empty when none.
    QString Tag;

    // Turning of the text starts at its angle: the bar goes there, writing
    // nothing, and the angle box shows it even when the bar stood there already
    // (and so told no change).
    void aloita(const QString& id, int kulma);

    // The bar's change.
    void hsbKierra_Change(int arvo);
    // Enter in the angle box, or leaving it: the bar goes to the number typed,
    // as a whole number modulo 360.
    void txtAstetta_Vahvista(const QString& teksti);

private:
    void kirjoita(int kulma);

    platform::mapcad::MapControl& ohjain_;
    std::function<QString()> kartta_;
    std::function<bool()> kaynnissa_;
    int arvo_ = 0;
};

} // namespace maps
