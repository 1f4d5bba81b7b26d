#pragma once

#include "records/KirjanpidonLannoitevalintaMalli.h"
#include "records/KirjanpidonLantavalintaMalli.h"

#include <QDialog>
#include <array>
#include <utility>

class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace records::ui {

// What the ledger's two row dialogs (fertilisers and manure) show and do alike:
// the totals, the buttons below the rows, the controls every row has and the
// way a dialog edits the ledger's rows. `Malli` holds the rows and every rule;
// a dialog builds its own rows, hands each to `kytkeRivi` and shows them in `nayta`.
template <class Malli> class Kirjanpitovalintaikkuna : public QDialog {
public:
    Malli& malli() { return malli_; }

    QLineEdit* txtYhtN = nullptr;
    QLineEdit* txtYhtP = nullptr;
    QLineEdit* txtYhtK = nullptr;
    QPushButton* cmdTyhjenna = nullptr;
    QPushButton* cmdLaskin = nullptr;
    QPushButton* cmdOhje = nullptr;
    QPushButton* cmdHyvaksy = nullptr;
    QPushButton* cmdPeruuta = nullptr;

protected:
    using Kirjaus = typename Malli::Rivi;

    // The controls of a row that every dialog has, and the row's texts the
    // amount boxes show.
    struct Rivinosat {
        QPushButton* cmValitseLannoite;
        QLineEdit* nimi;
        QLineEdit* pvm;
        QPushButton* cmdKalenteri;
        QLineEdit* maaraHa;
        QPushButton* cmdLohkolle;
        QLineEdit* lohkolle;
        QPushButton* cmdHehtaarille;
        QLineEdit* txtN;
        QLineEdit* txtP;
        QLineEdit* txtK;
        QPushButton* cmdTyhjennaRivi;
        QString Kirjaus::*maaraHaJasen;
        QString Kirjaus::*lohkolleJasen;
    };

    // The model is made of `mallille`.
    template <class... Argumentit>
    explicit Kirjanpitovalintaikkuna(QWidget* parent, Argumentit&&... mallille)
        : QDialog(parent), malli_(std::forward<Argumentit>(mallille)...)
    {
    }

    // Makes the N, P and K totals, then the amount total into `yhteensa`, then
    // the buttons below the rows; "Ohje" opens the help page `ohje`.
    void luoSummatJaPainikkeet(QLineEdit*& yhteensa, int ohje);
    // The buttons below the rows: clearing, calculator and help on the left,
    // accepting and rejecting on the right.
    QHBoxLayout* painikerivi();
    // Wires the controls of row i to the model.
    void kytkeRivi(int i, const Rivinosat& osat);
    // The total boxes as the model holds them.
    void naytaSummat(QLineEdit* yhteensa);
    // Edits the rows in the dialog; on acceptance they are handed back cut and
    // trimmed, and the answer is true.
    bool muokkaa(typename Malli::Kirjaukset& rivit);
    // Runs a handler of the model and shows the result.
    template <class Tyo> void muuta(Tyo&& tyo)
    {
        tyo(malli_);
        nayta();
    }

    // The entry chosen in the dialog's list into row i.
    virtual void cmValitseLannoite_Click(int i) = 0;
    // Shows the rows, their locks and the totals as the model holds them.
    virtual void nayta() = 0;

    Malli malli_;

private:
    void cmdKalenteri_Click(int i);
    void cmdHyvaksy_Click();

    std::array<QLineEdit*, Malli::Riveja> maarakentat_{};
    std::array<QLineEdit*, Malli::Riveja> pvmkentat_{};
};

extern template class Kirjanpitovalintaikkuna<KirjanpidonLannoitevalintaMalli>;
extern template class Kirjanpitovalintaikkuna<KirjanpidonLantavalintaMalli>;

} // namespace records::ui
