/*
 * Runs the shared crop-form model through a small subclass whose hooks count calls and record the
 * tag in force, so the tests see which steps the frame takes and in what order. The fixture fills
 * the global state first, resets the form for area 2 and then clears the allowed flags, which
 * makes a later restore visible. Dialogs are passed in as lambdas that play the user, while
 * questions and messages go through `boxes`, where an answer has to be queued before the call that
 * asks. The form and the tests share `GLOBAL::state()`, so results are checked both on the form
 * and there.
 */
#include "crops/KasvilomakeMalli.h"
#include "plandb/Tila.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Lomakemalli = KasvilomakeMalli;

// A crop form with only the frame: it counts what the hooks were asked to do
// and with which tag.
class Testilomake : public KasvilomakeMalli {
public:
    // What hyvaksyLomake answers; false makes OK() stop before keraaLomake is reached.
    bool hyvaksytaan = true;
    // What the needs lookup answers; false lets a test tell a failed lookup from one that was not
    // made.
    bool tarpeetLoytyvat = true;
    int keratty = 0;
    int summia = 0;
    int tarpeita = 0;
    QStringList tagitNollatessa;
    // The keep flag as it stood at each recalculation. It has to be caught there, because Tarkenna
    // has put it back to false by the time it returns.
    QList<bool> sailytykset;

    // A handler that changes a control from code, as the "Ei" buttons do.
    void asetaKoodista()
    {
        // The guard lives to the end of the function, so the tag recorded next is the guard's own;
        // its destructor then puts back the tag found here.
        EiLasketaVahti vahti(*this);
        tagitNollatessa << Tag();
    }

    QString kasvi() const override { return "Ohra"; }

protected:
    QString otsikonNimi() const override { return "Testikasvit"; }
    QString taulu() const override { return "MUUT"; }
    void nollaaLomake() override
    {
        // Recorded before, inside and after the nested guard. If the inner guard emptied the tag
        // instead of restoring it, the third entry would be "" and the rest of the reset would
        // recalculate.
        tagitNollatessa << Tag();
        asetaKoodista();
        tagitNollatessa << Tag();
    }
    bool hyvaksyLomake() override { return hyvaksytaan; }
    void keraaLomake() override { ++keratty; }
    bool haeKasvinTarpeet() override
    {
        ++tarpeita;
        return tarpeetLoytyvat;
    }
    void laskeSummat() override
    {
        ++summia;
        sailytykset << mbSailytaLannoite();
    }
    // A returned text is shown as the message in place of the dialog; nullopt lets the dialog
    // open.
    std::optional<QString> tarkennusEstetty() const override
    {
        if (msSuunnittelutapa == "kumina")
            return QString("ei kuminalle");
        return std::nullopt;
    }
};

class KasvilomakeMalliTest : public testing_support::GlobalStateFixture {
protected:
    // The form member is built before this body runs, so it has seen none of these values; the
    // Nollaa call has to come after the parcel is filled in.
    KasvilomakeMalliTest()
    {
        // Three fertilisers after the placeholder; the form may change the flags
        // while it is shown, the kept string puts them back.
        state().LannoiteTaulukko.resize(4);
        // Start stock and current stock differ on purpose: 5 means the stocks were left alone, 100
        // that they were worked out again with nothing used.
        state().LannoiteTaulukko[2].aloitusvarasto = 100;
        state().LannoiteTaulukko[2].varasto = 5;
        // One character per fertiliser, beginning at table index 1: here 1 and 3 are allowed and 2
        // is not.
        state().LannoitevalinnatTalteen = "* *";
        // The padding in the name and the growing parcel number must not reach the heading, which
        // is expected as "Pelto, 12".
        state().LohkoTietue.Lohko = "Pelto   ";
        state().LohkoTietue.kasvuLohTunnus = "12 ";
        state().LohkoTietue.Pala = 2.5f;
        state().LohkoTietue.Maalaji = "HeS, hiesusavi";
        lomake.Nollaa(2);
        // Cleared after the reset, so that sallitut() gives three spaces until the form itself
        // restores the flags.
        for (auto& l : state().LannoiteTaulukko)
            l.sallittuLohkolla = 0;
    }

    // Writes the flags in the form of the kept string, so the two can be compared directly.
    QString sallitut() const
    {
        QString s;
        for (int i = 1; i < 4; ++i)
            s += state().LannoiteTaulukko[i].sallittuLohkolla ? u'*' : u' ';
        return s;
    }
    // Needed by the const helper above. Declaring it hides the fixture's own state(), which the
    // using declaration brings back for the tests that write.
    const GLOBAL::State& state() const { return GLOBAL::state(); }
    using GlobalStateFixture::state;

