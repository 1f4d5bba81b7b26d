/*
 * Writes small bitmap files with chosen header values and checks how the image readers take them:
 * the physical size, the colour depth and whether the file can serve as a background. The first
 * two readers take a flag that decides whether a failure is also told to the user, and the
 * presenter records those messages. The last test hands the same readers paths that hold no bitmap
 * at all.
 */
#include "maps/Kuvatiedostot.h"
#include "support/Bitmaps.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace basKartta;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

using Otsikko = testing_support::BmpOtsikko;

QByteArray bitmap(const Otsikko& o)
{
    return testing_support::bmpTiedosto(o);
}

const QString Otsikkovirhe = "Kuvatiedoston otsikko on väärä. Sen mittoja ei voida palauttaa.";

TEST(Kuvatiedostot, PhysicalSizeOnlyFromAWholeHeader)
{
    // One header and what reading it should give. An empty viesti means that no message is
    // expected.
    struct Case {
        const char* nimi;
        Otsikko otsikko;
        bool luettu;
        double leveys, korkeus;
        QString viesti;
    };
    // A row names only the header fields it changes and the others keep their defaults, so each
    // refusal has one cause. A negative height marks rows stored from the top and gives the same
    // size as a positive one: 1000 rows at about 11811 pixels per metre, or 300 per inch, make
    // 0.08467.
    const Case cases[] = {
        {"scanned sheet", {}, true, 0.16933, 0.08467, {}},
        {"stored top-down", {.korkeus = -1000}, true, 0.16933, 0.08467, {}},
        {"no resolutions", {.xTiheys = 0, .yTiheys = 0}, false, 0, 0, "Kuvatiedoston mitat puuttuva."},
        {"no vertical resolution", {.yTiheys = 0}, false, 0, 0, "Kuvatiedoston mitat puuttuva."},
        {"two planes", {.tasot = 2}, false, 0, 0, Otsikkovirhe},
        {"header of 12", {.koko = 12}, false, 0, 0, Otsikkovirhe},
        {"header of 108", {.koko = 108}, false, 0, 0, Otsikkovirhe},
        {"header of 124", {.koko = 124}, false, 0, 0, Otsikkovirhe},
        {"no width", {.leveys = 0}, false, 0, 0, Otsikkovirhe},
        {"width of 2^31", {.leveys = std::numeric_limits<qint32>::min()}, false, 0, 0, Otsikkovirhe},
        {"no height", {.korkeus = 0}, false, 0, 0, Otsikkovirhe},
    };
    TestFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nimi);
        RecordingPresenter presenter;
        const QString kuva = folder.write("kuva.bmp", bitmap(c.otsikko));
        double leveys = 0, korkeus = 0;
        EXPECT_EQ(LueKuvanMitat(kuva, true, leveys, korkeus), c.luettu);
        EXPECT_NEAR(leveys, c.leveys, 1e-5);
        EXPECT_NEAR(korkeus, c.korkeus, 1e-5);
        if (c.viesti.isEmpty()) {
            EXPECT_TRUE(presenter.messages.isEmpty());
        } else {
            // Stops the test when no message came, since the next lines read the first one.
            ASSERT_EQ(presenter.messages.size(), 1);
            EXPECT_EQ(presenter.messages[0].text, c.viesti);
            EXPECT_TRUE(presenter.messages[0].systemModal);
        }
        presenter.messages.clear();
        // With the flag off the result must be the same, but without a message.
        EXPECT_EQ(LueKuvanMitat(kuva, false, leveys, korkeus), c.luettu);
        EXPECT_TRUE(presenter.messages.isEmpty());
    }
}

TEST(Kuvatiedostot, ColourDepthsAndBackgroundsThatOpen)
{
    TestFolder folder;
    RecordingPresenter presenter;
    for (quint16 bitit : {1, 4, 8, 16, 24, 32}) {
        const QString kuva = folder.write("kuva.bmp", bitmap({.bitit = bitit}));
        EXPECT_EQ(LueKuvanVarimaara(kuva, true), bitit);
        EXPECT_TRUE(OnkoTaustaLadattu(kuva));
    }
    EXPECT_TRUE(presenter.messages.isEmpty());
    const QString kaksi = folder.write("kaksi.bmp", bitmap({.bitit = 2}));
    EXPECT_EQ(LueKuvanVarimaara(kaksi, true), 0);
    // The six depths above left no message, so this is the only one recorded.
    EXPECT_EQ(presenter.texts(), QStringList{"Kuvatiedosto on tuntematonta muotoa"});
    EXPECT_TRUE(OnkoTaustaLadattu(folder.write("ylos.bmp", bitmap({.korkeus = -5}))));
    // Only the two signature bytes are replaced, so the refusal cannot come from the rest of the
    // header.
    EXPECT_FALSE(OnkoTaustaLadattu(folder.write("ei.bmp", "XX" + bitmap({}).mid(2))));
    // This width has no positive counterpart in 32 bits, unlike the height of -5 above, which is
    // accepted.
    EXPECT_FALSE(OnkoTaustaLadattu(folder.write("leveys.bmp", bitmap({.leveys = std::numeric_limits<qint32>::min()}))));
}

TEST(Kuvatiedostot, FilesThatAreNoBitmapsAreReportedNotRead)
{
    TestFolder folder;
    const QString putki = folder.path("putki.bmp");
    // Opening a pipe that nobody writes to would normally block, so a reader that simply opened it
    // would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(putki).constData(), 0600), 0);
    const QString kansio = folder.path("kansio.bmp");
    QDir().mkpath(kansio);
    // A file too short for a header, a folder, a device that never ends, the pipe and a path where
    // nothing exists.
    const QString paths[] = {folder.write("lyhyt.bmp", QByteArray(20, 'B')), kansio, "/dev/zero", putki,
                             folder.path("puuttuu.bmp")};
    for (const QString& kuva : paths) {
        SCOPED_TRACE(kuva.toStdString());
        RecordingPresenter presenter;
        // Values no bitmap could give, so the check below shows that a failed read leaves the
        // caller's width untouched.
        double leveys = -1, korkeus = -1;
        EXPECT_FALSE(LueKuvanMitat(kuva, true, leveys, korkeus));
        EXPECT_EQ(leveys, -1);
        EXPECT_EQ(LueKuvanVarimaara(kuva, true), 0);
        EXPECT_FALSE(OnkoTaustaLadattu(kuva));
        // Three readers ran but only two messages came, because the background check reports
        // nothing. They stand in call order, size before colour depth.
        ASSERT_EQ(presenter.messages.size(), 2);
        EXPECT_TRUE(
            presenter.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Kartan mittakaava'."));
        EXPECT_TRUE(
            presenter.messages[1].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Taustakartan värimäärä'."));
    }
}

} // namespace
