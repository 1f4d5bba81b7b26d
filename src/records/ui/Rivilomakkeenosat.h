#pragma once

#include "common/ui/Ikkunat.h"
#include "common/ui/ListanLeveys.h"

#include <QString>
#include <initializer_list>

class QLineEdit;
class QPushButton;
class QWidget;

// The pieces the ledger's row dialogs (fertilisers and manure) build their rows from.
namespace records::ui {

// A text box of a row, of a fixed width in pixels.
QLineEdit* rivikentta(QWidget* vanhempi, int leveys);
// A small picture button of a row with its hint.
QPushButton* rivipainike(const QString& kuva, const QString& vihje, QWidget* vanhempi);
// Sets a box's text only when it differs, so that typing keeps its place.
using common::ui::asetaTeksti;
// A locked row's boxes take the dialog's colour and cannot be typed in; an
// open row's take the colour of `malli`.
void naytaLukitus(std::initializer_list<QLineEdit*> kentat, bool lukossa, const QWidget& malli);
// A row's date from the calendar, opened at today, as "dd.MM.yy"; false when
// the user closed the calendar without a date.
bool kysyRivinPaivays(QString& pvm, QWidget* vanhempi);
// The width the dialog's choice list needs to show its longest name whole.
using common::ui::listanLeveys;
// The width of the work area of the screen the dialog opens on.
int tyoalueenLeveys(const QWidget* vanhempi);

} // namespace records::ui
