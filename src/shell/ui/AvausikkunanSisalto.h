#pragma once

#include <QFrame>

class QLabel;

// What the splash window shows, laid out as widgets: the program's picture and,
// 300 twips to its right, its name and the seller's contact lines, in a raised
// frame. The build draws it once into the splash's prepared picture; the splash
// lays it out itself only on a screen the picture was not drawn for.
class AvausikkunanSisalto : public QFrame {
    Q_OBJECT
public:
    explicit AvausikkunanSisalto(QWidget* parent = nullptr);

    QLabel* imgKuva;
    QLabel* lblOhjelmaNimi;
    QLabel* lblMyyjanOtsikko;
    QLabel* lblMyyja;
    QLabel* lblMyyjanSahkoposti;
};
