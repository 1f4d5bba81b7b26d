/*
 * Checks that the splash window shows a prepared picture equal, pixel by pixel, to what its
 * content widget draws at this screen's resolution. A second test writes a small picture to bytes
 * and reads it back, which must fail unless the bytes are whole and the resolution is the one
 * written with them.
 */
#include "shell/ui/frmAvausikkuna.h"
#include "common/ui/Ikkunat.h"
#include "shell/ui/AvausikkunanSisalto.h"
#include "shell/ui/Avauskuva.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

QImage piirretty(QWidget& ikkuna)
{
    // QImage equality also compares the pixel format, so both sides are brought to RGB32 first.
    return ikkuna.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int naytonDpi()
{
    return int(std::lround(common::ui::naytonDpi()));
}

// The picture built into the program is the splash content as it lays itself out
// and draws on this screen, and the splash shows it in a window of its size.
TEST(frmAvausikkuna, ShowsThePreparedPictureOfItsContent)
{
    const QImage valmis = shell::Avauskuva::valmisKuva(naytonDpi());
    ASSERT_FALSE(valmis.isNull()) << "the build put no prepared picture for this screen";
    AvausikkunanSisalto sisalto;
    EXPECT_EQ(valmis.convertToFormat(QImage::Format_RGB32), piirretty(sisalto));

    frmAvausikkuna avaus;
    // No content widget: the window took the prepared picture instead of building one.
    EXPECT_EQ(avaus.sisalto(), nullptr);
    EXPECT_EQ(avaus.size(), valmis.size());
    EXPECT_EQ(piirretty(avaus), piirretty(sisalto));
}

TEST(frmAvausikkuna, ThePictureIsReadOnlyForTheResolutionItWasDrawnAt)
{
    QImage kuva(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < kuva.height(); ++y)
        for (int x = 0; x < kuva.width(); ++x)
            kuva.setPixel(x, y, qRgb(40 * x, 100 * y, 7));
    const QByteArray tiedosto = shell::Avauskuva::tiedostoksi(kuva, 96);
    struct Case {
        const char* what;
        QByteArray data;
        int dpi;
        std::optional<QImage> expected;
    };
    // Each refused case must give a null image, not a partly read one.
    const Case cases[] = {
        {"as written", tiedosto, 96, kuva},
        {"another resolution", tiedosto, 120, std::nullopt},
        {"cut short", tiedosto.chopped(1), 96, std::nullopt},
        {"without its header", tiedosto.mid(8), 96, std::nullopt},
        {"empty", QByteArray(), 96, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage luettu =
            shell::Avauskuva::lue(reinterpret_cast<const uchar*>(c.data.constData()), c.data.size(), c.dpi);
        if (c.expected)
            EXPECT_EQ(luettu, *c.expected);
        else
            EXPECT_TRUE(luettu.isNull());
    }
}

} // namespace
