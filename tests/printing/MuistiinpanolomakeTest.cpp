/*
 * Tests a memo form that prints a row per parcel, with its crop and a chosen number of empty
 * lines. The fixture stores parcels and their plans in a database, LueLohkotJaKasvit reads them
 * into a list, MuistiinpanolomakkeenRivit turns such a list into rows of four texts, and
 * TeeMuistiinpanolomake does the whole job from the plan's path. The last test runs the report
 * definition over the plan, so the preparer has to succeed first.
 */
#include "printing/Muistiinpanolomake.h"
#include "Raporttiteksti.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/PlanFixture.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace {

class MuistiinpanolomakeTest : public testing_support::PlanFixture {
protected:
    // Stores the records as the parcel's current plan of the word's group.
    void suunnittele(qint32 lohko, const QString& sana, const ViljaTietue& vilja = {}, const NurmiTietue& nurmi = {},
                     const MuutTietue& muut = {}, const MarjaTietue& marja = {})
    {
        // The arguments are const references, so the plan is put together from local copies, with
        // no manure, seed or spraying rows in it.
        ViljaTietue v = vilja;
        NurmiTietue n = nurmi;
        MuutTietue m = muut;
        MarjaTietue ma = marja;
        clsColLanta lannat;
        SiemenTietue siemen;
        Kasvinsuojelurivit kasvinsuojelu;
        Kasvisuunnitelmat suunnitelmat{v, n, m, ma, {lannat, siemen, kasvinsuojelu}};
        // A failed ASSERT in a helper ends only the helper: the failure is recorded, but the
        // calling test goes on.
        ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, sana, lohko, suunnitelmat));
    }

    // Parcels of every kind of plan, in the order they are stored, not by name.
    void lohkot()
    {
        ViljaTietue ohra;
        ohra.txtKasvilaji = "Ohra";
        suunnittele(lisaaLohko("Kotipelto", "4910012345", "1", 12.5f), "VILJA", ohra);
        NurmiTietue laidun;
        laidun.optTuotantomuoto = 1;
        suunnittele(lisaaLohko("  Alho", " 4910012346 ", "2A ", 3.256f), "NURMI", {}, laidun);
        NurmiTietue tuntematon;
        // Production form 3 has no crop name to show, so this parcel reads as "?", while form 1
        // above reads as "laidun".
        tuntematon.optTuotantomuoto = 3;
        suunnittele(lisaaLohko("Ahde", "4910012347", "3", 1), "NURMI", {}, tuntematon);
        MarjaTietue mansikka;
        mansikka.txtKasvinNimi = "Mansikka";
        suunnittele(lisaaLohko("Marjamaa", "4910012348", "4", 0.5f), "MARJA", {}, {}, {}, mansikka);
        MuutTietue peruna;
        peruna.txtKasvilaji = "Peruna";
        suunnittele(lisaaLohko("Perunamaa", "4910012349", "5", 2), "MUUT ", {}, {}, peruna);
        lisaaLohko("Aho", "4910012350", "6", 4);
        // This parcel points at a cereal record 999 that was never stored; it must still be
        // listed, with "?" as its crop, like Aho, which has no plan.
        const qint32 kadonnut = lisaaLohko("Kaivanto", "4910012351", "7", 1.5f);
        db().execute(QString("UPDATE LOHKOT SET tauluTamaVuosi = 'VILJA', fKeyTamaVuosi = 999 WHERE keyLohko = %1")
                         .arg(kadonnut));
    }
};

TEST_F(MuistiinpanolomakeTest, ReadsEveryParcelWithItsCropInStoredOrder)
{
    lohkot();
    // Reading the other parcels' plans must not go through the open parcel's record, so a marker
    // is left there and checked afterwards.
    state().ViljaTietue.txtKasvilaji = "Nykyisen lohkon kasvi";
    QList<LohkoJaKasvi> luetut;
    ASSERT_TRUE(basTIEDOSTOT::LueLohkotJaKasvit(plan, luetut));
    QStringList kasvit;
    for (const LohkoJaKasvi& l : luetut)
        kasvit << l.Lohko.trimmed() + "=" + l.kasvi;
    EXPECT_EQ(kasvit, (QStringList{"Kotipelto=Ohra", "Alho=laidun", "Ahde=?", "Marjamaa=Mansikka", "Perunamaa=Peruna",
                                   "Aho=?", "Kaivanto=?"}));
    EXPECT_EQ(state().ViljaTietue.txtKasvilaji, "Nykyisen lohkon kasvi") << "the current parcel keeps its plan";
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(MuistiinpanolomakeTest, EachParcelGetsTheChosenEmptyLines)
{
    const QList<LohkoJaKasvi> lohkot{{"  Alho ", " 4910012346 ", "2A ", 3.256f, "laidun"},
                                     {"Kotipelto", "4910012345", "1", 12.5f, "Ohra"}};
    // Row 0 is an empty filler. The area is rounded to two decimals with a comma, 3.256 to 3,26,
    // and each empty line is one carriage return.
    EXPECT_EQ(basTULOSTE::MuistiinpanolomakkeenRivit(lohkot, 3),
              (QList<Tulosterivi4>{{},
                                   {"Alho: 3,26 ha", "4910012346 2A ", "laidun", "\r\r\r"},
                                   {"Kotipelto: 12,50 ha", "4910012345 1", "Ohra", "\r\r\r"}}));
    EXPECT_EQ(basTULOSTE::MuistiinpanolomakkeenRivit(lohkot, 10)[1][3], QString(10, QChar(13)));
}

TEST_F(MuistiinpanolomakeTest, NoParcelsOrAnUnreadablePlanPrintNothing)
{
    EXPECT_FALSE(basTULOSTE::TeeMuistiinpanolomake(plan, 3));
    EXPECT_EQ(boxes.texts(), QStringList{"Tulostettavia lohkoja ei ole."});

    // Cleared so that the count below covers only the failed read.
    boxes.messages.clear();
    db().execute("DROP TABLE LOHKOT");
    EXPECT_FALSE(basTULOSTE::TeeMuistiinpanolomake(plan, 3));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts()[0].contains("'Lue lohkot ja kasvit'")) << boxes.texts()[0].toStdString();
}

TEST_F(MuistiinpanolomakeTest, PrintsAsReviewed)
{
    lohkot();
    ASSERT_TRUE(basTULOSTE::TeeMuistiinpanolomake(plan, 3));
    testing_support::expectGolden("muistiinpanot_kasin_a10.txt",
                                  printing_tests::raporttiteksti(plan, "muistiinpanot_kasin_a10.rpt"));
}

} // namespace
