#pragma once

#include "maps/KarttaMalli.h"
#include "maps/Lohkovalilehti.h"

#include <QString>
#include <functional>

class KartanSuunnitelma;

namespace maps {

// Measures a picked figure and shows them (map, canvas, the keys of the lines,
// obstacles and parcels layers, the figure's ID and its layer key); false ends
// the command.
using KohteenMitat =
    std::function<bool(const QString& polku, platform::mapcad::MapControl& ohjain, const QString& viivat,
                       const QString& esteet, const QString& lohkot, const QString& id, const QString& avain)>;

// The buttons "Muotoile", "Poista" and "Tiedot" (`cmdEditoi` 0 to 2) of the tab
// "Lohkot": the user points at a figure, and the line, else the smallest
// obstacle, else the smallest parcel under the click is formatted, deleted after
// a question, or measured, pass after pass while "Toista" is ticked.
//
// The keys of the three figure layers are looked up on the first click and held
// for the map they came from: another map opened has them looked up again.
class Kohdemuokkaus {
public:
    struct Ikkuna {
        Lohkovalilehti lohkot;
        // "Tiedot"; without it a pass of "Tiedot" ends the command.
        KohteenMitat NaytaKohteenMitat;
        // Ticks the layer box as a click on it does; without it the model is told of the click.
        std::function<void(int indeksi)> valitseKerrosruutu;
    };

    // The plan gives the links that a deleted parcel polygon loses; none: no links.
    Kohdemuokkaus(KarttaMalli& malli, platform::mapcad::MapControl& ohjain, KartanSuunnitelma* suunnitelma,
                  Ikkuna ikkuna);

    // The click of `cmdEditoi(indeksi)`.
    void cmdEditoi_Click(int indeksi);

    // The controls kept usable while the command runs.
    static const QStringList& Pidettavat();

private:
    bool haeAvaimet(const QString& polku);
    bool saakoPoistaa(const QString& polku);
    void naytaEsteet();
    bool kierros(int indeksi, const QString& polku, bool& liitoksetMuuttuivat);

    KarttaMalli& malli_;
    platform::mapcad::MapControl& ohjain_;
    KartanSuunnitelma* suunnitelma_;
    Ikkuna ikkuna_;
    // The map whose layer keys are held.
    QString avaintenKartta_;
    QString viivat_;
    QString esteet_;
    QString lohkot_;
    bool esteetIlmoitettu_ = false;
};

} // namespace maps
