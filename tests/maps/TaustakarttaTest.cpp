/*
 * Runs the background map calls against a real map database and bitmap files in a temporary
 * folder, with recorders in place of the map window and the message boxes. A test stores a size or
 * a bitmap name in the map, calls the code with the map's path, and checks what was returned,
 * shown and sent to the control. The stored values pass through the database file, so what setSize
 * writes is what calibration and text height are computed from. The recorders keep adding to their
 * lists, so a test clears them or makes new ones before it checks a later step.
 */
#include "maps/Taustakartta.h"
#include "maps/KartanPolut.h"
#include "maps/Kartanpiirto.h"
#include "maps/Karttatietokanta.h"
#include "maps/Kerrosmuotoilut.h"
#include "maps/Otsikkotietueet.h"
#include "support/RecordingMapControl.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using namespace basKartta;
using testing_support::RecordingMapControl;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

// A BMP file's headers for a picture of the size (no pixels follow).
QByteArray bitmapHeaders(qint32 width, qint32 height)
{
    // The file header takes 14 bytes and the info header 40, so the pixels would start at offset
    // 54. Fields that are not set below stay zero. BMP numbers are little-endian on every machine,
    // hence the explicit conversions.
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian<quint32>(54, b.data() + 10);
    qToLittleEndian<quint32>(40, b.data() + 14);
    qToLittleEndian<qint32>(width, b.data() + 18);
    qToLittleEndian<qint32>(height, b.data() + 22);
    qToLittleEndian<quint16>(1, b.data() + 26);
    qToLittleEndian<quint16>(24, b.data() + 28);
    return b;
}

// Stores the size in metres as text, in header record "1", with the other four fields empty. A
// failed ASSERT_TRUE leaves only this helper and not the calling test, which then goes on with the
// old size.
void setSize(const QString& map, const QString& width, const QString& height)
{
    MapDatabase opened = MapDatabase::open(map);
    ASSERT_TRUE(TallennaOtsikkotietue(opened, "1", {width, height, {}, {}, {}, {}}));
}

// Each test gets its own fixture. The members are built in the order they are declared: the folder
// has to exist before the map and the bitmap are written into it, and the presenter comes before
// the map so that it is there while the map is made.
class Taustakartta : public ::testing::Test {
protected:
    TestFolder folder;
    RecordingPresenter presenter;
    RecordingMapControl control;
    QString map = LuoUusiKartta("PELTO", folder.path());
    QString bitmap = folder.write("Kuva.bmp", bitmapHeaders(2000, 1000));
};

