#pragma once

#include "fertilisers/LannoitteenValintaMalli.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// "Lannoitteen valinta": the ranked fertilisers for the current parcel's
// remaining need, from which the user accepts one (a winter cereal an autumn
// and a spring one). The rules are the model's; the window forwards each user
// action to it and redraws from it. The window is made once, owned by the main
// window, and only hidden between uses.
class LannoitteenValinta : public QDialog {
    Q_OBJECT
public:
    static constexpr qint32 Ohjeaihe = 3750;
    static inline const QString EiSuljeta = "Lopeta Aravo ennen työpöydän sulkemista.";
    static inline const QString KaytetytMuillaLohkoilla = "Muilla lohkoilla käytetyt lannoitteet";

    // "P- tase" shows the P-balance history of the current parcel's base parcel
    // through this; the plan window sets it, and without it the button waits disabled.
    static inline std::function<void(QWidget* parent)> NaytaPTase;

    // The one window, made at its first use.
    static LannoitteenValinta& lomake();
    // Unloads the window, as the program does at its end.
    static void Pura();

    // Opens the window modally for the request in the program state and the
    // aid limits (kg/ha, below 0 when not known); the answer is in the request
    // and the accepted flag of modal forms.
    void NaytaLannoitteenValinta(qint32 euN, qint32 euP, qint32 euSyysN);
    // The same steps without the modal loop.
    void Valmistele(qint32 euN, qint32 euP, qint32 euSyysN);

    const LannoitteenValintaMalli& malli() const { return malli_; }
    // "Määrää" opens the second fertiliser dialog through this; tests put their own in its place.
    LannoitteenValintaMalli::MaaraaDialogi maaraaLannoite;

    static constexpr int Riveja = LannoitteenValintaMalli::Riveja;
    std::array<QLabel*, Riveja> lbl_nimi;
    std::array<QLabel*, Riveja> lbl_kgHa;
    std::array<QLabel*, Riveja> lbl_mkHa;
    std::array<QLabel*, Riveja> lbl_mkLohko;
    std::array<QLabel*, Riveja> lbl_saantiN;
    std::array<QLabel*, Riveja> lbl_saantiP;
    std::array<QLabel*, Riveja> lbl_saantiK;
    std::array<QLabel*, Riveja> lbl_eroKgN;
    std::array<QLabel*, Riveja> lbl_eroKgP;
    std::array<QLabel*, Riveja> lbl_eroKgK;
    std::array<QLabel*, Riveja> lbl_eroProsN;
    std::array<QLabel*, Riveja> lbl_eroProsP;
    std::array<QLabel*, Riveja> lbl_eroProsK;
    std::array<QFrame*, Riveja> Line1;
    std::array<QRadioButton*, LannoitteenValintaMalli::Paarivit> btn_valinta;
    std::array<QRadioButton*, 2> btnKevaanN;

    std::array<QLabel*, 4> lblTarve;
    QLabel* lblEuN;
    QLabel* lblEuP;
    QLabel* lblEuNsyysvilja;
    // "Syyslannoitus", "Kevätlannoitus", "kevät".
    std::array<QLabel*, 3> lblSyysvilja;
    QFrame* fraSyysviljanKehys;
    QGroupBox* fraLaskentaperuste;
    std::array<QRadioButton*, 2> btnLaskentaperuste;
    QCheckBox* chkVarasto;
    QCheckBox* chkKevatVarasto;
    QCheckBox* chkYmpHaku;
    QPushButton* OK;
    QPushButton* Peruuta;
    QPushButton* cmdMaaraa;
    QPushButton* cmdOhje;
    QPushButton* cmdVarastot;
    QPushButton* cmdKaytetytLannoitteet;
    QPushButton* cmdEntinenTase;
    QPushButton* cmdNaytteet;
    QPushButton* imgLaskin;

public slots:
    // Escape counts as "Hylkää".
    void reject() override;

protected:
    // The close box and the desktop closing the window are refused: only the
    // window's own buttons end a choice.
    void closeEvent(QCloseEvent* tapahtuma) override;
    void showEvent(QShowEvent* tapahtuma) override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    explicit LannoitteenValinta(QWidget* parent = nullptr);

    void luoOhjaimet();
    QWidget* luoTarpeet();
    void luoRivit(QGridLayout& ruudukko);
    void nayta();
    void naytaRivi(int i);
    void muuta(const std::function<void()>& muutos);
    void OK_Click();
    void Peruuta_Click();
    void cmdMaaraa_Click();
    void cmdVarastot_Click();
    void cmdKaytetytLannoitteet_Click();
    void cmdNaytteet_Click();

    LannoitteenValintaMalli malli_;
};

namespace LANNOITA {

// Lets the user choose the fertiliser for the remaining need in the request
// (GLOBAL's LannoitustarveTietue); the caller sets LomakeHyvaksytty to 0 before
// and finds -1 there when a choice was accepted.
void NaytaLannoitteenValinta(qint32 euN, qint32 euP, qint32 euSyysN);

} // namespace LANNOITA
