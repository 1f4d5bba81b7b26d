#include "plans/Suunnitelmanavaus.h"
#include "fertilisers/LANNOITA.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"

#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

// A plan with a parcel of every crop group, one without a plan and one with a
// liming plan, added in an order that is not the name order.
class SuunnitelmanavausTest : public testing_support::PlanFixture {
protected:
    SuunnitelmanavausTest()
    {
        lisaa("Ohra", "VILJA", 2.5f);
        lisaa("aitta", "NURMI", 1.0f);
        lisaa("Peruna", "MUUT ", 0.5f);
        lisaa("Uusi pelto", "UUSI ", 3.0f, 7);
        lisaa("Mansikka", "MARJA", 0.25f);
    }

    void lisaa(const QString& nimi, const QString& kasvitaulu, float ala, qint32 kalkitus = 0)
    {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = nimi.leftJustified(20);
        l.Pala = ala;
        l.fKeyKalSu = kalkitus;
        qint32 avain = 0;
        ASSERT_TRUE(LisaaLohko(plan, l, avain));
        if (kasvitaulu == "UUSI ")
            return;
        auto& s = state();
        s.LohkoTietue = l;
        s.ViljaTietue = {};
        s.ViljaTietue.txtKasvilaji = "Ohra";
        s.NurmiTietue = {};
        s.NurmiTietue.txtKasvilaji = "Timotei";
        s.MuutTietue = {};
        s.MuutTietue.txtKasvilaji = "Peruna";
        s.MarjaTietue = {};
        s.MarjaTietue.txtKasvinNimi = "Mansikka";
        auto suunnitelmat = s.kasvisuunnitelmat();
        ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, kasvitaulu, avain, suunnitelmat));
    }

    struct Luettu {
        QString nimi;
        QString kasvitaulu;
        bool suunniteltu;
        bool kalkitus;
        bool operator==(const Luettu&) const = default;
        friend std::ostream& operator<<(std::ostream& os, const Luettu& l)
        {
            return os << l.nimi.toStdString() << "/" << l.kasvitaulu.toStdString() << "/" << l.suunniteltu << "/"
                      << l.kalkitus;
        }
    };

    bool lue(QList<Luettu>& luetut)
    {
        return plans::LueSuunnitelma(plan, state(), [&](const plans::AvattuLohko& l) {
            luetut << Luettu{l.Lohko.trimmed(), l.kasvitaulu, !l.suunnitelmateksti.isEmpty(), l.kalkitussuunnitelma};
        });
    }
};

TEST_F(SuunnitelmanavausTest, ParcelsComeInNameOrderWithTheirPlansInTheSummaries)
{
    QList<Luettu> luetut;
    ASSERT_TRUE(lue(luetut));
    const QList<Luettu> odotetut{{"aitta", "NURMI", true, false},
                                 {"Mansikka", "MARJA", true, false},
                                 {"Ohra", "VILJA", true, false},
                                 {"Peruna", "MUUT ", true, false},
                                 {"Uusi pelto", "UUSI ", false, true}};
    EXPECT_EQ(luetut, odotetut);

    const auto& s = state();
    EXPECT_EQ(s.ViljaYhteenveto.size(), 2);
    EXPECT_EQ(s.NurmiYhteenveto.size(), 2);
    EXPECT_EQ(s.MuutYhteenveto.size(), 2);
    EXPECT_EQ(s.MarjaYhteenveto.size(), 2);
    EXPECT_EQ(s.ViljaYhteenveto[1].Pala, 2.5f);
    ASSERT_EQ(s.SuunnitelmaHakemisto.size(), 5) << "element 0 and the four planned parcels";
    EXPECT_GT(s.LannoiteTaulukko.size(), 1);
    EXPECT_GT(s.LantalajiTaulukko.size(), 1);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // Opening again starts the summaries afresh instead of adding to them.
    ASSERT_TRUE(lue(luetut));
    EXPECT_EQ(state().SuunnitelmaHakemisto.size(), 5);
    EXPECT_EQ(state().ViljaYhteenveto.size(), 2);
}

TEST_F(SuunnitelmanavausTest, AllowedStringIsFittedToTheCatalogue)
{
    ASSERT_TRUE(TallennaTilatiedot(plan, "Tila", "123", 1, 0, "2026"));
    const struct {
        QString stored;
        QString flags; // '*' allowed, ' ' not, for the 27 fertilisers of the template
    } cases[] = {
        {"* *", "* *" + QString(24, '*')},
        {"  " + QString(30, '*'), "  " + QString(25, '*')},
        {QString(27, ' ') + "**", QString(27, '*')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        TallennaSallitutLannoitteet(plan, c.stored);
        QList<Luettu> luetut;
        ASSERT_TRUE(lue(luetut));
        EXPECT_EQ(LANNOITA::MuodostaLannoitevalintajono(state().LannoiteTaulukko), c.flags);
    }
}

TEST_F(SuunnitelmanavausTest, AMissingCropPlanRowOrFileFailsTheOpening)
{
    db().execute("DELETE FROM MUUT");
    QList<Luettu> luetut;
    EXPECT_FALSE(lue(luetut));
    EXPECT_EQ(luetut.size(), 3) << "the parcels before the broken one were listed";
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("3021")) << boxes.messages[0].text.toStdString();

    boxes.messages.clear();
    EXPECT_FALSE(plans::LueSuunnitelma(folder.path("puuttuu.s10"), state()));
    EXPECT_FALSE(boxes.messages.isEmpty());
}

// The plan window's open: a plan of another program's layout gets our columns,
// a failed read takes back everything the open did.
class AvausTest : public testing_support::GlobalStateFixture {
protected:
    testing_support::TestFolder folder;
};

TEST_F(AvausTest, AddsTheMissingColumnsOnlyWhenTheWholePlanReads)
{
    const QString foreign = folder.createForeignPlan();
    const auto hasColumn = [&] { return platform::db::Database::open(foreign).hasColumn("MARJA", "lantaN"); };
    // The catalogue and the manure types every plan has, and a parcel whose crop plan is gone.
    const auto plan = platform::db::Database::open(foreign);
    auto attach = plan.prepare("ATTACH ?1 AS pohja");
    attach.bind(1, testing_support::programFolder() + "suunA100.mdb");
    attach.execute();
    plan.execute("INSERT INTO LANNOITTEET SELECT * FROM pohja.LANNOITTEET");
    plan.execute("INSERT INTO lantalajit SELECT * FROM pohja.lantalajit");
    plan.execute("DETACH pohja");
    plan.execute("INSERT INTO LOHKOT (keyLohko, fKeyTamaVuosi, tauluTamaVuosi, Lohko) VALUES (1, 5, 'VILJA', 'Rikki')");

    EXPECT_FALSE(plans::AvaaSuunnitelma(foreign, GLOBAL::state()));
    EXPECT_FALSE(boxes.messages.isEmpty());
    EXPECT_FALSE(hasColumn());

    plan.execute("DELETE FROM LOHKOT");
    boxes.messages.clear();
    EXPECT_TRUE(plans::AvaaSuunnitelma(foreign, GLOBAL::state())) << boxes.texts().join("\n").toStdString();
    EXPECT_TRUE(hasColumn());
}

} // namespace
