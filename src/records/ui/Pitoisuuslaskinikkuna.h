#pragma once

#include "records/Pitoisuuslaskin.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The frame of the two small calculators: the input box, the result box,
// "Hyväksy" and "Hylkää". The figures are Pitoisuuslaskin's.
class Pitoisuuslaskinikkuna : public QDialog {
    Q_OBJECT
public:
    Pitoisuuslaskinikkuna(Pitoisuuslaskin laskin, const QString& otsikko, const QString& syotteenNimi,
                          const QString& tuloksenNimi, QWidget* parent);

    Pitoisuuslaskin& malli() { return malli_; }
    // Shows the calculator modally: the accepted result, else 0.
    double laske();

    QLineEdit* txtSyote;
    QLineEdit* txtTulos;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdHylkaa;

private:
    Pitoisuuslaskin malli_;
};
