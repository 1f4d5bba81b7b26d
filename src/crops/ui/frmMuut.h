#pragma once

#include <QDialog>

class QComboBox;

// The other field crops form. Loaded hidden at start-up and shown modally when a parcel is planned.
class frmMuut : public QDialog {
    Q_OBJECT
public:
    explicit frmMuut(QWidget* parent = nullptr);

    QComboBox* lstKasvi;
    QComboBox* lstEsikasvi;
};
