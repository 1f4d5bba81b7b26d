#pragma once

#include <QDialog>

class QGridLayout;
class QPushButton;
class clsColLanta;

// "Lannan levityskerrat": the parcel's spreadings with their supplies, and the
// total row last.
class frmNaytaLanta : public QDialog {
    Q_OBJECT
public:
    explicit frmNaytaLanta(QWidget* parent = nullptr);

    // Shows the current parcel's spreadings modally until "Sulje".
    static void NaytaLannat(QWidget* parent = nullptr);
    // Lays out a row per spreading and the total row.
    void Valmistele(const clsColLanta& lannat, const QStringList& levitystavat);
    // The text of a cell (row 0 the headings; the last row the total), empty
    // when there is no such cell.
    QString solu(int rivi, int sarake) const;
    // The row of the total, after the spreadings.
    int yhteensaRivi() const;

    QPushButton* cmdSulje;

private:
    QGridLayout* taulukko_;
};
