/*
 * Finds, counts and sets the chosen rows of a QListWidget, by row number or by the integer key
 * stored in each item. The list itself holds all the state: every call reads the items afresh, and
 * -1 stands for no row. The selecting functions end in setCurrentRow or in one change through the
 * selection model, and moving the current row emits currentRowChanged. KunRiviValitaan listens to
 * that signal, so a row set from code reaches its handler too unless the caller's `hiljaa` returns
 * true at that moment.
 */
#include "common/ui/Listat.h"

#include "common/Presenter.h"
#include "common/ui/RivinPainallus.h"

#include <QItemSelection>
#include <QListWidget>

namespace PERUS {

namespace {

const QString tyhjaLista = QStringLiteral("Lista on tyhjä.");

// The row must exist, since the item is used unchecked. Data that is missing or does not convert
// to a number reads as 0.
qint32 avainRivilla(const QListWidget& lista, int rivi)
{
    return lista.item(rivi)->data(Qt::UserRole).toInt();
}

// In a single-selection list the current row is the selected one; in the others
// choosing a row adds it to the selection.
void teeNykyiseksiJaValitse(QListWidget& lista, int rivi)
{
    const bool yksi = lista.selectionMode() == QAbstractItemView::SingleSelection;
    lista.setCurrentRow(rivi, yksi ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select);
}

} // namespace

bool HaeValittuRivi(QListWidget& lista, int& indeksi, qint32& avain, bool ilmoita)
{
    if (lista.count() == 0) {
        if (ilmoita)
            common::show(tyhjaLista, common::Icon::Information);
        return false;
    }
    // A one-row list gives row 0 without its selection being looked at. In a list of five with
    // rows 2 and 4 selected the answer is 2.
    const int rivi = lista.count() == 1 ? 0 : EnsimmainenValittuRivi(lista);
    if (rivi < 0) {
        if (ilmoita)
            common::show("Valitse haluamasi rivi listasta", common::Icon::Information);
        return false;
    }
    indeksi = rivi;
    avain = avainRivilla(lista, rivi);
    return true;
}

// Unlike HaeValittuRivi, this makes no exception for a one-row list: its row must be selected, or
// the answer is -1.
int ValittuRivi(QListWidget& lista, bool ilmoita)
{
    const int rivi = EnsimmainenValittuRivi(lista);
    if (rivi < 0 && ilmoita)
        common::show("Valitse haluamasi rivi listasta", common::Icon::Information);
    return rivi;
}

int EnsimmainenValittuRivi(const QListWidget& lista)
{
    for (int rivi = 0; rivi < lista.count(); ++rivi) {
        if (lista.item(rivi)->isSelected())
            return rivi;
    }
    return -1;
}

int ValittujenRivienLkm(QListWidget& lista, bool ilmoita)
{
    if (ilmoita && lista.count() == 0)
        common::show(tyhjaLista, common::Icon::Information);
    int valittuja = 0;
    for (int rivi = 0; rivi < lista.count(); ++rivi) {
        if (lista.item(rivi)->isSelected())
            ++valittuja;
    }
    if (ilmoita && valittuja == 0)
        common::show("Valitse listasta haluamasi rivit.", common::Icon::Information);
    return valittuja;
}

// Searching for 0 finds the first row without a key.
int RiviAvaimella(const QListWidget& lista, qint32 avain)
{
    for (int rivi = 0; rivi < lista.count(); ++rivi) {
        if (avainRivilla(lista, rivi) == avain)
            return rivi;
    }
    return -1;
}

void ValitseRiviAvaimella(QListWidget& lista, qint32 avain)
{
    const int rivi = RiviAvaimella(lista, avain);
    if (rivi >= 0)
        teeNykyiseksiJaValitse(lista, rivi);
}

// The rows are gathered from the top down, so the lowest match becomes current. With no match the
// empty list clears the selection, where ValitseRiviAvaimella would leave it alone.
void ValitseVainAvaimella(QListWidget& lista, qint32 avain)
{
    QList<int> rivit;
    for (int rivi = 0; rivi < lista.count(); ++rivi) {
        if (avainRivilla(lista, rivi) == avain)
            rivit << rivi;
    }
    ValitseVainRivit(lista, rivit);
}

QHash<qint32, QList<int>> RivitAvaimittain(const QListWidget& lista)
{
    QHash<qint32, QList<int>> rivit;
    // Keys 7, 3, 7 give 7 the rows 0 and 2, and 3 the row 1. The numbers go stale once rows are
    // added, removed or moved.
    for (int rivi = 0; rivi < lista.count(); ++rivi)
        rivit[avainRivilla(lista, rivi)] << rivi;
    return rivit;
}

void ValitseVainRivit(QListWidget& lista, const QList<int>& rivit)
{
    // One change of the selection, not one per row: a run over a long list
    // calls this once per parcel.
    if (rivit.isEmpty()) {
        // Only the selection goes; the current row stays where it was.
        lista.clearSelection();
        return;
    }
    // Last in the order given, which need not be the lowest row on the list.
    const int viimeinen = rivit.last();
    if (lista.selectionMode() == QAbstractItemView::SingleSelection) {
        lista.setCurrentRow(viimeinen, QItemSelectionModel::ClearAndSelect);
        return;
    }
    QItemSelection valinta;
    for (int rivi : rivit) {
        const QModelIndex kohta = lista.model()->index(rivi, 0);
        valinta.select(kohta, kohta);
    }
    lista.selectionModel()->select(valinta, QItemSelectionModel::ClearAndSelect);
    // NoUpdate keeps the selection just made: rows 1, 4 and 6 stay selected while 6 becomes
    // current. Coming after the selection, it lets a currentRowChanged handler see all the rows
    // selected.
    lista.setCurrentRow(viimeinen, QItemSelectionModel::NoUpdate);
}

void ValitseKaikkiRivit(QListWidget& lista, bool valitse)
{
    // A single-selection list holds one selected row: selecting each in turn
    // leaves the last one selected.
    const bool yksi = lista.selectionMode() == QAbstractItemView::SingleSelection;
    if (valitse && yksi) {
        for (int rivi = 0; rivi < lista.count(); ++rivi)
            teeNykyiseksiJaValitse(lista, rivi);
    } else if (!valitse) {
        lista.clearSelection();
    } else if (lista.count() > 0) {
        // The whole list in one change of the selection, not one per row.
        const QModelIndex ensimmainen = lista.model()->index(0, 0);
        const QModelIndex viimeinen = lista.model()->index(lista.count() - 1, 0);
        lista.selectionModel()->select(QItemSelection(ensimmainen, viimeinen), QItemSelectionModel::Select);
    }
}

void PoistaValinnat(QListWidget& lista)
{
    ValitseKaikkiRivit(lista, false);
}

void ValitseRivi(QListWidget& lista, int indeksi)
{
    if (lista.count() == 0 || indeksi >= lista.count())
        return;
    // In a list of three, -1 chooses row 0 and 3 has already returned. Outside single selection
    // the rows selected before stay selected.
    teeNykyiseksiJaValitse(lista, indeksi < 0 ? 0 : indeksi);
}

void ValitseAinoaRivi(QListWidget& lista, int indeksi)
{
    // The old selection is cleared first because teeNykyiseksiJaValitse only adds to it in a
    // multi-selection list.
    for (int rivi = lista.count() - 1; rivi >= 0; --rivi)
        lista.item(rivi)->setSelected(false);
    if (indeksi >= 0 && indeksi < lista.count())
        teeNykyiseksiJaValitse(lista, indeksi);
}

void KunRiviValitaan(QListWidget& lista, QObject* konteksti, std::function<void(int)> valitse,
                     std::function<bool()> hiljaa)
{
    // The row is -1 when the list loses its current row, as when it is emptied; that is no choice.
    // Without a `hiljaa` function no choice is held back.
    const auto valittu = [valitse = std::move(valitse), hiljaa = std::move(hiljaa)](int rivi) {
        if (rivi >= 0 && !(hiljaa && hiljaa()))
            valitse(rivi);
    };
    auto* painallus = new common::ui::RivinPainallus(lista, konteksti);
    // Covers the keyboard and a press on another row. A click on the row already current emits no
    // such signal, so itemClicked below handles it.
    QObject::connect(&lista, &QListWidget::currentRowChanged, konteksti, valittu);
    // A click that moved the current row has been chosen already.
    QObject::connect(&lista, &QListWidget::itemClicked, konteksti,
                     [&lista, valittu, painallus](QListWidgetItem* kohta) {
                         if (!painallus->siirsi())
                             valittu(lista.row(kohta));
                     });
}

} // namespace PERUS
