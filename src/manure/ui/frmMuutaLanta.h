#pragma once

#include "manure/MuutaLantaMalli.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Lantalajien muutos": the manure types of a database, added, changed and
// deleted. The window moves values between its controls and the model, which
// holds the rules and the shown type.
class frmMuutaLanta : public QDialog {
    Q_OBJECT
public:
    // The help topic of the table values' "Näytä".
    static constexpr qint32 TaulukkoarvojenOhje = 9360;

    explicit frmMuutaLanta(QWidget* parent = nullptr);

    // Opens the editor modally on the lantalajit of the database; nothing is
    // shown when the types cannot be read. The second argument has no effect.
    static void AvaaLantanimet(const QString& polku, bool poistoSallittu = true, QWidget* parent = nullptr);
    // The same steps without the modal loop: false when the types cannot be read.
    bool Valmistele(const QString& polku);

    QListWidget* lstLanta;
    QGroupBox* fraTiedot;
    QLineEdit* txtNimi;
    // Soluble N, P, K and total N.
    std::array<QLineEdit*, 4> txtPitoisuus;
    QRadioButton* optPitoisuusKgTn;
    QRadioButton* optPitoisuusKgM3;
    QLineEdit* txtTilPaino;
    QLineEdit* txtPnHyvaksikaytto;
    QLineEdit* txtKaPros;
    QLineEdit* txtNaytteenPvm;
    QLabel* lblTaulukonN;
    QLabel* lblTaulukonP;
    QPushButton* cmdTaulukkoarvot;
    QPushButton* cmdLisaa;
    QPushButton* cmdMuuta;
    QPushButton* cmdPoista;
    QPushButton* cmdOK;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdHylkaa;
    QPushButton* cmdKorjaaPvm;
    QPushButton* cmdLaskin;
    QPushButton* cmdOhje;

    const MuutaLantaMalli& malli() const { return malli_; }

public slots:
    // Closing stores the shown type's changed date; an unaccepted change or
    // addition is dropped.
    void done(int tulos) override;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void luoAsettelu();
    void taytaLista();
    void naytaKentat();
    void naytaTila();
    void lstLanta_Click(int rivi);
    void cmdMuuta_Click();
    void cmdLisaa_Click();
    void cmdHyvaksy_Click();
    void cmdHylkaa_Click();
    void cmdPoista_Click();
    void cmdKorjaaPvm_Click();
    void kenttaPoistui(QLineEdit* kentta);
    void palautaKohdistus(QLineEdit* kentta);

    MuutaLantaMalli malli_;
    bool taytetaan_ = false;
    // The focus is being taken back to a box whose value was refused.
    bool palautetaan_ = false;
    // The box whose value was refused last, until it passes: "Hyväksy" takes the
    // user back to it rather than storing.
    QLineEdit* hylatty_ = nullptr;
};
