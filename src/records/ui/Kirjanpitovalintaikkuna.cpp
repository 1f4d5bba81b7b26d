/*
 * Wires the controls of a ledger row dialog to its model and runs the dialog from opening to
 * acceptance. The user's input goes into malli_ first, and where other boxes depend on it nayta
 * then redraws them from there. A derived dialog makes the shared controls with
 * luoSummatJaPainikkeet, hands its rows to kytkeRivi and edits through muokkaa, which gives the
 * rows back when the model has accepted them. Rows are numbered from 1, while the arrays of boxes
 * start from 0.
 */
#include "records/ui/Kirjanpitovalintaikkuna.h"

#include "calculators/ui/Calculator.h"
#include "common/KeyFilters.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "records/ui/Rivilomakkeenosat.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace records::ui {

// Has to run before painikerivi, which lays out the buttons made here. `yhteensa` is a reference
// to the caller's pointer, so the new box ends up in the caller's own variable.
template <class Malli> void Kirjanpitovalintaikkuna<Malli>::luoSummatJaPainikkeet(QLineEdit*& yhteensa, int ohje)
{
    txtYhtN = rivikentta(this, 44);
    txtYhtP = rivikentta(this, 44);
    txtYhtK = rivikentta(this, 44);
    yhteensa = rivikentta(this, 50);
    cmdTyhjenna = new QPushButton(common::ui::kuvake("ico16Trash"), "Tyhjennä kaikki", this);
    cmdLaskin = new QPushButton(common::ui::kuvake("ico16Laskin"), "Laskin", this);
    cmdOhje = new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this);
    cmdHyvaksy = new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy", this);
    cmdPeruuta = new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää", this);
    this->setProperty("ohjeTunnus", ohje); // F1 too

    QObject::connect(cmdTyhjenna, &QPushButton::clicked, this, [this] { muuta([](auto& m) { m.cmdTyhjenna(); }); });
    QObject::connect(cmdLaskin, &QPushButton::clicked, this, [this] { Calculator::Nayta(this); });
    QObject::connect(cmdOhje, &QPushButton::clicked, this, [this, ohje] { PERUS::NaytaOhje(this, ohje); });
    QObject::connect(cmdHyvaksy, &QPushButton::clicked, this, [this] { cmdHyvaksy_Click(); });
    QObject::connect(cmdPeruuta, &QPushButton::clicked, this, [this] {
        // The model hears of the rejection before the dialog closes, because muokkaa asks the
        // model, not exec, how the editing ended.
        malli_.cmdPeruuta();
        reject();
    });
    // A push button in a QDialog is auto-default unless told otherwise, so Enter in a text box
    // could press one of these.
    for (QPushButton* p : {cmdTyhjenna, cmdLaskin, cmdOhje, cmdHyvaksy, cmdPeruuta})
        p->setAutoDefault(false);
}

template <class Malli> QHBoxLayout* Kirjanpitovalintaikkuna<Malli>::painikerivi()
{
    auto* painikkeet = new QHBoxLayout;
    for (QPushButton* p : {cmdTyhjenna, cmdLaskin, cmdOhje})
        painikkeet->addWidget(p);
    painikkeet->addStretch(1);
    painikkeet->addWidget(cmdHyvaksy);
    painikkeet->addWidget(cmdPeruuta);
    return painikkeet;
}

