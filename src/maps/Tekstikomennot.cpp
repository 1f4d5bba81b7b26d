/*
 * Turns the window's text commands into tools that `malli_` runs over the map. A command first
 * checks that no tool is running and that the map may be used and changed, then fills a Tyokalu
 * with the controls to keep usable, the repeat question, one round of work and the clean-up. The
 * rounds pass the map's path, the text layers and the window's functions to basKartta, which does
 * the work on the map. The callbacks hold `this`, so the object must outlive the tool it starts.
 */
#include "maps/Tekstikomennot.h"

#include "common/Presenter.h"

namespace maps {

// The turning asks `malli_` for the path and the running state at each use, so it follows a change
// of map. Both lambdas hold `this`: a copy of the object would still ask through the first one.
Tekstikomennot::Tekstikomennot(KarttaMalli& malli, platform::mapcad::MapControl& ohjain, Ikkuna ikkuna)
    : malli_(malli), ohjain_(ohjain), ikkuna_(std::move(ikkuna)),
      kierto_(
          ohjain, [this] { return malli_.msDBFTiedosto(); }, [this] { return malli_.mbToimintoKesken(); })
{
}

// The position is the topic's number: the topic list's index and the visibility flags are both
// looked up here, so another order would send texts to another topic's layer.
const QStringList& Tekstikomennot::Tekstikerrokset()
{
    static const QStringList kerrokset{"LOHKOT_TXT", "LANNOITUS_TXT", "LANTA_TXT",
                                       "HOITO_TXT",  "KORJUU_TXT",    "VAPAA_TXT"};
    return kerrokset;
}

QStringList Tekstikomennot::pidettavat(int komento)
{
    QStringList ohjaimet{"cmdOhje",         "lblOpaste",          "tabToiminnot",      "picKehys",      "picAlaosa",
                         "chkToistaTeksti", "mnuNakyma",          "mnuNakyma0(0)",     "mnuNakyma0(2)", "mnuNakyma0(3)",
                         "mnuOhje",         "mnuOhjeenAiheet(1)", "mnuOhjeenAiheet(3)"};
    if (komento == 0)
        ohjaimet << "txtLisattava";
    // The angle is set during the tool, so the bar and its box must stay usable.
    if (komento == Kierra)
        ohjaimet << "hsbKierra"
                 << "txtAstetta"
                 << "lblAste";
    return ohjaimet;
}

QString Tekstikomennot::lisattava() const
{
    return ikkuna_.txtLisattava ? ikkuna_.txtLisattava() : QString();
}

void Tekstikomennot::asetaLisattava(const QString& teksti) const
{
    if (ikkuna_.asetaLisattava)
        ikkuna_.asetaLisattava(teksti);
}

void Tekstikomennot::mnuTekstiLisaa_Click(int aihe)
{
    // The choice must come first, since cmdLisaaTeksti_Click reads the topic back from the window.
    if (ikkuna_.valitseAihe)
        ikkuna_.valitseAihe(aihe);
    cmdLisaaTeksti_Click();
}

void Tekstikomennot::cmdLisaaTeksti_Click()
{
    if (malli_.mbToimintoKesken() || !malli_.TarkastaKartasta(Vaatimus::Kaikki) || !malli_.SaakoMuuttaa())
        return;
    const int aihe = ikkuna_.aihe ? ikkuna_.aihe() : -1;
    if (aihe < 0 || aihe >= Tekstikerrokset().size()) {
        common::show("Valitse listasta lisättävä tekstin aihe", common::Icon::Information);
        return;
    }
    // The new text is to be seen.
    if (ikkuna_.naytaAihe)
        ikkuna_.naytaAihe(aihe);
    KarttaMalli::Tyokalu tyokalu;
    tyokalu.pidettavat = pidettavat(0);
    tyokalu.toista = [this] { return ikkuna_.toista && ikkuna_.toista(); };
    // The topic is captured by value, so later rounds add to the same layer even if the list's
    // choice changes meanwhile. The box is written twice: first with the text cut to the maximum
    // length, then with what LisaaTeksti left in `teksti`, which the next round reads again.
    tyokalu.kierros = [this, aihe] {
        QString teksti = lisattava().left(basKartta::TekstinMaksimipituus);
        asetaLisattava(teksti);
        bool loppu = false;
        basKartta::LisaaTeksti(ohjain_, malli_.msDBFTiedosto(), Tekstikerrokset().at(aihe), loppu, teksti,
                               ikkuna_.PyydaTeksti, ikkuna_.opaste);
        asetaLisattava(teksti);
        return loppu;
    };
    tyokalu.lopuksi = [this] { asetaLisattava({}); };
    malli_.AjaTyokalu(tyokalu);
}

QStringList Tekstikomennot::naytettavat() const
{
    QStringList kerrokset;
    const auto& tekstit = malli_.nakyvyys().tekstit;
    // Flag i stands for layer i; at() needs an index below six, so there may be no more flags than
    // layers.
    for (size_t i = 0; i < tekstit.size(); ++i) {
        if (tekstit[i])
            kerrokset << Tekstikerrokset().at(qsizetype(i));
    }
    return kerrokset;
}

void Tekstikomennot::cmdEditoiTekstia_Click(int komento)
{
    // Also turns away 0, which pidettavat() takes to mean "Lisää".
    if (komento < MuutaTeksti || komento > Poista)
        return;
    if (malli_.mbToimintoKesken() || !malli_.TarkastaKartasta(Vaatimus::Kaikki) || !malli_.SaakoMuuttaa())
        return;
    // With no topic ticked there would be no layer to pick a text from.
    if (naytettavat().isEmpty()) {
        common::show("Osoita ensin valintaruudun avulla mitä kartan tekstiaihetta käsitellään.",
                     common::Icon::Information);
        return;
    }
    KarttaMalli::Tyokalu tyokalu;
    tyokalu.pidettavat = pidettavat(komento);
    tyokalu.toista = [this] { return ikkuna_.toista && ikkuna_.toista(); };
    tyokalu.kierros = [this, komento] { return kierros(komento); };
    // The Tag is cleared before the angle box is emptied and the bar hidden, so that a bar change
    // arising from that no longer writes an angle into the map.
    tyokalu.lopuksi = [this] {
        asetaLisattava({});
        kierto_.Tag.clear();
        if (ikkuna_.lukitseAsteet)
            ikkuna_.lukitseAsteet();
    };
    malli_.AjaTyokalu(tyokalu);
}

bool Tekstikomennot::kierros(int komento)
{
    const QString polku = malli_.msDBFTiedosto();
    // Read anew each round, so a topic ticked or unticked between rounds counts from the next one.
    const QStringList kerrokset = naytettavat();
    bool loppu = false;
    QString id;
    switch (komento) {
    case MuutaTeksti:
        id = basKartta::MuutaTeksti(ohjain_, polku, kerrokset, loppu, ikkuna_.PyydaTeksti, ikkuna_.opaste);
        break;
    case VariJaKoko: {
        basKartta::Tekstinmuotoilu muotoilu{ikkuna_.NaytaMuutoslomake, malli_.msTaustakartta(), ikkuna_.malli};
        id = basKartta::MuotoileTeksti(ohjain_, polku, kerrokset, loppu, muotoilu, ikkuna_.opaste);
        break;
    }
    case Siirra:
        id = basKartta::SiirraTeksti(ohjain_, polku, kerrokset, loppu, ikkuna_.opaste);
        break;
    case Kierra:
        if (ikkuna_.naytaKierto)
            ikkuna_.naytaKierto();
        // Here `loppu` goes in already set from the repeat box, true when it is not ticked; the
        // other commands start from false.
        loppu = !(ikkuna_.toista && ikkuna_.toista());
        basKartta::KierraTekstia(ohjain_, polku, kerrokset, loppu, kierto_, ikkuna_.opaste);
        // The bar has drawn the text itself.
        return loppu;
    case Poista: {
        QString poistettu;
        id = basKartta::PoistaTeksti(ohjain_, polku, kerrokset, loppu, &poistettu, ikkuna_.opaste);
        // An empty ID means nothing was deleted: the text box and the layers are then left alone.
        if (!id.isEmpty()) {
            asetaLisattava("Poistettiin: " + poistettu);
            malli_.PaivitaKerrokset();
        }
        return loppu;
    }
    default:
        return true;
    }
    // Refreshing is skipped only when the round gave no ID and also ended the tool; a round
    // without an ID that lets the tool go on still refreshes.
    if (!id.isEmpty() || !loppu)
        malli_.PaivitaKerrokset();
    return loppu;
}

} // namespace maps
