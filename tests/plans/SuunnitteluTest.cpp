// The plan window's crop-plan commands on its model, with crop forms of the
// frame standing in for the real ones and the dialogs scripted.
#include "plans/Suunnittelu.h"

#include "crops/KasvilomakeMalli.h"
#include "crops/NurmiMalli.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "state/basLANLOMAKE.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace basTIEDOSTOT;
using plandb::Kasviryhma;
using plans::Suunnittelu;

// A crop form of the frame: it counts resets and fills, takes its crop from the
// stored record when filled and writes the crop the user picked into its group's record.
class Testilomake : public KasvilomakeMalli {
public:
    explicit Testilomake(Kasviryhma ryhma) : ryhma_(ryhma) {}

    // nollattu and taytetty tell which way a command prepared the form: a new plan must reset it
    // once and not fill it, a correction the other way round. The form objects live as long as the
    // fixture, so a test that runs several commands on one form has to zero the counts itself.
    int nollattu = 0;
    int taytetty = 0;
    QString valittu = "-";

    QString kasvi() const override { return valittu; }
    // The caption's planning part, after the frame's own start.
    QString otsikonLisays() const { return otsikko().mid(otsikko().indexOf(u')') + 1); }

protected:
    QString otsikonNimi() const override { return "Testikasvit"; }
    QString taulu() const override { return plandb::piirteet(ryhma_).taulu; }
    void nollaaLomake() override
    {
        ++nollattu;
        valittu = "-";
    }
    void taytaLomake() override
    {
        // Overwrites the user's earlier choice with the stored crop. In these tests that value
        // does not last: naytaLomake puts valittavaKasvi over it before OK(), or cancels the form
        // when there is no crop to pick.
        ++taytetty;
        valittu = GLOBAL::state().ViljaTietue.txtKasvilaji;
    }
    // With false here OK() goes through and returns true, as naytaLomake expects, so the tests
    // reach the store without a real form's own checks.
    bool tarkistaHyvaksyttavyys() override { return false; }
    void keraaLomake() override
    {
        // The pick goes into the record of this form's own group and the other three stay
        // untouched. A cereal also needs its place in Viljakasvit: the fixture's list is Ohra,
        // Kaura, so "Kaura" gives KasviList 1, and a name that is not in the list gives -1.
        GLOBAL::State& tila = GLOBAL::state();
        switch (ryhma_) {
        case Kasviryhma::Vilja:
            tila.ViljaTietue.txtKasvilaji = valittu;
            tila.ViljaTietue.KasviList = qint16(tila.Viljakasvit.indexOf(valittu));
            break;
        case Kasviryhma::Nurmi:
            tila.NurmiTietue.txtKasvilaji = valittu;
            break;
        case Kasviryhma::Muut:
            tila.MuutTietue.txtKasvilaji = valittu;
            break;
        case Kasviryhma::Marja:
            tila.MarjaTietue.txtKasvinNimi = valittu;
            break;
        }
    }

private:
    Kasviryhma ryhma_;
};

// A plan with an unplanned parcel, a cereal plan and a grass plan, a farm that
// plans with reduced fertilisation, and the plan window's model on it.
class SuunnitteluTest : public testing_support::PlanFixture {
protected:
    // A constructor cannot use the ASSERT macros, as they return from the function, so the checks
    // here are EXPECT and the asserting steps are in void helpers. A failed ASSERT in such a
    // helper ends the helper, not the constructor or the test that called it.
    SuunnitteluTest()
    {
        // The areas carry the sums the tests expect. Pelto 3.0 and Niitty 1.5 are planned, which
        // makes "4.50"; planning Ahde adds 2.0 for "6.50", deleting Pelto's plan leaves "1.50",
        // and deleting Niitty's as well "0.00".
        ahde = lisaaLohko("Ahde", "P1", "A", 2.0f);
        pelto = lisaaLohko("Pelto", "P2", "B", 3.0f);
        niitty = lisaaLohko("Niitty", "P3", "", 1.5f);
        for (const qint32 avain : {ahde, pelto, niitty}) {
            clsColLohkonNaytteet naytteet = samples(1);
            EXPECT_TRUE(TallennaLohkonNaytteet(plan, avain, naytteet));
        }
        tallennaSuunnitelma(pelto, "VILJA");
        tallennaSuunnitelma(niitty, "NURMI");
        EXPECT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
        // These choices come back on the form when a new plan is made: "Tarkennettu" as its
        // planning method, true as mbTilallaLannan15KgP, and the 1 as reduced fertilisation, which
        // also shows in the caption.
        EXPECT_TRUE(TallennaSuunnittelutapa(plan, "Tarkennettu", true, 1, 2));
        // Storing the plans above left a parcel and crop records in the global state. The reset
        // comes after them, so that a test sees what its command read from the plan file, and
        // before the crop list, which has to be there when a cereal form looks up its index.
        GLOBAL::reset();
        state().Viljakasvit = {"Ohra", "Kaura"};
    }

