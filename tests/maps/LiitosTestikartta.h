#pragma once

#include "maps/KartanPolut.h"
#include "maps/KartanSuunnitelma.h"
#include "maps/Karttatietokanta.h"
#include "maps/Kuvionpiirto.h"
#include "maps/Liitoskuviot.h"
#include "maps/Otsikkotietueet.h"
#include "state/GLOBAL.h"
#include "support/Bitmaps.h"
#include "support/RecordingMapControl.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QPointF>
#include <QQueue>

namespace testing_support {

// A plan of three parcels as the map windows see it. Selecting a parcel makes
// a record of it the current parcel, as the plan window's list does.
class LiitosSuunnitelma : public KartanSuunnitelma {
public:
    explicit LiitosSuunnitelma(QString polku) : polku_(std::move(polku)) {}
    QString pubDBPolku() const override { return polku_; }
    Karttaliitokset& mcolKarttojenLiitokset() override { return liitokset_; }
    QList<LohkolistanRivi> lohkolistanRivit() const override { return rivit; }
    bool ValitseLohkoAvaimella(qint32 keyLohko) override
    {
        valitut << keyLohko;
        for (const LohkolistanRivi& rivi : rivit) {
            if (rivi.keyLohko != keyLohko)
                continue;
            ::LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
            lohko = {};
            lohko.keyLohko = keyLohko;
            lohko.Lohko = rivi.nimi + "  ";
            lohko.perLohTunnus = " 12345678" + QString::number(keyLohko);
            lohko.kasvuLohTunnus = QString::number(keyLohko) + "-A ";
            lohko.Pala = 1.25f * float(keyLohko);
            return true;
        }
        return false;
    }
    // The links the plan file holds.
    QList<clsKartanAvaimet> tallennetut() const
    {
        QList<clsKartanAvaimet> luetut;
        basTIEDOSTOT::LueKartanAvaimet(polku_, luetut);
        return luetut;
    }

    // The parcel list, not in key order.
    QList<LohkolistanRivi> rivit{LohkolistanRivi::tee("Kotipelto", 2.5f, 2),
                                 LohkolistanRivi::tee("Alapelto ", 1.25f, 1, QString("Ohra")),
                                 LohkolistanRivi::tee("Mäki", 3.75f, 3)};
    QList<qint32> valitut;

private:
    QString polku_;
    Karttaliitokset liitokset_{[this] { return rivit; }};
};

// A square polygon on the layer.
inline void nelio(platform::mapcad::MapDatabase& kartta, const QString& kerros, const QString& id, double x, double y,
                  double sivu)
{
    kartta.setCurrentLayer(kerros);
    kartta.beginPolygon(id, 7, {});
    kartta.addVertex(x, y);
    kartta.addVertex(x + sivu, y);
    kartta.addVertex(x + sivu, y + sivu);
    kartta.addVertex(x, y + sivu);
    kartta.closePolygon(id);
}

// A map "PELTO" with a background in the farm folder "Tila" under the maps
// root of a home folder of the test's own: three parcel polygons side by side
// and an obstacle.
inline QString teeLiitoskartta(const TestFolder& kansio, const QString& tila = "Tila", const QString& nimi = "PELTO")
{
    const QString tilanKansio = basKartta::KarttojenKansionPolku() + "/" + tila;
    QDir().mkpath(tilanKansio);
    const QString polku = basKartta::LuoUusiKartta(nimi, tilanKansio);
    const QString kuva = kansio.write(tila + nimi + ".bmp", bmpTiedosto());
    basKartta::TallennaTaustakartanNimi(polku, kuva);
    platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(polku);
    for (int i = 1; i <= 3; ++i)
        nelio(kartta, "LOHKOT", QString("F000000%1").arg(i), (i - 1) * 100, 0, 100);
    nelio(kartta, "ESTEET", "F0000009", 10, 10, 5);
    return polku;
}

// A parcel drawn with the polygon tool and accepted, as the map window of
// another plan of the same map draws it: the key it was stored under.
inline QString piirraLohko(const QString& polku, const QList<QPointF>& kulmat)
{
    RecordingMapControl ohjain;
    for (const QPointF& kulma : kulmat)
        ohjain.point(kulma.x(), kulma.y());
    ohjain.cancel();
    basKartta::Piirtonaytto naytto;
    naytto.tulos.HyvaksyPintaAla = [](double, double, std::optional<double>, const QString&, bool) { return true; };
    bool keskeytetty = false;
    return basKartta::PiirraKuvio(polku, "LOHKOT", ohjain, keskeytetty, naytto);
}

// Picking by script: each click gives the items listed, and a click beyond the
// script is cancelled. `ennen` runs as the click is waited for.
struct Napsautukset {
    QQueue<QList<basKartta::Osuma>> osumat;
    std::function<void()> ennen;
    int kysytty = 0;

    void lohko(const QString& id, const QString& avain) { osumat.enqueue({{"F0000009", "ESTEET"}, {id, avain}}); }
    basKartta::KohteenValinta valinta()
    {
        return [this](const QString&, QList<basKartta::Osuma>& tulos) {
            ++kysytty;
            if (ennen)
                ennen();
            if (osumat.isEmpty())
                return -1;
            tulos = osumat.dequeue();
            return int(tulos.size());
        };
    }
};

} // namespace testing_support
