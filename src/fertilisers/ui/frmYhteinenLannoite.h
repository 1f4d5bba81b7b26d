#pragma once

#include "fertilisers/YhteinenLannoiteMalli.h"
#include "platform/report/Report.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

// "Yhteinen lannoite useammalle lohkolle": the quick plan. The rules and lists
// are the model's; the window forwards each user action to it and redraws.
class frmYhteinenLannoite : public QDialog {
    Q_OBJECT
public:
    static constexpr qint32 Ohjeaihe = 3795;

    // The plan window hands over its parcels, the plan's path and its way of
    // making a parcel current; the choice dialog is the program's own unless given.
    explicit frmYhteinenLannoite(YhteinenLannoiteMalli::Ymparisto ymparisto, QWidget* parent = nullptr);

    // Opens the quick plan modally; the allowed fertilisers are as before afterwards.
    void NaytaSuunnittelu();

    const YhteinenLannoiteMalli& malli() const { return malli_; }
    // Runs the report; tests put their own in its place.
    std::function<void(const platform::report::Report&)> ajaRaportti;

    QListWidget* lstKaikkiLohkot;
    QCheckBox* chkVainSuunnittelemattomat;
    QPushButton* cmdLueLista;
    QPushButton* cmdLisaa;
    QListWidget* lstSuunniteltavatLohkot;
    QPushButton* cmdPoista;
    QPushButton* cmdTyhjennaSuunniteltavat;
    QComboBox* cmbKasvilaji;
    QLineEdit* txtKasvi;
    QLineEdit* txtNTarve;
    QScrollBar* scrollMuutaN;
    QPushButton* cmdHae;
    QLabel* lblLannoite;
    std::array<QPushButton*, 2> cmdSiirraValmiisiin;
    QListWidget* lstSuunnitellutLohkot;
    QLabel* lblLannoitus;
    QPushButton* cmdPoistaSuunnitelluista;
    QListWidget* lstLannoitteet;
    QPushButton* cmdLannoitevalikoima;
    QPushButton* cmdKierto;
    QPushButton* cmdTulosta;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

public slots:
    // "Sulje", Escape and the close box: asked while unprinted lines exist.
    void reject() override;

private:
    void luoOhjaimet();
    // Redraws the lists and labels from the model.
    void nayta();
    void keraa();
    bool saakoSulkea();
    void cmdTulosta_Click();
    void cmdLannoitevalikoima_Click();

    YhteinenLannoiteMalli malli_;
};
