#pragma once

#include "records/Kirjanpitosyotteet.h"

#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace records::ui {

// Puts the field's input rules on a ledger text box: its key filter, a paste
// that the rule would refuse dropped, the whole text selected on focus entry
// (unless told otherwise) and the text's cutting on leaving.
void asetaSaannot(QLineEdit* kentta, Kirjanpitokentta laji, bool valitseKaikki = true);
// The width a box needs to show a whole date "dd.mm.yyyy" in its own font.
int paivamaaranLeveys(const QLineEdit& kentta);
// A ledger text box with the field's rules, of a fixed width when one is given;
// a date box is never narrower than its date.
QLineEdit* kirjanpitokentta(QWidget* vanhempi, Kirjanpitokentta laji, int leveys = 0);

// The same for a combo box that takes free text: its key filter and the box's validation.
void asetaSaannot(QComboBox* kentta, Kirjanpitokentta laji);

// The box takes at most `leveys` characters, the width of its column (none
// for 0). A box whose rule cuts its text on leaving is left to that rule.
void rajaaSarakkeenLeveyteen(QWidget* kentta, int leveys);

// Runs the routine when the user leaves the box for another field of the window
// (not when another window or a menu takes the focus).
void kunPoistutaan(QWidget* kentta, std::function<void()> rutiini);

// A button whose command comes with a later part of the program: shown, disabled, with its hint.
QPushButton* tulossa(const QString& teksti, QWidget* vanhempi,
                     const QString& vihje = QStringLiteral("Tulossa myöhemmin"));

} // namespace records::ui