    void tallennaSuunnitelma(qint32 avain, const QString& sana)
    {
        // Both crop records are filled whatever sana is; sana alone decides which of them is
        // stored for the parcel. "UUSI ", with its trailing blank, is the word of a parcel that
        // has no plan yet, the same one that LOHKOT holds after a plan is deleted.
        GLOBAL::State& s = state();
        ASSERT_TRUE(LueLohko(plan, avain, s.LohkoTietue));
        s.ViljaTietue = {};
        s.ViljaTietue.txtKasvilaji = "Ohra";
        s.NurmiTietue = {};
        s.NurmiTietue.txtKasvilaji = "Timotei";
        Kasvisuunnitelmat suunnitelmat = s.kasvisuunnitelmat();
        ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, sana, avain, suunnitelmat));
    }

    // The plan opened and the parcel chosen, as the plan window's list does.
    void avaa(qint32 avain)
    {
        ASSERT_TRUE(malli.avaa(plan));
        ASSERT_TRUE(malli.valitseLohko(avain));
    }

    // The group's enum value is the index, so lomakkeet must keep its forms in the order of
    // Kasviryhma. With two of them swapped a command would work on a form that writes another
    // group's record.
    Testilomake& lomake(Kasviryhma r) { return *lomakkeet.at(std::size_t(r)); }

    // Gives a new command object at every call, while the model, the forms and the counters behind
    // it are the fixture's own and carry over between calls. The callbacks capture this and read
    // the scripted answers when they are called, so a test may change an answer after making the
    // object, but the object must not outlive the fixture.
    Suunnittelu suunnittelu()
    {
        Suunnittelu::Ikkunat i;
        i.kysyKasviryhma = [this] {
            // The call is counted even when it is cancelled. An empty answer stands for the
            // cancel, and LomakeHyvaksytty is then left as it was; with a group word it becomes
            // -1, as if the question had been accepted.
            ++kysytty;
            if (!vastattuRyhma.isEmpty())
                state().LomakeHyvaksytty = -1;
            return vastattuRyhma;
        };
        // An empty ilmanLomaketta equals no group, so by default every group gets its form. When
        // it is set, that one group gets nullptr and the command has to stop before showing
        // anything.
        i.lomake = [this](Kasviryhma r) -> KasvilomakeMalli* { return r == ilmanLomaketta ? nullptr : &lomake(r); };
        i.naytaLomake = [this](Kasviryhma r) {
            naytetyt << r;
            Testilomake& l = lomake(r);
            // No crop to pick means that the user cancels. The form has by then been shown and
            // prepared, so a test can still look at what the command passed to it although nothing
            // is stored.
            if (valittavaKasvi.isEmpty())
                return l.Peruuta();
            l.valittu = valittavaKasvi;
            boxes.answer(common::Answer::No); // the plan goes without a fertiliser
            EXPECT_TRUE(l.OK());
        };
        i.naytaSuunnitelma = [this](Kasviryhma r) { nakymat << r; };
        // Both farm dialogs answer with an empty optional, which is a cancel. A command that finds
        // the farm's data missing therefore stops here instead of going on with made-up values.
        i.tila.tila = [this](const auto&) {
            ++tilaKysytty;
            return std::optional<plans::Tilanasetukset>();
        };
        i.tila.vuosi = [](const auto&) { return std::optional<QString>(); };
        i.yksiValittu = [this] { return yksiValittu; };
        // Chooses the current parcel again, as a click on its line would. That reads the parcel
        // anew, and it is how LohkoTietue gets the plan link that a store or a delete has just
        // changed in the file.
        i.klikkaaListaa = [this] {
            ++klikit;
            malli.valitseLohko(state().LohkoTietue.keyLohko);
        };
        return Suunnittelu(malli, std::move(i));
    }

    // What LOHKOT holds of the parcel's plan links.
    QString linkit(qint32 avain) const
    {
        // Reads the links from the plan file and not from the global state, so it shows what was
        // really stored. Example: a deleted plan with a liming link of 7 gives "UUSI  0 0 0 7",
        // where the two blanks are the word's own trailing one and the separator. A parcel that is
        // not in the table gives "-".
        auto q = db().prepare("SELECT tauluTamaVuosi, fKeyTamaVuosi, fKeyVilja, fKeyNurmi, fKeyKalSu FROM LOHKOT "
                              "WHERE keyLohko = ?1");
        q.bind(1, avain);
        if (!q.next())
            return "-";
        return QString("%1 %2 %3 %4 %5")
            .arg(q.text("tauluTamaVuosi"))
            .arg(q.int32("fKeyTamaVuosi"))
            .arg(q.int32("fKeyVilja"))
            .arg(q.int32("fKeyNurmi"))
            .arg(q.int32("fKeyKalSu"));
    }

    QString rivi(qint32 avain) const { return malli.lohkorivit().value(malli.lohkorivinPaikka(avain)).teksti; }

    // What was told, without the frame's own question at "Hyväksy".
    QStringList kerrotut() const
    {
        QStringList tekstit = boxes.texts();
        tekstit.removeAll("Valitsetko väkilannoitteen?");
        return tekstit;
    }

    plans::LannoitusMalli malli;
    std::array<std::unique_ptr<Testilomake>, 4> lomakkeet{
        std::make_unique<Testilomake>(Kasviryhma::Vilja), std::make_unique<Testilomake>(Kasviryhma::Nurmi),
        std::make_unique<Testilomake>(Kasviryhma::Muut), std::make_unique<Testilomake>(Kasviryhma::Marja)};
    // A group the plan window could not give a form for.
    std::optional<Kasviryhma> ilmanLomaketta;
    // The defaults script a run that succeeds: one line chosen, the cereal group answered and
    // barley picked. A test changes only the answer it is about.
    QString vastattuRyhma = "VILJA";
    QString valittavaKasvi = "Ohra";
    bool yksiValittu = true;
    int kysytty = 0;
    int tilaKysytty = 0;
    int klikit = 0;
    // naytetyt collects the forms opened for editing and nakymat the views of a stored plan, both
    // in the order of the calls and adding up until a test clears them.
    QList<Kasviryhma> naytetyt;
    QList<Kasviryhma> nakymat;
    qint32 ahde = 0;
    qint32 pelto = 0;
    qint32 niitty = 0;
};