// A map without a size, or with one an earlier copy stored under a metre, is
// calibrated at the default with a notice that says which and where the size
// is set.
TEST_F(Taustakartta, AMapWithoutAUsableSizeIsCalibratedAtTheDefaultWithTheNotice)
{
    const QString eiAsetettu = "Kartan leveyttä ja korkeutta ei ole asetettu. \n";
    const QString oletus = "Ohjema käyttää oletusarvoja lev.= 100m ja kork.= 200m .\nAseta kartan leveys ja korkeus "
                           "oikeiksi välilehdeltä \"Kartta\"";
    const QString rajat = "Kartan leveyden ja korkeuden on oltava 1 - 100000000 metriä. \n";
    // One unusable measure replaces both: 1000 x 0.2 is calibrated as 100 x 200, not as 1000 x
    // 200. A zero counts as not set, while a fraction below one metre is quoted back with a
    // decimal comma.
    const struct {
        const char* leveys;
        const char* korkeus;
        QString sanottu;
    } cases[] = {
        {"0", "500", eiAsetettu + oletus},
        {"0", "0", eiAsetettu + oletus},
        {"0.5", "750",
         "Kartan leveys 0,5 m ja korkeus 750 m eivät kelpaa. " + rajat + oletus + " painikkeella \"Mittakaava\""},
        {"1000", "0.2",
         "Kartan leveys 1000 m ja korkeus 0,2 m eivät kelpaa. " + rajat + oletus + " painikkeella \"Mittakaava\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.leveys) + " x " + c.korkeus);
        presenter.messages.clear();
        RecordingMapControl fresh;
        setSize(map, c.leveys, c.korkeus);
        // Starts as the opposite of the expected value, so the check below shows that the call
        // really wrote it.
        bool given = true;
        ASSERT_TRUE(KalibroiKartta(fresh, map, bitmap, given));
        EXPECT_FALSE(given);
        EXPECT_EQ(presenter.texts(), QStringList{c.sanottu});
        EXPECT_EQ(presenter.messages.at(0).icon, common::Icon::Information);
        EXPECT_TRUE(fresh.calls.contains("calibrate 2000 1000 100 200"));
        // Bitmap rows count downwards and map metres upwards, so the top right pixel corner (2000,
        // 0) is the far corner of the map, at its full width and height.
        EXPECT_EQ(fresh.viewport.bitmapToMap({2000, 0}), QPointF(100, 200));
    }
    // The least size the map window takes is calibrated as it is.
    presenter.messages.clear();
    setSize(map, "1", "1");
    bool given = false;
    ASSERT_TRUE(KalibroiKartta(control, map, bitmap, given));
    EXPECT_TRUE(given);
    EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(Taustakartta, AGivenSizeIsCalibratedSilently)
{
    setSize(map, "500", "250");
    bool given = false;
    ASSERT_TRUE(KalibroiKartta(control, map, bitmap, given));
    EXPECT_TRUE(given);
    EXPECT_TRUE(presenter.messages.isEmpty());
    // The bottom left corner of the bitmap is the map's origin. With 500 m over 2000 pixels and
    // 250 m over 1000, a pixel is 0.25 m in both directions.
    EXPECT_EQ(control.viewport.bitmapToMap({0, 1000}), QPointF(0, 0));
    EXPECT_EQ(control.viewport.bitmapToMap({2000, 0}), QPointF(500, 250));
}

TEST_F(Taustakartta, AnUnreadableMapOrBitmapFailsTheCalibration)
{
    struct Case {
        const char* name;
        QString map;
        QString bitmap;
        QStringList said;
    };
    const QString missing = folder.path("PUUTTUU");
    // The texts listed in a case are compared from the first message onwards. An empty list leaves
    // the earlier messages open, and only the closing error is checked.
    const Case cases[] = {
        {"map cannot be read", missing, bitmap, {"Ohjelma ei löydä karttatietokantaa " + missing}},
        {"bitmap cannot be read", map, folder.path("ei.bmp"), {}},
    };
    for (const Case& c : cases) {
        // Made inside the loop so that each case sees only its own messages, though the fixture's
        // presenter is still alive.
        RecordingPresenter said;
        RecordingMapControl fresh;
        bool given = false;
        EXPECT_FALSE(KalibroiKartta(fresh, c.map, c.bitmap, given)) << c.name;
        // A failure must leave the viewport without a calibration, not with a half-made one.
        EXPECT_FALSE(fresh.viewport.calibration()) << c.name;
        const QStringList texts = said.texts();
        ASSERT_FALSE(texts.isEmpty()) << c.name;
        for (int i = 0; i < c.said.size(); ++i)
            EXPECT_EQ(texts.at(i), c.said.at(i)) << c.name;
        EXPECT_TRUE(texts.back().contains("Virhe ohjelman toiminnassa lomakkeella 'Kartta'")) << c.name;
        EXPECT_TRUE(texts.back().endsWith("\nVirhe karttaa kalibroitaessa.")) << c.name;
    }
}

// Each says where a new background comes from, with the map tab's help page.
const QString HaeUusi = "\nHae kartalle uusi tausta karttaikkunan välilehden \"Kartta\" painikkeella \"Hae tausta\". "
                        "Ohje kertoo, miten.";

TEST_F(Taustakartta, BackgroundMessagesNameThePathAsItIsSpelled)
{
    const QString gone = folder.path("Poissa.bmp");
    // Three ways to have no background: a given path that is missing, no path while the map has
    // none stored, and the missing path again through the call that also sets the size. Each
    // returns an empty string and gives one message.
    EXPECT_EQ(AsetaTaustakartta(control, map, gone), "");
    EXPECT_EQ(AsetaTaustakartta(control, map), "");
    EXPECT_EQ(AsetaTaustakarttaKuvakoolla(control, map, gone), "");
    const QString puuttuu = "Taustakarttaa ei pystytty asettamaan. Tiedosto voi olla poistettu tai kansio on väärä.\n"
                            "Puuttuva tiedosto on: " +
                            gone;
    EXPECT_EQ(presenter.texts(),
              (QStringList{puuttuu + HaeUusi, "Taustakarttaa ei ole asennettu." + HaeUusi, puuttuu + HaeUusi}));
    for (const auto& viesti : presenter.messages) {
        EXPECT_EQ(viesti.helpContext, 820) << "the map tab's page";
        EXPECT_EQ(viesti.helpCollection, "kartta.chm");
    }

    // A background stored under another home's maps folder, found in neither:
    // both places are named.
    presenter.messages.clear();
    // The part after a_kartat is looked up again under the present maps folder, so Tila/pelto.bmp
    // is the tail that appears in both places named.
    const QString vanha = folder.path("vanha-koti/a_kartat/Tila/pelto.bmp");
    EXPECT_EQ(AsetaTaustakartta(control, map, vanha), "");
    EXPECT_EQ(presenter.texts(),
              QStringList{"Taustakarttaa ei pystytty asettamaan. Tiedosto voi olla poistettu tai kansio on väärä.\n"
                          "Puuttuva tiedosto on: " +
                          vanha + "\nSitä etsittiin myös tästä: " + basKartta::KarttojenKansionPolku() +
                          "/Tila/pelto.bmp" + HaeUusi});

    presenter.messages.clear();
    // With a name stored in the map, the calls can leave the path out and still return the bitmap.
    // The 2000 x 1000 size comes from the headers, as the file has no pixels.
    ASSERT_TRUE(TallennaTaustakartanNimi(map, bitmap));
    EXPECT_EQ(AsetaTaustakartta(control, map), bitmap);
    EXPECT_EQ(control.background, bitmap);
    EXPECT_EQ(AsetaTaustakarttaKuvakoolla(control, map), bitmap);
    EXPECT_TRUE(control.calls.contains("setBackgroundSize 2000 1000"));
    EXPECT_TRUE(presenter.messages.isEmpty());
}

TEST_F(Taustakartta, AStoredBitmapThatIsThereButDamagedCannotBeUsedNotMissing)
{
    const QString usein = "Taustakarttaa ei voida käyttää. Kuvatiedosto on vajaa, liian suuri tai sitä ei voida "
                          "lukea.\nTiedosto on: ";
    // The first 30 bytes still hold the width and height, yet the picture must be refused because
    // its headers are not whole. All three files exist, so the message must not say that the file
    // is missing.
    const struct {
        const char* name;
        QString bitmap;
    } cases[] = {
        {"cut short", folder.write("Vajaa.bmp", bitmapHeaders(2000, 1000).left(30))},
        {"empty", folder.write("Tyhja.bmp", QByteArray())},
        {"no width", folder.write("Kapea.bmp", bitmapHeaders(0, 1000))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter.messages.clear();
        ASSERT_TRUE(TallennaTaustakartanNimi(map, c.bitmap));
        EXPECT_EQ(AsetaTaustakartta(control, map), "");
        EXPECT_EQ(AsetaTaustakarttaKuvakoolla(control, map), "");
        // One message from each of the two calls, with the same text.
        EXPECT_EQ(presenter.texts(), (QStringList{usein + c.bitmap + HaeUusi, usein + c.bitmap + HaeUusi}));
        EXPECT_EQ(presenter.messages.at(0).icon, common::Icon::Warning);
    }
}

// A sample text whose height is the given number of pixels at any size, so the expected results do
// not depend on the fonts of the machine. It also keeps the last font settings it was given.
class FixedSample : public Mallikuva {
public:
    explicit FixedSample(int pixels) : pixels_(pixels) {}
    void asetaFontti(const QString& font, bool bold, double size) override
    {
        this->font = font;
        this->bold = bold;
        this->size = size;
    }
    int tekstinKorkeus(double) const override { return pixels_; }
    QString font;
    bool bold = false;
    double size = 0;

private:
    int pixels_;
};

TEST_F(Taustakartta, TextHeightFollowsTheScaleAnd21WhenItComesOutZero)
{
    setSize(map, "500", "250");
    FixedSample sample(18);
    double height = 0;
    ASSERT_TRUE(LaskeTekstinKorkeus(map, bitmap, control, height, 12, sample));
    // The map is 250 m over 1000 bitmap rows, or 0.25 m a pixel. 18 pixels make 4.5 m, and divided
    // by 1.5 the height is 3.
    EXPECT_DOUBLE_EQ(height, 18 * 250.0 / 1000 / 1.5);

    EXPECT_TRUE(PaivitaTekstinKoko(control, map, bitmap, sample));
    EXPECT_EQ(sample.font, "Arial");
    EXPECT_DOUBLE_EQ(sample.size, 12);
    Tekstityyli style;
    ASSERT_TRUE(LueTekstityyli(map, style));
    // Read back from the map, so the height of 3 was stored and not just computed.
    EXPECT_DOUBLE_EQ(style.korkeus, 3);

    struct Case {
        const char* name;
        int pixels;
        QString bitmap;
    };
    // Either a text of no height or a bitmap without a readable size leaves nothing to scale by.
    // The update then returns false but still stores 21, so the map never keeps a zero height.
    const Case zero[] = {{"no line height", 0, bitmap}, {"bitmap missing", 18, folder.path("ei.bmp")}};
    for (const Case& c : zero) {
        FixedSample flat(c.pixels);
        EXPECT_FALSE(PaivitaTekstinKoko(control, map, c.bitmap, flat)) << c.name;
        ASSERT_TRUE(LueTekstityyli(map, style));
        EXPECT_DOUBLE_EQ(style.korkeus, 21) << c.name;
        setSize(map, "500", "250");
    }
}

TEST_F(Taustakartta, DrawingAMapShowsTheHourglassAndDrawsTheWorkingDatabaseOverIt)
{
    const QString temp = folder.path("temp1");
    {
        // The inner block closes the working database before PiirraKartta opens it by its path.
        auto made = LuoTilapainenKartta(temp);
        ASSERT_TRUE(made);
        made->setCurrentLayer("TEMP_LINES");
        made->addLine({}, 0, 0, 10, 0);
    }
    ASSERT_TRUE(PiirraKartta(control, map, 1, temp, 2));
    // The order matters: the map in slot 1 is drawn and closed before the working database is
    // opened in slot 2, so its lines land on top. Only the map is regenerated, and busy and idle
    // enclose it all.
    EXPECT_EQ(control.calls, (QStringList{"busy", "openSlot 1", "regenerate 1", "redraw", "closeSlot 1", "openSlot 2",
                                          "redraw", "closeSlot 2", "idle"}));
    ASSERT_NE(control.picture(2), nullptr);
    EXPECT_EQ(control.picture(2)->items().size(), 1u);

    control.calls.clear();
    EXPECT_FALSE(PiirraKartta(control, folder.path("EI"), 1));
    // The busy count must return to zero on failure too, or the hourglass would stay on after a
    // map that cannot be opened.
    EXPECT_EQ(control.busy, 0);
    EXPECT_EQ(control.calls.back(), "idle");
}

} // namespace
