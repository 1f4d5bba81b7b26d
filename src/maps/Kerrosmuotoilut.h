#pragma once

#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapStyle.h"

#include <QString>

// The formats of a map's layers and its text style "STANDARD".
namespace basKartta {

using platform::mapcad::MapDatabase;

// The colour of a colour number as the canvas shows it: entry n mod 14 of its
// table; none for a negative number. 256, the layer's colour, is never given here.
inline std::optional<platform::mapcad::Rgb> PalautaVari(int numero)
{
    return platform::mapcad::paletteColour(numero);
}

// Writes the colour (kept negative when the stored one is) and the line style of
// the layer whose name is given, and for LOHKOT and ESTEET the default fill, as
// one change. False when the layer is missing or a write failed (reported).
bool TallennaKerroksenMuotoilu(MapDatabase& kartta, const QString& kerros, int vari, int viiva, int taytto);
bool TallennaKerroksenMuotoilu(const QString& polku, const QString& kerros, int vari, int viiva, int taytto);

// The colour (always positive), the line style and, for LOHKOT and ESTEET, the
// default fill of the layer; true when the layer was found.
bool LueKerroksenMuotoilu(MapDatabase& kartta, const QString& kerros, int& vari, int& viiva, int& taytto);
bool LueKerroksenMuotoilu(const QString& polku, const QString& kerros, int& vari, int& viiva, int& taytto);

struct Tekstityyli {
    QString fontti;
    double korkeus = 0; // map metres
    double koko = 0;    // points
    int vari = 0;
    bool lihavoitu = false;
    bool kursivoitu = false;
    bool alleviivattu = false;
    bool yliviivattu = false;
};

// The style "STANDARD", the size of new texts (V/6) and the colour of layer
// LOHKOT_TXT; true when all were found.
bool LueTekstityyli(MapDatabase& kartta, Tekstityyli& tyyli);
bool LueTekstityyli(const QString& polku, Tekstityyli& tyyli);
// Writes the style, V/6 and the colour of the six text layers as one change.
bool TallennaTekstityyli(MapDatabase& kartta, const Tekstityyli& tyyli);
bool TallennaTekstityyli(const QString& polku, const Tekstityyli& tyyli);

} // namespace basKartta
