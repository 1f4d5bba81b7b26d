#include "common/ui/Kuvat.h"
#include "common/ui/LazyIconEngine.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

QString tiedosto(const char* nimi)
{
    return QString(":/kuvat/") + nimi + ".png";
}

QImage piirretty(const QIcon& kuvake, QIcon::Mode tila)
{
    QImage kuva(40, 40, QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::transparent);
    QPainter maalari(&kuva);
    kuvake.paint(&maalari, QRect(3, 5, 30, 24), Qt::AlignCenter, tila);
    return kuva;
}

// An icon read when first drawn draws, sizes and scales as the icon of its file
// does, in every mode, for pictures smaller and larger than asked for.
TEST(Kuvat, AnIconReadWhenFirstDrawnGivesThePicturesOfItsFile)
{
    const char* nimet[] = {"ico16Muistilappu", "imgHelp", "imgKuva"};
    const QIcon::Mode tilat[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    const QSize koot[] = {QSize(16, 16), QSize(24, 20), QSize(64, 64)};
    const qreal suhteet[] = {1.0, 2.0};
    for (const char* nimi : nimet) {
        const QIcon laiska = common::ui::kuvake(nimi);
        const QIcon oma(tiedosto(nimi));
        ASSERT_FALSE(oma.isNull()) << nimi;
        EXPECT_FALSE(laiska.isNull()) << nimi;
        EXPECT_EQ(laiska.availableSizes(), oma.availableSizes()) << nimi;
        for (const QIcon::Mode tila : tilat) {
            SCOPED_TRACE(testing::Message() << nimi << " tila " << tila);
            EXPECT_EQ(piirretty(laiska, tila), piirretty(oma, tila));
            for (const QSize& koko : koot) {
                EXPECT_EQ(laiska.actualSize(koko, tila), oma.actualSize(koko, tila));
                for (const qreal suhde : suhteet) {
                    const QPixmap odotettu = oma.pixmap(koko, suhde, tila);
                    const QPixmap saatu = laiska.pixmap(koko, suhde, tila);
                    EXPECT_EQ(saatu.toImage(), odotettu.toImage()) << koko.width() << " x" << suhde;
                    EXPECT_EQ(saatu.devicePixelRatio(), odotettu.devicePixelRatio());
                }
            }
        }
    }
    EXPECT_TRUE(common::ui::kuvake("eiTallaistaKuvaa").isNull());
}

TEST(Kuvat, TheFileIsReadOnlyWhenThePictureIsFirstAskedFor)
{
    auto* moottori = new common::ui::LazyIconEngine(tiedosto("imgKuva"));
    const QIcon kuvake(moottori);
    const QIcon kopio = kuvake;
    EXPECT_FALSE(kopio.isNull());
    EXPECT_FALSE(moottori->isLoaded());
    EXPECT_FALSE(kopio.pixmap(32).isNull());
    EXPECT_TRUE(moottori->isLoaded());
}

} // namespace
