// Splitting a parcel in the plan window's model: what the file holds afterwards,
// table by table, and that a failure anywhere changes nothing.
#include "plans/LannoitusMalli.h"

#include "plandb/KartanAvaimet.h"
#include "plandb/Kirjanpito.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "state/GLOBAL.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

class LohkonjakoTest : public testing_support::PlanFixture {
protected:
    LohkonjakoTest()
    {
        pelto = lisaaLohko("Pelto", "200", "", 4.0f);
        clsColLohkonNaytteet yksi = samples(1);
        EXPECT_TRUE(TallennaLohkonNaytteet(plan, pelto, yksi));
        // Ahde: three samples, the second on another soil; carried-over N; ledger values.
        ahde = lisaaLohko("Ahde", "100", "A", 2.5f, 12);
        clsColLohkonNaytteet kolme = samples(3);
        kolme.LueNayteIndeksilla(2)->naytMaalaji = "Mm, multamaa";
        EXPECT_TRUE(TallennaLohkonNaytteet(plan, ahde, kolme));
        EXPECT_TRUE(TallennaKalkitusvuodet(plan, ahde, "2019", "2021", "Ensi vuonna 'kalkki'", "Viime vuodelta"));
        db().prepare("UPDATE KIRJANPITO SET txtMuistilappu = 'oma lappu' WHERE fKeyLohko = ?1").bind(1, ahde).execute();
        kartta = folder.path("kartat/Tila/lohkot.dbf");
        EXPECT_TRUE(TallennaKartanAvaimet(plan, {{0, kartta, ahde, "F0000001"}, {0, kartta, pelto, "F0000002"}}));
        EXPECT_TRUE(malli.avaa(plan));
        EXPECT_TRUE(malli.valitseLohko(ahde));
    }

    // Part 1 keeps samples 1 and 3 under the old name, part 2 takes sample 2.
    plans::Lohkonjako jako() const
    {
        plans::Lohkonjako j{{1.5f, "Ahde", "100", "A", {}}, {1.0f, "Ahde itä", "101", "B", {}}};
        clsColLohkonNaytteet kaikki = samples(3);
        kaikki.LueNayteIndeksilla(2)->naytMaalaji = "Mm, multamaa";
        for (int i : {1, 3})
            j.osa1.naytteet.LisaaNayte(std::make_shared<clsViljavuusnayte>(*kaikki.LueNayteIndeksilla(i)));
        j.osa2.naytteet.LisaaNayte(std::make_shared<clsViljavuusnayte>(*kaikki.LueNayteIndeksilla(2)));
        j.osa1.naytteet.NumeroiNaytteet();
        j.osa2.naytteet.NumeroiNaytteet();
        j.osa2.naytteet.TeePaanayteNayteestaNroX(1);
        return j;
    }

    plans::LannoitusMalli malli;
    qint32 pelto = 0;
    qint32 ahde = 0;
    QString kartta;
};

