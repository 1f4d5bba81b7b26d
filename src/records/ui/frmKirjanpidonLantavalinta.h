#pragma once

#include "records/ui/Kirjanpitovalintaikkuna.h"

#include <array>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QToolButton;

// "Lannan käyttö": the six manure rows of the parcel's ledger, each from the
// farm's manure types or typed, with its spreading time, unit and amount per
// hectare or per parcel. The rows and every rule are the model's; the window
// shows them and forwards what the user does.
class frmKirjanpidonLantavalinta : public records::ui::Kirjanpitovalintaikkuna<records::KirjanpidonLantavalintaMalli> {
    Q_OBJECT
public:
    // The controls of one row.
    struct Rivi {
        QPushButton* cmValitseLannoite;
        QLineEdit* txtLannanNimi;
        QLineEdit* txtLevitystapa;
        QComboBox* cmbLevitysajankohta;
        QComboBox* cmbYksikko;
        QLineEdit* txtLantaM3Ha;
        QPushButton* cmdLohkolle;
        QLineEdit* txtLantaM3Lohkolle;
        QPushButton* cmdHehtaarille;
        QLineEdit* txtLannoitePvm;
        QPushButton* cmdKalenteri;
        QLineEdit* txtN;
        QLineEdit* txtP;
        QLineEdit* txtK;
        // The row's P utilisation, a small figure; a click shows it in a box.
        QToolButton* lblPnHyvaksikaytto;
        QPushButton* cmdTyhjennaRivi;
    };

    // The farm's manure types and the parcel's area in hectares.
    frmKirjanpidonLantavalinta(const LantalajiTaulukkoTyyppi& lantalajit, double pala, QWidget* parent = nullptr);

    // Edits the rows in the dialog; on acceptance they are handed back cut and
    // trimmed, and the answer is true.
    static bool ValitseLanta(records::Lantakirjaukset& rivit, QWidget* parent = nullptr);

    std::array<Rivi, records::KirjanpidonLantavalintaMalli::Riveja> rivit{};
    // The rows scroll sideways when they do not fit.
    QScrollArea* pbOuter;
    QListWidget* lstLanta;
    QLineEdit* txtYhteensaM3 = nullptr;

private:
    QWidget* teeRivit();
    void cmValitseLannoite_Click(int i) override;
    void nayta() override;
};
