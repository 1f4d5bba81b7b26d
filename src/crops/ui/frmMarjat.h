#pragma once

#include "crops/MarjaMalli.h"
#include "crops/ui/Kasvilomake.h"

#include <array>

class Kierrosruudukko;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The berry and vegetable form. Loaded hidden at start-up and shown modally
// when a parcel is planned. The first page holds the crop, the refinements and
// the grid of the three applications; the second the manure.
class frmMarjat : public Kasvilomake {
    Q_OBJECT
public:
    explicit frmMarjat(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 11120;

    MarjaMalli& marjamalli() { return static_cast<MarjaMalli&>(malli()); }
    const MarjaMalli& marjamalli() const { return static_cast<const MarjaMalli&>(malli()); }
    void paivita() override;

    QTabWidget* tabPohja = nullptr;
    QComboBox* cmbKasvit = nullptr;
    QCheckBox* chkMarjanPerustaminen = nullptr;
    QLineEdit* txtLajike = nullptr;
    // " käytä perunan" and " käytä puutarhakasvien ".
    std::array<QCheckBox*, 2> chkErikoislannoite{};
    QCheckBox* chkSiirraKesaan = nullptr;
    // "Kevät" and "Kesä".
    std::array<QPushButton*, 2> cmdTarkennaN_{};
    QPushButton* cmdOmaNPK = nullptr;
    Kierrosruudukko* ruudukko = nullptr;

protected:
    QWidget* numerokentta(int kentta) const override;
    QWidget* kasviOhjain() const override;
    QWidget* summaOhjain() const override;
    void naytaSivu(int sivu) override;

private:
    QWidget* rakennaTarve();
    QWidget* rakennaLannoitus();
    void liita();

    bool rakennettu_ = false;
};
