// The plan window's printing: the print dialog over the plan and its parcel list.
#include "plans/ui/frmLannoitus.h"

#include "plans/ui/frmValitseLohkot.h"
#include "printing/ui/frmTulostus.h"

#include <QListWidget>

void frmLannoitus::cmdTulosta_Click()
{
    // The printouts read the ledger rows from the plan; a failed write has been told.
    tallennaKirjanpito(false);

    printing::Lohkolista lista;
    lista.valitutAvaimet = [this] {
        QList<qint32> avaimet;
        for (int i = 0; i < lstVapaat->count(); ++i) {
            if (lstVapaat->item(i)->isSelected())
                avaimet << lstVapaat->item(i)->data(Qt::UserRole).toInt();
        }
        return avaimet;
    };
    lista.rivit = [this] {
        QList<printing::Lohkolista::Rivi> rivit;
        for (int i = 0; i < lstVapaat->count(); ++i) {
            const qint32 avain = lstVapaat->item(i)->data(Qt::UserRole).toInt();
            rivit << printing::Lohkolista::Rivi{avain, colVapaatListanPAlat.value(QString::number(avain))};
        }
        return rivit;
    };
    lista.valitseLohkot = [this](bool naytaVapaat, std::optional<plandb::Kasviryhma> ryhma) {
        return frmValitseLohkot::ValitseListanLohkot(*this, naytaVapaat, ryhma);
    };
    lista.lueNykyinenLohko = [this] { KlikkaaVapaatListaa(); };
    lista.valitseEnsimmainen = [this] {
        if (lstVapaat->count() > 0)
            ValitseLohkoListasta(0);
    };
    frmTulostus::TulostaLannoitussuunnitelma(pubDBPolku, std::move(lista), this);
}
