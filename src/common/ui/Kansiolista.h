#pragma once

#include <functional>

class QComboBox;
class QObject;
class QString;
class QTreeWidget;
class QTreeWidgetItem;

// The drive and folder lists the program's own file dialogs share. Each line
// keeps its path under Qt::UserRole.
namespace common::ui {

// Fills the drive list with the places to start from.
void TaytaAsemat(QComboBox& asemat);
// Shows the drive the folder lies on, without signalling a change.
void NaytaKansionAsema(QComboBox& asemat, const QString& kansio);
// Shows the open folders from the root down to the folder, then its subfolders,
// with the folder itself current. Filling the list signals no change of line.
void TaytaKansiolista(QTreeWidget& lista, const QString& kansio);
// A folder list that moves on a double click (or Enter) rather than folding.
void MuotoileKansiolista(QTreeWidget& lista);
// Calls `valitse` with the folder line the user goes to, by a click or by moving
// the current line with the keyboard, so that the keyboard shows a folder as a
// click does. A click on the line already current chooses it again.
void KunKansioValitaan(QTreeWidget& lista, QObject* konteksti, std::function<void(QTreeWidgetItem*)> valitse);

} // namespace common::ui
