/*
 * Checks how a plan's parcels are read together with their ledger figures, how the years of stored
 * balance events are listed, and how combined keys are split and joined. The fixture's tests write
 * parcels and ledger rows into a plan, read them back through the functions under test, and
 * compare both the records and the message boxes. Reading has to leave an older plan byte for byte
 * as it was. Failures return false and show one box, and the parcels read before the failure stay
 * in the list.
 */
#include "plandb/Lahdelohkot.h"
#include "PlanFixture.h"
#include "Tasevienti.h"
#include "plandb/Taseavaimet.h"
#include "plandb/Tasetiedot.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace basTaselaskenta;

class LahdelohkotTest : public testing_support::PlanFixture {
protected:
    // Writes the parcel's ledger row as the ledger pages keep it: every figure a text.
    void kirjaa(qint32 avain, const QString& kasvi, const QVariant& n, const QVariant& p, const QVariant& sato1,
                const QVariant& nimi1, const QVariant& sato2 = QVariant(), const QVariant& nimi2 = QVariant())
    {
        // An UPDATE changes only a row that is already there, so the parcel must have its ledger
        // row before this call; without one nothing is written and no error is raised. A second
        // yield left out is stored as Null.
        auto muutos = db().prepare("UPDATE KIRJANPITO SET kasvilaji = ?1, yhtN = ?2, yhtP = ?3, sato1KgHa = ?4, "
                                   "sato1 = ?5, sato2KgHa = ?6, sato2 = ?7 WHERE fKeyLohko = ?8");
        muutos.bind(1, kasvi).bind(2, n).bind(3, p).bind(4, sato1).bind(5, nimi1).bind(6, sato2).bind(7, nimi2);
        muutos.bind(8, avain).execute();
    }
};

TEST(TaseavaimetTest, CombinedKeysAndContentKeysDecode)
{
    struct Case {
        qint32 avain, lohko, rivi;
    };
    // The last two digits are the row and the rest is the parcel: 1204 gives 12 and 4, and 100
    // gives 1 and 0. The value -1 gives -1 for both parts and is not joined again.
    for (const Case& c : {Case{1204, 12, 4}, Case{-1, -1, -1}, Case{100, 1, 0}, Case{21474836, 214748, 36}}) {
        EXPECT_EQ(LohkonAvainYhdistetysta(c.avain), c.lohko) << c.avain;
        EXPECT_EQ(SadonNroYhdistetysta(c.avain), c.rivi) << c.avain;
        if (c.avain > 0) {
            EXPECT_EQ(YhdistettyAvain(c.lohko, c.rivi), c.avain);
        }
    }
    // Keys below 1000000 come back unchanged, and from there on the million is taken off: 1000000
    // gives 0. The lettered keys below keep the whole number, million included.
    EXPECT_EQ(TaulukonAvain(999999), 999999);
    EXPECT_EQ(TaulukonAvain(1000000), 0);
    EXPECT_EQ(TaulukonAvain(KayttajanRivinAvain(5, true)), 5);
    EXPECT_EQ(PitoisuusrivinAvain(1000005), "a1000005");
    EXPECT_EQ(TasevienninAvain(7), "b7");
    EXPECT_EQ(LohkonKokoelmaAvain(12), "a12");
}

TEST_F(LahdelohkotTest, YearsOnceInTheOrderTheyFirstOccur)
{
    // The list starts with a year that is not in the plan, to show that the reading empties it
    // even when it finds nothing. Finding nothing returns false without a box.
    QList<qint16> vuodet{1999};
    EXPECT_FALSE(LueTasetaulunVuodet(plan, vuodet));
    EXPECT_TRUE(vuodet.isEmpty());
    EXPECT_TRUE(boxes.messages.isEmpty());

    // Five events hold three different years. The result keeps first occurrences, 2010, 2009,
    // 2011, so it is not sorted.
    for (const qint16 vuosi : {2010, 2009, 2010, 2011, 2009}) {
        qint32 avain = 0;
        ASSERT_TRUE(TallennaTasetapahtuma(plan, avain, testing_support::tasevienti(vuosi, "1")));
    }
    ASSERT_TRUE(LueTasetaulunVuodet(plan, vuodet));
    EXPECT_EQ(vuodet, (QList<qint16>{2010, 2009, 2011}));
}

