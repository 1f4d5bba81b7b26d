/*
 * Tests the splash picture shown straight through X, first its rules as plain functions and then
 * the window itself. The rules decide whether it may be shown, which resolution the X resources
 * give and where its corner goes. The window tests start an X server of their own and watch it
 * over a second connection, so they see what is really on the display and not what the splash says
 * of itself. Windows come and go with a delay, so those checks wait.
 */
#include "common/ui/EarlySplash.h"
#include "common/ui/EarlySplashPlace.h"

#include "../ScopedEnvironment.h"
#include "support/XvfbServer.h"

#include <QTest>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>

using common_tests::ScopedEnvironment;
namespace early_splash = common::ui::early_splash;

namespace {

TEST(EarlySplashPlace, ShowsOnlyWhereQtShowsOnXAtItsOwnResolution)
{
    struct Tapaus {
        const char* nimi;
        // Going by the cases, the four values are: a display exists, the platform asked for, a
        // Wayland session, and scaling asked for. Wayland rules the splash out only while no
        // platform is named. A list is refused even when xcb is in it, since Qt may settle on
        // another of its entries.
        early_splash::Environment ymparisto;
        bool sallittu;
    };
    const Tapaus tapaukset[] = {
        {"X, Qt's default platform", {true, "", false, false}, true},
        {"xcb asked for", {true, "xcb", false, false}, true},
        {"xcb with options", {true, "xcb:nomitshm", false, false}, true},
        {"no display", {false, "", false, false}, false},
        {"offscreen", {true, "offscreen", false, false}, false},
        {"a list of platforms", {true, "wayland;xcb", false, false}, false},
        {"a Wayland session", {true, "", true, false}, false},
        {"xcb asked for in a Wayland session", {true, "xcb", true, false}, true},
        {"scaling asked for", {true, "xcb", false, true}, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(early_splash::allowed(t.ymparisto), t.sallittu);
    }
}

TEST(EarlySplashPlace, ReadsTheXftResolutionFromTheResources)
{
    // The entry is found among others, and blanks around its name and value do not matter. A value
    // with a decimal part is accepted, and one that is no number counts as missing instead of as
    // 0.
    EXPECT_EQ(early_splash::xftDpi("Xft.antialias:\t1\nXft.dpi:\t96\nXft.hinting:\t1\n"), 96);
    EXPECT_EQ(early_splash::xftDpi("Xft.dpi: 120.0"), 120);
    EXPECT_EQ(early_splash::xftDpi(" Xft.dpi :\t144\n"), 144);
    EXPECT_EQ(early_splash::xftDpi("Xft.antialias:\t1\n"), std::nullopt);
    EXPECT_EQ(early_splash::xftDpi("Xft.dpi:\tpaljon\n"), std::nullopt);
    EXPECT_EQ(early_splash::xftDpi(""), std::nullopt);
}

TEST(EarlySplashPlace, CentresInTheWorkAreaAndKeepsTheCornerInIt)
{
    EXPECT_EQ(early_splash::centred(QRect(0, 0, 1280, 1024), QSize(400, 300)), QPoint(440, 362));
    // The area's own corner is added to half the room: 1280 + (1024 - 400) / 2 = 1592 and 24 +
    // (744 - 300) / 2 = 246.
    EXPECT_EQ(early_splash::centred(QRect(1280, 24, 1024, 744), QSize(400, 300)), QPoint(1592, 246));
    EXPECT_EQ(early_splash::centred(QRect(0, 0, 640, 480), QSize(800, 600)), QPoint(0, 0));
}

// Under an X server of the test's own: the splash goes up centred, shows its
// picture and comes down at close; at another resolution it stays away.
class EarlySplashOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!palvelin.ok())
            GTEST_SKIP() << palvelin.error();
        yhteys = xcb_connect(palvelin.display().c_str(), nullptr);
        // xcb_connect returns a connection object even when it fails, so the error has to be asked
        // for. Such an object must still be disconnected, which TearDown does.
        ASSERT_FALSE(xcb_connection_has_error(yhteys));
        juuri = xcb_setup_roots_iterator(xcb_get_setup(yhteys)).data->root;
    }
    void TearDown() override
    {
        // Takes down a splash left up by a test that stopped at a failed ASSERT. The server is
        // still running here, as it goes only with the fixture.
        common::ui::EarlySplash::finish();
        // TearDown also runs after a skipped SetUp, and there is no connection then.
        if (yhteys)
            xcb_disconnect(yhteys);
    }

    // The root's mapped children: the splash is the only window on the display.
    std::vector<xcb_window_t> nakyvat()
    {
        std::vector<xcb_window_t> ikkunat;
        // The replies of xcb are allocated with malloc and belong to the caller, hence the
        // pointers that end in free.
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> puu(
            xcb_query_tree_reply(yhteys, xcb_query_tree(yhteys, juuri), nullptr), &std::free);
        if (!puu)
            return ikkunat;
        // This points into the reply, so it is good only as long as puu lives.
        const xcb_window_t* lapset = xcb_query_tree_children(puu.get());
        for (int i = 0; i < xcb_query_tree_children_length(puu.get()); ++i) {
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> tila(
                xcb_get_window_attributes_reply(yhteys, xcb_get_window_attributes(yhteys, lapset[i]), nullptr),
                &std::free);
            // A window can vanish between the two requests. Its attributes then give no reply, and
            // it is passed over.
            if (tila && tila->map_state == XCB_MAP_STATE_VIEWABLE)
                ikkunat.push_back(lapset[i]);
        }
        return ikkunat;
    }

    uint32_t pikseli(xcb_window_t ikkuna, int x, int y)
    {
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> kuva(
            xcb_get_image_reply(
                yhteys, xcb_get_image(yhteys, XCB_IMAGE_FORMAT_Z_PIXMAP, ikkuna, int16_t(x), int16_t(y), 1, 1, ~0u),
                nullptr),
            &std::free);
        // Stays 0, which reads as black, when the picture cannot be fetched. A test must therefore
        // look for a colour other than black.
        uint32_t arvo = 0;
        if (kuva && xcb_get_image_data_length(kuva.get()) >= 4)
            std::memcpy(&arvo, xcb_get_image_data(kuva.get()), 4);
        // A pixel takes four bytes but the colour only three of them, and the fourth may hold
        // anything.
        return arvo & 0xffffff;
    }

    // Each test has its own fixture and so its own server, and the resolution set in one test
    // cannot reach another. Declared first, the server outlives the other members.
    const XvfbServer palvelin;
    xcb_connection_t* yhteys = nullptr;
    xcb_window_t juuri = 0;
};

