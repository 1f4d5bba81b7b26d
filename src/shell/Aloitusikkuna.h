#pragma once

#include "plandb/Suunnitelmalista.h"

#include <QList>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

// The start window's rules that need no widget: its picture buttons, the places
// of its controls, and what a click on a button asks of the plan list.
namespace shell::Aloitusikkuna {

// The picture buttons by their index.
enum Painike : int {
    Avaa = 0,
    Kopioi = 1,
    Uusi = 2,
    Korjaa = 3,
    Sulje = 4,
    Lopeta = 5,
    Ohje = 6,
    Versio = 7,
    Tase = 8,
};
constexpr int PainikkeidenMaara = 9;

struct Kuvapainike {
    int indeksi;
    int yla; // twips from the top of the button strip
    QString teksti;
    QString vihje; // empty: the button has no tooltip
    QString kuva;  // the shared picture's name
};

// Every button stands at the same left edge of the strip with the same size (twips).
constexpr int PainikkeenVasen = 30;
constexpr int PainikkeenLeveys = 1350;
constexpr int PainikkeenKorkeus = 450;

// The nine buttons from the top of the strip down.
const QList<Kuvapainike>& kuvapainikkeet();

// The places of the controls inside the window, in twips.
struct Asettelu {
    QSize sisakoko;
    QRect lblOtsikko;
    QRect lblLaaditutSuunnitelmat;
    QRect lstSuunnitelmat;
    QRect picPainikekehys;

    bool operator==(const Asettelu&) const = default;
};

// The places as the window loads: the list and the heading 50 from the left,
// the strip right of the list as wide as its buttons and 100 more, the window
// as wide as the list and the strip and 150 more.
Asettelu alkuasettelu();

// The places after the window's inside became `sisakoko`: the list fills the
// width left of the strip, and its height only in a window taller than 4900;
// the strip follows the list and the heading spans the window. A step that
// would give a control no size leaves it as it was.
Asettelu muutaKokoa(Asettelu asettelu, QSize sisakoko);

// A button that works on a plan of the list needs a selected line.
bool tarvitseeSuunnitelman(int painike);

// Why a click on the button cannot go on with the list in this state (lines,
// whether one is selected): the text to show with the warning icon, or an
// empty text when it can.
QString valinnanPuute(int painike, int riveja, bool riviValittu);

// What a button works on: the selected line's text, its plan's path and its
// key in the registry; none for the buttons that need no plan and for
// "Korjaa" on an empty list.
struct Kohde {
    QString teksti;
    QString polku;
    std::optional<qint32> avain;

    bool operator==(const Kohde&) const = default;
};

// The state of the list a click sees.
struct Listantila {
    int riveja = 0;
    std::optional<SuunnitelmalistanRivi> valittu; // the selected line's text and key
};

// The checks of a click before the button's own work. A button that needs a
// plan gets the selected line and its path when the file is there; otherwise
// the user has been told why and the click stops (nullopt). "Korjaa" takes the
// selected line when the list has any and goes on even without its file.
// Throws when the selected line has no path.
std::optional<Kohde> valitseKohde(int painike, const Listantila& lista, const QMap<QString, QString>& polut);

} // namespace shell::Aloitusikkuna