TEST_F(SuunnitteluTest, ANewPlanIsMadeOnAResetFormStoredAndShownOnTheLine)
{
    avaa(ahde);
    // A spy records from the moment it is made, so both are set up after avaa and before the
    // command: what opening the plan emits is not counted.
    QSignalSpy tallennettu(&malli.muutokset(), &GLOBAL::Muutokset::suunnitelmaTallennettu);
    QSignalSpy varastot(&malli.muutokset(), &GLOBAL::Muutokset::varastotMuuttuivat);
    const QString ennen = basLANLOMAKE::LaskeSuunniteltujenLohkojenAla(state());

    ASSERT_TRUE(suunnittelu().Suunnittele());

    Testilomake& l = lomake(Kasviryhma::Vilja);
    EXPECT_EQ(kysytty, 1);
    EXPECT_EQ(naytetyt, QList<Kasviryhma>{Kasviryhma::Vilja});
    EXPECT_EQ(l.nollattu, 1);
    EXPECT_EQ(l.taytetty, 0);
    EXPECT_EQ(l.otsikko(), "Testikasvit (Ahde, A: 2,00 ha. ) suunnittelu:vähennetty lannoitus");
    EXPECT_EQ(l.msSuunnittelutapa, "Tarkennettu");
    EXPECT_TRUE(l.mbTilallaLannan15KgP);
    EXPECT_TRUE(l.mbKaytaVahennettyaLannoitusta);
    // The flag is -1 for a new plan and 0 for a correction, just as SuunnitelmaaKorjataan is 0
    // here and 1 there. Together with the two counts they tell the two paths apart.
    EXPECT_EQ(l.mbUudenLohkonPvaroitus, -1);
    EXPECT_EQ(state().SuunnitelmaaKorjataan, 0);
    EXPECT_EQ(malli.syyslannat().msSuunnitelluVuosi, "2026");

    // Stored, the line shows the crop, the list was clicked and the parcel now has its plan.
    EXPECT_TRUE(linkit(ahde).startsWith("VILJA ")) << linkit(ahde).toStdString();
    EXPECT_EQ(rivi(ahde), "Ahde (A); 2ha  [Ohra ]");
    EXPECT_EQ(klikit, 1);
    EXPECT_EQ(state().LohkoTietue.tauluTamaVuosi, "VILJA");
    EXPECT_NE(state().LohkoTietue.fKeyTamaVuosi, 0);
    EXPECT_EQ(tallennettu.count(), 1);
    EXPECT_EQ(tallennettu.value(0).value(0).toInt(), ahde);
    EXPECT_EQ(varastot.count(), 1);
    EXPECT_EQ(ennen, "4.50");
    EXPECT_EQ(basLANLOMAKE::LaskeSuunniteltujenLohkojenAla(state()), "6.50");
    EXPECT_EQ(kerrotut(), QStringList{});
}

