#pragma once

#include "maps/Karttatietokanta.h"
#include "maps/Otsikkotietueet.h"
#include "platform/mapcad/MapDatabase.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>

namespace testing_support {

// A new map "PELTO" in the farm folder `kansio`, 500 m by 250 m, over a
// background of `kuvakoko` pixels in one colour, white unless told, saved beside
// it as "pelto.bmp": ready for every command that needs a map, a background and
// a scale. The map's path without its ending.
inline QString luoValmisKartta(const QString& kansio, QSize kuvakoko, QColor vari = Qt::white)
{
    const QString polku = basKartta::LuoUusiKartta("PELTO", kansio);
    QImage kuva(kuvakoko, QImage::Format_RGB32);
    kuva.fill(vari);
    EXPECT_TRUE(kuva.save(kansio + "/pelto.bmp", "BMP"));
    EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(polku, kansio + "/pelto.bmp"));
    platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(polku);
    EXPECT_TRUE(basKartta::TallennaOtsikkotietue(kartta, "1", {"500", "250", {}, {}, {}, {}}));
    return polku;
}

} // namespace testing_support
