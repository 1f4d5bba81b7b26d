#pragma once

#include "records/ui/Useidenmerkintadialogi.h"

namespace records::ui {

// "Tee hoitomerkintä": one care event (description and date) into the chosen
// event slot of every chosen parcel; the ready care texts are offered.
class frmHoitomerkintaUseita : public Useidenmerkintadialogi {
    Q_OBJECT
public:
    explicit frmHoitomerkintaUseita(Suunnitteluikkuna ikkuna, QWidget* parent = nullptr);

    // Copies the list's lines, offers the slots 1 to 6 and shows the dialog modally.
    static void TeeHoitomerkinnat(const QListWidget& lista, Suunnitteluikkuna ikkuna, QWidget* parent = nullptr);
    // For tests: shows the filled dialog instead of running it modally.
    static std::function<void(frmHoitomerkintaUseita&)> nayta;

    static constexpr qint32 Ohjeaihe = 3340;

    void cmdMerkitse_Click() override;
};

} // namespace records::ui