// "Suunnittele" on a planned parcel is "Korjaa": the form is filled, not reset,
// and keeps its caption and carried-over boxes; the group is not asked.
TEST_F(SuunnitteluTest, CorrectingFillsTheFormAndStoresItAgain)
{
    // Both commands run on the same parcel, one after the other, so the second corrects the plan
    // that the first one stored. They must behave alike, which is why one loop body checks them
    // through a member pointer.
    const struct {
        const char* nimi;
        bool (Suunnittelu::*komento)();
    } komennot[] = {{"Korjaa", &Suunnittelu::Korjaa}, {"Suunnittele", &Suunnittelu::Suunnittele}};
    avaa(pelto);
    for (const auto& k : komennot) {
        SCOPED_TRACE(k.nimi);
        Testilomake& l = lomake(Kasviryhma::Vilja);
        l.nollattu = l.taytetty = 0;
        // Marks that a reset or a new plan's preparation would replace: an addition to the
        // caption, "+7" in the first correction box, and a warning flag of -1. The first two must
        // survive the correction, and the flag must come back as 0.
        l.LisaaOtsikkoon("edellinen");
        l.MuutaKorjaus(0, "+7");
        l.mbUudenLohkonPvaroitus = -1;
        const QString otsikko = l.otsikko();
        const QString ennen = linkit(pelto);
        valittavaKasvi = "Kaura";
        kysytty = 0;
        // What the open form booked of the stocks is not left behind.
        ASSERT_GT(state().LannoiteTaulukko.size(), 1);
        state().LannoiteTaulukko[1].kaytetty = 999;
        QSignalSpy varastot(&malli.muutokset(), &GLOBAL::Muutokset::varastotMuuttuivat);

        Suunnittelu s = suunnittelu();
        ASSERT_TRUE((s.*k.komento)());
        EXPECT_EQ(state().LannoiteTaulukko[1].kaytetty, 0);
        EXPECT_EQ(varastot.count(), 1);

        EXPECT_EQ(kysytty, 0);
        EXPECT_EQ(l.nollattu, 0);
        EXPECT_EQ(l.taytetty, 1);
        EXPECT_EQ(l.otsikko(), otsikko);
        EXPECT_EQ(l.luvut().txtEdVuodenKorjaus[0], "+7");
        EXPECT_EQ(l.mbUudenLohkonPvaroitus, 0);
        EXPECT_TRUE(l.mbKaytaVahennettyaLannoitusta);
        EXPECT_EQ(state().SuunnitelmaaKorjataan, 1);
        // A correction inserts a new crop row and points the parcel to it, so the link differs
        // even in the second round, where the crop is Kaura both before and after. The planned
        // area stays at 4.50 because no parcel was added.
        EXPECT_NE(linkit(pelto), ennen) << "a new row replaced the old";
        EXPECT_EQ(rivi(pelto), "Pelto (B); 3ha  [Kaura ]");
        EXPECT_EQ(basLANLOMAKE::LaskeSuunniteltujenLohkojenAla(state()), "4.50");
        valittavaKasvi = "Ohra";
    }
    EXPECT_EQ(kerrotut(), QStringList{});
}

// Whatever stops a command, nothing is stored; once the group was asked the
// autumn-manure notes are read and the stocks recomputed all the same.
TEST_F(SuunnitteluTest, ACommandThatStopsStoresNothing)
{
    const QString tilanValinta = Suunnittelu::EiTilanValintaa;
    // kysytaan says whether the command gets as far as the group question, and naytetaan whether a
    // form opens. The first three cases and the last stop before the question and must leave the
    // stocks and the notes alone; the others stop after it. The only case with a box of its own is
    // the one with unset farm choices.
    const struct {
        const char* nimi;
        std::function<void()> valmistele;
        bool kysytaan;
        bool naytetaan;
        QStringList viestit;
    } cases[] = {
        {"no current parcel", [this] { state().LohkoTietue.keyLohko = 0; }, false, false, {}},
        {"not one line chosen", [this] { yksiValittu = false; }, false, false, {}},
        {"farm choices unset", [this] { malli.miTilallaLaajaperainenNurmituotanto = 0; }, false, false, {tilanValinta}},
        {"group question cancelled", [this] { vastattuRyhma.clear(); }, true, false, {}},
        {"group without its form",
         [this] {
             vastattuRyhma = "MARJA";
             ilmanLomaketta = Kasviryhma::Marja;
         },
         true,
         false,
         {}},
        {"form cancelled", [this] { valittavaKasvi.clear(); }, true, true, {}},
        // Last: the farm stays without its data.
        {"farm dialog cancelled", [this] { db().execute("DELETE FROM TILA"); }, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nimi);
        // Closing and opening the plan gives every case a model with no trace of the case before,
        // such as farm choices set to 0 or notes already read.
        malli.sulje("", "");
        ASSERT_TRUE(malli.avaa(plan));
        // The parcel as the list reads it, with no autumn-manure notes read yet.
        ASSERT_TRUE(LueLohko(plan, ahde, state().LohkoTietue));
        ASSERT_GT(state().LannoiteTaulukko.size(), 1);
        // 999 is a mark that no recomputation would leave there. It must still be there when the
        // command stopped before the group question, and be gone when the question was asked.
        state().LannoiteTaulukko[1].kaytetty = 999;
        vastattuRyhma = "VILJA";
        valittavaKasvi = "Ohra";
        yksiValittu = true;
        ilmanLomaketta.reset();
        kysytty = 0;
        naytetyt.clear();
        boxes.messages.clear();
        // Runs after the defaults are set, which would otherwise undo its change, and before the
        // spy and the snapshot. The last case deletes the farm's row, and that must be part of the
        // "before" content and not look like something the command did.
        c.valmistele();
        QSignalSpy varastot(&malli.muutokset(), &GLOBAL::Muutokset::varastotMuuttuivat);
        const QString ennen = testing_support::databaseContent(plan);

        EXPECT_FALSE(suunnittelu().Suunnittele());

        EXPECT_EQ(kysytty, c.kysytaan ? 1 : 0);
        EXPECT_EQ(naytetyt.size(), c.naytetaan ? 1 : 0);
        EXPECT_EQ(kerrotut(), c.viestit);
        EXPECT_EQ(testing_support::databaseContent(plan), ennen);
        EXPECT_EQ(rivi(ahde), "Ahde (A); 2ha  ");
        // klikit is not zeroed between the cases, so this holds for all the cases run so far.
        EXPECT_EQ(klikit, 0);
        EXPECT_EQ(malli.syyslannat().OnkoSyyslantarivitLuettu(), c.kysytaan);
        EXPECT_EQ(varastot.count(), c.kysytaan ? 1 : 0);
        EXPECT_EQ(state().LannoiteTaulukko[1].kaytetty == 999, !c.kysytaan);
    }
}

