#pragma once

#include "records/TaseToimenpideMalli.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// "Toimenpidesuunnitelma": the two-year action plan of the field balances for
// an action year, printed or previewed, and from a crop form the transfer of a
// base parcel's N and P reduction. The state and the rules are in
// TaseToimenpideMalli; the window shows it and forwards the user's actions.
class frmTaseToimenpide : public QDialog {
    Q_OBJECT
public:
    explicit frmTaseToimenpide(QWidget* parent = nullptr);

    // The help page that F1 opens.
    static constexpr qint32 Ohjeaihe = 9890;

    // From the balance window: shown modally on the plan, without the transfer panel.
    static void TeeToimenpidesuunnitelma(const QString& vsTaseidenTallennustiedosto, QWidget* parent = nullptr);
    // From a crop form: shown modally for the base parcel and the planning year;
    // true after "Suunnitelmaan", with the N and P corrections (kg/ha).
    static bool HaeToimenpidesuunnitelmanNPkorjaus(const QString& vsTaseidenTallennustiedosto,
                                                   const QString& vsPeruslohkonTunnus,
                                                   const QString& vsToimenpidesuunnitelmanVuosi, double& rdNkorjaus,
                                                   double& rdPkorjaus, QWidget* parent = nullptr);

    TaseToimenpideMalli& malli() { return malli_; }
    // Shows the model's state again after code changed it.
    void paivita();

    QComboBox* cmbToimenpideVuosi;
    QListWidget* lstOtsikko;
    QListWidget* lstTasetarkastelu;
    QPushButton* cmdTulosta;
    QPushButton* cmdEsikatsele;
    QPushButton* cmdSulje;
    QWidget* picSiirraKehys;
    QLabel* lblPeruslohko;
    QLineEdit* txtSiirraN;
    QLineEdit* txtSiirraP;
    QPushButton* cmdSiirraSuunnitelmaan;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void valitseVuosi();
    void tulosta(bool esikatselu);

    TaseToimenpideMalli malli_;
    int listanVersio_ = -1;
    bool paivitetaan_ = false;
};