    Testilomake lomake;
};

TEST_F(KasvilomakeMalliTest, TheGuardPutsBackTheTagItFound)
{
    // Inside the reset the inner guard leaves the reset's tag; after it the tag is empty.
    EXPECT_EQ(lomake.tagitNollatessa,
              (QStringList{Lomakemalli::EiLasketa, Lomakemalli::EiLasketa, Lomakemalli::EiLasketa}));
    // An empty tag is the normal state, in which lasketaan() is true.
    EXPECT_EQ(lomake.Tag(), "");
    lomake.tagitNollatessa.clear();
    lomake.asetaKoodista();
    EXPECT_EQ(lomake.tagitNollatessa, QStringList{Lomakemalli::EiLasketa});
    EXPECT_TRUE(lomake.lasketaan());
    // The area 2.5 is written with a decimal comma and two decimals.
    EXPECT_EQ(lomake.otsikko(), "Testikasvit (Pelto, 12: 2,50 ha. )");
    EXPECT_EQ(lomake.miAlue(), 2);
}

// Every crop form, not only the cereal's, starts a new plan on its first page.
TEST_F(KasvilomakeMalliTest, AResetAsksForTheFirstPageOnce)
{
    // Reading the page request also removes it, so a view that asks again does not throw the user
    // back to the first page.
    EXPECT_EQ(lomake.otaValilehti(), 0);
    EXPECT_EQ(lomake.otaValilehti(), std::nullopt);
    lomake.Tayta();
    EXPECT_EQ(lomake.otaValilehti(), std::nullopt) << "a filled plan opens where the form is";
}

TEST_F(KasvilomakeMalliTest, AcceptAndCancelPutTheAllowedFlagsBack)
{
    // A refused form stays open: nothing is gathered and the flags keep the values the form is
    // working with.
    lomake.hyvaksytaan = false;
    EXPECT_FALSE(lomake.OK());
    EXPECT_EQ(lomake.keratty, 0);
    EXPECT_EQ(sallitut(), "   ");

    lomake.hyvaksytaan = true;
    // No fertiliser for this plan.
    boxes.answer(common::Answer::No);
    EXPECT_TRUE(lomake.OK());
    EXPECT_EQ(lomake.keratty, 1);
    // -1 marks an accepted form and 0 one that was not.
    EXPECT_EQ(state().LomakeHyvaksytty, -1);
    EXPECT_EQ(sallitut(), "* *");
    // Still 5, so accepting does not work the stocks out again; cancelling, further down, does.
    EXPECT_EQ(state().LannoiteTaulukko[2].varasto, 5);

    // OK() has just restored the flags; they are cleared again so that the next check shows what
    // Peruuta does by itself.
    for (auto& l : state().LannoiteTaulukko)
        l.sallittuLohkolla = 0;
    lomake.Peruuta();
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
    EXPECT_EQ(sallitut(), "* *");
    // The stocks are worked out again for the whole plan.
    EXPECT_EQ(state().LannoiteTaulukko[2].varasto, 100);
    EXPECT_EQ(lomake.keratty, 1);
}

TEST_F(KasvilomakeMalliTest, TheCloseBoxCancelsAndTheProgramCannotEndUnderAShownForm)
{
    // Set as accepted beforehand, so the 0 below can come only from the cancelling.
    state().LomakeHyvaksytty = -1;
    // The second argument tells whether the form is shown. The close box cancels and hides the
    // form, which keeps the object for the next plan.
    EXPECT_EQ(lomake.Suljetaan(Lomakemalli::Sulkija::Sulkuruutu, true), Lomakemalli::Sulkeminen::Piilota);
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
    EXPECT_EQ(sallitut(), "* *");
    EXPECT_TRUE(boxes.messages.isEmpty());

    // Closing from outside is let through while the form is not shown, and closing from code even
    // when it is. Only the outside close under a shown form is denied, with a warning and one
    // beep.
    EXPECT_EQ(lomake.Suljetaan(Lomakemalli::Sulkija::Ulkoa, false), Lomakemalli::Sulkeminen::Sulje);
    EXPECT_EQ(lomake.Suljetaan(Lomakemalli::Sulkija::Koodi, true), Lomakemalli::Sulkeminen::Sulje);
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(lomake.Suljetaan(Lomakemalli::Sulkija::Ulkoa, true), Lomakemalli::Sulkeminen::Kiella);
    EXPECT_EQ(boxes.texts(), QStringList{"Lopeta Aravo ennen työpöydän sulkemista."});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    EXPECT_EQ(boxes.beeps, 1);
}

