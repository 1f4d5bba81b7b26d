#include "common/ui/Kuvat.h"
#include "common/ui/LazyIconEngine.h"
#include "common/ui/LazyStandardIconStyle.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTemporaryDir>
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

// The shared pictures read without the image format plugins are the pictures
// Qt reads from the same files; a format Qt does not read itself still reads.
TEST(Kuvat, PicturesReadAsQtReadsThem)
{
    for (const char* nimi : {"ico16Muistilappu", "imgHelp", "imgKuva"}) {
        const QImage odotettu(tiedosto(nimi));
        ASSERT_FALSE(odotettu.isNull()) << nimi;
        EXPECT_EQ(common::ui::readPicture(tiedosto(nimi)), odotettu) << nimi;
        EXPECT_EQ(common::ui::kuva(nimi).toImage(), QPixmap(tiedosto(nimi)).toImage()) << nimi;
    }

    // A PNG under another name is found by its contents, as QImage finds it.
    const QTemporaryDir kansio;
    ASSERT_TRUE(kansio.isValid());
    const QString harhaanjohtava = kansio.filePath("kuva.jpg");
    ASSERT_TRUE(QFile::copy(tiedosto("imgKuva"), harhaanjohtava));
    EXPECT_EQ(common::ui::readPicture(harhaanjohtava), QImage(tiedosto("imgKuva")));
    EXPECT_TRUE(common::ui::readPicture(kansio.filePath("eiOle.png")).isNull());
}

// The style's standard icons are made when first asked for, and then are the
// icons of the style beneath.
TEST(Kuvat, StandardIconsOfTheStyleAreMadeWhenFirstDrawn)
{
    const common::ui::LazyStandardIconStyle tyyli(QApplication::style()->name());
    const QStyle& pohja = *tyyli.baseStyle();
    for (const QStyle::StandardPixmap kuvake :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_TitleBarCloseButton, QStyle::SP_DialogOkButton}) {
        SCOPED_TRACE(kuvake);
        const QIcon laiska = tyyli.standardIcon(kuvake);
        const QIcon oma = pohja.standardIcon(kuvake);
        EXPECT_EQ(laiska.isNull(), oma.isNull());
        EXPECT_EQ(piirretty(laiska, QIcon::Normal), piirretty(oma, QIcon::Normal));
        EXPECT_EQ(laiska.pixmap(16).toImage(), oma.pixmap(16).toImage());
    }

    int tehty = 0;
    const QIcon kuvake(new common::ui::LazyIconEngine([&tehty] {
        ++tehty;
        return QIcon(tiedosto("imgKuva"));
    }));
    const QIcon kopio = kuvake;
    EXPECT_EQ(tehty, 0);
    EXPECT_FALSE(kopio.pixmap(32).isNull());
    EXPECT_FALSE(kopio.pixmap(16).isNull());
    EXPECT_EQ(tehty, 1);
}

} // namespace
