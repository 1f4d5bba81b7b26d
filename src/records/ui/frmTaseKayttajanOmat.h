#pragma once

#include "records/KayttajanOmatMalli.h"
#include "records/ui/Pitoisuuslistat.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// "Käyttäjän analyysit": the editor of the user's own crop nutrient contents.
// The state and the commands are KayttajanOmatMalli's.
class frmTaseKayttajanOmat : public QDialog {
    Q_OBJECT
public:
    explicit frmTaseKayttajanOmat(QWidget* parent = nullptr);

    // Opens the editor modally on the plan's own analyses, the caller's groups
    // offered: true when a row was saved or deleted.
    static bool PaivitaKayttajanRivit(const QStringList& kutsujanRyhmat, const QString& vsAvattavaTietokanta,
                                      QWidget* parent = nullptr);
    // Prepares the editor as PaivitaKayttajanRivit does before showing it.
    bool avaa(const QStringList& kutsujanRyhmat, const QString& vsAvattavaTietokanta);

    KayttajanOmatMalli& malli() { return malli_; }

    static constexpr qint32 Ohjeaihe = 9875;

    QListWidget* lstOtsikko;
    QListWidget* lstPitoisuudet;
    QPushButton* cmdLisaa;
    QPushButton* cmdKorjaa;
    QPushButton* cmdPoista;
    QPushButton* cmdValmis;
    QPushButton* cmdOhje;
    QWidget* picMuutoskehys;
    QComboBox* cmbKasviryhma;
    QLineEdit* txtNimi;
    QLineEdit* txtKuivaAine;
    QPushButton* cmdLaskeKuivaAine;
    QLineEdit* txtValkAine;
    QLineEdit* txtNPros;
    QPushButton* cmdLaskeN;
    QLineEdit* txtPPros;
    QLineEdit* txtMuistiinpano;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdHylkaa;

private:
    template <class Komento> void suorita(Komento&& komento);
    void paivita();
    void poista();

    KayttajanOmatMalli malli_;
    records::ui::Pitoisuuskenttaohjaimet kentat_;
    // True while the window redraws itself from the model.
    bool paivitetaan_ = false;
};
