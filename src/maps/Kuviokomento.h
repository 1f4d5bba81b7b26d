#pragma once

#include "maps/KarttaMalli.h"
#include "maps/Kuvionpiirto.h"

#include <QStringList>
#include <functional>

namespace maps {

// "Piirrä" and "Korjaa" of the tab "Lohkot": the layer from the figure chosen,
// that layer made visible, the window locked but for the controls a drawing
// keeps usable, and one pass of the tool after another while "Toista" is ticked
// and the user did not cancel at the first point.
class Kuviokomento {
public:
    // What the command reads of the window and writes to it.
    struct Ohjaimet {
        // optPiirra: 0 "Lohko", 1 "Viljelyeste (ladot, kivet ym.)", 2 "Viiva", -1 none.
        std::function<int()> optPiirra;
        std::function<bool()> chkEsitaPiirrettaessa;
        std::function<bool()> chkToistaLohkot;
        // "Näytä vain käsiteltävä aihe".
        std::function<bool()> chkNaytaVainYksi;
        // The two measure captions on yellow while drawing, on the button face after.
        std::function<void(bool keltainen)> mittojenTausta;
        // Captions, guidance and the result window; `nayta` is set by the command.
        basKartta::Piirtonaytto naytto;
    };

    // The controls a drawing keeps usable, by object name.
    static const QStringList& Pidettavat();
    // The layer of the figure chosen; empty for none.
    static QString Kerros(int optPiirra);
    static inline const QString ViivojaEiKorjata = "Viivoja ei voida korjata. Piirrä tarvittaessa uudelleen";

    Kuviokomento(KarttaMalli& malli, platform::mapcad::MapControl& kartta, Ohjaimet ohjaimet);

    // cmdKuvio(0) "Piirrä", cmdKuvio(1) "Korjaa".
    void cmdKuvio_Click(int indeksi);

private:
    bool kierros(int indeksi, const QString& kerros, const basKartta::Piirtonaytto& naytto);

    KarttaMalli& malli_;
    platform::mapcad::MapControl& kartta_;
    Ohjaimet ohjaimet_;
};

} // namespace maps
