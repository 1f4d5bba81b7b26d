#pragma once

#include <QTabWidget>

class QLabel;
class QPushButton;

// The plan window's ledger pages of the current parcel: its crop plan and the
// plan commands on the first page, sowing, care and harvest, liming and trace
// elements with the liming commands, and the farm's memos on the last page.
class Kirjanpitoruutu : public QTabWidget {
    Q_OBJECT
public:
    // The memos pane becomes the last page.
    explicit Kirjanpitoruutu(QWidget* muistiot, QWidget* parent = nullptr);

    QLabel* lblKylvoSelite;
    QLabel* lblLanSuSelite;
    QPushButton* cmdLannoitusSuunnittele;
    QPushButton* cmdLannoitusMuuta;
    QPushButton* cmdLannoitusNayta;
    QPushButton* cmdLannoitusPoista;
    QPushButton* cmdNaytaNTarkennukset;
    QLabel* lblKalSuTehty;
    QPushButton* cmdKalkitus;
    QPushButton* cmdKalkkiPoista;
    QPushButton* cmdKalkkiArvio;
    QPushButton* cmdNaytaKalkki;
};