TEST_F(KasvilomakeMalliTest, MenusLookUpTheNeedsOnlyWhileTheUserWorks)
{
    // During the reset only the choices changed.
    EXPECT_EQ(lomake.tarpeita, 0);
    // The reset may have summed already, so the later checks count from here.
    const int summat = lomake.summia;
    lomake.tarpeetLoytyvat = false;
    // The lookup is made but fails, so the sums are not run; the chosen area is kept all the same,
    // as the miAlue() check below shows.
    lomake.ValitseAlue(1);
    EXPECT_EQ(lomake.tarpeita, 1);
    EXPECT_EQ(lomake.summia, summat);
    // Unlike the area, the soil group runs the sums even though the lookup still answers false.
    lomake.ValitseMaalajiryhma(2);
    EXPECT_EQ(lomake.summia, summat + 1);
    EXPECT_EQ(lomake.miAlue(), 1);
    EXPECT_EQ(lomake.miMaalajiryhma(), 2);
    {
        Lomakemalli::EiLasketaVahti vahti(lomake);
        lomake.ValitseAlue(0);
    }
    EXPECT_EQ(lomake.miAlue(), 0);
    // One lookup from the area and one from the soil group; the area change under the guard set
    // the index without a third.
    EXPECT_EQ(lomake.tarpeita, 2);
}

TEST_F(KasvilomakeMalliTest, TarkennaWritesTheLabelsAndKeepsTheMainFertiliserForType3)
{
    // Copies what the dialog was opened with; on a new plan that is a default value.
    NTarkennusMalli::Tarkennus annettu;
    lomake.Tarkenna(0, [&](NTarkennusMalli::Tarkennus& t, bool puutarha) {
        annettu = t;
        EXPECT_FALSE(puutarha);
        t = {3, -15, 35};
        return true;
    });
    EXPECT_EQ(annettu, NTarkennusMalli::Tarkennus{});
    EXPECT_EQ(lomake.tarkennus().lblNtarkennus, "-15");
    EXPECT_EQ(lomake.tarkennus().lblNAnalyysinSelite, "analyysi 35 kg/ha, oli myöhässä");
    // The keep flag was up during the recalculation and is down again afterwards, so a later
    // change of need is not affected by it.
    EXPECT_EQ(lomake.sailytykset.last(), true);
    EXPECT_FALSE(lomake.mbSailytaLannoite());

    // Unchanged: nothing recomputed; a refused crop: only the message.
    const int summat = lomake.summia;
    // The values taken last time are offered as the starting point. False from the dialog means
    // nothing changed, so the sums are not run.
    lomake.Tarkenna(0, [](NTarkennusMalli::Tarkennus& t, bool) {
        EXPECT_EQ(t, (NTarkennusMalli::Tarkennus{3, -15, 35}));
        return false;
    });
    // This method makes tarkennusEstetty return its text, so the dialog lambda must not be
    // reached.
    lomake.msSuunnittelutapa = "kumina";
    lomake.Tarkenna(0, [](NTarkennusMalli::Tarkennus&, bool) {
        ADD_FAILURE() << "no dialog for this crop";
        return true;
    });
    EXPECT_EQ(lomake.summia, summat);
    EXPECT_EQ(boxes.texts(), QStringList{"ei kuminalle"});
}

TEST_F(KasvilomakeMalliTest, CropProtectionNotesAndTheFieldBalance)
{
    // The dialog gets the table name from taulu() and fills the rows and the text in place;
    // returning true makes the form take them.
    lomake.Kasvinsuojelu([](const QString& taulu, Kasvinsuojelurivit& rivit, QString& teksti) {
        EXPECT_EQ(taulu, "MUUT");
        rivit << std::make_shared<clsKasvinsuojelutietue>();
        teksti = "uusi";
        return true;
    });
    EXPECT_EQ(lomake.lblKasvinsuojelu(), "uusi");
    EXPECT_EQ(lomake.mcolKasvinsuojelurivit.size(), 1);

    lomake.Muistilappu([](const QString&, int) { return QString("muistiin"); });
    EXPECT_TRUE(lomake.muistilappuOn());
    {
        Lomakemalli::EiLasketaVahti vahti(lomake);
        // Under the guard the call returns without opening the dialog, and the note set above
        // stays on.
        lomake.Muistilappu([](const QString&, int) {
            ADD_FAILURE() << "no notes while code changes the form";
            return QString();
        });
    }
    // A reset starts the plan again.
    lomake.Nollaa(0);
    EXPECT_TRUE(lomake.mcolKasvinsuojelurivit.isEmpty());
    EXPECT_EQ(lomake.lblKasvinsuojelu(), "");
    EXPECT_FALSE(lomake.muistilappuOn());
    EXPECT_EQ(lomake.lblHivenet(), "-");
    EXPECT_EQ(lomake.peltotase(), (std::array<QString, 4>{"0", "0", "0", "0"}));
}

