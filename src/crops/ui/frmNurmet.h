#pragma once

#include <QDialog>

class QComboBox;

// The grass and ley form. Loaded hidden at start-up and shown modally when a parcel is planned.
class frmNurmet : public QDialog {
    Q_OBJECT
public:
    explicit frmNurmet(QWidget* parent = nullptr);

    QComboBox* lstKasvi;
};
