#pragma once

#include "maps/LohkonPerustiedot.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// Changes the name, ids and area of one parcel.
class frmMuutaLohko : public QDialog {
    Q_OBJECT
public:
    explicit frmMuutaLohko(QWidget* parent = nullptr);

    // The plan window's page, which tells what a planned parcel's "Muuta" does.
    static constexpr qint32 Ohjeaihe = 3020;

    // Shows the dialog for the values given. True when the user accepted and
    // something changed; the values then hold what was typed, trimmed.
    static bool PerustietojenMuutos(LohkonPerustiedot& tiedot, QWidget* parent = nullptr);

    // Puts the values in the boxes.
    void Tayta(const LohkonPerustiedot& tiedot);
    // The values of the boxes.
    LohkonPerustiedot Tiedot() const;

    QLineEdit* txtLohkonNimi;
    QLineEdit* txtPAla;
    QLineEdit* txtPerLohkonTunnus;
    QLineEdit* txtKasLohkonTunnus;
    QPushButton* cmdOK;
    QPushButton* Peruuta;
    QPushButton* cmdOhje;

private:
    void cmdOK_Click();

    // The area the box was filled with, which it gives back while it shows it.
    float annettuAla_ = 0;
};