// The farm's reduced fertilisation and extensive grass, as a new plan of each
// group passes them to its form; a berry plan never has reduced fertilisation.
TEST_F(SuunnitteluTest, ANewPlanPassesTheFarmsChoicesByGroup)
{
    // In both farm choices 1 is yes and 2 is no; 0 is a choice not made yet, which stops the
    // command. For grass the two flags are passed independently, but the caption has room for one:
    // with 1 and 1 it names reduced fertilisation, and extensive grass shows only with 2 and 1.
    const struct {
        const char* sana;
        qint16 vahennetty, laaja;
        QString otsikko;
        bool vahennettyLomakkeella, laajaLomakkeella;
    } cases[] = {
        {"VILJA", 1, 1, " suunnittelu:vähennetty lannoitus", true, false},
        {"VILJA", 2, 1, " suunnittelu:normaali", false, false},
        {"MUUT ", 1, 2, " suunnittelu:vähennetty lannoitus", true, false},
        {"MUUT ", 2, 1, " suunnittelu:normaali", false, false},
        {"NURMI", 1, 1, " suunnittelu:vähennetty lannoitus", true, true},
        {"NURMI", 2, 1, " suunnittelu:laajaper.nurmituotanto", false, true},
        {"NURMI", 2, 2, " suunnittelu:normaali", false, false},
        {"MARJA", 1, 1, " suunnittelu:normaali", false, false},
    };
    avaa(ahde);
    // Every form is cancelled, so Ahde stays without a plan and each case is a new plan again.
    // What the command passed to the form can be read after the cancel.
    valittavaKasvi.clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sana) + " " + std::to_string(c.vahennetty) + " " + std::to_string(c.laaja));
        vastattuRyhma = c.sana;
        malli.miTilanVahennettyLannoitus = c.vahennetty;
        malli.miTilallaLaajaperainenNurmituotanto = c.laaja;
        Testilomake& l = lomake(*plandb::kasviryhmaSanasta(c.sana));
        // The three grass cases share one form. Without clearing the flag, a true left by one case
        // could be taken for something the next one passed.
        l.mbLaajaperainenNurmituotanto = false;

        EXPECT_FALSE(suunnittelu().Suunnittele());

        EXPECT_EQ(l.otsikonLisays(), c.otsikko);
        EXPECT_EQ(l.mbKaytaVahennettyaLannoitusta, c.vahennettyLomakkeella);
        EXPECT_EQ(l.mbLaajaperainenNurmituotanto, c.laajaLomakkeella);
    }
}

TEST_F(SuunnitteluTest, CorrectingABerryPlanPassesTheFarmsReducedFertilisation)
{
    avaa(ahde);
    vastattuRyhma = "MARJA";
    valittavaKasvi = "Mansikka";
    ASSERT_TRUE(suunnittelu().Suunnittele());
    Testilomake& l = lomake(Kasviryhma::Marja);
    EXPECT_FALSE(l.mbKaytaVahennettyaLannoitusta);
    EXPECT_EQ(rivi(ahde), "Ahde (A); 2ha  [Mansikka]");

    // The same farm and parcel give the opposite flag here: a correction takes the farm's reduced
    // fertilisation for a berry plan too, while the new plan above left it false. The caption is
    // written for a new plan only, so the two no longer agree.
    ASSERT_TRUE(suunnittelu().Korjaa());
    EXPECT_TRUE(l.mbKaytaVahennettyaLannoitusta);
    EXPECT_EQ(l.otsikonLisays(), " suunnittelu:normaali") << "the caption stays as the new plan set it";
}

