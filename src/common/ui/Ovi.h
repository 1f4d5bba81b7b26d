#pragma once

#include <QString>
#include <functional>

class QListWidget;
class QWidget;

namespace common::ui {

// The one door through which a window opens a window of a folder above its
// own: the shell fills it at start-up (shell::ui::asennaOvet), so that no
// window includes a window it does not stand above. A door left empty opens
// nothing and answers as a cancelled window would.
struct Ovi {
    // "Osoita suunnitelma": a plan file of the pattern ("*.s10", "*.s90")
    // chosen by the user; "" when cancelled.
    std::function<QString(const QString& malli, bool vainVersio9, QWidget* omistaja)> haeSuunnitelma;
    // "Valitse lohkot" over a list of parcel lines: the lines of the crops the
    // user chooses are selected.
    std::function<void(QListWidget& lista, QWidget* omistaja)> valitseLohkot;
};

Ovi& ovi();

} // namespace common::ui
