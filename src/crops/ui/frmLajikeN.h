#pragma once

#include "crops/LajikeNMalli.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Lajikkeen N- suositus": the chooser of a variety's nitrogen recommendation
// for the cereal form. The rules are the model's; the window moves values
// between its controls and the model. Its buttons hide it: the window, and with
// it the choice it remembers for the next opening, lives as long as its owner
// keeps it (the plan's lifetime).
class frmLajikeN : public QDialog {
    Q_OBJECT
public:
    explicit frmLajikeN(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 5220;

    // Shows the chooser modally for the request over the user's shared
    // database. Answers -1 when a value was accepted (and pubVirheLadattaessa()
    // is 0): `valinta` then holds the answer. Nothing is shown when the list
    // cannot be made; the failure has been told.
    qint16 NaytaLajikkeenN(LajikeNValinta& valinta);
    // The steps before showing, without the modal loop: false when the window
    // is not to be shown.
    bool Valmistele(const LajikeNValinta& valinta);

    qint16 pubVirheLadattaessa() const { return malli_.pubVirheLadattaessa(); }
    const QString& msValitunMaalajiryhma() const { return malli_.msValitunMaalajiryhma(); }
    const QString& msValitunAlue() const { return malli_.msValitunAlue(); }
    const LajikeNMalli& malli() const { return malli_; }
    // Forgets the remembered choice, for an owner that keeps the window past a plan.
    void Unohda() { malli_.Unohda(); }

    QLabel* lblKasvilaji;
    QListWidget* lstLajike;
    QLabel* lblNimi;
    std::array<QRadioButton*, Lajiketyypit::Soluja> optSuositus;
    QPushButton* OK;
    QPushButton* Peruuta;
    QPushButton* cmdMuutaLuetteloa;
    QPushButton* cmdOhje;

public slots:
    void reject() override;

private:
    void luoOhjaimet();
    void taytaLista();
    void naytaLajike();
    void naytaSolut();
    void OK_Click();
    void cmdMuutaLuetteloa_Click();

    LajikeNMalli malli_;
    QButtonGroup* suositukset_;
    bool taytetaan_ = false;
};
