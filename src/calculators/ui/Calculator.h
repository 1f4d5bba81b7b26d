#pragma once

#include "calculators/Lannoitelaskin.h"
#include "calculators/Nelilaskin.h"

#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
namespace calculators {
class MaaraaLannoiteKohde;
}

// One small modal window with two tools: the four-function calculator and the
// fertiliser calculator over the current fertiliser table. Loaded afresh for
// each opening; the view shown last is kept for the rest of the run.
class Calculator : public QDialog {
    Q_OBJECT
public:
    explicit Calculator(QWidget* parent = nullptr);
    ~Calculator() override;

    // Loads the window, shows it modally and unloads it, as every caller opens it.
    static void Nayta(QWidget* parent = nullptr);

    void NaytaLannoitelaskin();
    void NaytaNelilaskin();
    // Gives the window the focus when it is on screen, else shows it.
    void TuoRuudulle();

    // The fertiliser-amount window of the crop forms while it is loaded; "Siirrä"
    // hands the rate over to it.
    static inline calculators::MaaraaLannoiteKohde* pubMaaraaLannoite = nullptr;
    static constexpr int Ohjeaihe = 6050;

    // The four-function view.
    QWidget* fraNeli;
    QLabel* Readout;
    std::array<QPushButton*, 10> Number;
    std::array<QPushButton*, 5> Operator;
    QPushButton* Decimal;
    QPushButton* Percent;
    QPushButton* Cancel;
    QPushButton* CancelEntry;
    QPushButton* cmdLannoitelaskin;
    QPushButton* cmdOKNeli;

    // The fertiliser view.
    QWidget* fraLannoite;
    QListWidget* lstLannoite;
    std::array<QLabel*, 3> lblPros;
    std::array<QLineEdit*, 3> txtTarve;
    std::array<QLabel*, 3> lblSaanti;
    QLineEdit* txtPala;
    QLineEdit* txtHinta;
    QLineEdit* txtMaara;
    QLabel* lblKustannus;
    QLineEdit* txtKgYht;
    QLabel* lblYhtMk;
    std::array<QLabel*, 3> lblRavinnemuisti;
    QLabel* lblMaaranMuisti;
    QLabel* lblMaaraYhtMuisti;
    QLabel* lblKustYhtMuisti;
    QLabel* lblKustMkHaMuisti;
    QComboBox* cmbNimienMuisti;
    QPushButton* cmdLisaaMuistiin;
    QPushButton* cmdNollaaMuisti;
    QPushButton* cmdSiirra;
    QPushButton* cmdNelilaskin;
    QPushButton* cmdOKLannoite;
    QPushButton* cmdOhje;

    calculators::Nelilaskin neli;
    calculators::Lannoitelaskin lannoite;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
    void showEvent(QShowEvent* tapahtuma) override;
    void hideEvent(QHideEvent* tapahtuma) override;

private:
    QWidget* luoNelilaskin();
    QWidget* luoLannoitelaskin();
    void naytaNakyma(bool lannoitenakyma);
    void paivitaNeli();
    void paivitaLannoite();
    // Runs a change of the fertiliser view and redraws it.
    void lannoitteelle(const std::function<void()>& muutos);

    bool ruudulla_ = false;
};
