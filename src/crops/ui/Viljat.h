#pragma once

#include "crops/ui/Kasvilomake.h"

class QComboBox;

// The cereal and oil-crop form. Loaded hidden at start-up and shown modally when a parcel is planned.
class Viljat : public Kasvilomake {
    Q_OBJECT
public:
    explicit Viljat(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 3700;

    QComboBox* KasviList;
    QComboBox* Esikasvi;
};
