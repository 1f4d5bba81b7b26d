#include "maps/Kuviokomento.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/frmKartta.h"
#include "maps/ui/frmTulos.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A control of the tab whose command is now built.
void valmis(QWidget& ohjain, const QString& vihje = {})
{
    ohjain.setProperty("tulossa", false);
    ohjain.setToolTip(vihje);
    ohjain.setEnabled(true);
}

} // namespace

// "Piirrä" of the tab "Lohkot" with its pop-up items, the figure chosen and the
// boxes the drawing reads.
void frmKartta::kytkePiirto()
{
    Kartanohjaimet& o = *ohjaimet_;
    for (QRadioButton* valinta : o.optPiirra)
        valmis(*valinta);
    valmis(*o.cmdKuvio[0]);
    valmis(*o.chkEsitaPiirrettaessa);
    valmis(*o.chkNaytaVainYksi);
    valmis(*o.chkToistaLohkot, "Toista valittua toiminto kunnes lopetetaan");

    maps::Kuviokomento::Ohjaimet k;
    k.optPiirra = [this] {
        for (size_t i = 0; i < ohjaimet_->optPiirra.size(); ++i) {
            if (ohjaimet_->optPiirra[i]->isChecked())
                return int(i);
        }
        return -1;
    };
    k.chkEsitaPiirrettaessa = [this] { return ohjaimet_->chkEsitaPiirrettaessa->isChecked(); };
    k.chkToistaLohkot = [this] { return ohjaimet_->chkToistaLohkot->isChecked(); };
    k.chkNaytaVainYksi = [this] { return ohjaimet_->chkNaytaVainYksi->isChecked(); };
    k.mittojenTausta = [this](bool keltainen) {
        for (QLabel* mitta : {ohjaimet_->lblMitta[2], ohjaimet_->lblMitta[3]})
            mitta->setStyleSheet(keltainen ? "background-color: #ffff00;" : QString());
    };
    k.naytto.keha = [this](const QString& teksti) { ohjaimet_->lblMitta[2]->setText(teksti); };
    k.naytto.ala = [this](const QString& teksti) { ohjaimet_->lblMitta[3]->setText(teksti); };
    k.naytto.opaste = [this](const QString& teksti) { lblOpaste_->setText(teksti); };
    k.naytto.tulos = frmTulos::tulosikkuna();
    kuviokomento_ = std::make_unique<maps::Kuviokomento>(*malli_, *ocxKartta_, std::move(k));

    connect(o.cmdKuvio[0], &QPushButton::clicked, this, [this] { kuviokomento_->cmdKuvio_Click(0); });
    connect(o.chkEsitaPiirrettaessa, &QCheckBox::toggled, this, [this](bool valittu) {
        ohjaimet_->lblMitta[2]->setVisible(valittu);
        ohjaimet_->lblMitta[3]->setVisible(valittu);
    });
    const std::array<const char*, 3> kuviot{"Lohkot", "Viljelyesteet", "Viivat"};
    for (size_t i = 0; i < kuviot.size(); ++i) {
        auto* kohta = ponnahdusvalikot_[1]->findChild<QAction*>(QString("mnuPiirra_0(%1)").arg(kuviot[i]));
        if (!kohta)
            continue;
        kohta->setProperty("tulossa", false);
        kohta->setToolTip({});
        kohta->setEnabled(true);
        connect(kohta, &QAction::triggered, this, [this, i] {
            ohjaimet_->optPiirra[i]->setChecked(true);
            ohjaimet_->cmdKuvio[0]->click();
        });
    }
}
