#pragma once

#include "crops/ui/Kasvilomake.h"

#include <array>

class QPushButton;

// The berry and vegetable form. Loaded hidden at start-up and shown modally when a parcel is planned.
class frmMarjat : public Kasvilomake {
    Q_OBJECT
public:
    explicit frmMarjat(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 11120;

    // "Tarkenna" of the spring and of the summer application.
    std::array<QPushButton*, 2> cmdTarkennaN_;
};
