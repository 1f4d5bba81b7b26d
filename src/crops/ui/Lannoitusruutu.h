#pragma once

#include "common/ui/ElidedLabel.h"
#include "crops/KasvilomakkeenLannoitus.h"

#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

// The crop form's manure, fertilisers and sums: the spreadings and their
// buttons, the main and supplementary fertiliser, the special-fertiliser boxes,
// the manure-P exception, and the table of needs, corrections, amounts to give,
// supply and next year's carry-over with its limit lamps. Every action goes to
// the model; `muuttui` is then told so the form redraws.
class Lannoitusruutu : public QWidget {
    Q_OBJECT
public:
    Lannoitusruutu(KasvilomakkeenLannoitus& malli, QWidget* parent = nullptr);

    // Run after every action the panel forwarded to the model.
    std::function<void()> muuttui;
    // Shows the model's state again.
    void paivita();
    // The box the model refused, to get the focus back.
    QLineEdit* kentta(KasvilomakkeenLannoitus::Kentta kentta, int i) const;

    // The three groups: a form whose rows differ hides or rearranges them.
    QGroupBox* fraLanta;
    QGroupBox* fraLannoitteet;
    QGroupBox* fraLuvut;

    // Manure.
    QLabel* lblLantaselite;
    QPushButton* cmdLisaaLanta;
    QPushButton* cmdPoistaLanta;
    QPushButton* cmdNaytaLanta;
    QPushButton* cmdSyyslanta;
    QLabel* shaKorostaLanta;
    QCheckBox* chkSalli15kgLannanP;
    // Fertilisers.
    QCheckBox* chkLannoite;
    common::ui::ElidedLabel* lblLannoite;
    QCheckBox* chk2Lannoite;
    common::ui::ElidedLabel* lblLannoite2;
    std::array<QPushButton*, 2> cmdEiLannoitetta;
    // Index 1..3; element 0 is unused.
    std::array<QCheckBox*, 4> chkErikoislannoite{};
    QCheckBox* chkVaihdaYmp;
    // The figures, N P K and the aid N P.
    std::array<QLabel*, 3> lblKasvi;
    std::array<QLabel*, 2> lblEuKasvilaji;
    std::array<QLineEdit*, 3> txtVapaa;
    std::array<QLineEdit*, 2> txtEuVapaa;
    std::array<QLineEdit*, 3> txtEdVuodenKorjaus;
    std::array<QLineEdit*, 2> txtEdVuodenEuKorjaus;
    QCheckBox* chkSiirtyvaKonNolla;
    std::array<QLabel*, 3> lblEsikasvi;
    QLabel* lblEuEsikasvi;
    std::array<QLabel*, 3> lblLanta;
    std::array<QLabel*, 2> lblEuLanta;
    std::array<QLabel*, 2> lblEuSumma;
    std::array<QLineEdit*, 3> txtSumma;
    QScrollBar* scrollMuutaN;
    std::array<QLabel*, 3> lblSaanti;
    std::array<QLabel*, 2> lblEusaanti;
    QLineEdit* txtSeurVuodenN;
    QLineEdit* txtSeurVuodenP;
    QLineEdit* txtSeurVuodenK;
    QLabel* lblSeurVuodenEuN;
    QLabel* lblSeurVuodenEuP;
    QToolButton* imgLamppuN;
    QToolButton* imgLamppuNSaanti;
    QToolButton* imgLamppuSeurVuodenP;
    QPushButton* cmdPerusteleLannoitus;
    // Beside the P (0) and K (1) needs.
    std::array<QToolButton*, 2> imgKysymysmerkki;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void rakennaLanta(class QGridLayout* asettelu);
    void rakennaLannoitteet(class QGridLayout* asettelu);
    void rakennaLuvut(class QGridLayout* asettelu);
    void liita();
    void tehty();
    // Runs a model action and redraws.
    void tee(const std::function<void()>& toiminto);
    bool tunnista(const QObject* kohde, KasvilomakkeenLannoitus::Kentta& kentta, int& i) const;

    KasvilomakkeenLannoitus& malli_;
    bool paivitetaan_ = false;
};