TEST_F(LohkonjakoTest, TheFileAfterASplitTableByTable)
{
    QSignalSpy muutettu(&malli.muutokset(), &GLOBAL::Muutokset::lohkoMuutettu);
    QSignalSpy lisatty(&malli.muutokset(), &GLOBAL::Muutokset::lohkoLisatty);
    const auto osat = malli.jaaLohko(jako());
    ASSERT_TRUE(osat) << boxes.texts().join("\n").toStdString();
    const qint32 uusi = osat->osa2.keyLohko;
    EXPECT_EQ(uusi, ahde + 1) << "the largest key + 1";
    EXPECT_EQ(boxes.texts(), QStringList({"Piirrä uudet osalohkot kartalle ja suorita niiden liittäminen."}));
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);

    // LOHKOT: part 1 is the parcel's row renamed, part 2 a copy with its own name, area, ids and soil.
    LohkoTietue osa1, osa2;
    ASSERT_TRUE(LueLohko(plan, ahde, osa1));
    ASSERT_TRUE(LueLohko(plan, uusi, osa2));
    EXPECT_EQ(osa1.Lohko, "Ahde                ");
    EXPECT_EQ(osa2.Lohko, "Ahde itä            ");
    EXPECT_FLOAT_EQ(osa1.Pala, 1.5f);
    EXPECT_FLOAT_EQ(osa2.Pala, 1.0f);
    EXPECT_EQ(osa1.perLohTunnus + osa1.kasvuLohTunnus, "100A");
    EXPECT_EQ(osa2.perLohTunnus + osa2.kasvuLohTunnus, "101B");
    EXPECT_EQ(osa1.Maalaji.trimmed(), "HtS, hietasavi");
    EXPECT_EQ(osa2.Maalaji.trimmed(), "Mm, multamaa") << "the soil of part 2's main sample";
    EXPECT_EQ(osa2.PPit.trimmed(), "12.5");
    EXPECT_EQ(osa1.edVuodenYmpN, -12);
    EXPECT_EQ(osa2.edVuodenYmpN, -12) << "the rest of the split parcel's record";
    EXPECT_EQ(osa2.tauluTamaVuosi, "UUSI ");
    EXPECT_EQ(count("SELECT count(*) AS n FROM LOHKOT"), 3);

    // NAYTTEET: each part's own samples, numbered 1..n, one main sample each.
    clsColLohkonNaytteet naytteet1, naytteet2;
    ASSERT_TRUE(LueLohkonNaytteet(plan, ahde, naytteet1));
    ASSERT_TRUE(LueLohkonNaytteet(plan, uusi, naytteet2));
    ASSERT_EQ(naytteet1.naytteidenLkm(), 2);
    EXPECT_EQ(naytteet1.LueNayteIndeksilla(2)->naytNroLohkolla, 2);
    EXPECT_EQ(naytteet1.LueNayteIndeksilla(2)->naytNumero, "3");
    EXPECT_EQ(naytteet1.MikaOnPaanayte(), 1);
    ASSERT_EQ(naytteet2.naytteidenLkm(), 1);
    EXPECT_EQ(naytteet2.LueNayteIndeksilla(1)->naytNumero, "2");
    EXPECT_EQ(naytteet2.MikaOnPaanayte(), 1);

    // KIRJANPITO and KIRJANPITO_2: part 2's new rows, with the years and both memos.
    QString kalkittu, hivenet, tama, edellinen;
    ASSERT_TRUE(LueKalkitusvuodet(plan, uusi, kalkittu, hivenet, tama, edellinen));
    EXPECT_EQ(QStringList({kalkittu, hivenet, tama, edellinen}),
              QStringList({"2019", "2021", "Ensi vuonna 'kalkki'", "Viime vuodelta"}));
    const auto lappu = [&](qint32 avain) {
        auto rivi = db().prepare("SELECT txtMuistilappu FROM KIRJANPITO WHERE fKeyLohko = ?1");
        rivi.bind(1, avain);
        return rivi.next() ? rivi.textOr("txtMuistilappu", QString()) : QString("ei riviä");
    };
    EXPECT_EQ(lappu(ahde), "oma lappu");
    EXPECT_EQ(lappu(uusi), "") << "nothing else of the ledger goes over";
    EXPECT_EQ(count("SELECT count(*) AS n FROM KIRJANPITO"), 3);
    EXPECT_EQ(count("SELECT count(*) AS n FROM KIRJANPITO_2"), 3);

    // KARTANAVAIMET: the split parcel's link is gone, in the file and in memory.
    QList<clsKartanAvaimet> liitokset;
    ASSERT_TRUE(LueKartanAvaimet(plan, liitokset));
    ASSERT_EQ(liitokset.size(), 1);
    EXPECT_EQ(liitokset[0].lFKeyLohko, pelto);
    EXPECT_FALSE(malli.mcolKarttojenLiitokset.OnkoALohkoLiitetty(ahde));
    EXPECT_TRUE(malli.mcolKarttojenLiitokset.OnkoALohkoLiitetty(pelto));

    // Told after the commit; part 2 is the current parcel.
    ASSERT_EQ(muutettu.count(), 1);
    EXPECT_EQ(muutettu[0][0].toInt(), ahde);
    ASSERT_EQ(lisatty.count(), 1);
    EXPECT_EQ(lisatty[0][0].toInt(), uusi);
    EXPECT_EQ(state().LohkoTietue.keyLohko, uusi);
    EXPECT_EQ(state().colLohkonNaytteet.naytteidenLkm(), 1);
    EXPECT_EQ(osat->osa1.keyLohko, ahde);
    EXPECT_EQ(malli.lohkorivit().size(), 2) << "the lines are the window's to change";

    // An unlinked parcel is split without the map message.
    boxes.messages.clear();
    ASSERT_TRUE(malli.valitseLohko(ahde));
    ASSERT_TRUE(malli.jaaLohko(jako()));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

