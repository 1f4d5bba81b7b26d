#pragma once

#include "crops/NTarkennusMalli.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;
class QRadioButton;

// "Typpilannoituksen tarkentaminen". Made afresh for each question; the rules
// are the model's.
class frmNTarkennus : public QDialog {
    Q_OBJECT
public:
    explicit frmNTarkennus(QWidget* parent = nullptr);

    // Asks the refinement for the cereal, grass and other-crop forms: true when
    // it changed, and then the argument holds it.
    static bool HaeTarkennus(NTarkennusMalli::Tarkennus& tarkennus, QWidget* parent = nullptr);
    // The same for berries and vegetables: only the first two options.
    static bool HaeTarkennusPuutarhakasveille(NTarkennusMalli::Tarkennus& tarkennus, QWidget* parent = nullptr);

    const NTarkennusMalli& malli() const { return malli_; }

    std::array<QRadioButton*, 4> optTarkennus;
    QLineEdit* txtAnalyysi;
    QLineEdit* txtNvahennys;
    QPushButton* cmdLaske;
    QPushButton* OK;
    QPushButton* Peruuta;
    QPushButton* cmdOhje;

public slots:
    void reject() override;

private:
    static bool kysy(NTarkennusMalli::Tarkennus& tarkennus, bool puutarhakasveille, QWidget* parent);
    void nayta();

    NTarkennusMalli malli_;
};
