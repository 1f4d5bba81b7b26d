#pragma once

#include "plans/Siirtoikkunat.h"

class QWidget;

// The real windows that making a plan from an earlier one opens: the year
// dialog, the map-link question, the manure reminder and the history question,
// over the wizard.
class Siirtodialogit final : public plans::Siirtoikkunat {
public:
    explicit Siirtodialogit(QWidget* parent) : parent_(parent) {}

    std::optional<QString> kysySuunnitteluvuosi() override;
    int siirretaankoKartanLiitokset() override;
    void naytaLantavaroitus() override;
    records::Historiasiirrot kysyHistoriasiirrot() override;

private:
    QWidget* parent_;
};
