#pragma once

#include "records/TaseMalli.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;

// "Ravinnetaseet": a year's field balances recorded into the target plan from
// the parcels of a source plan. The state and the commands are in TaseMalli;
// the window shows it and forwards the user's actions.
class frmTase : public QDialog {
    Q_OBJECT
public:
    explicit frmTase(QWidget* parent = nullptr);

    // Opens the window modally on the plan and returns when it is closed; a plan
    // whose entry table cannot be made never shows the window.
    static void NaytaTaselaskenta(const QString& vsSuunnitelma, QWidget* parent = nullptr);
    // Prepares the window on the plan as NaytaTaselaskenta does before showing it.
    bool avaa(const QString& vsSuunnitelma);

    TaseMalli& malli() { return malli_; }

    // The source plan frame.
    QGroupBox* fraLahto;
    std::array<QPushButton*, 3> cmdAvaaSuunnitelma;
    QListWidget* lstLohkot;
    QWidget* picApukehys1;
    std::array<QRadioButton*, 3> optLajitteluperuste;
    QCheckBox* chkEtsiTasevienneista;
    QToolButton* cmdMuutaLohkolista;
    QLabel* lblLahdeTiedosto;
    QLabel* lblLahdeTila;

    // The entry frame.
    QGroupBox* fraSyotto;
    QLineEdit* txtVuosi;
    QLineEdit* txtPeruslohko;
    QLineEdit* txtKasvulohko;
    QLineEdit* txtLohkonNimi;
    QLineEdit* txtLohkonAla;
    QLineEdit* txtKasvilaji;
    QComboBox* cmbKorjuutapa;
    QLineEdit* txtSatoKgHa;
    QLineEdit* txtN_lannoituksessa;
    QLineEdit* txtP_lannoituksessa;
    QLineEdit* txtPitoisuudenSelite;
    QLineEdit* txtSadonNPros;
    QLineEdit* txtSadonPPros;
    QLineEdit* txtKuivaAinePros;
    QLineEdit* txtPitoisuudenLahde;
    QLineEdit* txtKuivaAinesato;
    QLineEdit* txtSadonN_kgHa;
    QLineEdit* txtSadonP_kgHa;
    QLabel* lblAvain;
    QPushButton* cmdHaePitoisuus;
    QCheckBox* chkLaskeAutomaattisesti;
    QCheckBox* chkSailytaPitoisuus;
    QPushButton* cmdLaskeRavinteet;
    QPushButton* cmdLisaaTaseisiin;

    // The target plan frame.
    QGroupBox* fraTulos;
    QComboBox* cmbTasevuodet;
    QWidget* picApukehys2;
    QRadioButton* optTaselistaNimenMukaan;
    QRadioButton* optTaselistaTunnuksenMukaan;
    QCheckBox* chkSelaa;
    // Red while browsing, yellow while adding.
    QLabel* lblTehoste;
    QToolButton* cmdMuutaTaselista;
    QListWidget* lstTaseet;
    QPushButton* cmdPoistaTaserivi;
    QPushButton* cmdPoistaKokoVuosi;
    QPushButton* cmdTulosta;
    QLabel* lblKohdeTiedosto;
    QLabel* lblKohdeTila;
    QPushButton* cmdTeeToimenpidesuunnitelma;
    QPushButton* cmdOhje;
    QPushButton* cmdSulje;

protected:
    void showEvent(QShowEvent* tapahtuma) override;

private:
    // The entry fields into the model, the model's command, and the window redrawn.
    template <class Komento> void suorita(Komento&& komento);
    void lueKentat();
    void paivita();
    void naytaSelaus();
    void avaaLahde(int indeksi);
    std::array<std::pair<QLineEdit*, QString TaseMalli::Syotto::*>, 17> kentat() const;

    TaseMalli malli_;
    bool paivitetaan_ = false;
    int lohkolistanVersio_ = -1;
    int taselistanVersio_ = -1;
    // The balance list's choice as last shown: list version, chosen line, line in view.
    std::array<int, 3> taseValinta_{-1, -1, -1};
};
