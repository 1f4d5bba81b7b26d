#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Turns the total amount of fertiliser or manure spread on a parcel into an
// amount per hectare. The callers pass the parcel's area and, when the user
// accepted, write the result into their rate box.
class frmLaskeLannoiteKgHa : public QDialog {
    Q_OBJECT
public:
    explicit frmLaskeLannoiteKgHa(QWidget* parent = nullptr);

    // Fertiliser: true with the accepted kg/ha.
    static bool LaskeKgHa(double pala, double& kgHa, QWidget* parent = nullptr);
    // Manure, with the captions of manure: true with the accepted m3/ha.
    static bool LaskeLantaM3Ha(double pala, double& m3Ha, QWidget* parent = nullptr);

    QLabel* lblSelite1;
    QLineEdit* txtKokonaismaara;
    QLabel* Label2;
    QLineEdit* txtPintaAla;
    QLabel* lblSelite2;
    QLineEdit* txtKgHa;
    QPushButton* cmdLaske;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

private:
    static bool laske(double pala, double& tulos, bool lanta, QWidget* parent);
    void cmdLaske_Click();
    void cmdHyvaksy_Click();

    bool hyvaksytty_ = false;
    double tulos_ = 0;
};
