#pragma once

#include "crops/ui/Kasvilomake.h"

class QComboBox;

// The grass and ley form. Loaded hidden at start-up and shown modally when a parcel is planned.
class frmNurmet : public Kasvilomake {
    Q_OBJECT
public:
    explicit frmNurmet(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 3500;

    QComboBox* lstKasvi;
};
