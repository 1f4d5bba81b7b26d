#pragma once

#include <QDialog>

class QComboBox;

// The cereal and oil-crop form. Loaded hidden at start-up and shown modally when a parcel is planned.
class Viljat : public QDialog {
    Q_OBJECT
public:
    explicit Viljat(QWidget* parent = nullptr);

    QComboBox* KasviList;
    QComboBox* Esikasvi;
};
