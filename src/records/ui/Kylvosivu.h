#pragma once

#include <QStringList>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace records::ui {

// The ledger page "Kylvö": crop, previous crop, tillage and the two sowing seeds.
class Kylvosivu : public QWidget {
    Q_OBJECT
public:
    explicit Kylvosivu(QWidget* parent = nullptr);

    // The entries of the primary (0) and seedbed (1) tillage lists.
    static const std::array<QStringList, 2>& Muokkaukset();

    QLabel* lblKylvoSelite; // the planned crop
    std::array<QLineEdit*, 2> txtKasvilaji35{};
    std::array<QComboBox*, 2> cmbMuokkaus50{};
    // txtPvm(0) to (3): primary and seedbed tillage, seed I and seed II.
    std::array<QLineEdit*, 4> txtPvm{};
    std::array<QLineEdit*, 2> txtSiemen{};
    std::array<QLineEdit*, 2> txtKgHa{};
    std::array<QLineEdit*, 2> txtYhtKg{};
    QCheckBox* chkTavallinen;
    QPushButton* cmdKirjanpLanSusta1; // "Sunnitelmasta"
    QPushButton* cmdPvmLannoitteesta; // "Kopioi"
    QPushButton* cmdKylvoUseita;
};

} // namespace records::ui
