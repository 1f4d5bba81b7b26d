#pragma once

#include "crops/MallitMalli.h"

#include <QDialog>

class KasvilomakeMalli;
class QListWidget;
class QPushButton;

// "Suunnittelumallit": the planning models of the crop form that opened it.
// Its buttons hide it rather than close it; it is shown again, with the list
// filled afresh, for whichever form opens it next.
class frmMallit : public QDialog {
    Q_OBJECT
public:
    explicit frmMallit(QWidget* parent = nullptr);

    // Remembers the calling form, whether it is shown and the parcel's area,
    // fills the list and shows the window modally.
    void NaytaMallit(KasvilomakeMalli& rfrmLomake, bool nakyvissa, double vcLohkonAla);

    const MallitMalli& malli() const { return malli_; }

    QListWidget* lstMallit;
    QPushButton* cmdLuoUusi;
    QPushButton* cmdKayta;
    QPushButton* cmdPoista;
    QPushButton* cmdOhje;
    QPushButton* cmdSulje;

private:
    void valmistele(KasvilomakeMalli& rfrmLomake, bool nakyvissa, double vcLohkonAla);
    void taytaLista();
    int valittu() const;

    MallitMalli malli_;
};
