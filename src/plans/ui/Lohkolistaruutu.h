#pragma once

#include <QGroupBox>

class QLabel;
class QListWidget;
class QPushButton;

// The plan window's parcel list: a line per parcel, the area totals and the
// commands on the parcels of the list.
class Lohkolistaruutu : public QGroupBox {
    Q_OBJECT
public:
    explicit Lohkolistaruutu(QWidget* parent = nullptr);

    QListWidget* lstVapaat;
    QLabel* lblVapaatAla;
    QLabel* lblvalmiitAla;
    QLabel* lblKalSuYht;
    QPushButton* cmdValitse;
    QPushButton* cmdUusi;
    QPushButton* cmdMuutaVapaa;
    QPushButton* cmdPoista;
    QPushButton* cmdJaa;
    QPushButton* cmdYhdista;
    QPushButton* cmdNaytaLohko;
    QPushButton* cmdTase;
    QPushButton* cmdKierto;
    QPushButton* cmdJarjestaLista;
    QPushButton* cmdAlatLaskimeen;
    QPushButton* cmdPeruslohkolista;
};
