#pragma once

#include <QWidget>

class QLabel;

// The splash window shown while the program starts; the main window closes it.
class frmAvausikkuna : public QWidget {
    Q_OBJECT
public:
    explicit frmAvausikkuna(QWidget* parent = nullptr);

    QLabel* imgKuva;
    QLabel* lblOhjelmaNimi;
    QLabel* lblMyyjanOtsikko;
    QLabel* lblMyyja;
    QLabel* lblMyyjanSahkoposti;
};
