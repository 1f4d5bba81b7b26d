/*
 * Checks storing, reading and deleting a parcel's liming plan. A plan is a row of KALKKI, and the
 * parcel's row in LOHKOT points to it through fKeyKalSu, so the tests look at both ends. Storing
 * must not leave a plan without a parcel, and deleting must not leave a link. Texts longer than
 * their columns are cut in the file but not in memory.
 */
#include "plandb/Kalkitus.h"
#include "PlanFixture.h"
#include "plandb/Lohkot.h"

#include <gtest/gtest.h>

namespace {

using namespace basKALKKI;

class KalkitusTest : public testing_support::PlanFixture {
protected:
    // Adds a parcel without a crop plan and returns its new key, which the caller needs for the
    // link.
    qint32 lisaaLohko(const QString& nimi)
    {
        LohkoTietue lohko;
        lohko.Lohko = nimi;
        lohko.tauluTamaVuosi = "UUSI ";
        qint32 avain = 0;
        EXPECT_TRUE(basTIEDOSTOT::LisaaLohko(plan, lohko, avain));
        return avain;
    }
    qint64 linkki(qint32 keyLohko) const
    {
        auto rivi = db().prepare("SELECT fKeyKalSu AS n FROM LOHKOT WHERE keyLohko = ?1");
        rivi.bind(1, keyLohko);
        rivi.next();
        return rivi.integer("n");
    }
    // Both texts are longer than the file keeps: the crop is cut to 20 characters and the lime to
    // 30.
    static KalkitusTietue suunnitelma()
    {
        return {0, 0,    1, "Ruokaperuna (alhainen pH-tavoite)", 6.2f, "Dolomiitti, Mg-pitoinen kalkki ja muuta",
                6, 15.5f};
    }
};

TEST_F(KalkitusTest, StoredPlanIsLinkedAndReadBackCut)
{
    const qint32 lohko = lisaaLohko("Alanotko");
    const KalkitusTietue muistissa = suunnitelma();
    // Starts at -1, so that the 1 below must have come from the store.
    qint32 avain = -1;
    ASSERT_TRUE(TallennaKalkitussuunnitelma(plan, lohko, muistissa, avain));
    EXPECT_EQ(avain, 1);
    EXPECT_EQ(linkki(lohko), 1);
    EXPECT_EQ(muistissa.txtKasvi, "Ruokaperuna (alhainen pH-tavoite)"); // the record keeps the whole text

    KalkitusTietue luettu;
    ASSERT_TRUE(LueKalkitussuunnitelma(plan, lohko, luettu));
    EXPECT_EQ(luettu.keyKalkki, 1);
    EXPECT_EQ(luettu.fKeyLohko, lohko);
    EXPECT_EQ(luettu.kasvi, 1);
    EXPECT_EQ(luettu.txtKasvi, "Ruokaperuna (alhaine");
    EXPECT_FLOAT_EQ(luettu.tavoitePh, 6.2f);
    EXPECT_EQ(luettu.txtKalkkilaji, "Dolomiitti, Mg-pitoinen kalkki");
    EXPECT_FLOAT_EQ(luettu.tHa, 6);
    EXPECT_FLOAT_EQ(luettu.yhteensa, 15.5f);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KalkitusTest, NewKeyIsOneMoreThanTheLargest)
{
    const qint32 lohko = lisaaLohko("Ylämäki");
    // Keys 1, 2 and 7 leave a gap: the next key is 7 + 1 = 8, neither the free 3 nor the row count
    // plus one.
    for (int avain : {1, 2, 7})
        db().prepare("INSERT INTO KALKKI (keyKalkki, fKeyLohko) VALUES (?1, 99)").bind(1, avain).execute();
    qint32 avain = 0;
    ASSERT_TRUE(TallennaKalkitussuunnitelma(plan, lohko, suunnitelma(), avain));
    EXPECT_EQ(avain, 8);
    EXPECT_EQ(linkki(lohko), 8);
}

TEST_F(KalkitusTest, AParcelWithoutARowLeavesNoOrphanPlan)
{
    qint32 avain = -1;
    EXPECT_FALSE(TallennaKalkitussuunnitelma(plan, 42, suunnitelma(), avain));
    // The key is set to 0 and the row is not kept, since there is no parcel to link it to.
    EXPECT_EQ(avain, 0);
    EXPECT_EQ(count("SELECT count(*) AS n FROM KALKKI"), 0);
    EXPECT_EQ(boxes.texts(), QStringList{"Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan."});
}

TEST_F(KalkitusTest, ReadingAParcelWithoutAPlanLeavesTheRecord)
{
    const qint32 lohko = lisaaLohko("Tyhjä");
    // Filled beforehand, to see that a read without a plan returns false and does not touch it.
    KalkitusTietue tietue = suunnitelma();
    EXPECT_FALSE(LueKalkitussuunnitelma(plan, lohko, tietue));
    EXPECT_EQ(tietue.txtKasvi, suunnitelma().txtKasvi);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KalkitusTest, DeletingClearsTheLinkWithOrWithoutAPlan)
{
    const qint32 lohko = lisaaLohko("Poistettava");
    const qint32 toinen = lisaaLohko("Toinen");
    qint32 avain = 0;
    ASSERT_TRUE(TallennaKalkitussuunnitelma(plan, lohko, suunnitelma(), avain));
    ASSERT_TRUE(TallennaKalkitussuunnitelma(plan, toinen, suunnitelma(), avain));
    LohkoTietue tietue;
    tietue.keyLohko = lohko;
    ASSERT_TRUE(PoistaKalkitussuunnitelma(plan, tietue));
    EXPECT_EQ(linkki(lohko), 0);
    EXPECT_EQ(linkki(toinen), 2);
    EXPECT_EQ(count("SELECT count(*) AS n FROM KALKKI"), 1);

    // Nothing left to delete: the link is still cleared.
    db().execute("UPDATE LOHKOT SET fKeyKalSu = 5");
    EXPECT_TRUE(PoistaKalkitussuunnitelma(plan, tietue));
    EXPECT_EQ(linkki(lohko), 0);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KalkitusTest, AMissingTableIsADiskError)
{
    db().execute("DROP TABLE KALKKI");
    KalkitusTietue tietue;
    EXPECT_FALSE(LueKalkitussuunnitelma(plan, 1, tietue));
    LohkoTietue lohko;
    EXPECT_FALSE(PoistaKalkitussuunnitelma(plan, lohko));
    // One box from each of the two calls.
    EXPECT_EQ(boxes.messages.size(), 2);
}

} // namespace
