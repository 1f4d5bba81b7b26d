#pragma once

#include "records/KiertoMalli.h"

#include <QDialog>
#include <array>

class frmPoistaKiertovuosi;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Viljelykierto": the rotation base parcels of the plan and, for the chosen
// one, its planned and realised cultivation. The state and the commands are in
// KiertoMalli; the window shows it and forwards the clicks.
class frmKierto : public QDialog {
    Q_OBJECT
public:
    explicit frmKierto(QWidget* parent = nullptr);

    // Opens modally on the plan's rotation with the base parcel of the given id
    // chosen; returns 0 when the window closes.
    static int AvaaKiertoikkuna(QWidget* parent, const QString& vsSuunnitelmanDB, const QString& vsPeruslohkonTunnus);

    // Fills the window for the plan and the id, as AvaaKiertoikkuna does before it shows it.
    void avaa(const QString& vsSuunnitelmanDB, const QString& vsPeruslohkonTunnus);

    KiertoMalli& malli() { return malli_; }

    QComboBox* cmbPeruslohkot;
    QPushButton* cmdLisaaLohko;
    QPushButton* cmdMuutaLohko;
    QPushButton* cmdPoistaLohko;
    std::array<QRadioButton*, 2> optListaustapa;
    QPushButton* cmdPoistaVuosi;
    QGroupBox* fraSuunniteltu;
    QListWidget* lstSuunniteltu;
    QPlainTextEdit* txtMpSuunniteltu;
    QLabel* lblSuunniteltuKasvi;
    QGroupBox* fraToteutunut;
    QListWidget* lstToteutunut;
    QPlainTextEdit* txtMpToteutunut;
    QLabel* lblNTase;
    QLabel* lblPTase;
    QLabel* lblKTase;
    QLabel* lblPTasausmerkinta;
    QPushButton* cmdPeruslohkonTase;
    std::array<QPushButton*, 2> cmdSuunLisaa;
    std::array<QPushButton*, 2> cmdSuunMuuta;
    std::array<QPushButton*, 2> cmdSuunPoista;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

    static const QColor SuunniteltuVari;
    static const QColor ToteutunutVari;

protected:
    void showEvent(QShowEvent* tapahtuma) override;
    void done(int tulos) override;

private:
    void paivita();
    void paivitaLista(QListWidget& lista, KiertoMalli::Lista puoli);
    QListWidget& lista(KiertoMalli::Lista puoli) const;
    void lisaaTapahtumia(KiertoMalli::Lista puoli);
    bool kysyPeruslohko(QString& nimi, QString& tunnus);

    KiertoMalli malli_;
    frmPoistaKiertovuosi* poistaVuosi_ = nullptr;
    bool paivitetaan_ = false;
};
