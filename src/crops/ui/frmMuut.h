#pragma once

#include "crops/ui/Kasvilomake.h"

class QComboBox;

// The other field crops form. Loaded hidden at start-up and shown modally when a parcel is planned.
class frmMuut : public Kasvilomake {
    Q_OBJECT
public:
    explicit frmMuut(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 3600;

    QComboBox* lstKasvi;
    QComboBox* lstEsikasvi;
};
