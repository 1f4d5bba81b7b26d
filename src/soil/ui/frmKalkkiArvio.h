#pragma once

#include "soil/KalkkiArvioMalli.h"

#include <QDialog>

class QLabel;
class QPushButton;

// "Arvio kalkitustarpeesta": the quick estimate of the current parcel's lime
// need. It is made for one showing and goes away when closed.
class frmKalkkiArvio : public QDialog {
    Q_OBJECT
public:
    static constexpr qint32 Ohjeaihe = 4995;

    explicit frmKalkkiArvio(QWidget* parent = nullptr);

    // Shows the estimate modally; true when the user chose "Suunnittele", which
    // the caller turns into its liming plan command.
    static bool NaytaKalkkiArvio(QWidget* parent = nullptr);
    // The filling without the modal loop: false when the parcel's data cannot be shown.
    bool Valmistele();
    bool suunnitteluValittu() const { return suunnittele_; }

    const KalkkiArvioMalli& malli() const { return malli_; }

    QLabel* Image1[KalkkiArvioMalli::Kasveja];
    QLabel* lblOnkoTarvetta[KalkkiArvioMalli::Kasveja];
    QLabel* imgPH;
    QLabel* imgCa;
    QLabel* imgMg;
    QLabel* lblpHArvo;
    QLabel* lblCa;
    QLabel* lblMg;
    QLabel* lblCaPerMg;
    QLabel* lblNayteNro;
    QPushButton* cmdVaihdaNayte;
    QPushButton* cmdSuunnittele;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

private:
    void nayta();

    KalkkiArvioMalli malli_;
    bool suunnittele_ = false;
};