TEST_F(EarlySplashOnX, GoesUpCentredWithItsPictureAndComesDownAtClose)
{
    const ScopedEnvironment naytto("DISPLAY", QByteArray::fromStdString(palvelin.display()));
    const ScopedEnvironment alusta("QT_QPA_PLATFORM", "xcb");
    QImage kuva(120, 80, QImage::Format_RGB32);
    kuva.fill(QColor(0x12, 0x80, 0x34));

    common::ui::EarlySplash::start(kuva);
    ASSERT_TRUE(common::ui::EarlySplash::active());
    ASSERT_TRUE(QTest::qWaitFor([&] { return nakyvat().size() == 1; }, 5000));
    const xcb_window_t ikkuna = nakyvat().front();
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> paikka(
        xcb_get_geometry_reply(yhteys, xcb_get_geometry(yhteys, ikkuna), nullptr), &std::free);
    ASSERT_TRUE(paikka);
    // The position is relative to the root, that is, the screen. On a screen of 1280 x 1024 the
    // centre gives (1280 - 120) / 2 = 580 and (1024 - 80) / 2 = 472.
    EXPECT_EQ(QRect(paikka->x, paikka->y, paikka->width, paikka->height), QRect(580, 472, 120, 80));
    // The window can be on the display before its picture is drawn, so the colour at its middle is
    // waited for as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pikseli(ikkuna, 60, 40) == 0x128034; }, 5000));

    common::ui::EarlySplash::close();
    EXPECT_FALSE(common::ui::EarlySplash::active());
    EXPECT_TRUE(QTest::qWaitFor([&] { return nakyvat().empty(); }, 5000));
}

TEST_F(EarlySplashOnX, StaysAwayAtAnotherResolution)
{
    const ScopedEnvironment naytto("DISPLAY", QByteArray::fromStdString(palvelin.display()));
    const ScopedEnvironment alusta("QT_QPA_PLATFORM", "xcb");
    const char resurssit[] = "Xft.dpi:\t144\n";
    // The property holds plain bytes with a length, so the string's closing null is left out.
    xcb_change_property(yhteys, XCB_PROP_MODE_REPLACE, juuri, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 8,
                        sizeof resurssit - 1, resurssit);
    // xcb keeps requests in a buffer. Without the flush the server might not have the resolution
    // yet when the splash asks for it over its own connection.
    xcb_flush(yhteys);
    QImage kuva(120, 80, QImage::Format_RGB32);
    kuva.fill(Qt::white);

    common::ui::EarlySplash::start(kuva);
    EXPECT_FALSE(common::ui::EarlySplash::active());
    EXPECT_TRUE(nakyvat().empty());
}

} // namespace
