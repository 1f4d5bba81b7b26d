#pragma once

#include "crops/MuutMalli.h"
#include "crops/ui/Kasvilomake.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The other field crops form. Loaded hidden at start-up and shown modally when
// a parcel is planned: the crop, its name, the previous crop and the potato
// yield level over the frame's manure, fertilisers and figures.
class frmMuut : public Kasvilomake {
    Q_OBJECT
public:
    explicit frmMuut(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 3600;

    MuutMalli& muutmalli() { return static_cast<MuutMalli&>(malli()); }
    const MuutMalli& muutmalli() const { return static_cast<const MuutMalli&>(malli()); }
    void paivita() override;
    void accept() override;

    QComboBox* lstKasvi = nullptr;
    QLineEdit* txtKasvilaji = nullptr;
    QComboBox* lstEsikasvi = nullptr;
    // "Perunan satotaso 35 t", "satotaso 40 t".
    std::array<QRadioButton*, 2> optPerunanSatotaso{};
    QLineEdit* txtSatotaso = nullptr;
    QCheckBox* chkYmpP = nullptr;

protected:
    QWidget* kasviOhjain() const override;
    QWidget* numerokentta(int kentta) const override;

private:
    void liita();
    // The name box, when a handler sent the focus there.
    void kohdistaNimeen();

    QButtonGroup* satotasot_ = nullptr;
    bool rakennettu_ = false;
};
