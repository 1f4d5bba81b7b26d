#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Laske sato": a harvest from a number of loads or bales and a unit weight,
// moved into the harvest's two fields of the ledger page. The arithmetic is
// records::Satolaskin; the dialog asks and moves.
class frmSato : public QDialog {
    Q_OBJECT
public:
    frmSato(double ala, int korjuu, QLineEdit* sivunHehtaarilta, QLineEdit* sivunLohkolta, QWidget* parent = nullptr);

    // Shows the calculator for the parcel's area and the page's per-hectare and
    // per-parcel fields of harvest `korjuu` (1..4); true when the user moved a
    // result onto the page, each figure as its box there takes it. The
    // reporting choice and unit weight of an accepted calculation are offered again.
    static bool LaskeSato(double ala, int korjuu, QLineEdit* sivunHehtaarilta, QLineEdit* sivunLohkolta,
                          QWidget* parent = nullptr);

    QLineEdit* txtLkm;
    QLineEdit* txtYksikkopaino;
    QComboBox* cmbIlmoitustapa;
    QLineEdit* txtLohkolta;
    QLineEdit* txtHehtaarilta;
    QPushButton* cmdLaske;
    QPushButton* cmdSiirra;
    QPushButton* cmdPeruuta;

private:
    void cmdLaske_Click();
    void cmdSiirra_Click();

    double ala_;
    int korjuu_;
    QLineEdit* sivunHehtaarilta_;
    QLineEdit* sivunLohkolta_;
};
