#pragma once

#include <QTabWidget>
#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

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
    // The parcel's planning level: the two options mirror the hidden field, which
    // the window binds to the ledger row. A hidden line edit, for its change signal.
    std::array<QRadioButton*, 2> optLannoitustaso;
    QLineEdit* lblLannoitustaso;
    // On the harvest page: how much of the listed area is marked plant-covered.
    QPushButton* cmdKasvipeite; // cmdPainike(3)
    QLabel* lblKalSuTehty;
    QPushButton* cmdKalkitus;
    QPushButton* cmdKalkkiPoista;
    QPushButton* cmdKalkkiArvio;
    QPushButton* cmdNaytaKalkki;

private:
    void optLannoitustaso_Click();
    void lblLannoitustaso_Change();

    QButtonGroup* lannoitustasot_;
};
