#pragma once

#include "maps/basJaaKuvio.h"
#include "platform/mapcad/MapControl.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class KartanSuunnitelma;

namespace maps {

class KarttaMalli;

// The keys of the map's three figure layers.
struct Kuviokerrokset {
    QString viivat, lohkot, esteet;
};

// The keys looked up by name in the map of the path; none when a layer is missing.
std::optional<Kuviokerrokset> LueKuviokerrostenAvaimet(const QString& kartta);

// "Jaa" and "Yhdistä" of the tab "Lohkot": split a parcel or obstacle polygon
// along a line the user draws, or join two polygons of one layer that share a
// border. The map is open in slot 1 for the whole command and each polygon is
// handled in the working database "temp" in slot 2. A split or merge is one
// change of the map; the links of the polygons it deletes are removed from the
// plan's links, which are stored once at the end of the command.
class Kuviotyokalut {
public:
    struct Ikkuna {
        // The guidance label.
        std::function<void(const QString&)> opaste;
        // The box "Toista".
        std::function<bool()> toista;
        // The layer keys held for the open map; LueKuviokerrostenAvaimet when not given.
        std::function<std::optional<Kuviokerrokset>(const QString& kartta)> HaeKuviokerrostenAvaimet;
        // The measure labels back to "Ala:" and "Kehä:".
        std::function<void()> palautaMitat;
        // The controls kept usable while the command runs (object names).
        QStringList pidettavat;
    };

    Kuviotyokalut(KarttaMalli& malli, platform::mapcad::MapControl& ohjain, KartanSuunnitelma* suunnitelma,
                  Ikkuna ikkuna);
    ~Kuviotyokalut();
    Kuviotyokalut(const Kuviotyokalut&) = delete;
    Kuviotyokalut& operator=(const Kuviotyokalut&) = delete;

    // False when the command did not start (told, or as the steps before it say).
    bool cmdJaa_Click();
    bool cmdYhdista_Click();

    // The working database's path without extension.
    static QString tilapainen();
    // The node mark's radius: two background pixels in map metres.
    static double SolmunSade(double kartanLeveys, int kuvanLeveys);

private:
    struct Kuvio {
        QString id;
        QString avain;
        basJaaKuvio::Kuvionmuoto muoto;
        int viiva = 1;
    };

    bool aloita();
    bool aja(bool (Kuviotyokalut::*kierros)());
    bool jakokierros();
    bool jaa(const Kuvio& kuvio, const basJaaKuvio::Sivut& sivut, bool& piirretty);
    bool yhdistamiskierros();
    bool lueKuvio(const QString& id, const QString& avain, Kuvio& kuvio);
    bool teeTilapainen(int viiva);
    bool piirraSivut(const basJaaKuvio::Sivut& sivut);
    void poistaTilapainen();
    void piirraKartta();
    void puraLiitos(const QString& id);
    void lopeta();

    KarttaMalli& malli_;
    platform::mapcad::MapControl& ohjain_;
    KartanSuunnitelma* suunnitelma_;
    Ikkuna ikkuna_;
    Kuviokerrokset avaimet_;
    std::optional<basJaaKuvio::MapDatabase> kartta_;
    std::optional<basJaaKuvio::MapDatabase> kuva_;
    double sade_ = 0;
    bool liitoksetMuuttuneet_ = false;
};

} // namespace maps
