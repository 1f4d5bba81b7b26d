#pragma once

#include "printing/TulostusMalli.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

// "Tulostus": the print dialog of the open plan. The rules are
// printing::TulostusMalli; the dialog forwards every click there and redraws.
class frmTulostus : public QDialog {
    Q_OBJECT
public:
    frmTulostus(const QString& polku, printing::Lohkolista lista, QWidget* omistaja);
    ~frmTulostus() override;

    // Opens the dialog modally for the plan at the path. The previews it opens
    // belong to `omistaja` (the plan window) and stay open after "Sulje".
    static void TulostaLannoitussuunnitelma(const QString& polku, printing::Lohkolista lista, QWidget* omistaja);

    printing::TulostusMalli& malli() { return *malli_; }

    QTabWidget* tabTulosteet;
    std::array<QRadioButton*, printing::Tulosteita> optTulostettavatLohkot{};
    QCheckBox* chkLannoitusmuistiinpano;
    QCheckBox* chkLyhytRpt;
    QCheckBox* chkVainKerralta;
    QComboBox* cmbMiltaKerralta;
    QComboBox* cmdTyhjiaRiveja;
    QCheckBox* chkTyhjaKirjanpito;
    QRadioButton* optTasePlus;
    QRadioButton* optTaseNolla;
    QPushButton* cmdTayta102b;
    QPushButton* cmdAvaaSelain;
    QLabel* lblOsoite;
    QCheckBox* chkMyosPTase;
    std::array<QRadioButton*, 5> optMistaTase{};
    QCheckBox* chkVainKaytetyt;
    QCheckBox* chkVainValitut;
    QPushButton* cmdValitse;
    QCheckBox* chkMuistilappu;
    std::array<QRadioButton*, 3> optPyoristys{};
    std::array<QPushButton*, 2> cmdTulosta{}; // "Esikatsele" and "Tulosta"
    QPushButton* Peruuta;                     // "Sulje"
    QPushButton* cmdOhje;

    // The dialog's help page, also for F1.
    static constexpr qint32 Ohjeaihe = 8200;

public slots:
    void done(int tulos) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void luoOhjaimet();
    QWidget* luoSuunnitelmasivu();
    QWidget* luoMuutSivu();
    QWidget* luoYhteisetOhjaimet();
    void kytke(QCheckBox* ruutu, printing::TulostusMalli::Ruutu mika);
    void paivita();
    bool aja(const printing::Raporttipyynto& pyynto);
    void annaEsikatseluOmistajalle();

    QPointer<QWidget> omistaja_;
    std::unique_ptr<printing::TulostusMalli> malli_;
    QList<std::pair<QCheckBox*, printing::TulostusMalli::Ruutu>> ruudut_;
    QList<QPointer<QWidget>> esikatselut_;
    bool aktivoitu_ = false;
};
