#pragma once

#include "maps/MuutosMalli.h"
#include "platform/mapcad/MapControl.h"
#include "platform/mapcad/MapDatabase.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace maps {
class Tekstikierto;
}

// The texts written on a map by pointing: added, changed, formatted, moved,
// turned and deleted. Each routine opens the map in slot 1 for its pass and
// closes it again; its end flag is set when the user ended the input (right
// button or Esc) or the routine could not go on.
namespace basKartta {

using platform::mapcad::MapControl;
using platform::mapcad::MapDatabase;

// The longest text a map holds (the TEXT field of a map is 40 wide).
inline constexpr int TekstinMaksimipituus = 40;

// What the user is told to do next; the label is emptied when a routine ends.
using Opaste = std::function<void(const QString&)>;
// Asks the user for a text: true and the text (trimmed, cut to the length) when
// one was accepted.
using TekstinKysely = std::function<bool(QString& uusi, int maksimi, const QString& opaste, const QString& vanha)>;

// Adds a text of the map's size of new texts to the layer at the point the user
// gives. An empty text box asks for the text first; a text asked for is emptied
// again afterwards, a typed one stays. The new text's ID, or empty.
QString LisaaTeksti(MapControl& ohjain, const QString& polku, const QString& kerros, bool& loppu, QString& teksti,
                    const TekstinKysely& kysy, const Opaste& opaste = {});

// The text the user points at on the first of the layers that has one there is
// asked for again and rewritten. Its ID, or empty.
QString MuutaTeksti(MapControl& ohjain, const QString& polku, const QStringList& kerrokset, bool& loppu,
                    const TekstinKysely& kysy, const Opaste& opaste = {});

// What formatting a text needs of the window: the dialog, the background and the
// sample that measures a font size's height on the map.
struct Tekstinmuotoilu {
    maps::MuutoslomakkeenNaytto nayta;
    QString taustakuva;
    const Mallikuva* malli = nullptr;
};
// The colour and size of the text pointed at, in the formatting dialog's text
// mode; only what the dialog changed is written. Its ID when written, or empty.
QString MuotoileTeksti(MapControl& ohjain, const QString& polku, const QStringList& kerrokset, bool& loppu,
                       const Tekstinmuotoilu& muotoilu, const Opaste& opaste = {});

// Moves the text pointed at to the next point given. Its ID, or empty when the
// input was ended.
QString SiirraTeksti(MapControl& ohjain, const QString& polku, const QStringList& kerrokset, bool& loppu,
                     const Opaste& opaste = {});

// Puts the scroll bar on the angle of the text pointed at and lets it turn the
// text until the next click on the map. With the end flag set on entry the
// click ends the command. The text's ID, or empty.
QString KierraTekstia(MapControl& ohjain, const QString& polku, const QStringList& kerrokset, bool& loppu,
                      maps::Tekstikierto& palkki, const Opaste& opaste = {});

// Deletes the text pointed at after asking; `poistettu` (when given) receives
// its text. Its ID, or empty.
QString PoistaTeksti(MapControl& ohjain, const QString& polku, const QStringList& kerrokset, bool& loppu,
                     QString* poistettu = nullptr, const Opaste& opaste = {});

// The angle (VX2) of the text in the open map; 0 when there is none.
double LueTekstinKulma(MapDatabase& kartta, const QString& avain, const QString& id);

// A key typed into the box of the text to add: refused, with the user told, when
// the box already holds the longest text and the key is not backspace.
int SalliLisattavaNappain(const QString& teksti, int nappain);

// "Hyväksy" of the dialog that asks for a text: whether the dialog closes (an
// empty text is asked about first) and whether a text was accepted.
bool HyvaksyTeksti(const QString& teksti, bool& hyvaksytty);

// The size of the list (ascending) whose height on the map is nearest the wanted
// height: the first size is taken at once, a later one replaces it while
// strictly nearer, and the first that is not nearer ends the search. Sizes
// whose height is not known are passed over; 12 when none is taken.
double LahinKoko(double korkeus, const QStringList& koot,
                 const std::function<std::optional<double>(double koko)>& korkeusKoolla);
// The same with each size's height computed on the open map over its background.
bool ValitseLahinFonttikoko(MapDatabase& kartta, const QString& taustakuva, MapControl& ohjain, double korkeus,
                            double& koko, const Mallikuva& malli, const QStringList& koot);

} // namespace basKartta
