#pragma once

#include "crops/NTarkennuksetMalli.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// "N- tarkennukset": the parcels of the plan that refine their nitrogen.
class frmNTarkennukset : public QDialog {
    Q_OBJECT
public:
    explicit frmNTarkennukset(QWidget* parent = nullptr);

    // Reads the plan's refinements and shows them modally for the lines of the
    // plan window's parcel list (each line carries its parcel's key).
    static void NaytaNTarkennukset(const QString& vsSuunnitelmanNimi, const QListWidget& rlstLohkolista,
                                   QWidget* parent = nullptr);

    // Lists the lines of the parcel list whose parcels have a refinement.
    void Aseta(const QList<clsNTarkennus>& tarkennukset, const QListWidget& rlstLohkolista);

    const NTarkennuksetMalli& malli() const { return malli_; }

    QListWidget* lstLohkot;
    QLabel* lblTyyppi1;
    QLabel* lblAnalyysi1;
    QLabel* lblMaara1;
    QLabel* lblTyyppi2;
    QLabel* lblAnalyysi2;
    QLabel* lblMaara2;
    QPushButton* cmdSulje;

private:
    static QList<NTarkennuksetMalli::Lohkorivi> lohkorivit(const QListWidget& lista);
    void taytaLista();
    void nayta();

    NTarkennuksetMalli malli_;
};
