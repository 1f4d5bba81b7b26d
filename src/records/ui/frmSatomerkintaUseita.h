#pragma once

#include "records/ui/Useidenmerkintadialogi.h"

namespace records::ui {

// "Tee satomerkintä": one harvest (description, yield, date) into the chosen
// harvest slot of every chosen parcel, and the parcels' whole-parcel yields
// worked out after it when the user wants.
class frmSatomerkintaUseita : public Useidenmerkintadialogi {
    Q_OBJECT
public:
    explicit frmSatomerkintaUseita(Suunnitteluikkuna ikkuna, QWidget* parent = nullptr);

    // Copies the list's lines, offers the slots 1 to 4 and shows the dialog modally.
    static void TeeSatomerkinnat(const QListWidget& lista, Suunnitteluikkuna ikkuna, QWidget* parent = nullptr);
    // For tests: shows the filled dialog instead of running it modally.
    static std::function<void(frmSatomerkintaUseita&)> nayta;

    // The number of selected lines; when telling, an empty list and a list
    // without a selection are told.
    static int PalautaValittujenLukumaaraListasta(QListWidget& lista, bool ilmoita = true);

    static constexpr qint32 Ohjeaihe = 3330;

    QLineEdit* txtSato;

    void cmdMerkitse_Click() override;

protected:
    void kohdista(Useidenmerkinnat::Kentta kentta) override;
};

} // namespace records::ui
