#pragma once

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace records::ui {

// The ledger page "Hoito": six care events (crop protection and the like) with their dates.
class Hoitosivu : public QWidget {
    Q_OBJECT
public:
    explicit Hoitosivu(QWidget* parent = nullptr);

    std::array<QLineEdit*, 6> txtChar60{};
    std::array<QLineEdit*, 6> txtKasvinsPvm{};
    std::array<QPushButton*, 6> cmdTaytaKasvinsuojelu{}; // "V"
    QPushButton* cmdHoitoUseita;
};

} // namespace records::ui
