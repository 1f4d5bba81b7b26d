#pragma once

#include "maps/Kuvioavain.h"
#include "maps/Tulosikkuna.h"
#include "platform/mapcad/MapControl.h"
#include "platform/mapcad/MapDatabase.h"

#include <QString>
#include <functional>
#include <optional>

// Drawing a parcel or obstacle corner by corner, and a line point by point, into
// the map's layer; the points come through the canvas.
namespace basKartta {

using platform::mapcad::MapControl;

inline constexpr const char* PiirtamistaEiVoida = "Piirtämista ei voida suorittaa.";

// What the drawing tools write to besides the map, and the result window.
struct Piirtonaytto {
    // The captions "Kehä :" (lblMitta(2)) and "Ala : " (lblMitta(3)), and the guidance.
    std::function<void(const QString&)> keha;
    std::function<void(const QString&)> ala;
    std::function<void(const QString&)> opaste;
    // The running area and perimeter are written while drawing.
    bool nayta = false;
    maps::Tulosikkuna tulos;
};

// Draws a polygon on the layer of the map and stores it under a key the map has
// never given (UusiKuvioavain) once the user accepts its area: the key, or
// empty when nothing was stored. `keskeytetty` is set when the user cancelled
// at the first corner, or the tool could not start at all.
QString PiirraKuvio(const QString& polku, const QString& kerros, MapControl& ohjain, bool& keskeytetty,
                    const Piirtonaytto& naytto);

// Draws a line of one or more segments on the layer: its ID, or empty when no
// segment was drawn. `keskeytetty` as above.
QString PiirraViiva(const QString& polku, const QString& kerros, MapControl& ohjain, bool& keskeytetty,
                    const Piirtonaytto& naytto);

// The fill, pattern and rubber-line colour of a polygon drawn on the layer.
struct Kuviotaytto {
    int taytto = 7;
    QString kuvio;
    int vari = 1;
};
// `oletustaytto` is the layer's default fill, asked only for LOHKOT and ESTEET.
Kuviotaytto KuvionTaytto(const QString& kerros, const std::function<int()>& oletustaytto);

} // namespace basKartta
