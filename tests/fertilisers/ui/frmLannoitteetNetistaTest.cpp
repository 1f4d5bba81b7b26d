/*
 * Tests run the download window against the test server, once with success and once with an error
 * reply. HaeLannoitetiedostoNetista opens the window, returns the path of the fetched catalogue
 * and fills in the description. The file lives in a folder of its own until PoistaLataus removes
 * it, so callers must finish reading before that call.
 */
#include "fertilisers/ui/frmLannoitteetNetista.h"

#include "common/ui/WhenShown.h"
#include "fertilisers/ui/LatausFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;
using Malli = LannoitteetNetistaMalli;

class frmLannoitteetNetistaTest : public fertilisers_ui_tests::LatausFixture {};

TEST_F(frmLannoitteetNetistaTest, HaeDownloadsTheCatalogueAndItsDescription)
{
    selite("Kevään hinnat");
    whenShown<frmLannoitteetNetista>([](frmLannoitteetNetista& d) {
        EXPECT_EQ(d.windowTitle(), "Hae lannoitteet Internetistä");
        EXPECT_FALSE(d.cmdKeskeyta->isEnabled());
        EXPECT_FALSE(d.lblHaetaan->isVisible());
        EXPECT_EQ(d.cntProgressBar->value(), 0);
        QTest::mouseClick(d.cmdHae, Qt::LeftButton);
        // The click returns while the transfer is still going on, so the buttons can be checked in
        // their busy state before the wait below.
        EXPECT_FALSE(d.cmdHae->isEnabled());
        EXPECT_TRUE(d.cmdKeskeyta->isEnabled());
        EXPECT_TRUE(d.lblHaetaan->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 20000));
    });
    // Another user's download of an earlier copy, left in the shared temporary folder.
    const QString toisen = kansio.write("temp/suunA100.mdb", "toisen käyttäjän");
    // The file is made read-only and has the catalogue's own name, so a download written straight
    // into the shared folder would collide with it.
    ASSERT_TRUE(QFile::setPermissions(toisen, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    QString teksti;
    const QString polku = frmLannoitteetNetista::HaeLannoitetiedostoNetista(teksti);
    EXPECT_TRUE(polku.startsWith(kansio.path("temp/aravo-lataus-"))) << polku.toStdString();
    EXPECT_TRUE(polku.endsWith("/suunA100.mdb")) << polku.toStdString();
    EXPECT_TRUE(QFile::exists(polku));
    const QString oma = QFileInfo(polku).absolutePath();
    // The mask picks out the read and write rights of the group and of others, and none of them
    // may be set.
    EXPECT_EQ(QFile::permissions(oma) &
                  (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup | QFileDevice::WriteGroup),
              QFileDevice::Permissions())
        << "the user's own";
    EXPECT_EQ(teksti, "Kevään hinnat");
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(kansio.read("temp/suunA100.mdb"), "toisen käyttäjän");
    // The window that read it goes, and the download with it.
    frmLannoitteetNetista::PoistaLataus();
    EXPECT_FALSE(QFileInfo::exists(oma));
}

TEST_F(frmLannoitteetNetistaTest, AFailedTryKeepsTheWindowForAnother)
{
    // Replaces the reply the fixture set up, so the request itself succeeds but brings no
    // catalogue.
    palvelin.respond("/lannoiteDB/suuna100.mdb", {.status = 404, .body = "ei"});
    whenShown<frmLannoitteetNetista>([this](frmLannoitteetNetista& d) {
        QTest::mouseClick(d.cmdHae, Qt::LeftButton);
        // The window stays open after a failure, so the end is read from the model and not from
        // the window's visibility.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !d.malli().kaynnissa(); }, 20000));
        EXPECT_EQ(boxes.texts(), QStringList{Malli::EiYhteytta});
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.cmdHae->isEnabled());
        EXPECT_FALSE(d.lblHaetaan->isVisible());
        QTest::mouseClick(d.cmdSulje, Qt::LeftButton);
    });
    // A text is put in beforehand to show that a failed download clears it, so the caller cannot
    // mistake an old description for a new one.
    QString teksti = "vanha";
    EXPECT_EQ(frmLannoitteetNetista::HaeLannoitetiedostoNetista(teksti), QString());
    EXPECT_EQ(teksti, QString());
    EXPECT_FALSE(QFile::exists(kansio.path("temp/suunA100.mdb")));
}

} // namespace
