/*
 * Fills the shared many-parcel dialog with care texts and event slots and passes the user's entry
 * on to be marked. TeeHoitomerkinnat builds the dialog, copies the parcel lines and adds the slots
 * before the base class shows it. Each press of the button then reads the fields afresh.
 */
#include "records/ui/frmHoitomerkintaUseita.h"

#include "common/ui/LineEditFilters.h"
#include "common/ui/Listat.h"
#include "records/ui/basMallit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace records::ui {

std::function<void(frmHoitomerkintaUseita&)> frmHoitomerkintaUseita::nayta;

frmHoitomerkintaUseita::frmHoitomerkintaUseita(Suunnitteluikkuna ikkuna, QWidget* parent)
    : Useidenmerkintadialogi("Tee hoitomerkintä", "Hoitotapahtuma (kirjoita t. valitse)", "Mille tapahtumakerralle",
                             "Tee hoitomerkintä", Ohjeaihe, std::move(ikkuna), parent)
{
    basMallit::TaytaValmiitMerkinnat(*cmbKuvaus);
    // An empty combo box selects the first text added to it. Going back to -1 blanks the field, so
    // no description is entered by accident.
    cmbKuvaus->setCurrentIndex(-1);
    common::ui::rajoitaKirjoitus(cmbKuvaus->lineEdit(), 60);
}

void frmHoitomerkintaUseita::TeeHoitomerkinnat(const QListWidget& lista, Suunnitteluikkuna ikkuna, QWidget* parent)
{
    frmHoitomerkintaUseita dialogi(std::move(ikkuna), parent);
    dialogi.taytaLista(lista);
    dialogi.cmbKorjuukerta->addItems({"1", "2", "3", "4", "5", "6"});
    dialogi.cmbKorjuukerta->setCurrentIndex(-1);
    Useidenmerkintadialogi::nayta(dialogi, nayta);
}

void frmHoitomerkintaUseita::cmdMerkitse_Click()
{
    // MerkitseHoito works on this copy, so the field keeps the typed text to compare with.
    Useidenmerkinnat::Hoitomerkinta m{cmbKuvaus->currentText(), cmbKorjuukerta->currentText(), txtPvm->text()};
    const auto tulos =
        merkinnat([this] { return PERUS::ValittujenRivienLkm(*lstLohkot); }).MerkitseHoito(m, valinta_->valitut());
    // A description cut to its length shows as it will be written.
    if (m.kuvaus != cmbKuvaus->currentText())
        cmbKuvaus->setCurrentText(m.kuvaus);
    kohdista(tulos.kohdistus);
}

} // namespace records::ui
