#pragma once

#include "common/ScopedEnvironment.h"
#include "maps/KartanPolut.h"
#include "maps/Kartanpiirto.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Otsikkotietueet.h"
#include "platform/mapcad/MapFormat.h"
#include "support/Bitmaps.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace testing_support {

// A ready map of the farm "TILA" (background and scale) with figures to point at,
// shown in slot 1 of a recording canvas (6 m pick tolerance):
//   F0000000  parcel    (0,0)-(400,400)       160 000 m2
//   F0000001  parcel    (200,200)-(350,350)    22 500 m2, inside the first
//   F0000002  obstacle  (50,50)-(100,100)       2 500 m2, inside the first
//   L0000001  line      (0,150)-(400,150), over the first parcel
//   a parcel name at (500,500), apart from every figure
class Kuviokartta : public ::testing::Test {
protected:
    Kuviokartta()
    {
        QDir().mkpath(tila);
        polku = basKartta::LuoUusiKartta("PELTO", tila);
        const QString kuva = juuri.write("tausta.bmp", bmpTiedosto());
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(polku, kuva));
        {
            platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(polku);
            EXPECT_TRUE(basKartta::TallennaOtsikkotietue(kartta, "1", {"500", "250", {}, {}, {}, {}}));
            nelio(kartta, "LOHKOT", "F0000000", 0, 0, 400);
            nelio(kartta, "LOHKOT", "F0000001", 200, 200, 150);
            nelio(kartta, "ESTEET", "F0000002", 50, 50, 50);
            kartta.setCurrentLayer("VIIVAT");
            kartta.addLine("L0000001", 0, 150, 400, 150);
            kartta.setCurrentLayer("LOHKOT_TXT");
            kartta.addText("T0000001", 500, 500, 10, 1, 0, "Pelto");
            viivat = basKartta::HaeKerroksenAvain(kartta, "VIIVAT");
            esteet = basKartta::HaeKerroksenAvain(kartta, "ESTEET");
            lohkot = basKartta::HaeKerroksenAvain(kartta, "LOHKOT");
        }
        EXPECT_TRUE(basKartta::PiirraKartta(ohjain, polku, 1));
        ohjain.calls.clear();
    }

    static void nelio(platform::mapcad::MapDatabase& kartta, const QString& kerros, const QString& id, double x,
                      double y, double sivu)
    {
        kartta.setCurrentLayer(kerros);
        kartta.beginPolygon(id, 7, {});
        kartta.addVertex(x, y);
        kartta.addVertex(x + sivu, y);
        kartta.addVertex(x + sivu, y + sivu);
        kartta.addVertex(x, y + sivu);
        kartta.closePolygon(id);
    }

    // The entity records' IDs left in the map, in record order.
    QStringList kohteet() const
    {
        QStringList idt;
        platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(polku);
        for (bool lisaa = kartta.moveFirst(); lisaa; lisaa = kartta.skip()) {
            if (kartta.getField("SECTION").trimmed() == "E")
                idt << kartta.getField("ID").trimmed();
        }
        return idt;
    }

    TestFolder juuri;
    common_tests::ScopedEnvironment koti{"HOME", QFile::encodeName(juuri.path("koti"))};
    QString tila = basKartta::KarttojenKansionPolku() + "/TILA";
    QString polku;
    QString viivat, esteet, lohkot;
    RecordingPresenter esitys;
    RecordingMapControl ohjain;
};

} // namespace testing_support
