#pragma once

#include "soil/LaboratorioMalli.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Lohkojen viljavuustiedot": reads a laboratory result file, lists its samples
// and copies the chosen one into the soil-test card open beneath it. The window
// only hides, so the list is there again at the next opening, also from a later
// card; its owner ends it when the list is no longer wanted.
class frmLaboratorio : public QDialog {
    Q_OBJECT
public:
    explicit frmLaboratorio(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 4980;

    // Shows the window modally over the card whose sample it fills.
    void NaytaKortille(ViljavuuskorttiMalli& kortti);
    // The card the transfer writes into, without showing the window.
    void AsetaKortti(ViljavuuskorttiMalli* kortti)
    {
        kortti_ = kortti;
        naytaMalli();
    }

    // The file dialog; tests put their own in its place.
    std::function<bool(const QString& oletus, QString& polku)> AvaaAnaltulDat;

    LaboratorioMalli& malli() { return malli_; }

    std::array<QLabel*, 4> lblOsoite;
    QLabel* lblLohkojenLkm;
    QListWidget* lstNaytteet;
    QCheckBox* chkPoistaNimi;
    QCheckBox* chkTunniste;
    QPushButton* cmdLueLevylta;
    QPushButton* cmdSiirra;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

private:
    void cmdLueLevylta_Click();
    void cmdSiirra_Click();
    void lueOhjaimet();
    void naytaMalli();

    LaboratorioMalli malli_;
    ViljavuuskorttiMalli* kortti_ = nullptr;
};
