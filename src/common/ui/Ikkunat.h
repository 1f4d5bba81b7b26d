#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QAbstractButton;
class QEvent;
class QObject;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QWidget;

// Window placing in the twips that the settings keep.
namespace common::ui {

double naytonDpi();
int twipseistaPikseleiksi(int twips);
int pikseleistaTwipseiksi(int pikselit);
// The whole screen in twips.
QSize naytonKokoTwipseina();
// Centres a window in the desktop work area, never left of or above the area.
// A window that is not shown yet is centred again when it first shows, with the
// size of its controls and its frame; a shown window larger than the area is
// made as small as the area, as far as its controls let it.
void KeskitaLomake(QWidget& lomake);
// The room the window's inside has on the work area of its screen: the area
// less the frame the desktop puts round the window.
QSize tyoalueenSisus(const QWidget& lomake);
// The size the window's controls ask for, as far as the work area of its screen
// holds it (less the frame), never below the window's minimum. Qt's own fitting
// stops at two thirds of the screen, which leaves a large form scrolling on a
// small screen with room to spare.
QSize tarvittavaKoko(QWidget& lomake);
// Gives the window that size: in place of adjustSize(), for a window laid out
// anew for what it shows.
void sovitaTarpeeseen(QWidget& lomake);
// Grows a shown window by what its scrolled controls still miss (the room of a
// scroll bar below them, texts wrapped higher at a narrower width), as far as
// the work area holds it.
void taydennaKoko(QWidget& lomake);
// Moves a window that reaches over an edge of the work area back inside it, made
// as small as the area when it is larger; a window not shown yet is looked at
// again when it first shows, unless it was moved since.
void PidaTyoalueella(QWidget& lomake);
// The same for a window on the screen, by its frame as the window manager has
// put it round the window; true when the frame is known, false while the window
// manager has not framed the window yet (its frame is then taken to be the main
// window's, and the window wants another look once it is framed).
bool PidaKehysTyoalueella(QWidget& lomake);
// The program's main window, none before it exists: the owner of the windows
// that are made once and live for the run.
QWidget* ohjelmanPaaikkuna();
// Puts the focus in the control when it is shown, with a text box's whole text
// selected; none or a hidden one changes nothing. In a window that is not the
// active one (a message box has just closed over it and the desktop has not
// handed the activation back yet) the control gets the focus when the window
// is activated.
void kohdista(QWidget* ohjain);
// Brings the tab pages that hold the control forward and scrolls it into view,
// then puts the focus in it as `kohdista` does.
void tuoEsiinJaKohdista(QWidget* ohjain);
// True for a focus event of a box the user enters or leaves: a message box or a
// popup coming up over it is no leaving of the box.
bool kentanVaihto(const QEvent& tapahtuma);
// True for a focus entry into the box that is the user's entering it (a click,
// Tab, the window shown, the program moving the focus there). The box's window
// coming back into focus with the user still in the box is none: the box then
// keeps its text, selection and caret as the user left them. Give the box every
// focus event of its own, its leavings too, which tell the two apart.
bool kayttajaSaapui(QObject* kentta, const QEvent& tapahtuma);
// Leaving a box for the button checks nothing yet: a cancel button cancels
// whatever the box holds, and an accept button checks the box it was pressed
// from itself. When the focus goes on from the button to another control, the
// box is left then and gets its check.
void eiTarkistustaPoistuttaessa(QAbstractButton* painike);
// True for a focus-out of the box that should run the box's check: the box
// left for another control of its window, not for a message box, a popup,
// another window or a button above, which then keeps the box waiting.
bool tarkistetaanPoistuttaessa(QWidget* kentta, const QEvent& tapahtuma);
// The box left for the button whose check still waits; none when none.
QWidget* odottavaKentta(const QAbstractButton* painike);
// Tells how leaving the box was judged. Refused, the user is kept in the box:
// once the focus change is over its page comes forward and the focus goes back
// to it, and until the box is left with a value it takes (or its window hides),
// no click, wheel or key reaches another control of its window, the one the
// box was left for included. A control that takes the focus still takes it, so
// that leaving the box for it checks the box again and shows why; the buttons
// a box is left for without its check stay usable. Taken, the window's
// controls are the user's again.
void poistumisenTulos(QWidget* kentta, bool kelpaa);
// Writes the text into the box only when it differs: rewriting an unchanged text
// would move the caret of the box being typed into.
void asetaTeksti(QLineEdit* kentta, const QString& teksti);
// A command button that starts disabled: what it acts on enables it.
QPushButton* suljettuPainike(const QString& teksti, QWidget* vanhempi);
// Ctrl+PageDown and Ctrl+PageUp turn the tab pages forward and back from
// anywhere on them, as Ctrl+Tab and Ctrl+Shift+Tab do, round from the last
// page to the first.
void sivutNappaimin(QTabWidget* sivut);

} // namespace common::ui

// Placing, ownership and measuring of the program's windows.
namespace PERUS {

using common::ui::KeskitaLomake;

// The unit of a measurement.
enum Mittayksikko : int { Pikseli = 0, Twips = 1 };

// Centres the form over its owner, counting from the owner's client area; never
// left of or above it, and a window of its own never over the edge of the work
// area. A form inside a work-area subwindow moves with its subwindow.
void KeskitaLomakkeenPaalle(const QWidget& omistaja, QWidget& lomake);

// Keeps a top-level form above the main window (true) or lets it go behind (false).
// Kept above, an ordinary window is the main window's tool window; a window on
// the screen is shown again at the change, which the desktop reads only as it
// maps a window.
void AsetaOmistajaIkkuna(QWidget& lomake, QWidget& paaikkuna, bool aseta);

// Freezes the drawing of a control (true) until it is released (false), which also
// redraws the control. One control at a time: while one is frozen, freezing
// another does nothing, and releasing releases whichever is frozen.
void LukitseIkkunanPaivitys(QWidget& ohjain, bool lukitse);

// Puts the form's vertical scroll bar at its right edge, or just right of the frame
// of its controls when the frame reaches further, from the top to the bottom. The
// frame and the bar are controls placed directly on the form.
void SijoitaPystyvieritys(const QWidget& lomake, const QWidget& kehys, QWidget& palkki);

// True when the form exists as a window of the program (shown or hidden), or in a
// subwindow of the main window's work area.
bool OnkoLomakeLadattu(const QWidget* lomake);

// Lines the list's tab-separated columns up for the given column widths (twips,
// first column first) and lets the list scroll sideways across them all. A single
// width makes no stop: the caller is told to give more and nothing changes.
void AsetaListanSarkaimet(QListWidget& lista, const QList<int>& leveydet);

// The average character width of the control's font, in pixels or twips.
int MerkinKeskileveys(const QWidget& ohjain, int yksikko);

// The character height of the control's font at the given point size, in pixels
// or twips; the control's font is not changed.
int TekstinKorkeus(double kirjasinkoko, const QWidget& ohjain, int yksikko);

} // namespace PERUS
