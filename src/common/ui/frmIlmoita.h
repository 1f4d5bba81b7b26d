#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

// A notice of several lines, with an optional cancel button and a check box for
// not being told again.
class frmIlmoita : public QDialog {
    Q_OBJECT
public:
    explicit frmIlmoita(QWidget* parent = nullptr);

    // True when accepted; `ilmoitaUudestaan` then tells whether the box
    // " Älä ilmoita seuraavalla kerralla" was ticked.
    static bool Ilmoita(bool naytaPeruuta, bool& ilmoitaUudestaan, const QStringList& tekstit,
                        QWidget* parent = nullptr);

    QList<QLabel*> lblTeksti;
    QCheckBox* chkAlaVaroita;
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;
};
