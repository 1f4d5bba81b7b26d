/*
 * Reads parcels, samples and manure types out of plans in the older version 8 and 9 layouts and
 * checks that what those layouts lack comes back empty. The plans are made in a temporary folder,
 * sometimes altered with SQL, and then handed by path to the bas10Versio readers. A failed read
 * must return false and leave one message box, whose full text is compared.
 */
#include "plandb/bas10Versio.h"
#include "Levyvirhe.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using platform::db::Database;

using testing_support::Levyvirhe;

class bas10VersioTest : public testing_support::GlobalStateFixture {
protected:
    // Changes a plan file directly, then closes idle connections so that the reader under test
    // does not meet one left over from the change.
    void muuta(const QString& polku, const QString& sql) const
    {
        Database::open(polku).execute(sql);
        Database::closeIdle();
    }

    testing_support::TestFolder folder;
};

TEST_F(bas10VersioTest, AnOlderParcelReadsWithTheLaterColumnsEmpty)
{
    const QString v8 = folder.createVersion8Plan();
    // The same version 8 plan with two later columns added and filled for parcel 4: the reader
    // must go by the columns a file has, giving 6 and "7" here but 0 and an empty text for the
    // plain file.
    const QString v8Sarakkein = folder.createVersion8Plan("sarakkein.s80");
    muuta(v8Sarakkein, "ALTER TABLE LOHKOT ADD COLUMN fKeyMarja INTEGER; "
                       "ALTER TABLE LOHKOT ADD COLUMN sNumeroListassa TEXT(2); "
                       "UPDATE LOHKOT SET fKeyMarja = 6, sNumeroListassa = '7' WHERE keyLohko = 4");
    const struct {
        QString polku;
        qint32 avain;
        qint32 fKeyMarja;
        QString numero;
        QString lohko;
    } tapaukset[] = {
        {v8, 4, 0, "", "Savipelto"},
        {v8Sarakkein, 4, 6, "7", "Savipelto"},
        {folder.createVersion9Plan(), 7, 0, "3", " Rantapelto"},
    };
    for (const auto& t : tapaukset) {
        LohkoTietue lohko;
        // An old value in the record shows whether the reader clears the field: it must come back
        // as 12 blanks even though the plan has no such column.
        lohko.s = "vanha";
        ASSERT_TRUE(bas10Versio::LueVanhaLohko(t.polku, t.avain, lohko)) << t.polku.toStdString();
        EXPECT_EQ(lohko.keyLohko, t.avain);
        EXPECT_EQ(lohko.Lohko.trimmed(), t.lohko.trimmed());
        EXPECT_EQ(lohko.fKeyMarja, t.fKeyMarja);
        EXPECT_EQ(lohko.sNumeroListassa, t.numero);
        // The sulphur and its class are fixed texts: all blanks when the plan has none.
        EXPECT_EQ(lohko.s, QString(12, u' '));
        EXPECT_EQ(lohko.SPit, QString(4, u' '));
        EXPECT_EQ(lohko.txtNaytteenPvm, "");
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();

    // A key the plan does not have: the program-error box of the parcel read, number 0.
    LohkoTietue lohko;
    EXPECT_FALSE(bas10Versio::LueVanhaLohko(v8, 5, lohko));
    EXPECT_EQ(boxes.texts(), QStringList{"Virhe ohjelman toiminnassa lomakkeella 'Lohkon tietojen lukeminen'. \n"
                                         "Kuvaus: \nVirheen numero: 0"});
}

TEST_F(bas10VersioTest, OlderSamplesAreReadAndAParcelWithoutThemFails)
{
    const QString v8 = folder.createVersion8Plan();
    // The older program's files may be read-only; they are only read here.
    QFile::setPermissions(v8, QFile::ReadOwner);
    // The bytes are kept to prove at the end that neither the successful reads nor the failed one
    // changed the file.
    const QByteArray ennen = folder.read("vanha.s80");

    clsColLohkonNaytteet naytteet;
    ASSERT_TRUE(bas10Versio::LueVanhatNaytteet(v8, 8, naytteet)) << boxes.texts().join('|').toStdString();
    ASSERT_EQ(naytteet.naytteidenLkm(), 3);
    QStringList maalajit;
    // Samples are numbered from 1, and the main sample is expected first.
    for (int i = 1; i <= 3; ++i)
        maalajit << naytteet.LueNayteIndeksilla(i)->naytMaalaji;
    EXPECT_EQ(maalajit, (QStringList{"Ct, saraturve", "HHt, hiesuhieta", "AS, aitosavi"}));
    const auto paanayte = naytteet.LueNayteIndeksilla(1);
    EXPECT_TRUE(paanayte->naytOnPaanayte);
    EXPECT_EQ(paanayte->naytTunniste, "Suon pää");
    EXPECT_EQ(paanayte->naytpHarvo, "5,5");
    EXPECT_EQ(paanayte->naytS, "");
    EXPECT_EQ(paanayte->naytSPit, "");
    EXPECT_EQ(paanayte->sNaytetietojenPvm, "");
    EXPECT_TRUE(boxes.messages.isEmpty());

    // One row at a time, as the readers take them.
    auto rivi = Database::open(v8, Database::Mode::ReadOnly).prepare("SELECT * FROM NAYTTEET WHERE fKeyLohko = 4");
    // The row reader takes the query's current row, so the query must be moved onto one first.
    ASSERT_TRUE(rivi.next());
    clsViljavuusnayte nayte;
    ASSERT_TRUE(bas10Versio::LueVanhaNayteTietue(rivi, nayte));
    EXPECT_EQ(nayte.naytNumero, "801");
    EXPECT_EQ(nayte.naytMaalaji, "AS, aitosavi");

    // A parcel always has its main sample: without one the read fails.
    clsColLohkonNaytteet ei;
    EXPECT_FALSE(bas10Versio::LueVanhatNaytteet(v8, 5, ei));
    EXPECT_EQ(boxes.texts(), QStringList{Levyvirhe + "\rTiedosto: " + v8 +
                                         "\rVirhe nro.  3021. \"Lohkon näytteitä ei löydy: NAYTTEET, lohko 5.\" "});
    Database::closeIdle();
    EXPECT_EQ(folder.read("vanha.s80"), ennen);
}

// The two types come back with key 2 before key 1, and the reserved row with key 0 is not among
// them.
TEST_F(bas10VersioTest, OlderManureTypesComeNewestFirstAndOnlyTheReservedRowFails)
{
    const QString v9 = folder.createVersion9Plan();
    LantalajiTaulukkoTyyppi lannat;
    ASSERT_TRUE(bas10Versio::LueVanhatLantalajit(v9, lannat));
    ASSERT_EQ(lannat.size(), 2);
    EXPECT_EQ(lannat[0].keyLantalaji, 2);
    EXPECT_EQ(lannat[0].nimi, "Oma kuivalanta");
    EXPECT_EQ(lannat[0].PnHyvaksikayttoPros, 75);
    EXPECT_EQ(lannat[0].txtPaivamaara, "");
    EXPECT_EQ(lannat[1].keyLantalaji, 1);
    EXPECT_EQ(lannat[1].varastoM3, 350);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // Only the reserved row: the reader says why, naming the file, and the
    // array stays as it was.
    muuta(v9, "DELETE FROM lantalajit WHERE keyLantalaji <> 0");
    EXPECT_FALSE(bas10Versio::LueVanhatLantalajit(v9, lannat));
    // The failed read must not empty the caller's array: the two types from the earlier read are
    // still there.
    EXPECT_EQ(lannat.size(), 2);
    EXPECT_EQ(boxes.texts(), QStringList{Levyvirhe + "\rTiedosto: " + v9 +
                                         "\rVirhe nro.  3021. \"Taulussa lantalajit ei ole yhtään lantalajia varatun "
                                         "rivin lisäksi.\" "});
}

} // namespace
