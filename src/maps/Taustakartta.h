#pragma once

#include "platform/mapcad/MapControl.h"
#include "platform/mapcad/MapDatabase.h"

#include <QString>
#include <functional>

// The map's background bitmap on the canvas, its calibration to the map's size
// in nature, and the height of new texts that follows from it.
namespace basKartta {

using platform::mapcad::MapControl;
using platform::mapcad::MapDatabase;

// Shows the given bitmap, or the one the map stores; the path shown, or empty
// after telling the user what is missing (`lisaksi`, when given, ends the
// warning: what the window does without it).
QString AsetaTaustakartta(MapControl& kartta, const QString& polku, const QString& kuva = {},
                          const QString& lisaksi = {});
// The same for a hidden background: only the bitmap's size is given to the canvas.
QString AsetaTaustakarttaKuvakoolla(MapControl& kartta, const QString& polku, const QString& kuva = {},
                                    const QString& lisaksi = {});

// -1 when the map's width and height in nature are both given (or the map cannot
// be read: told, and the outputs left as they are), else 0.
int OnkoMittakaavaAnnettu(const QString& polku, double& leveys, double& korkeus);

// Whether a width or height in nature will do for a map: from 1 m to the map
// file's coordinate limit. Both 0 is a map without a scale.
bool KelpaakoKartanMitta(double mitta);
// The limits, as the user is told them.
QString KartanMittojenRajat();

// Calibrates the canvas so that the bitmap covers the map's size in nature, or
// 100 x 200 m with a notice when the map has no size, or one outside the limits
// (an earlier copy of the program wrote such; the notice then says the limits
// and where the size is set). False after the error box when the bitmap cannot
// be opened or the size cannot be calibrated.
bool KalibroiKartta(MapControl& kartta, const QString& polku, const QString& kuva, bool& mittakaavaAnnettu);
// Calibrates the canvas for a map shown without its bitmap: the map's size in
// nature, as KalibroiKartta takes it, is the canvas's own, and no picture is
// drawn. False after the error box when the size cannot be calibrated.
bool KalibroiIlmanKuvaa(MapControl& kartta, const QString& polku, bool& mittakaavaAnnettu);
// What the windows say after a failed calibration.
void NaytaKalibrointivirhe();

// Lets the user choose a new background for the map (told first, then the
// chooser, which gives the bitmap's path or empty): a bitmap of an accepted
// colour depth that opens is stored, with the map's scale cleared when
// `nollataanko` says so for that bitmap, both in one change, and shown. The path
// shown; empty when none was chosen, the bitmap was refused or the map could not
// be changed (told), the map then as it was.
QString VaihdaTaustakartta(MapControl& kartta, const QString& polku, const std::function<QString()>& valitse,
                           const std::function<bool(const QString& kuva)>& nollataanko);

// Whether a map whose size in nature is given keeps it with the new background:
// kept without a word when the new bitmap has the pixel size of the one the map
// was measured on (`entinen`, whose header is read); otherwise the user is asked
// whether the scale is reset, No (keep) the default. A map without a size has
// nothing to keep: true.
bool NollataankoMittakaava(const QString& polku, const QString& entinen, const QString& uusi);

// The sample text that tells how high a line of the text style's font is.
class Mallikuva {
public:
    virtual ~Mallikuva() = default;
    virtual void asetaFontti(const QString& fontti, bool lihavoitu, double koko) = 0;
    // The height in pixels of a line of the sample's font at the size.
    virtual int tekstinKorkeus(double koko) const = 0;
};

// The height in map metres of a text of the font size: its line height in
// pixels times the map's height in metres over the bitmap's in pixels, over 1.5.
// False when the map's size or the bitmap cannot be read.
bool LaskeTekstinKorkeus(MapDatabase& kartta, const QString& kuva, MapControl& ohjain, double& korkeus, double koko,
                         const Mallikuva& malli);
bool LaskeTekstinKorkeus(const QString& polku, const QString& kuva, MapControl& ohjain, double& korkeus, double koko,
                         const Mallikuva& malli);

// Stores the height of new texts again after the map's size changed: the
// computed one, or 21 when it comes out 0. True when it did not come out 0;
// `tallennettu` tells whether the style was stored at all.
bool PaivitaTekstinKoko(MapControl& ohjain, MapDatabase& kartta, const QString& kuva, Mallikuva& malli,
                        bool* tallennettu = nullptr);
bool PaivitaTekstinKoko(MapControl& ohjain, const QString& polku, const QString& kuva, Mallikuva& malli);

} // namespace basKartta
