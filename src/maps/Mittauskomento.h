#pragma once

#include "maps/KarttaMalli.h"
#include "maps/Kohteenvalinta.h"
#include "maps/Matkalukema.h"
#include "maps/Tulosikkuna.h"

#include <QStringList>
#include <functional>

namespace maps {

// The tab "Mittaus": measuring on the map without changing it. What the
// measurements draw goes into the temporary figures "temp1", shown over the
// map while a command runs; they are kept for the next command, shown over the
// map ("Pidä päällä") or deleted ("Poista").
class Mittauskomento {
public:
    // What the commands read of the window and write to it.
    struct Ohjaimet {
        std::function<bool()> chkEsitaMitat;
        std::function<bool()> chkToistaMittaus;
        std::function<bool()> chkTallennaTilapaiset;
        // lblMitta(0) and (1): the caption, and shown or hidden.
        std::function<void(int indeksi, const QString& teksti)> mitta;
        std::function<void(int indeksi, bool nakyva)> naytaMitta;
        basKartta::Opaste opaste;
        Tulosikkuna tulos;
    };

    // The controls (object names) a measurement keeps usable.
    static const QStringList& Pidettavat();

    Mittauskomento(KarttaMalli& malli, platform::mapcad::MapControl& kartta, Ohjaimet ohjaimet);

    // cmdArvioi(0) "P-ala, kehä", (1) "Matka", (2) "Etäisyys", (3) "Tiedot".
    void cmdArvioi_Click(int indeksi);
    // "Pidä päällä" with its new value.
    void chkTilapaisetPaalla_Click(bool valittu);
    // "Poista".
    void cmdPoistaTilapaiset_Click();

    // The running readout the window's pointer moves write.
    const Matkalukema& lukema() const { return lukema_; }
    void MouseMoved(double x, double y) const { lukema_.MouseMoved(x, y); }
    // The radius of the end marks of the last command, in metres.
    double ympyranSade() const { return sade_; }

private:
    double laskeSade() const;
    bool valmisteleTilapaiset();
    // One measurement: true when the repetition ends (an empty result or a cancel).
    bool kierros(int indeksi);
    bool mittaaAla();
    bool mittaaMatka();
    bool mittaaEtaisyys();
    bool naytaTiedot();
    void kirjoita(int indeksi, const QString& teksti) const;
    void nayta(int indeksi, bool nakyva) const;

    KarttaMalli& malli_;
    platform::mapcad::MapControl& kartta_;
    Ohjaimet ohjaimet_;
    Matkalukema lukema_;
    double sade_ = 0;
    // The temporary figures have been made since the window was loaded.
    bool tehty_ = false;
};

} // namespace maps
