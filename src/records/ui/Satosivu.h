#pragma once

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace records::ui {

// The ledger page "Sato": four harvests (element n - 1 of each array is harvest
// n), the buffer strip, the field margin and the plant-cover mark. The plan
// window puts its plant-cover button into kasvipeite and wires the yield tools
// over its parcel list; "S" opens the load-count calculator on the parcel's area.
class Satosivu : public QWidget {
    Q_OBJECT
public:
    explicit Satosivu(QWidget* parent = nullptr);

    std::array<QLineEdit*, 4> txtChar25{};
    std::array<QLineEdit*, 4> txtSingle{};
    std::array<QLineEdit*, 4> txtSum{};
    std::array<QLineEdit*, 4> txtPvm{};
    std::array<QPushButton*, 4> cmdLaskeYhtSato{};   // ">"
    std::array<QPushButton*, 4> cmdLaskeKeskisato{}; // "<"
    std::array<QPushButton*, 4> cmdSatosumma{};      // "S"
    QPushButton* cmdUseita;
    QPushButton* cmdTilanKeskisato;
    QPushButton* cmdKeskisato;
    QPushButton* cmdValitseKeskisato;
    QLineEdit* txtSuojakaista;
    QCheckBox* chkPiennar;
    QCheckBox* chkKasvipeitteisyys2;
    QHBoxLayout* kasvipeite;
    // The current parcel's area in hectares.
    std::function<double()> ala;
};

} // namespace records::ui
