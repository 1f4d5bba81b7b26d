#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// Asks how parcel areas are sent to the row calculator: with the parcel's name,
// its crop, and whether to ask again next time.
class frmLaskimenAsetukset : public QDialog {
    Q_OBJECT
public:
    explicit frmLaskimenAsetukset(QWidget* parent = nullptr);

    // Shows the dialog modally over the row calculator's settings; true when
    // "Hyväksy" was pressed and the settings taken.
    static bool KysySiirtotapa(QWidget* parent = nullptr);

    QCheckBox* chkSiirraNimi;
    QCheckBox* chkSiirraKasvilaji;
    QCheckBox* chkAlaKysySeuraavallaKerralla;
    QPushButton* OK;
    QPushButton* Peruuta;

private:
    void OK_Click();
    bool hyvaksytty_ = false;
};
