/*
 * Connects the drawing controls of the map window to a maps::Kuviokomento, which receives
 * callbacks in place of the widgets themselves. The callbacks read the boxes at the moment they
 * are called, so a change between two clicks counts. Clicks on the buttons go to cmdKuvio_Click
 * with the button's index; the pop-up items take the same path by checking a radio button and then
 * clicking the button. malli_, ocxKartta_ and ponnahdusvalikot_[1] are dereferenced here, so they
 * must exist before this runs.
 */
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

// "Piirrä" of the tab "Lohkot" with its pop-up items, the figure chosen and the
// boxes the drawing reads.
void frmKartta::kytkePiirto()
{
    Kartanohjaimet& o = *ohjaimet_;
    for (QRadioButton* valinta : o.optPiirra)
        Kartanohjaimet::valmis(*valinta);
    Kartanohjaimet::valmis(*o.cmdKuvio[0]);
    Kartanohjaimet::valmis(*o.chkEsitaPiirrettaessa);
    Kartanohjaimet::valmis(*o.chkNaytaVainYksi);
    Kartanohjaimet::valmis(*o.chkToistaLohkot, "Toista valittua toiminto kunnes lopetetaan");

    maps::Kuviokomento::Ohjaimet k;
    // Gives the index of the checked figure, 2 for the third button, and -1 when none is checked.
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
        // Black on yellow: readable while the tool disables the page around them.
        for (QLabel* mitta : {ohjaimet_->lblMitta[2], ohjaimet_->lblMitta[3]})
            mitta->setStyleSheet(keltainen ? "background-color: #ffff00; color: #000000;" : QString());
    };
    k.naytto.keha = [this](const QString& teksti) { ohjaimet_->lblMitta[2]->setText(teksti); };
    k.naytto.ala = [this](const QString& teksti) { ohjaimet_->lblMitta[3]->setText(teksti); };
    k.naytto.opaste = [this](const QString& teksti) { lblOpaste_->setText(teksti); };
    k.naytto.tulos = frmTulos::tulosikkuna();
    // k is moved away here, so its callbacks have to be set above this line.
    kuviokomento_ = std::make_unique<maps::Kuviokomento>(*malli_, *ocxKartta_, std::move(k));

    for (int i = 0; i < 2; ++i)
        connect(o.cmdKuvio[size_t(i)], &QPushButton::clicked, this, [this, i] { kuviokomento_->cmdKuvio_Click(i); });
    // Runs on a change of the box; the labels' visibility at the start is not set here.
    connect(o.chkEsitaPiirrettaessa, &QCheckBox::toggled, this, [this](bool valittu) {
        ohjaimet_->lblMitta[2]->setVisible(valittu);
        ohjaimet_->lblMitta[3]->setVisible(valittu);
    });
    // The pop-up items of "Piirrä" (mnuPiirra_0) and "Korjaa" (mnuPiirra_1) choose the figure first.
    const std::array<const char*, 3> kuviot{"Lohkot", "Viljelyesteet", "Viivat"};
    for (size_t komento = 0; komento < 2; ++komento) {
        for (size_t i = 0; i < kuviot.size(); ++i) {
            // The item's name is built from both indexes: komento 1 and i 2 look for
            // "mnuPiirra_1(Viivat)".
            auto* kohta =
                ponnahdusvalikot_[1]->findChild<QAction*>(QString("mnuPiirra_%1(%2)").arg(komento).arg(kuviot[i]));
            if (!kohta)
                continue;
            Kartanohjaimet::valmis(kohta);
            connect(kohta, &QAction::triggered, this, [this, komento, i] {
                // The figure is set before the click because optPiirra reports the checked button.
                // click() does nothing while the button is disabled, but the figure stays chosen.
                ohjaimet_->optPiirra[i]->setChecked(true);
                ohjaimet_->cmdKuvio[komento]->click();
            });
        }
    }
}
