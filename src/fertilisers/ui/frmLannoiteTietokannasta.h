#pragma once

#include "fertilisers/LannoiteTietokannastaMalli.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "Tietokannan lannoitteet": the fertilisers of a catalogue database, the one
// selected on a read-only card, and the one the user accepts. The catalogue
// card keeps the window between picks, so a catalogue is read only once.
class frmLannoiteTietokannasta : public QDialog {
    Q_OBJECT
public:
    explicit frmLannoiteTietokannasta(QWidget* parent = nullptr);
    ~frmLannoiteTietokannasta() override;

    // Source 0 the program folder's catalogue, 1 the downloaded one. True when
    // a fertiliser was accepted: it is element `riMatriisinIndeksi` of
    // `TietokannanLannoitteet`, and `rsSeliteteksti` the catalogue's description.
    bool TuoLannoiteTietokannasta(int viMistaHaetaan, int& riMatriisinIndeksi, QString& rsSeliteteksti);

    QListWidget* lstLannoitteet;
    QLineEdit* txtNimi;
    QLineEdit* txtLyhenne;
    QLineEdit* txtNPK;
    QLineEdit* txtMyyja;
    QLineEdit* txtHinta;
    QLabel* lblHintaPaivitetty;
    QLineEdit* txtLannoitteenPvm;
    std::array<QLineEdit*, 12> txtRavinne;
    QPlainTextEdit* txtSelite;
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

private:
    void naytaKortti();

    LannoiteTietokannastaMalli malli_;
};