// A parcel whose ledger pages were never opened (an older plan converted) splits
// as one with an empty ledger: the new part gets empty rows.
TEST_F(LohkonjakoTest, AParcelWithoutLedgerRowsSplits)
{
    db().prepare("DELETE FROM KIRJANPITO WHERE fKeyLohko = ?1").bind(1, ahde).execute();
    db().prepare("DELETE FROM KIRJANPITO_2 WHERE fKeyLohko = ?1").bind(1, ahde).execute();
    const auto osat = malli.jaaLohko(jako());
    ASSERT_TRUE(osat) << boxes.texts().join("\n").toStdString();
    QString kalkittu, hivenet, tama, edellinen;
    ASSERT_TRUE(LueKalkitusvuodet(plan, osat->osa2.keyLohko, kalkittu, hivenet, tama, edellinen));
    EXPECT_EQ(QStringList({kalkittu, hivenet, tama, edellinen}), QStringList(4, QString()));
    EXPECT_EQ(count("SELECT count(*) AS n FROM KIRJANPITO WHERE fKeyLohko = " + QString::number(ahde)), 0);
    EXPECT_EQ(boxes.texts(), QStringList({"Piirrä uudet osalohkot kartalle ja suorita niiden liittäminen."}));
}

TEST_F(LohkonjakoTest, AFailureAtAnyStepLeavesThePlanAndTheLinksAsTheyWere)
{
    QSignalSpy muutettu(&malli.muutokset(), &GLOBAL::Muutokset::lohkoMuutettu);
    QSignalSpy lisatty(&malli.muutokset(), &GLOBAL::Muutokset::lohkoLisatty);
    const auto liitokset = malli.mcolKarttojenLiitokset.mcolKarttojenLiitokset();
    const LohkoTietue nykyinen = state().LohkoTietue;

    // The last step, the copy of the ledger years, fails.
    db().execute(
        "CREATE TRIGGER levy_taynna BEFORE UPDATE ON KIRJANPITO BEGIN SELECT RAISE(ABORT, 'levy täynnä'); END");
    QString ennen = testing_support::databaseContent(plan);
    EXPECT_FALSE(malli.jaaLohko(jako()));
    EXPECT_EQ(testing_support::databaseContent(plan), ennen) << "nothing of the split landed";
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe.")) << "the failing step's own box";
    db().execute("DROP TRIGGER levy_taynna");

    // The parcel was deleted by another program while the dialog was open.
    db().prepare("DELETE FROM LOHKOT WHERE keyLohko = ?1").bind(1, ahde).execute();
    ennen = testing_support::databaseContent(plan);
    boxes.messages.clear();
    EXPECT_FALSE(malli.jaaLohko(jako()));
    EXPECT_EQ(testing_support::databaseContent(plan), ennen) << "the link table's rewrite was undone too";
    EXPECT_EQ(boxes.texts(), QStringList({"Tiedoston käsittelyssä on tapahtunut virhe."}));

    EXPECT_EQ(malli.mcolKarttojenLiitokset.mcolKarttojenLiitokset(), liitokset);
    EXPECT_EQ(state().LohkoTietue.keyLohko, nykyinen.keyLohko);
    EXPECT_EQ(state().LohkoTietue.Lohko, nykyinen.Lohko);
    EXPECT_EQ(malli.lohkorivit().size(), 2);
    EXPECT_EQ(muutettu.count() + lisatty.count(), 0);
}

} // namespace
