#include "plans/ui/Satotyokalut.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "plans/ui/Lohkolistanrivit.h"
#include "plans/ui/frmLannoitus.h"
#include "plans/ui/frmValitseLohkot.h"
#include "records/Keskisadot.h"
#include "records/ui/Satosivu.h"
#include "records/ui/frmKeskisato.h"
#include "records/ui/frmTilanKeskisato.h"

#include <QListWidget>
#include <QPushButton>

Satotyokalut::Satotyokalut(frmLannoitus& ikkuna, records::ui::Satosivu& sivu) : QObject(&ikkuna), ikkuna_(ikkuna)
{
    connect(sivu.cmdTilanKeskisato, &QPushButton::clicked, this, &Satotyokalut::cmdTilanKeskisato_Click);
    connect(sivu.cmdKeskisato, &QPushButton::clicked, this, &Satotyokalut::cmdKeskisato_Click);
    connect(sivu.cmdValitseKeskisato, &QPushButton::clicked, this, &Satotyokalut::cmdValitseKeskisato_Click);
}

void Satotyokalut::cmdTilanKeskisato_Click()
{
    // The dialog reads the ledger from the file: what the pages hold goes there
    // first, and the pages show the rows as stored.
    if (!ikkuna_.TallennaKirjanpito())
        return;
    ikkuna_.RefreshDataohjain();
    frmTilanKeskisato::AsetaKeskisato(
        ikkuna_.pubDBPolku, lohkolistanRivit(*ikkuna_.lstVapaat),
        [this] {
            ikkuna_.RefreshDataohjain();
            ikkuna_.KlikkaaVapaatListaa();
        },
        ikkuna_.window());
}

void Satotyokalut::cmdKeskisato_Click()
{
    QListWidget& lista = *ikkuna_.lstVapaat;
    const int valittuja = frmLannoitus::FRMMontakoValittuna(lista);
    if (valittuja == 0) {
        common::show("Valitse lohkolistasta lohkot joilta keskisato lasketaan", common::Icon::Information);
        return;
    }
    if (!ikkuna_.TallennaKirjanpito())
        return;
    QList<SatotietoRivi> rivit;
    rivit.reserve(valittuja);
    for (int i = 0; i < lista.count(); ++i) {
        if (!lista.item(i)->isSelected())
            continue;
        // The parcel's name and area as its line carries them from its record.
        const LohkolistanRivi rivi = lohkolistanRivi(*lista.item(i));
        rivit << records::Keskisadot::Alkurivi(rivi.keyLohko, rivi.nimi, common::SingleAsShown(rivi.ala));
    }
    frmKeskisato::NaytaKeskisadot(ikkuna_.pubDBPolku, rivit, valittuja, ikkuna_.window());
}

void Satotyokalut::cmdValitseKeskisato_Click()
{
    // Parcels without a plan can have harvests too: they are offered as well.
    if (!frmValitseLohkot::ValitseListanLohkot(ikkuna_, true))
        return;
    if (frmLannoitus::FRMMontakoValittuna(*ikkuna_.lstVapaat) > 0)
        cmdKeskisato_Click();
}
