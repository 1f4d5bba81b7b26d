#pragma once

#include "records/ui/Kirjanpitovalintaikkuna.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Täytä lannoitekirjanpito": the nine fertiliser rows of the parcel's ledger,
// each chosen from the list or typed, per hectare or per parcel. The rows and
// every rule are the model's; the window shows them and forwards what the user does.
class frmKirjanpidonLannoitevalinta
    : public records::ui::Kirjanpitovalintaikkuna<records::KirjanpidonLannoitevalintaMalli> {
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

    std::array<Rivi, records::KirjanpidonLannoitevalintaMalli::Riveja> rivit{};
    QListWidget* lstLannoitteet;
    std::array<QRadioButton*, 2> optNayta{};
    QLineEdit* txtYhteensaKg = nullptr;

private:
    void TaytaLannoitelista();
    void cmValitseLannoite_Click(int i) override;
    void nayta() override;
};
