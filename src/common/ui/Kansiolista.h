#pragma once

class QComboBox;
class QString;
class QTreeWidget;

// The drive and folder lists the program's own file dialogs share. Each line
// keeps its path under Qt::UserRole.
namespace common::ui {

// Fills the drive list with the places to start from.
void TaytaAsemat(QComboBox& asemat);
// Shows the drive the folder lies on, without signalling a change.
void NaytaKansionAsema(QComboBox& asemat, const QString& kansio);
// Shows the open folders from the root down to the folder, then its subfolders,
// with the folder itself current.
void TaytaKansiolista(QTreeWidget& lista, const QString& kansio);
// A folder list that moves on a double click (or Enter) rather than folding.
void MuotoileKansiolista(QTreeWidget& lista);

} // namespace common::ui
