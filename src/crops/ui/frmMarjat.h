#pragma once

#include <QDialog>

// The berry and vegetable form. Loaded hidden at start-up and shown modally when a parcel is planned.
class frmMarjat : public QDialog {
    Q_OBJECT
public:
    explicit frmMarjat(QWidget* parent = nullptr);
};