// A plan that cannot be read or stored leaves the old plan and the line as they were.
TEST_F(SuunnitteluTest, AFailedReadOrStoreKeepsTheOldPlan)
{
    avaa(pelto);
    const QString linja = rivi(pelto);
    QSignalSpy tallennettu(&malli.muutokset(), &GLOBAL::Muutokset::suunnitelmaTallennettu);
    // The trigger makes every insert into VILJA fail while reads still work. So the form opens and
    // is accepted, and it is the store that fails. The snapshot is taken after the trigger is
    // made, so that the trigger itself does not count as a change.
    db().execute("CREATE TRIGGER esto BEFORE INSERT ON VILJA BEGIN SELECT RAISE(ABORT, 'esto'); END");
    const QString ennen = testing_support::databaseContent(plan);
    valittavaKasvi = "Kaura";

    EXPECT_FALSE(suunnittelu().Korjaa());
    EXPECT_EQ(naytetyt.size(), 1);
    EXPECT_EQ(testing_support::databaseContent(plan), ennen);
    EXPECT_EQ(rivi(pelto), linja);
    EXPECT_EQ(tallennettu.count(), 0);
    EXPECT_EQ(klikit, 0);
    EXPECT_EQ(kerrotut().size(), 1) << "the store told its failure";

    // The crop row gone behind the parcel's back: the read fails and no form opens.
    db().execute("DROP TRIGGER esto");
    // The parcel in memory still points to its cereal row, which is now gone. The trigger was
    // dropped first, so the failure can only come from the read, and it must come before any form
    // is shown.
    db().execute("DELETE FROM VILJA");
    boxes.messages.clear();
    naytetyt.clear();
    EXPECT_FALSE(suunnittelu().Korjaa());
    EXPECT_TRUE(naytetyt.isEmpty());
    EXPECT_EQ(kerrotut().size(), 1) << "the disk-error box";
}

TEST_F(SuunnitteluTest, PoistaAsksAndDeletesThePlanOfAnyGroup)
{
    // The cases run in this order on one plan: the first must keep the cereal plan for the second
    // to delete, and the third starts with only the grass plan left.
    const struct {
        const char* nimi;
        qint32 lohko;
        common::Answer vastaus;
        bool poistetaan;
        const char* rivi;
        const char* ala;
    } cases[] = {
        {"No keeps the plan", pelto, common::Answer::No, false, "Pelto (B); 3ha  [Ohra ]", "4.50"},
        {"cereal", pelto, common::Answer::Yes, true, "Pelto (B); 3ha  ", "1.50"},
        {"grass, whose form is not there", niitty, common::Answer::Yes, true, "Niitty; 1.5ha  ", "0.00"},
    };
    // Gives every parcel a liming link before the plan is opened. Deleting a crop plan has to
    // clear the other links and leave this 7.
    db().execute("UPDATE LOHKOT SET fKeyKalSu = 7");
    avaa(pelto);
    // A copy, taken while both plans exist. Deleting the cereal plan may move the grass entry to
    // another place, so it is later looked up again by its parcel and compared by value.
    const SuunnitelmaHakemistoAlkio nurmenAlkio =
        state().SuunnitelmaHakemisto[state().SuunnitelmaHakemisto.paikka(niitty)];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nimi);
        const qint32 avain = c.lohko;
        ASSERT_TRUE(malli.valitseLohko(avain));
        const QString ennen = linkit(avain);
        boxes.messages.clear();
        klikit = 0;
        boxes.answer(c.vastaus);
        QSignalSpy poistettu(&malli.muutokset(), &GLOBAL::Muutokset::suunnitelmaPoistettu);

        EXPECT_EQ(suunnittelu().Poista(), c.poistetaan);

        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_EQ(boxes.messages[0].text, Suunnittelu::PoistonKysymys);
        EXPECT_EQ(boxes.messages[0].icon, common::Icon::Question);
        EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
        // With nobody there to answer, the question counts as No, so a plan is not deleted
        // unattended.
        EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
        EXPECT_EQ(rivi(avain), c.rivi);
        EXPECT_EQ(basLANLOMAKE::LaskeSuunniteltujenLohkojenAla(state()), c.ala);
        EXPECT_EQ(poistettu.count(), c.poistetaan ? 1 : 0);
        EXPECT_EQ(klikit, c.poistetaan ? 1 : 0);
        if (!c.poistetaan) {
            EXPECT_EQ(linkit(avain), ennen);
            continue;
        }
        // The liming plan's link stays.
        EXPECT_EQ(linkit(avain), "UUSI  0 0 0 7");
        // Counts the rows of both tables together: after the cereal plan is deleted the grass row
        // is left, which makes 1, and after the grass plan 0. It would show a row left behind with
        // no parcel pointing to it.
        EXPECT_EQ(count("SELECT COUNT(*) AS n FROM VILJA") + count("SELECT COUNT(*) AS n FROM NURMI"),
                  avain == pelto ? 1 : 0);
        // Place 0 is the answer for a parcel that has no entry in the index.
        EXPECT_EQ(state().SuunnitelmaHakemisto.paikka(avain), 0);
        EXPECT_EQ(state().LohkoTietue.fKeyTamaVuosi, 0);
        if (avain == pelto) {
            // The cereal row was its summary's last: the grass entry is as it was.
            EXPECT_EQ(state().SuunnitelmaHakemisto[state().SuunnitelmaHakemisto.paikka(niitty)], nurmenAlkio);
        }
    }

    // No plan left to delete.
    boxes.messages.clear();
    // The current parcel is still Niitty, whose plan the last case deleted. The command must tell
    // so with a warning and not ask the question at all.
    EXPECT_FALSE(suunnittelu().Poista());
    EXPECT_EQ(boxes.texts(), QStringList{"Lohkolla ei ole suunnitelmaa. Ei voida poistaa."});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
}

