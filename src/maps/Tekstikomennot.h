#pragma once

#include "maps/KarttaMalli.h"
#include "maps/Karttatekstit.h"
#include "maps/Tekstikierto.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace maps {

// The commands of the tab "Tekstit": "Lisää" and the five text commands, each a
// tool over the map that repeats while "Toista " is ticked.
class Tekstikomennot {
public:
    // What the commands ask of the window. A missing function does nothing.
    struct Ikkuna {
        // The text box `txtLisattava`.
        std::function<QString()> txtLisattava;
        std::function<void(const QString&)> asetaLisattava;
        // The topic list's index, -1 when none is chosen; and choosing one.
        std::function<int()> aihe;
        std::function<void(int)> valitseAihe;
        // Ticks the topic's box with the effects of a click on it.
        std::function<void(int)> naytaAihe;
        // "Toista ".
        std::function<bool()> toista;
        // The guidance label.
        basKartta::Opaste opaste;
        // Shows the scroll bar, the angle box and "o", and lets the box be typed in.
        std::function<void()> naytaKierto;
        // Empties the angle box and locks it, and hides the bar, the box and "o".
        std::function<void()> lukitseAsteet;
        // The dialog that asks for a text.
        basKartta::TekstinKysely PyydaTeksti;
        // The formatting dialog and the sample that measures text heights.
        MuutoslomakkeenNaytto NaytaMuutoslomake;
        const basKartta::Mallikuva* malli = nullptr;
    };

    // The text commands in their numbering from 1.
    enum Komento { MuutaTeksti = 1, VariJaKoko, Siirra, Kierra, Poista };

    Tekstikomennot(KarttaMalli& malli, platform::mapcad::MapControl& ohjain, Ikkuna ikkuna);

    // The text layers of the six topics, in topic order.
    static const QStringList& Tekstikerrokset();
    // The controls kept usable by "Lisää" (0) and by each text command.
    static QStringList pidettavat(int komento);

    // "Lisää", and the pop-up items that first choose the topic.
    void cmdLisaaTeksti_Click();
    void mnuTekstiLisaa_Click(int aihe);
    // "Muuta teksti" to "Poista", and the pop-up items of the same index.
    void cmdEditoiTekstia_Click(int komento);

    // The scroll bar that turns texts.
    Tekstikierto& hsbKierra() { return kierto_; }

private:
    bool kierros(int komento);
    QStringList naytettavat() const;
    QString lisattava() const;
    void asetaLisattava(const QString& teksti) const;

    KarttaMalli& malli_;
    platform::mapcad::MapControl& ohjain_;
    Ikkuna ikkuna_;
    Tekstikierto kierto_;
};

} // namespace maps