// `i` runs from 1 to Malli::Riveja: row 1 goes to slot 0 of the arrays, where cmdHyvaksy_Click
// later finds the box to focus. The lambdas keep i by value, since they run after this call has
// returned.
template <class Malli> void Kirjanpitovalintaikkuna<Malli>::kytkeRivi(int i, const Rivinosat& osat)
{
    maarakentat_[std::size_t(i - 1)] = osat.maaraHa;
    pvmkentat_[std::size_t(i - 1)] = osat.pvm;
    // What the ledger's columns keep, by the rules the model judges its own figures by.
    common::ui::asennaSuodatin(osat.nimi, Kirjanpitorivit::NimenSaanto());
    common::ui::asennaSuodatin(osat.maaraHa, Kirjanpitorivit::HehtaarilleSaanto());
    common::ui::asennaSuodatin(
        osat.lohkolle, Kirjanpitorivit::LohkolleSaanto(),
        [](const Tekstikentta& k, int nappain) { return PERUS::SalliPlusNappain(k.teksti, nappain); });
    for (QLineEdit* ravinne : {osat.txtN, osat.txtP, osat.txtK})
        common::ui::asennaSuodatin(ravinne, Kirjanpitorivit::HehtaarilleSaanto());
    QObject::connect(osat.cmValitseLannoite, &QPushButton::clicked, this, [this, i] { cmValitseLannoite_Click(i); });
    QObject::connect(osat.cmdKalenteri, &QPushButton::clicked, this, [this, i] { cmdKalenteri_Click(i); });
    QObject::connect(osat.cmdLohkolle, &QPushButton::clicked, this,
                     [this, i] { muuta([i](auto& m) { m.cmdLohkolle(i); }); });
    QObject::connect(osat.cmdHehtaarille, &QPushButton::clicked, this,
                     [this, i] { muuta([i](auto& m) { m.cmdHehtaarille(i); }); });
    QObject::connect(osat.cmdTyhjennaRivi, &QPushButton::clicked, this,
                     [this, i] { muuta([i](auto& m) { m.cmdTyhjennaRivi(i); }); });
    // Only the user's typing reaches the model; the window's own redraw does not.
    const std::array<std::pair<QLineEdit*, QString Kirjaus::*>, 3> tekstit{
        {{osat.nimi, &Kirjaus::nimi}, {osat.pvm, &Kirjaus::pvm}, {osat.lohkolle, osat.lohkolleJasen}}};
    // These three texts are stored without a call to nayta, so typing in them redraws nothing. The
    // member pointer is copied into the lambda, because the loop's binding is gone when the signal
    // comes.
    for (const auto& [laatikko, jasen] : tekstit) {
        QObject::connect(laatikko, &QLineEdit::textEdited, this,
                         [this, i, jasen = jasen](const QString& t) { malli_.rivi(i).*jasen = t; });
    }
    QObject::connect(osat.maaraHa, &QLineEdit::textEdited, this,
                     [this, i, jasen = osat.maaraHaJasen](const QString& t) {
                         // The new text must be in the row before maara_Change runs, since the
                         // handler is given only the row number.
                         muuta([&](auto& m) {
                             m.rivi(i).*jasen = t;
                             m.maara_Change(i);
                         });
                     });
    const std::array<std::pair<QLineEdit*, QString Kirjaus::*>, 3> ravinteet{
        {{osat.txtN, &Kirjaus::n}, {osat.txtP, &Kirjaus::p}, {osat.txtK, &Kirjaus::k}}};
    for (const auto& [laatikko, jasen] : ravinteet) {
        QObject::connect(laatikko, &QLineEdit::textEdited, this, [this, i, jasen = jasen](const QString& t) {
            // The inner lambda may hold t by reference, because muuta calls it before returning.
            muuta([&](auto& m) {
                m.rivi(i).*jasen = t;
                m.ravinne_Change(i);
            });
        });
    }
}

template <class Malli> void Kirjanpitovalintaikkuna<Malli>::naytaSummat(QLineEdit* yhteensa)
{
    asetaTeksti(txtYhtN, malli_.yhtN());
    asetaTeksti(txtYhtP, malli_.yhtP());
    asetaTeksti(txtYhtK, malli_.yhtK());
    asetaTeksti(yhteensa, malli_.yhteensa());
}

// exec blocks until the dialog closes. `rivit` is overwritten only when the model says it was
// accepted; otherwise the caller's rows stay as they were.
template <class Malli> bool Kirjanpitovalintaikkuna<Malli>::muokkaa(typename Malli::Kirjaukset& rivit)
{
    malli_.avaa(rivit);
    nayta();
    exec();
    malli_.suljettu();
    if (!malli_.hyvaksytty())
        return false;
    rivit = malli_.palautettavat();
    return true;
}

template <class Malli> void Kirjanpitovalintaikkuna<Malli>::cmdKalenteri_Click(int i)
{
    if (kysyRivinPaivays(malli_.rivi(i).pvm, this))
        nayta();
}

// The model judges the rows and may name one to correct. The redraw comes before the focus is
// moved, so that the boxes already show the model's texts and locks.
template <class Malli> void Kirjanpitovalintaikkuna<Malli>::cmdHyvaksy_Click()
{
    std::optional<int> kohdistus;
    const bool hyvaksytty = malli_.cmdHyvaksy(kohdistus);
    nayta();
    if (hyvaksytty) {
        accept();
        return;
    }
    // An amount to correct goes before a date to correct: row 3 in kohdistus puts the focus on
    // maarakentat_[2]. With neither named, the dialog stays open and the focus is not moved.
    if (kohdistus)
        maarakentat_[std::size_t(*kohdistus - 1)]->setFocus();
    else if (const auto pvm = malli_.pvmKohdistus())
        pvmkentat_[std::size_t(*pvm - 1)]->setFocus();
}

// The member bodies are in this source file, so a dialog with another model needs its own
// instantiation here and its extern declaration in the header, or it will not link.
template class Kirjanpitovalintaikkuna<KirjanpidonLannoitevalintaMalli>;
template class Kirjanpitovalintaikkuna<KirjanpidonLantavalintaMalli>;

} // namespace records::ui
