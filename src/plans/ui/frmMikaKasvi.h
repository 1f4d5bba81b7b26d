#pragma once

#include "plans/MikaKasvi.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

// "Viljelykasvi": the crop-group question before a parcel is planned. A click
// on a group accepts at once; a group whose form is not in the program yet is
// shown disabled with its hint.
class frmMikaKasvi : public QDialog {
    Q_OBJECT
public:
    explicit frmMikaKasvi(QWidget* parent = nullptr);

    // Asks the group modally: its crop-table word, empty when cancelled.
    // LomakeHyvaksytty is -1 when the user accepted, otherwise as the caller set it.
    // With the plan's path "Kierto tai edellinen vuosi" opens the rotation window
    // on the current parcel's base parcel; without one it is disabled.
    static QString Kysy(QWidget* parent, const QString& polku = QString());

    const QString& pubKasviryhma() const { return malli_.pubKasviryhma; }

    QGroupBox* fraRyhma;
    std::array<QRadioButton*, 4> optRyhma;
    QPushButton* OK;
    QPushButton* Peruuta;
    QPushButton* cmdKierto;
    QPushButton* cmdOhje;

public slots:
    void accept() override;
    void reject() override;

private:
    int valinta() const;

    plans::MikaKasviMalli malli_;
};
