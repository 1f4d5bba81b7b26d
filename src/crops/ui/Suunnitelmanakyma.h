#pragma once

#include "plandb/LohkoTietue.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;
class QVBoxLayout;

// The window every read-only crop-plan view stands on: captioned
// "Lannoitussuunnitelma", the parcel's fertility-class icons, the memo button
// with its marker and "OK". The view puts its own labels into `sisalto()`;
// nothing on it can be changed.
class Suunnitelmanakyma : public QDialog {
    Q_OBJECT
public:
    static constexpr qint32 Ohjeaihe = 3705;

    explicit Suunnitelmanakyma(QWidget* parent = nullptr);

    // The parcel's P, K, Cu, B, Mn, Zn and Mg class icons.
    void naytaViljavuuskuvat(const LohkoTietue& lohko);
    // The plan's memo, shown read-only by the memo button; the marker is
    // visible while there is one.
    void asetaMuistilappu(const QString& teksti);
    const QString& muistilappu() const { return muistilappu_; }

    std::array<QLabel*, 7> imgKuvake;
    QPushButton* cmdMuistilappu;
    QLabel* txtMuistilappuOn;
    QPushButton* cmdOk;

protected:
    QVBoxLayout* sisalto() const { return sisalto_; }
    // Sized to what the view put in and centred in the work area whenever shown.
    void showEvent(QShowEvent* tapahtuma) override;

private:
    QVBoxLayout* sisalto_;
    QString muistilappu_;
};
