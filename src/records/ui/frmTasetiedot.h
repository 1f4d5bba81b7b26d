#pragma once

#include "records/PeruslohkonTase.h"

#include <QDialog>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Peruslohkon tase": the N, P or K balance of each growing parcel of a base
// parcel in one realised year, and of the whole base parcel weighed by area.
class frmTasetiedot : public QDialog {
    Q_OBJECT
public:
    explicit frmTasetiedot(QWidget* parent = nullptr);

    // Opens modally on the entries of one base parcel and year, P chosen.
    static void NaytaTase(QWidget* parent, const QList<clsKiertoAlkio>& rcolTasejoukko, const QString& vsVuosi);
    // Fills the view as NaytaTase does before it shows it.
    void tayta(const QList<clsKiertoAlkio>& rcolTasejoukko, const QString& vsVuosi);

    std::array<QRadioButton*, 3> optTaseperuste;
    QListWidget* lstTiedot;
    QLabel* lblPeruslohkonAla;
    QLabel* lblPeruslohkonTase;
    QPushButton* cmsSulje;

private:
    void NaytaValitunRavinteenTase(PeruslohkonTase::Ravinne ravinne);

    QList<clsKiertoAlkio> tasejoukko_;
};
