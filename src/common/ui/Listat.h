#pragma once

#include <QHash>
#include <QList>
#include <QtGlobal>
#include <functional>

class QListWidget;
class QObject;

// Reading and selecting the rows of the program's lists. A row's record key is
// its item data under Qt::UserRole (0 when it has none); "current" is the list's
// current row and "selected" the row's own selection, which in a multi-selection
// list is independent of the current row.
namespace PERUS {

// The chosen row of a list: the only row of a one-row list, selected or not, or
// else the first selected row. Tells the user (unless `ilmoita` is false) when the
// list is empty or nothing is selected, and then returns false leaving the outputs.
bool HaeValittuRivi(QListWidget& lista, int& indeksi, qint32& avain, bool ilmoita = true);

// The first selected row, or -1 after telling the user (when `ilmoita`).
int ValittuRivi(QListWidget& lista, bool ilmoita);

// The first selected row, -1 when none.
int EnsimmainenValittuRivi(const QListWidget& lista);

// The number of selected rows. When telling, an empty list is reported and then,
// as for any list without a selection, the user is asked to choose rows.
int ValittujenRivienLkm(QListWidget& lista, bool ilmoita = true);

// The first row whose key is `avain`, -1 when none.
int RiviAvaimella(const QListWidget& lista, qint32 avain);

// Makes the first row with the key current and selected; no such row changes nothing.
void ValitseRiviAvaimella(QListWidget& lista, qint32 avain);

// Selects exactly the rows with the key, the last of them current.
void ValitseVainAvaimella(QListWidget& lista, qint32 avain);

// The rows of each key, for selecting by key again and again in a list that
// does not change meanwhile (ValitseVainRivit).
QHash<qint32, QList<int>> RivitAvaimittain(const QListWidget& lista);

// Selects exactly these rows in one change of the selection, the last of them
// current; no rows clears the selection.
void ValitseVainRivit(QListWidget& lista, const QList<int>& rivit);

// Selects every row (true) or none (false).
void ValitseKaikkiRivit(QListWidget& lista, bool valitse);

void PoistaValinnat(QListWidget& lista);

// Makes the row current and selected; a negative index means the first row and an
// index beyond the list changes nothing.
void ValitseRivi(QListWidget& lista, int indeksi);

// Leaves only the given row selected and makes it current. An index outside the
// list leaves the list without a selection.
void ValitseAinoaRivi(QListWidget& lista, int indeksi);

// Calls `valitse` with the row the user chooses, by a click or by moving the
// current row with the keyboard (arrows, Page Up/Down, Home, End, a typed
// letter), so that the keyboard chooses exactly as the mouse does. A click on
// the row already current chooses it again. While `hiljaa` returns true the
// current row is being set from code and nothing is chosen.
void KunRiviValitaan(QListWidget& lista, QObject* konteksti, std::function<void(int)> valitse,
                     std::function<bool()> hiljaa = {});

} // namespace PERUS