TEST_F(SuunnitteluTest, APoistaFailingBetweenDeleteAndRepointLeavesThePlanWhole)
{
    avaa(pelto);
    const QString ennen = testing_support::databaseContent(plan);
    const QString linja = rivi(pelto);
    // auto makes this a copy and not a reference, so it keeps the index as it was before the
    // command.
    const auto hakemisto = state().SuunnitelmaHakemisto;
    boxes.answer(common::Answer::Yes);
    Suunnittelu s = suunnittelu();
    // The hook runs when the crop row is deleted but the parcel still points to it. The exception
    // must not get out of Poista(): the delete is rolled back, the index, the line and the link in
    // memory stay, and the user gets the disk-error box.
    s.poistonValivaihe = [] { throw std::runtime_error("levy irti"); };

    EXPECT_FALSE(s.Poista());

    EXPECT_EQ(testing_support::databaseContent(plan), ennen);
    EXPECT_EQ(rivi(pelto), linja);
    EXPECT_EQ(state().SuunnitelmaHakemisto, hakemisto.alkiot());
    EXPECT_NE(state().LohkoTietue.fKeyTamaVuosi, 0);
    EXPECT_EQ(boxes.messages.size(), 2) << "the question and the disk-error box";
    EXPECT_EQ(klikit, 0);
}