TEST_F(LahdelohkotTest, ParcelsWithTheirLedgerFiguresInTheOrderStored)
{
    // Blanks inside the base parcel's number are removed too, " 12 34 5 " becoming "12345"; the
    // name only loses those at its ends.
    const qint32 a = lisaaLohko(" Kotipelto ", " 12 34 5 ", " 4a ", 2.5f);
    const qint32 b = lisaaLohko("Alho", "999", "1", 1.5f);
    // The figures mix blanks around a number with decimal commas: "15,5" must read as 15.5.
    kirjaa(a, " Kevätvehnä ", " 120 ", "15,5", "4500,5", " Puinti ", "2500", "Oljet");
    kirjaa(b, "", "abc", QVariant(), "", QVariant());

    QList<clsTaseSuunnitelmanLohko> lohkot;
    ASSERT_TRUE(LueSuunnitelmanLohkot(plan, lohkot));
    ASSERT_EQ(lohkot.size(), 2);
    const auto& l = lohkot[0];
    EXPECT_EQ(l.lLohkonAvainSuunnitelmassa, a);
    EXPECT_EQ(l.sLohkonNimi, "Kotipelto");
    EXPECT_EQ(l.sPeruslohkonTunnus, "12345");
    EXPECT_EQ(l.sKasvulohkonTunnus, "4a");
    EXPECT_DOUBLE_EQ(l.dPAla, 2.5);
    EXPECT_EQ(l.sKasvinNimi, "Kevätvehnä");
    EXPECT_DOUBLE_EQ(l.dN_KgHa, 120);
    EXPECT_DOUBLE_EQ(l.dP_KgHa, 15.5);
    EXPECT_DOUBLE_EQ(l.dSato1_kgHa, 4500.5);
    EXPECT_EQ(l.sSato1_Nimi, "Puinti");
    EXPECT_DOUBLE_EQ(l.dSato2_kgHa, 2500);
    EXPECT_EQ(l.sSato2_Nimi, "Oljet");
    // Figures that are not numbers, and Nulls, read as 0 and empty.
    EXPECT_EQ(lohkot[1].dN_KgHa, 0);
    EXPECT_EQ(lohkot[1].dP_KgHa, 0);
    EXPECT_EQ(lohkot[1].dSato1_kgHa, 0);
    EXPECT_EQ(lohkot[1].sSato1_Nimi, "");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

TEST_F(LahdelohkotTest, AParcelWithoutItsLedgerRowStopsTheReading)
{
    const qint32 a = lisaaLohko("A", "1", "1", 1);
    const qint32 b = lisaaLohko("B", "2", "1", 1);
    lisaaLohko("C", "3", "1", 1);
    // The middle parcel loses its ledger row. A has been read by then and stays in the list, while
    // C after it is not reached.
    db().prepare("DELETE FROM KIRJANPITO WHERE fKeyLohko = ?1").bind(1, b).execute();

    QList<clsTaseSuunnitelmanLohko> lohkot;
    EXPECT_FALSE(LueSuunnitelmanLohkot(plan, lohkot));
    ASSERT_EQ(lohkot.size(), 1);
    EXPECT_EQ(lohkot[0].lLohkonAvainSuunnitelmassa, a);
    EXPECT_EQ(boxes.texts(), QStringList{"Lohkon kirjanpitotietoja ei löydy."});

    clsTaseSuunnitelmanLohko yksi;
    boxes.messages.clear();
    // A key that is not in the plan gives another message than a missing ledger row. The boxes are
    // cleared first, so the count covers this call alone.
    EXPECT_FALSE(LueSuunnitelmanLohko(db(), 4711, yksi));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Lohkon tietoja ei löydy.");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Stop);
}

TEST_F(LahdelohkotTest, OlderPlanWithoutListNumbersIsReadAndLeftAsItWas)
{
    const QString vanha = folder.createVersion9Plan();
    // The column is dropped and the connection closed before the bytes are taken, so that they are
    // the older file's settled content.
    platform::db::Database::open(vanha).execute("ALTER TABLE LOHKOT DROP COLUMN sNumeroListassa");
    platform::db::Database::closeIdle(vanha);
    QFile tiedosto(vanha);
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    const QByteArray ennen = tiedosto.readAll();
    tiedosto.close();

    QList<clsTaseSuunnitelmanLohko> lohkot;
    ASSERT_TRUE(LueSuunnitelmanLohkot(vanha, lohkot));
    platform::db::Database::closeIdle(vanha);
    ASSERT_EQ(lohkot.size(), 4);
    EXPECT_EQ(lohkot[0].sLohkonNimi, "Kotipelto");
    EXPECT_EQ(lohkot[0].sKasvinNimi, "Kevätvehnä");
    EXPECT_EQ(lohkot[0].dN_KgHa, 120);
    // The missing column reads as empty text and does not stop the reading.
    EXPECT_EQ(lohkot[0].sLohkonNumeroListassa, "");
    EXPECT_EQ(lohkot[2].sLohkonNimi, "Rantapelto");

    // Equal bytes show that the reading neither added the column nor upgraded the file.
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    EXPECT_EQ(tiedosto.readAll(), ennen);

    // A file that is no plan, or none at all, is told in the program-error box.
    for (const QString& polku : {folder.write("roska.s10", "ei tietokanta"), folder.path("puuttuu.s10")}) {
        boxes.messages.clear();
        EXPECT_FALSE(LueSuunnitelmanLohkot(polku, lohkot));
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_TRUE(boxes.messages[0].text.contains("Lohkojen tietojen lukeminen"))
            << boxes.messages[0].text.toStdString();
    }
}

} // namespace
