/*
 * Builds the dialog that writes one harvest into a chosen slot of several parcels, adding a yield
 * box and harvest texts to the shared dialog for many entries. TeeSatomerkinnat fills the dialog
 * and hands it to the base class to show. The button handler then gathers the field texts, lets
 * MerkitseSato do the recording for the selected lines, and puts the focus where the result
 * points.
 */
#include "records/ui/frmSatomerkintaUseita.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Listat.h"
#include "records/ui/Kirjanpitokentat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace records::ui {

std::function<void(frmSatomerkintaUseita&)> frmSatomerkintaUseita::nayta;

frmSatomerkintaUseita::frmSatomerkintaUseita(Suunnitteluikkuna ikkuna, QWidget* parent)
    : Useidenmerkintadialogi("Tee satomerkintä", "Korjuun kuvaus (kirjoita t. valitse)", "Mille korjuukerralle",
                             "Tee satomerkintä", Ohjeaihe, std::move(ikkuna), parent)
{
    cmbKuvaus->addItems({"Puinti", "Säilörehun korjuu", "Heinän korjuu", "Laiduntaminen", "Nosto"});
    // Without this the first description, "Puinti", would stand in the box as if the user had
    // chosen it.
    cmbKuvaus->setCurrentIndex(-1);
    common::ui::rajoitaKirjoitus(cmbKuvaus->lineEdit(), 35);
    txtSato = new QLineEdit(fraMerkinta);
    // The keys and pasted texts the harvest page's own yield box takes.
    asetaSaannot(txtSato, Kirjanpitokentta::SatoKgHa);
    kentat_->addWidget(new QLabel("Sato kg/ha", fraMerkinta), 3, 0);
    kentat_->addWidget(txtSato, 3, 1);
}

void frmSatomerkintaUseita::TeeSatomerkinnat(const QListWidget& lista, Suunnitteluikkuna ikkuna, QWidget* parent)
{
    frmSatomerkintaUseita dialogi(std::move(ikkuna), parent);
    dialogi.taytaLista(lista);
    dialogi.cmbKorjuukerta->addItems({"1", "2", "3", "4"});
    // No slot is preselected, so the user has to name the harvest.
    dialogi.cmbKorjuukerta->setCurrentIndex(-1);
    Useidenmerkintadialogi::nayta(dialogi, nayta);
}

int frmSatomerkintaUseita::PalautaValittujenLukumaaraListasta(QListWidget& lista, bool ilmoita)
{
    return PERUS::ValittujenRivienLkm(lista, ilmoita);
}

void frmSatomerkintaUseita::cmdMerkitse_Click()
{
    const Useidenmerkinnat::Satomerkinta m{cmbKuvaus->currentText(), cmbKorjuukerta->currentText(), txtPvm->text(),
                                           txtSato->text()};
    const auto tulos = merkinnat([this] {
                           return PalautaValittujenLukumaaraListasta(*lstLohkot);
                       }).MerkitseSato(m, valinta_->valitut());
    kohdista(tulos.kohdistus);
}

void frmSatomerkintaUseita::kohdista(Useidenmerkinnat::Kentta kentta)
{
    // The yield box belongs to this class alone; the base class places the focus for the other
    // fields.
    if (kentta == Useidenmerkinnat::Kentta::Sato)
        common::ui::kohdista(txtSato);
    else
        Useidenmerkintadialogi::kohdista(kentta);
}

} // namespace records::ui