TEST_F(SuunnitteluTest, NaytaAndReadingForTheLedgerNeedAPlan)
{
    avaa(ahde);
    suunnittelu().Nayta();
    EXPECT_FALSE(suunnittelu().LueValitunLohkonSuunnitelma());
    EXPECT_EQ(boxes.texts(),
              (QStringList{"Lohkolla ei ole suunnitelmaa. Ei voida näyttää.", "Ahde A. Lohkoa ei ole suunniteltu."}));
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    EXPECT_EQ(boxes.messages[1].icon, common::Icon::Information);

    boxes.messages.clear();
    ASSERT_TRUE(malli.valitseLohko(pelto));
    // The record is emptied before each read, so that "Ohra" can only have come from the plan file
    // and not from an earlier read.
    state().ViljaTietue = {};
    suunnittelu().Nayta();
    EXPECT_EQ(nakymat, QList<Kasviryhma>{Kasviryhma::Vilja});
    EXPECT_EQ(state().ViljaTietue.txtKasvilaji, "Ohra") << "the view shows the stored plan";
    state().ViljaTietue = {};
    EXPECT_TRUE(suunnittelu().LueValitunLohkonSuunnitelma());
    EXPECT_EQ(state().ViljaTietue.txtKasvilaji, "Ohra");
    yksiValittu = false;
    // Without exactly one chosen line the read fails without a box of its own; the check for an
    // empty list of texts at the end covers this call too.
    EXPECT_FALSE(suunnittelu().LueValitunLohkonSuunnitelma());
    yksiValittu = true;
    ASSERT_TRUE(malli.valitseLohko(niitty));
    suunnittelu().Nayta();
    EXPECT_EQ(nakymat, (QList<Kasviryhma>{Kasviryhma::Vilja, Kasviryhma::Nurmi}));
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST(SuunnitteluPainikkeet, TheParcelsPlanDecidesWhichCommandsAreOn)
{
    using P = Suunnittelu::Painike;
    const P paalla{true, ""};
    const P pois{false, ""};
    // The four results stand in the order of Painikkeet's members. Without a parcel all are off,
    // even when a view exists. A missing view matters only when there is a plan to show: it turns
    // off the third button and gives it a text, while "no plan" keeps all four on, and the command
    // itself then tells that there is no plan.
    const struct {
        const char* nimi;
        qint32 avain, suunnitelma;
        const char* sana;
        bool nakyma;
        Suunnittelu::Painikkeet odotettu;
    } cases[] = {
        {"no parcel", 0, 0, "UUSI ", true, {pois, pois, pois, pois}},
        {"no plan", 5, 0, "UUSI ", false, {paalla, paalla, paalla, paalla}},
        {"cereal with its view", 5, 3, "VILJA", true, {paalla, paalla, paalla, paalla}},
        {"cereal without a view", 5, 3, "VILJA", false, {paalla, paalla, {false, "Tulossa myöhemmin"}, paalla}},
        {"grass", 5, 3, "NURMI", true, {paalla, paalla, paalla, paalla}},
        {"other crops", 5, 3, "MUUT ", true, {paalla, paalla, paalla, paalla}},
        {"berries", 5, 3, "MARJA", true, {paalla, paalla, paalla, paalla}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nimi);
        LohkoTietue lohko;
        lohko.keyLohko = c.avain;
        lohko.fKeyTamaVuosi = c.suunnitelma;
        lohko.tauluTamaVuosi = c.sana;
        const bool nakyma = c.nakyma;
        EXPECT_EQ(Suunnittelu::painikkeet(lohko, [nakyma](Kasviryhma) { return nakyma; }), c.odotettu);
    }
}

TEST(SuunnitteluListanvalinta, OneLineMustBeChosen)
{
    // The checks go from the list to the line: no rows, then no current line, then more than one
    // chosen. A current line with nothing chosen is accepted, as in the last case with 1 row and 0
    // chosen. An accepted choice shows no box.
    const struct {
        int riveja;
        bool nykyinen;
        int valittuja;
        plans::Listanvalinta tulos;
        QString viesti;
        common::Icon kuvake;
    } cases[] = {
        {0, false, 0, plans::Listanvalinta::Tyhja, "Listassa ei ole lohkoja.", common::Icon::Information},
        {3, false, 0, plans::Listanvalinta::EiNykyista, "Valitse lohko listasta.", common::Icon::Warning},
        {3, true, 2, plans::Listanvalinta::Useita, "Lohkolistasta saa valittuna olla vain yksi lohko kerrallaan.",
         common::Icon::Information},
        {3, true, 1, plans::Listanvalinta::Kelpaa, "", common::Icon::None},
        {1, true, 0, plans::Listanvalinta::Kelpaa, "", common::Icon::None},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so that a box from an earlier case is not counted.
        testing_support::RecordingPresenter boxes;
        EXPECT_EQ(plans::TarkistaYksiValittu(c.riveja, c.nykyinen, c.valittuja), c.tulos) << c.riveja << c.valittuja;
        EXPECT_EQ(boxes.texts(), c.viesti.isEmpty() ? QStringList{} : QStringList{c.viesti});
        if (!boxes.messages.isEmpty()) {
            EXPECT_EQ(boxes.messages[0].icon, c.kuvake);
        }
    }
}

TEST(SuunnitteluEdVuodenRavinteet, TheCarriedOverNutrientsGoIntoTheFormsBoxes)
{
    testing_support::RecordingPresenter boxes;
    // The boxes are N, P and K, written with a sign, zero as "+0". From 12, -3 and 20 a cereal
    // form shows "+12", "-3", "+20", and the aid figures 0 and 5 go into the second pair. The K=0
    // setting changes only the shown third box: miSiirtynytK stays at 20.
    const struct {
        const char* nimi;
        bool nurmi;
        bool kNolla;
        QStringList korjaus, euKorjaus;
    } cases[] = {
        {"cereal", false, false, {"+12", "-3", "+20"}, {"+0", "+5"}},
        {"cereal, K=0", false, true, {"+12", "-3", "+0"}, {"+0", "+5"}},
        // The grass form shows the aid figures and keeps the parcel's own N and P aside.
        {"grass", true, false, {"+0", "+5", "+20"}, {"+0", "+5"}},
        {"grass, K=0", true, true, {"+0", "+5", "+0"}, {"+0", "+5"}},
    };
    // This test has no fixture and writes into the global parcel record, so it resets the state
    // here and again at the end, to keep its figures from reaching another test.
    GLOBAL::reset();
    LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
    lohko.edVuodenN = 12;
    lohko.edVuodenP = -3;
    lohko.edVuodenK = 20;
    lohko.edVuodenYmpN = 0;
    lohko.edVuodenYmpP = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nimi);
        Testilomake vilja(Kasviryhma::Vilja);
        NurmiMalli nurmi;
        // The two forms are different classes, so one arm is cast to the common base to give the
        // conditional one type. Both are built anew for each case, so no box text or K=0 setting
        // carries over.
        KasvilomakeMalli& l = c.nurmi ? static_cast<KasvilomakeMalli&>(nurmi) : vilja;
        l.AsetaKNolla(c.kNolla);
        Suunnittelu::FRMAsetaEdVuodenRavinteet(l);
        const auto& luvut = l.luvut();
        EXPECT_EQ((QStringList{luvut.txtEdVuodenKorjaus.begin(), luvut.txtEdVuodenKorjaus.end()}), c.korjaus);
        EXPECT_EQ((QStringList{luvut.txtEdVuodenEuKorjaus.begin(), luvut.txtEdVuodenEuKorjaus.end()}), c.euKorjaus);
        EXPECT_EQ(l.miSiirtynytK, 20);
        if (c.nurmi) {
            EXPECT_EQ(nurmi.edVuodenTag(), (std::array<QString, 2>{"+12", "-3"}));
        }
    }
    GLOBAL::reset();
}

} // namespace
