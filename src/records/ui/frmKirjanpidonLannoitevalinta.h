#pragma once

#include "records/KirjanpidonLannoitevalintaMalli.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Täytä lannoitekirjanpito": the nine fertiliser rows of the parcel's ledger,
// each chosen from the list or typed, per hectare or per parcel. The rows and
// every rule are the model's; the window shows them and forwards what the user does.
class frmKirjanpidonLannoitevalinta : public QDialog {
    Q_OBJECT
public:
    // The controls of one row.
    struct Rivi {
        QPushButton* cmValitseLannoite;
        QLineEdit* txtLannoitteenNimi;
        QLineEdit* txtLannoitePvm;
        QPushButton* cmdKalenteri;
        QLineEdit* txtLannoiteKgHa;
        QPushButton* cmdLohkolle;
        QLineEdit* txtLannoiteLohkolleKg;
        QPushButton* cmdHehtaarille;
        QLineEdit* txtN;
        QLineEdit* txtP;
        QLineEdit* txtK;
        QPushButton* cmdTyhjennaRivi;
    };

    // The parcel's fertiliser table and its area in hectares; the trace
    // fertilisers come from the shared database.
    frmKirjanpidonLannoitevalinta(const LannoiteTaulukkoTyyppi& lannoitteet, double pala,
                                  const QString& yhteinenTietokanta, QWidget* parent = nullptr);

    // Edits the rows in the dialog; on acceptance they are handed back cut and
    // trimmed, and the answer is true.
    static bool ValitseLannoitteet(records::Lannoitekirjaukset& rivit, QWidget* parent = nullptr);

    records::KirjanpidonLannoitevalintaMalli& malli() { return malli_; }

    std::array<Rivi, records::KirjanpidonLannoitevalintaMalli::Riveja> rivit{};
    QListWidget* lstLannoitteet;
    std::array<QRadioButton*, 2> optNayta{};
    QLineEdit* txtYhtN;
    QLineEdit* txtYhtP;
    QLineEdit* txtYhtK;
    QLineEdit* txtYhteensaKg;
    QPushButton* cmdTyhjenna;
    QPushButton* cmdLaskin;
    QPushButton* cmdOhje;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdPeruuta;

private:
    void TaytaLannoitelista();
    void cmValitseLannoite_Click(int i);
    void cmdKalenteri_Click(int i);
    void cmdHyvaksy_Click();
    // Shows the rows, their locks and the totals as the model holds them.
    void nayta();
    // Runs a handler of the model and shows the result.
    template <class Tyo> void muuta(Tyo&& tyo);

    records::KirjanpidonLannoitevalintaMalli malli_;
};
