/*
 * Tests that a new plan is made from the template in two stages, so that its final name appears
 * only when the plan is ready. KopioiPohjatietokanta copies the template to a working file in the
 * target's folder, and pida gives the result its final name. An object that goes away without a
 * successful pida takes its working file with it. Outcomes are judged by the message boxes
 * recorded in the fixture and by listing the plans' folder. Inner blocks end an object's life
 * where its destructor is part of the check.
 */
#include "plans/UusiSuunnitelmatiedosto.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace {

using plans::UusiSuunnitelmatiedosto;
using testing_support::databaseContent;

const QString Puuttuu = "Tiedosto suunA100.mdb puuttuu levyltä. Uutta lohkotiedostoa ei voida luoda.";
const QString EiMuodostu = "Tiedostoa ei pystytä muodostamaan. Levyasema voi olla täysi, kansio voi olla "
                           "kirjoitussuojattu tai tiedoston nimi on väärä.";

// A program folder of its own with the template, and a folder for the new plans.
class UusiSuunnitelmatiedostoTest : public testing_support::GlobalStateFixture {
protected:
    UusiSuunnitelmatiedostoTest()
    {
        QFile::copy(testing_support::programFolder() + plans::PohjanNimi, ohjelma.path(plans::PohjanNimi));
        // QFile::copy carries the permissions over, so a read-only template would give a copy
        // whose content a test could not replace.
        QFile::setPermissions(ohjelma.path(plans::PohjanNimi), QFile::ReadOwner | QFile::WriteOwner);
    }
    ~UusiSuunnitelmatiedostoTest() override
    {
        // One test takes the write permission from this folder. The body runs before the members
        // are destroyed, so the rights are back before tilat goes.
        QFile::setPermissions(tilat.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Every entry of the plans' folder, hidden ones too: a failure leaves nothing, not even a half copy.
    QStringList tiedostot() const { return QDir(tilat.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    // Checks the disk-error box naming the new plan: a folder that takes no file
    // is the disk's fault, not the program's.
    void odotaLevyvirhe(const QString& polku) const
    {
        // An ASSERT here returns from this helper only, not from the calling test; it keeps
        // messages[0] from being read when no box came.
        ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join("\n").toStdString();
        EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe. ")) << boxes.messages[0].text.toStdString();
        EXPECT_TRUE(boxes.messages[0].text.contains(polku)) << boxes.messages[0].text.toStdString();
    }

    // Checks the program-error box of the copy and the box that follows it.
    void odotaKopiointivirhe() const
    {
        // The order counts: the program error comes first, then the plain explanation. Exactly two
        // boxes are required before either is read.
        ASSERT_EQ(boxes.messages.size(), 2) << boxes.texts().join("\n").toStdString();
        EXPECT_TRUE(
            boxes.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Kopioi uusi tietokanta'"))
            << boxes.messages[0].text.toStdString();
        EXPECT_EQ(boxes.messages[1].text, EiMuodostu);
    }

    // Two separate folders, so that the listing of tilat never shows the template.
    testing_support::TestFolder ohjelma;
    testing_support::TestFolder tilat;
};

TEST_F(UusiSuunnitelmatiedostoTest, TheNewPlanIsACopyOfTheTemplateAndStaysOnceKept)
{
    const QString polku = tilat.path("Uusi Tila.s10");
    {
        // The block ends before the file is checked: the destructor has then run, and a kept plan
        // must survive it.
        UusiSuunnitelmatiedosto uusi(polku);
        ASSERT_TRUE(uusi.KopioiPohjatietokanta(ohjelma.path()));
        EXPECT_TRUE(uusi.onTehty());
        EXPECT_TRUE(uusi.pida());
        EXPECT_TRUE(uusi.tyopolku().isEmpty());
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(databaseContent(polku), databaseContent(ohjelma.path(plans::PohjanNimi)));
    EXPECT_EQ(tiedostot(), QStringList{"Uusi Tila.s10"});
}

TEST_F(UusiSuunnitelmatiedostoTest, AFailureAfterTheCopyTakesTheNewFileWithIt)
{
    const QString polku = tilat.path("Uusi.s10");
    try {
        // Declared inside the try, so unwinding destroys the object, and its working file, before
        // the handler is entered.
        UusiSuunnitelmatiedosto uusi(polku);
        ASSERT_TRUE(uusi.KopioiPohjatietokanta(ohjelma.path()));
        ASSERT_TRUE(QFile::exists(uusi.tyopolku()));
        EXPECT_FALSE(QFile::exists(polku)) << "the name holds only a finished plan";
        throw std::runtime_error("a step after the copy");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(tiedostot().isEmpty());

    {
        // The same name is used again, which works only because the first attempt left nothing
        // under it: a taken name is refused.
        UusiSuunnitelmatiedosto uusi(polku);
        ASSERT_TRUE(uusi.KopioiPohjatietokanta(ohjelma.path()));
        // Returning without keeping it is a failure too.
    }
    EXPECT_TRUE(tiedostot().isEmpty());
}

TEST_F(UusiSuunnitelmatiedostoTest, AMissingTemplateIsToldAndNothingIsMade)
{
    QFile::remove(ohjelma.path(plans::PohjanNimi));
    UusiSuunnitelmatiedosto uusi(tilat.path("Uusi.s10"));
    EXPECT_FALSE(uusi.KopioiPohjatietokanta(ohjelma.path()));
    EXPECT_EQ(boxes.texts(), QStringList{Puuttuu});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::None);
    // The object is still alive here, so an empty folder means that no file was left by the call
    // itself, without the destructor's help.
    EXPECT_TRUE(tiedostot().isEmpty());
}

TEST_F(UusiSuunnitelmatiedostoTest, ATemplateThatIsNoPlanIsRefusedAndNothingIsLeft)
{
    const QByteArray sisallot[] = {"ei tietokanta, vain tekstiä", ""};
    for (const QByteArray& sisalto : sisallot) {
        SCOPED_TRACE(sisalto.toStdString());
        // Each round expects exactly two boxes; without clearing, the second would count four.
        boxes.messages.clear();
        ohjelma.write(plans::PohjanNimi, sisalto);
        UusiSuunnitelmatiedosto uusi(tilat.path("Uusi.s10"));
        EXPECT_FALSE(uusi.KopioiPohjatietokanta(ohjelma.path()));
        odotaKopiointivirhe();
        EXPECT_FALSE(uusi.onTehty());
        // Listed while uusi still exists: the failed copy has to clean up at once and not wait for
        // the destructor.
        EXPECT_TRUE(tiedostot().isEmpty()) << tiedostot().join(", ").toStdString();
    }
}

TEST_F(UusiSuunnitelmatiedostoTest, AnUnreadableTemplateIsRefusedAndNothingIsLeft)
{
    // Permission bits do not stop the superuser, so the copy would succeed and the expectations
    // below would fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every file";
    // No permission at all, but the file is still there: this must lead to the copy error and not
    // to the box for a missing template.
    QFile::setPermissions(ohjelma.path(plans::PohjanNimi), QFileDevice::Permissions());
    UusiSuunnitelmatiedosto uusi(tilat.path("Uusi.s10"));
    EXPECT_FALSE(uusi.KopioiPohjatietokanta(ohjelma.path()));
    odotaKopiointivirhe();
    EXPECT_TRUE(tiedostot().isEmpty());
}

TEST_F(UusiSuunnitelmatiedostoTest, AFolderWithoutWritePermissionIsToldAndNothingIsLeft)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser writes in every folder";
    // Read and execute stay, so the folder can still be entered and listed by tiedostot; only
    // making a file in it fails.
    QFile::setPermissions(tilat.path(), QFile::ReadOwner | QFile::ExeOwner);
    UusiSuunnitelmatiedosto uusi(tilat.path("Uusi.s10"));
    EXPECT_FALSE(uusi.KopioiPohjatietokanta(ohjelma.path()));
    odotaLevyvirhe(tilat.path("Uusi.s10"));
    EXPECT_TRUE(tiedostot().isEmpty());
}

TEST_F(UusiSuunnitelmatiedostoTest, AFolderThatDoesNotExistIsToldAndNothingIsMade)
{
    UusiSuunnitelmatiedosto uusi(tilat.path("Puuttuva/Uusi.s10"));
    EXPECT_FALSE(uusi.KopioiPohjatietokanta(ohjelma.path()));
    odotaLevyvirhe(tilat.path("Puuttuva/Uusi.s10"));
    // The missing folder is not made on the user's behalf either.
    EXPECT_FALSE(QDir(tilat.path("Puuttuva")).exists());
    EXPECT_TRUE(tiedostot().isEmpty());
}

TEST_F(UusiSuunnitelmatiedostoTest, AnExistingFileIsNeitherOverwrittenNorDeleted)
{
    const QString olemassa = tilat.write("Vanha.s10", "käyttäjän tiedosto");
    {
        // The destructor runs at the end of this block. As the copy was refused, the file under
        // that name is not the object's own and must outlive it.
        UusiSuunnitelmatiedosto uusi(olemassa);
        EXPECT_FALSE(uusi.KopioiPohjatietokanta(ohjelma.path()));
        EXPECT_FALSE(uusi.onTehty());
    }
    EXPECT_EQ(boxes.texts(), QStringList{"Antamasi nimi on jo käytössä. Muuta nimeä tai kansiota."});
    EXPECT_EQ(tilat.read("Vanha.s10"), QByteArray("käyttäjän tiedosto"));
}

TEST_F(UusiSuunnitelmatiedostoTest, ANameTakenBeforeThePlanIsKeptIsToldAndLeftAsItWas)
{
    const QString polku = tilat.path("Uusi.s10");
    {
        UusiSuunnitelmatiedosto uusi(polku);
        ASSERT_TRUE(uusi.KopioiPohjatietokanta(ohjelma.path()));
        // The name was free when the copy was made and is taken only now, so it is pida that has
        // to notice it, not KopioiPohjatietokanta.
        tilat.write("Uusi.s10", "toisen ohjelman tiedosto");
        EXPECT_FALSE(uusi.pida());
        EXPECT_FALSE(uusi.onTehty());
    }
    EXPECT_EQ(boxes.texts(), QStringList{"Antamasi nimi on jo käytössä. Muuta nimeä tai kansiota."});
    EXPECT_EQ(tilat.read("Uusi.s10"), QByteArray("toisen ohjelman tiedosto"));
    // A single entry shows that the working copy went too, while the other program's file stayed.
    EXPECT_EQ(tiedostot(), QStringList{"Uusi.s10"});
}

// What copies cut short by a crash left in the folder goes when a plan is made
// there; the user's own hidden files, and a plan being made meanwhile, stay.
TEST_F(UusiSuunnitelmatiedostoTest, LeftoversOfCrashedCopiesAreRemovedFromTheFolder)
{
    // A leftover has a leading dot, a plan name ending in .s10 in either case, and a tail of a dot
    // and six characters, with or without -journal. The third name is a leftover whose own plan
    // name looks like one, and the last is a journal without its copy.
    const QStringList jaanteet{".Kaatunut.s10.a1B2c3", ".Kaatunut.s10.a1B2c3-journal", "..Toinen.S10.Xy12Zq.Qw34Er",
                               ".Irrallinen.s10.zzzzzz-journal"};
    // Each of these lacks something of that pattern: the first two have no tail, the third is not
    // an .s10 name, and the last has no leading dot.
    const QStringList omat{".asetukset", ".muistio.s10", ".kopio.txt.abcdef", "Kaatunut.s10.a1B2c3"};
    for (const QString& nimi : jaanteet + omat)
        tilat.write(nimi, "x");
    // Kept alive to the end of the test, so its working file lies in the folder while the next
    // plan is made and must not be taken for a leftover.
    UusiSuunnitelmatiedosto kesken(tilat.path("Kesken.s10"));
    ASSERT_TRUE(kesken.KopioiPohjatietokanta(ohjelma.path()));
    const QString keskenNimi = QFileInfo(kesken.tyopolku()).fileName();

    UusiSuunnitelmatiedosto uusi(tilat.path("Uusi.s10"));
    ASSERT_TRUE(uusi.KopioiPohjatietokanta(ohjelma.path()));
    ASSERT_TRUE(uusi.pida());
    QStringList odotetut = omat;
    odotetut << keskenNimi << "Uusi.s10";
    odotetut.sort();
    QStringList jaljella = tiedostot();
    jaljella.sort();
    EXPECT_EQ(jaljella, odotetut);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST(UudenSuunnitelmanListanimi, APlanWithoutAFarmNameIsListedForCorrecting)
{
    // The name is trimmed before it is judged, so three spaces count as no name and " Mäkelä "
    // loses only its outer spaces.
    EXPECT_EQ(plans::UudenSuunnitelmanListanimi(""), "Korjaa nimi");
    EXPECT_EQ(plans::UudenSuunnitelmanListanimi("   "), "Korjaa nimi");
    EXPECT_EQ(plans::UudenSuunnitelmanListanimi(" Mäkelä "), "Mäkelä");
}

} // namespace
