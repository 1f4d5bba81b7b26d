#include "common/ui/Kansiolista.h"

#include "common/Kansiorivit.h"
#include "common/ui/RivinPainallus.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

namespace common::ui {

void TaytaAsemat(QComboBox& asemat)
{
    const QIcon kuvake = asemat.style()->standardIcon(QStyle::SP_DriveHDIcon);
    const QSignalBlocker hiljaa(&asemat);
    asemat.clear();
    for (const QString& asema : Tiedostovalinta::Asemat())
        asemat.addItem(kuvake, asema, asema);
}

void NaytaKansionAsema(QComboBox& asemat, const QString& kansio)
{
    QStringList polut;
    for (int i = 0; i < asemat.count(); ++i)
        polut << asemat.itemData(i).toString();
    const QSignalBlocker hiljaa(&asemat);
    asemat.setCurrentIndex(int(polut.indexOf(Tiedostovalinta::KansionAsema(kansio, polut))));
}

void TaytaKansiolista(QTreeWidget& lista, const QString& kansio)
{
    const QIcon auki = lista.style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon kiinni = lista.style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The lines are the program's to set, not the user's going to a folder.
    const QSignalBlocker hiljaa(&lista);
    lista.clear();
    QTreeWidgetItem* ylempi = nullptr;
    for (const Tiedostovalinta::KansiolistanRivi& rivi : Tiedostovalinta::KansiolistanRivit(kansio)) {
        auto* kohta = ylempi ? new QTreeWidgetItem(ylempi) : new QTreeWidgetItem(&lista);
        kohta->setText(0, rivi.nimi);
        kohta->setData(0, Qt::UserRole, rivi.polku);
        kohta->setIcon(0, rivi.avoin ? auki : kiinni);
        if (rivi.avoin)
            ylempi = kohta;
    }
    lista.expandAll();
    lista.setCurrentItem(ylempi);
}

void MuotoileKansiolista(QTreeWidget& lista)
{
    lista.setHeaderHidden(true);
    lista.setRootIsDecorated(false);
    // The list is rebuilt on every move, so nothing may be folded away.
    lista.setItemsExpandable(false);
    lista.setExpandsOnDoubleClick(false);
    lista.setIndentation(12);
}

void KunKansioValitaan(QTreeWidget& lista, QObject* konteksti, std::function<void(QTreeWidgetItem*)> valitse)
{
    auto* painallus = new RivinPainallus(lista, konteksti);
    // A press of the mouse that moves the current line is told by its click, once
    // released, as a click on the current line is.
    QObject::connect(&lista, &QTreeWidget::currentItemChanged, konteksti, [valitse, painallus](QTreeWidgetItem* rivi) {
        if (rivi && !painallus->painetaan())
            valitse(rivi);
    });
    QObject::connect(&lista, &QTreeWidget::itemClicked, konteksti, valitse);
}

} // namespace common::ui