// "Hae" by the field balance: the planning year of the plan, the action plan
// asked for the current parcel's base parcel, its corrections into the four
// labels and the sums again; "Nollaa" puts them back.
TEST_F(KasvilomakeMalliTest, TheFieldBalanceCorrectionComesFromTheActionPlan)
{
    testing_support::TestFolder kansio;
    const QString plan = kansio.copyTemplate();
    state().LohkoTietue.perLohTunnus = "1001";
    int kysytty = 0;
    // Plays the action plan: checks what it was asked for and hands the corrections back through
    // the two references. N goes to the first two labels and P to the last two, so -10 and -2.5
    // become "-10", "-10", "-2.5", "-2.5".
    const auto suunnitelma = [&](const QString& polku, const QString& peruslohko, const QString& vuosi, double& n,
                                 double& p) {
        ++kysytty;
        EXPECT_EQ(polku, plan);
        EXPECT_EQ(peruslohko, "1001");
        EXPECT_EQ(vuosi, "2011");
        n = -10;
        p = -2.5;
        return true;
    };
    // The copied template holds no planning year yet, so the form stops with a message before
    // asking for the action plan.
    lomake.HaePeltotase(plan, suunnitelma);
    EXPECT_EQ(boxes.texts(), QStringList{"Suunnitteluvuotta ei löydy."});
    EXPECT_EQ(kysytty, 0);

    // The last argument is the planning year that the lambda above expects to be given.
    ASSERT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Koivula", "123", 1, 1, "2011"));
    const int summia = lomake.summia;
    lomake.HaePeltotase(plan, suunnitelma);
    EXPECT_EQ(kysytty, 1);
    EXPECT_EQ(lomake.peltotase(), (std::array<QString, 4>{"-10", "-10", "-2.5", "-2.5"}));
    EXPECT_EQ(lomake.summia, summia + 1);

    // Closed without a transfer: nothing changes.
    lomake.HaePeltotase(plan, [](const QString&, const QString&, const QString&, double&, double&) { return false; });
    EXPECT_EQ(lomake.peltotase(), (std::array<QString, 4>{"-10", "-10", "-2.5", "-2.5"}));
    EXPECT_EQ(lomake.summia, summia + 1);

    // Putting the corrections back changes the figures as well, so it counts as one more
    // recalculation.
    lomake.NollaaPeltotase();
    EXPECT_EQ(lomake.peltotase(), (std::array<QString, 4>{"0", "0", "0", "0"}));
    EXPECT_EQ(lomake.summia, summia + 2);
}

// A planning year that cannot be read is told once, as the failed read naming the
// plan, not as a missing year; nothing is asked or changed after it.
TEST_F(KasvilomakeMalliTest, AFailedReadOfThePlanningYearIsToldOnlyAsThat)
{
    testing_support::TestFolder kansio;
    struct Case {
        const char* what;
        std::function<QString()> plan;
    };
    // The first plan is a real database that lacks the table to read, the second is 4096 bytes of
    // 'x' that cannot be read as a database at all. Both have to end in the same kind of message.
    const Case cases[] = {
        {"a plan without its farm table",
         [&] {
             const QString plan = kansio.copyTemplate("ilman_tilaa.s10");
             platform::db::Database::open(plan).execute("DROP TABLE TILA");
             platform::db::Database::closeIdle(plan);
             return plan;
         }},
        {"a file that is no database", [&] { return kansio.write("rikki.s10", QByteArray(4096, 'x')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString plan = c.plan();
        boxes.messages.clear();
        // Taken anew for each case, since the labels only have to stay as they were.
        const auto ennen = lomake.peltotase();
        int kysytty = 0;
        lomake.HaePeltotase(plan, [&](const QString&, const QString&, const QString&, double&, double&) {
            ++kysytty;
            return true;
        });
        // An assertion that stops the test, because the lines below index the first text.
        ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join('|').toStdString();
        // Only the beginning and the file line are checked; the text between them may differ with
        // the kind of failure.
        EXPECT_TRUE(boxes.texts()[0].startsWith("Levyvirhe.")) << boxes.texts()[0].toStdString();
        EXPECT_TRUE(boxes.texts()[0].contains("Tiedosto: " + plan)) << boxes.texts()[0].toStdString();
        EXPECT_EQ(kysytty, 0);
        EXPECT_EQ(lomake.peltotase(), ennen);
    }
}

} // namespace
