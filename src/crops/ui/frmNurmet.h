#pragma once

#include "crops/NurmiMalli.h"
#include "crops/ui/Kasvilomake.h"

#include <array>
#include <functional>

class Kierrosruudukko;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The grass and ley form. Loaded hidden at start-up and shown modally when a
// parcel is planned. The first page holds the crop, its options and the grid of
// applications; the second the manure and the figures of the season.
class frmNurmet : public Kasvilomake {
    Q_OBJECT
public:
    explicit frmNurmet(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 3500;
    static inline const QString Monivuotinen = "Kasvi on monivuot. nurmikasvi jolla on sallittu 20/30kg lannan P";

    NurmiMalli& nurmimalli() { return static_cast<NurmiMalli&>(malli()); }
    const NurmiMalli& nurmimalli() const { return static_cast<const NurmiMalli&>(malli()); }
    void paivita() override;
    void accept() override;
    // The control of a number box the model names.
    QLineEdit* kentta(NurmiMalli::Lukukentta kentta) const;

    // The open plan's file, where "=vanha" looks for the stand's last entry.
    std::function<QString()> suunnitelmanPolku;

    QTabWidget* tabPohja = nullptr;
    QComboBox* lstKasvi = nullptr;
    // "Säilörehu", "Laidun", "Kuivaheinä".
    std::array<QRadioButton*, 3> optTuotantomuoto{};
    // "1", "2", "3".
    std::array<QRadioButton*, 3> optKorjuukerrat{};
    // "1 v.", "2 v. tai yli".
    std::array<QRadioButton*, 2> optIka{};
    // "Kesällä ", "Syksyllä".
    std::array<QCheckBox*, 2> chkPerustaminen{};
    QLineEdit* txtPerustamisvuosi = nullptr;
    QPushButton* cmdVanhaPerustamisvuosi = nullptr;
    QCheckBox* chkKasviOnMonivuotinen = nullptr;
    QCheckBox* chkYmpN = nullptr;
    QCheckBox* chkYmpP = nullptr;
    Kierrosruudukko* ruudukko = nullptr;

    // The season's figures: N P K and the aid N P.
    std::array<QLabel*, 3> lblLanta{};
    std::array<QLabel*, 2> lblYmpLanta{};
    std::array<QLabel*, 3> lblSaantiYht{};
    std::array<QLabel*, 2> lblEuSaantiYht{};
    QLabel* lblNtarkennus = nullptr;
    QLabel* lblEuNtarkennus = nullptr;

protected:
    QWidget* numerokentta(int kentta) const override;
    QWidget* kasviOhjain() const override;
    // The N box of the application the model last spoke of.
    QWidget* summaOhjain() const override;
    void naytaSivu(int sivu) override;

private:
    QWidget* rakennaValinnat();
    QWidget* rakennaLannoitus();
    void rakennaLuvut(QGridLayout* asettelu);
    void liita();
    void paivitaValinnat();
    void paivitaRuudukko();

    std::array<QButtonGroup*, 3> ryhmat_{};
    bool rakennettu_ = false;
};
