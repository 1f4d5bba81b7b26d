#pragma once

#include "records/TaseTulostaMalli.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

// "Tulosta": one of the balance printouts of a plan (its entries of one year or
// of all, the program's crop contents, the user's own analyses, or one year's
// balances per base parcel) printed or previewed. The state and the rules are
// in TaseTulostaMalli; the dialog shows it and forwards the user's choices.
class frmTaseTulosta : public QDialog {
    Q_OBJECT
public:
    explicit frmTaseTulosta(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 9880;

    // From the balance window: shown modally for the plan that holds the
    // balances and the program's content database.
    static void Tulosta(const QString& vsAravoTietokanta, const QString& vsPitoisuustietokanta,
                        QWidget* parent = nullptr);

    TaseTulostaMalli& malli() { return malli_; }
    // Shows the model's state again after code changed it.
    void paivita();

    QRadioButton* optTasekirjaukset;
    QRadioButton* optPitoisuudet;
    QRadioButton* optOmatAnalyysit;
    QRadioButton* optVuodenTaseet;
    QComboBox* cmbVuosi;
    QPushButton* cmdTulosta;
    QPushButton* cmdEsikatsele;
    QPushButton* cmdOhje;
    QPushButton* cmdSulje;

private:
    void tulosta(bool esikatselu);

    TaseTulostaMalli malli_;
};
