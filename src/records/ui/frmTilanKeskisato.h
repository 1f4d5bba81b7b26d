#pragma once

#include "plandb/Lohkot.h"

#include <QDialog>
#include <QList>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

// "Täytä keskisato": the farm's total harvest of one crop spread over that
// crop's parcels, and written as that harvest on every parcel of the crop. The
// figures and the writing are records::TilanKeskisato; the dialog checks and asks.
class frmTilanKeskisato : public QDialog {
    Q_OBJECT
public:
    // The plan, the lines of its parcel list, and what shows the ledger pages
    // again once rows have been written.
    frmTilanKeskisato(const QString& polku, const QList<LohkolistanRivi>& rivit, std::function<void()> paivitaSivut,
                      QWidget* parent = nullptr);

    // Lists the crops of the planned parcels (telling when there are none) and shows the dialog.
    static void AsetaKeskisato(const QString& polku, const QList<LohkolistanRivi>& rivit,
                               std::function<void()> paivitaSivut, QWidget* parent = nullptr);

    // The dialog's help page.
    static constexpr qint32 Ohjeaihe = 4950;

    QListWidget* lstKasvilajit;
    QLineEdit* txtMalli;
    QScrollBar* vScrlKasvinsuojelumalli;
    QLineEdit* txtKokoSato;
    QLabel* lblAla;
    QLineEdit* txtKeskisato;
    QLineEdit* txtSelite;
    QCheckBox* chkLaskVainTyhjat;
    QPushButton* cmdLaskeKeskisato;
    QPushButton* cmdTayta;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

private:
    void txtMalli_Change();
    void vScrl_Change(int arvo);
    // The harvest number and the crop, checked in that order after the figure;
    // false after telling which is missing.
    bool tarkistaKorjuuJaKasvi(const QString& korjuuViesti, int& korjuu, QString& kasvi);
    void cmdLaskeKeskisato_Click();
    void cmdTayta_Click();

    QString polku_;
    QList<LohkolistanRivi> rivit_;
    std::function<void()> paivitaSivut_;
};
