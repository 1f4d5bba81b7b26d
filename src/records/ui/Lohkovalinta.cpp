/*
 * Lets the user pick parcels from a copy of the plan window's list. taytaLista copies the lines,
 * the buttons change the selection, and valitut gives the parcel keys of the selected lines. The
 * functions in ikkuna_ link the list to the plan window, and each is tested before it is called
 * because it may be unset. sijoitaDialogi places the finished control in a dialog.
 */
#include "records/ui/Lohkovalinta.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Listat.h"
#include "common/ui/Ovi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <algorithm>

namespace records::ui {

Lohkovalinta::Lohkovalinta(QWidget* parent) : QWidget(parent)
{
    lblOtsikko = new QLabel("Valitse listasta haluamasi lohkot", this);
    lstLohkot = new QListWidget(this);
    // Several lines can be selected, with Ctrl and Shift as usual.
    lstLohkot->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* lblValitse = new QLabel("Valitse listasta viljelykasvin perusteella", this);
    cmdValitse = new QPushButton("Valitse", this);
    cmdValitseKaikki = new QPushButton("Valitse kaikki", this);
    cmdPoistaValinnat = new QPushButton("Poista valinnat", this);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->addWidget(lblOtsikko);
    asettelu->addWidget(lstLohkot, 1);
    auto* valinnat = new QHBoxLayout;
    valinnat->addWidget(cmdValitseKaikki);
    valinnat->addWidget(cmdPoistaValinnat);
    asettelu->addLayout(valinnat);
    auto* kasvit = new QHBoxLayout;
    kasvit->addWidget(lblValitse);
    kasvit->addWidget(cmdValitse);
    asettelu->addLayout(kasvit);

    // Only the user's own choice moves the plan window's current parcel: the
    // first row made current by filling the list is none.
    PERUS::KunRiviValitaan(
        *lstLohkot, this,
        [this](int rivi) {
            if (ikkuna_.valitseLohko)
                ikkuna_.valitseLohko(lstLohkot->item(rivi)->data(Qt::UserRole).toInt());
        },
        [this] { return taytetaan_; });
    connect(cmdValitse, &QPushButton::clicked, this, &Lohkovalinta::cmdValitse_Click);
    connect(cmdValitseKaikki, &QPushButton::clicked, this, &Lohkovalinta::cmdValitseKaikki_Click);
    connect(cmdPoistaValinnat, &QPushButton::clicked, this, [this] { PERUS::ValitseKaikkiRivit(*lstLohkot, false); });
}

// The guard is set before clear, because emptying and filling the list can both move the current
// row; it returns taytetaan_ to its former value on leaving. If the source list has no current
// row, its -1 becomes 0 and the first line is made current.
void Lohkovalinta::taytaLista(const QListWidget& lista)
{
    const QScopedValueRollback taytto(taytetaan_, true);
    lstLohkot->clear();
    for (int i = 0; i < lista.count(); ++i) {
        // The line whole: its text, its parcel key and the parts it was made
        // of, which the choice by crop reads.
        lstLohkot->addItem(lista.item(i)->clone());
    }
    // The line of the plan window's parcel is current, unselected, so that the
    // list taking the focus makes no other line current for the user.
    if (lstLohkot->count() > 0)
        lstLohkot->selectionModel()->setCurrentIndex(lstLohkot->model()->index(std::max(lista.currentRow(), 0), 0),
                                                     QItemSelectionModel::NoUpdate);
}

// The keys come in the order of the list, not of the clicks, and the result is empty when nothing
// is selected.
QList<qint32> Lohkovalinta::valitut() const
{
    QList<qint32> avaimet;
    for (int i = 0; i < lstLohkot->count(); ++i) {
        if (lstLohkot->item(i)->isSelected())
            avaimet << lstLohkot->item(i)->data(Qt::UserRole).toInt();
    }
    return avaimet;
}

// The selector works directly on lstLohkot. pidaLista(true) and pidaLista(false) must stay a pair
// around it, so an early return between them would leave the hold on.
void Lohkovalinta::cmdValitse_Click()
{
    if (ikkuna_.pidaLista)
        ikkuna_.pidaLista(true);
    if (common::ui::ovi().valitseLohkot)
        common::ui::ovi().valitseLohkot(*lstLohkot, window());
    if (ikkuna_.pidaLista)
        ikkuna_.pidaLista(false);
}

void Lohkovalinta::cmdValitseKaikki_Click()
{
    // Painting is locked while the lines are selected, so the list is not redrawn line by line.
    // The lock has to be released before the final update, which shows the new selection.
    PERUS::LukitseIkkunanPaivitys(*lstLohkot, true);
    if (ikkuna_.pidaLista)
        ikkuna_.pidaLista(true);
    PERUS::ValitseKaikkiRivit(*lstLohkot, true);
    PERUS::LukitseIkkunanPaivitys(*lstLohkot, false);
    if (ikkuna_.pidaLista)
        ikkuna_.pidaLista(false);
    lstLohkot->viewport()->update();
}

// `dialogi` must not have a layout yet, since a widget takes only one. Placing the controls makes
// them children of the dialog. The parcel list on the left gets the spare width, and the dialog's
// own part stands on the right above the help and close buttons.
void sijoitaDialogi(QWidget& dialogi, Lohkovalinta& valinta, QWidget& oma, QPushButton& ohje, QPushButton& sulje)
{
    auto* oikea = new QVBoxLayout;
    oikea->addWidget(&oma);
    oikea->addStretch(1);
    auto* alaosa = new QHBoxLayout;
    alaosa->addStretch(1);
    alaosa->addWidget(&ohje);
    alaosa->addWidget(&sulje);
    oikea->addLayout(alaosa);
    auto* runko = new QHBoxLayout(&dialogi);
    runko->addWidget(&valinta, 1);
    runko->addLayout(oikea);
}

} // namespace records::ui
