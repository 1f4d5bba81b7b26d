/*
 * Checks the print dialog's model without a window or a printer: which options each printout
 * enables, which report file, formula and selection it yields, and which rows it writes into the
 * plan first. A case opens a model over the fixture's plan and shared state, chooses a printout,
 * sets its options and then reads the model's state or calls Tulosta. The parcel list, the
 * rotation chooser and the report run are lambdas that answer from fixture fields and record their
 * calls there. Choosing the printout comes before setting options, since the choice itself resets
 * some of them. Records pile up in the fixture through a test, so loops over several cases clear
 * them where they count.
 */
#include "printing/TulostusMalli.h"
#include "plandb/Kalkitus.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Kierrot.h"
#include "plandb/Lannoitteet.h"
#include "plandb/PlanFixture.h"
#include "platform/report/Formula.h"

#include <gtest/gtest.h>

namespace {

using printing::Raporttipyynto;
using printing::TulostusMalli;
using Ruutu = TulostusMalli::Ruutu;

// A print dialog over a fresh plan, its parcel list a fake, its report runs recorded.
class TulostusMalliTest : public testing_support::PlanFixture {
protected:
    // The folder need not exist, as the recorded runs open no definition; it only has to come back
    // as the prefix of the expected report paths.
    TulostusMalliTest() { state().Asetukset.Ohjelmakansio = "/ohjelma/"; }

    // Each call gives an independent model over the same plan and state. The plan's path is handed
    // over here, so a test that wants another file changes plan before calling. The lambdas hold
    // this, so a model must not outlive its fixture.
    std::unique_ptr<TulostusMalli> avaa(TulostusMalli::Koukut koukut = {})
    {
        printing::Lohkolista lista;
        // Read when the model asks, not when it opens, so a test may fill valitut or listanRivit
        // after avaa().
        lista.valitutAvaimet = [this] { return valitut; };
        lista.rivit = [this] { return listanRivit; };
        lista.valitseLohkot = [this](bool vapaat, std::optional<plandb::Kasviryhma> ryhma) {
            // The question is recorded before the answer is given, so a cancelled choice still
            // leaves its entry in valitsimelle.
            valitsimelle << TulostusMalli::Lohkovalinta{vapaat, ryhma};
            return valitsinHyvaksyy;
        };
        TulostusMalli::Ikkunat ikkunat;
        // Stands in for the report run and succeeds every time; a false from Tulosta therefore
        // comes from a step before it. The size of ajetut is the number of reports that would have
        // been printed.
        ikkunat.aja = [this](const Raporttipyynto& p) {
            ajetut << p;
            kulku << "aja";
            return true;
        };
        // A width of 1280 gives a half-width preview that is not maximised, the {1, 1, 640, 993}
        // that the print request is later compared with.
        ikkunat.naytonKoko = [] { return QSize(1280, 1024); };
        ikkunat.valitseKierrot = [this](const QString& polku, const QString& tyyppi, QStringList& avaimet,
                                        QStringList& vuodet) {
            // The path is added to the record only when it differs from the plan's, so a bare
            // "valitse S" also proves that the chooser was given the right plan.
            kulku << "valitse " + tyyppi + (polku == plan ? "" : " " + polku);
            avaimet = kierrot.avaimet;
            vuodet = kierrot.vuodet;
            // The lists go back through the reference parameters and the count is the return
            // value; a count of 0 makes Tulosta stop without a report.
            return kierrot.valittuja;
        };
        return std::make_unique<TulostusMalli>(plan, std::move(lista), state(), std::move(ikkunat), std::move(koukut));
    }

    // Enabled and ticked are separate: a box can keep its tick while it is disabled, so the tests
    // ask for each on its own. The enum's value is the index into ruudut.
    static bool kaytossa(const TulostusMalli& m, Ruutu r) { return m.tila().ruudut[static_cast<int>(r)].kaytossa; }
    static bool valittu(const TulostusMalli& m, Ruutu r) { return m.tila().ruudut[static_cast<int>(r)].valittu; }

    QList<qint32> valitut;
    // Key and area of each listed parcel. The summaries take the field area from here, not from
    // the plan's tables.
    QList<printing::Lohkolista::Rivi> listanRivit;
    bool valitsinHyvaksyy = true;
    QList<TulostusMalli::Lohkovalinta> valitsimelle;
    QList<Raporttipyynto> ajetut;
    // One common record for the chooser, the hooks and the report run, which makes their order
    // checkable; ajetut alone shows only the runs.
    QStringList kulku;
    // What the rotation chooser answers.
    struct {
        int valittuja = 0;
        // Element 0 is a filler, as real entries start from 1: {""} therefore means no key or no
        // year.
        QStringList avaimet{""}, vuodet{""};
    } kierrot;
};

// Compared character by character with the model's text, spaces before the brackets included.
// Printout 16 takes type S, 17 and 18 take T.
const QString tyyppiS = "UpperCase (TrimLeft (TrimRight ({KIERROT.sAlkionTyyppi})))='S'";
const QString tyyppiT = "UpperCase (TrimLeft (TrimRight ({KIERROT.sAlkionTyyppi})))='T'";

// The list of built printouts holds every index, so each hint is expected empty and only the
// plan's lack of planned parcels disables anything.
TEST_F(TulostusMalliTest, OpensWithNothingChosenAndOnlyTheBuiltPrintoutsEnabled)
{
    const auto malli = avaa();
    EXPECT_EQ(malli->valittu(), -1);
    QList<int> rakennetut;
    for (int i = 0; i < printing::Tulosteita; ++i)
        rakennetut << i;
    // The plan has no planned parcel: the crop-plan printouts and the farm
    // summary wait for one.
    const QList<int> tyhjat{0, 1, 2, 3, 20};
    // Enabled means built and not waiting for planned parcels: index 4 is expected enabled, index
    // 20 disabled.
    for (int i = 0; i < printing::Tulosteita; ++i) {
        EXPECT_EQ(malli->tila().tulosteet[i].kaytossa, rakennetut.contains(i) && !tyhjat.contains(i)) << i;
        EXPECT_FALSE(malli->tila().tulosteet[i].valittu) << i;
        EXPECT_EQ(TulostusMalli::vihje(i), rakennetut.contains(i) ? "" : "Tulossa myöhemmin") << i;
    }
    // Comparing with a default Ohjain checks both flags at once: neither enabled nor ticked.
    for (const TulostusMalli::Ohjain& o : malli->tila().ruudut)
        EXPECT_EQ(o, TulostusMalli::Ohjain{}) << "every box is tied to a printout";
    EXPECT_FALSE(malli->tila().valitseKaytossa);
    EXPECT_EQ(malli->tila().pyoristys[0], (TulostusMalli::Ohjain{false, true})) << "\"Ei pyöristetä\", disabled";
    // The two defaults differ in form: the round is "1", the number of empty lines "1 " with a
    // trailing space, and both are compared exactly.
    EXPECT_EQ(malli->tila().miltaKerralta, "1");
    EXPECT_EQ(malli->tila().tyhjiaRiveja, "1 ");
    EXPECT_EQ(printing::Tulosteet()[8].otsikko, QString("Ravinteet  yhteensä"));
}

// Printout 3 sums all four groups, so it is disabled only when every one is empty; one planned
// group is enough to bring it back, as the cereal and berry cases show.
TEST_F(TulostusMalliTest, EmptySummariesDisableTheirPlanPrintoutsAndAllFourTheFarmSummary)
{
    struct Tapaus {
        const char* nimi;
        std::array<bool, 4> suunniteltu; // cereal, grass, other, berry
        // Compared as a list, so the order counts too: with nothing planned, 20 comes before 3.
        QList<int> tyhjat;
    };
    const Tapaus tapaukset[] = {
        {"no planned parcel", {false, false, false, false}, {0, 1, 2, 20, 3}},
        {"cereals only", {true, false, false, false}, {1, 2, 20}},
        {"berries only", {false, false, false, true}, {0, 1, 2}},
        {"every group", {true, true, true, true}, {}},
    };
    for (const Tapaus& t : tapaukset) {
        GLOBAL::AvoinSuunnitelma s;
        // The summaries keep an unused element 0, so a size of 1 means nothing is planned and a
        // larger one that there are rows.
        s.ViljaYhteenveto.resize(t.suunniteltu[0] ? 2 : 1);
        s.NurmiYhteenveto.resize(t.suunniteltu[1] ? 2 : 1);
        s.MuutYhteenveto.resize(t.suunniteltu[2] ? 2 : 1);
        s.MarjaYhteenveto.resize(t.suunniteltu[3] ? 3 : 1);
        EXPECT_EQ(TulostusMalli::Tyhjat(s), t.tyhjat) << t.nimi;
    }
}

// Each flag stands for one option or for a group that is enabled together, so a row such as {16,
// true, false, ...} reads: the selected-parcels box is offered, the "Valitse" button is not.
TEST_F(TulostusMalliTest, EachPrintoutEnablesItsOwnBoxesAndOptions)
{
    struct Tapaus {
        int tuloste;
        bool vainValitut, valitse, suunnitelma, kaytetyt, tase, kirjanpito, ptase, pyoristys;
    };
    // vainValitut, valitse, the plan printout's four boxes, "Vain käytetyt nimikkeet", the
    // balance's basis, " Tulosta tyhjänä" with "P-tase kirjanpidon yhteydessä", "+" and "-/0", rounding.
    const Tapaus tapaukset[] = {
        {0, true, true, true, false, false, false, false, false},
        {20, true, true, true, false, false, false, false, false},
        {3, false, false, false, false, false, false, false, true},
        {4, false, false, false, false, false, false, false, false},
        {6, true, true, false, false, false, true, false, false},
        {7, true, true, false, false, false, false, false, false},
        {10, true, true, false, false, false, false, false, false},
        {11, false, false, false, true, false, false, false, false},
        {12, false, false, false, true, false, false, false, false},
        {13, false, false, false, false, true, false, false, false},
        {14, false, false, false, false, false, false, true, false},
        {16, true, false, false, false, false, false, false, false},
        {18, true, false, false, false, false, false, false, false},
        {25, false, false, false, false, false, false, false, false},
    };
    for (const Tapaus& t : tapaukset) {
        // A fresh model for every row, so an option left from the printout before cannot make a
        // row pass.
        const auto m = avaa();
        m->valitseTuloste(t.tuloste);
        const auto& tila = m->tila();
        EXPECT_EQ(m->valittu(), t.tuloste);
        EXPECT_EQ(kaytossa(*m, Ruutu::VainValitut), t.vainValitut) << t.tuloste;
        EXPECT_EQ(tila.valitseKaytossa, t.valitse) << t.tuloste;
        for (Ruutu r : {Ruutu::LyhytTuloste, Ruutu::VainKerralta, Ruutu::Muistilappu, Ruutu::Lannoitusmuistiinpano})
            EXPECT_EQ(kaytossa(*m, r), t.suunnitelma) << t.tuloste;
        EXPECT_EQ(kaytossa(*m, Ruutu::VainKaytetyt), t.kaytetyt) << t.tuloste;
        for (const auto& o : tila.mistaTase)
            EXPECT_EQ(o.kaytossa, t.tase) << t.tuloste;
        EXPECT_EQ(kaytossa(*m, Ruutu::TulostaTyhjana), t.kirjanpito) << t.tuloste;
        EXPECT_EQ(kaytossa(*m, Ruutu::MyosPTase), t.kirjanpito) << t.tuloste;
        EXPECT_EQ(tila.tasePlus.kaytossa, t.ptase) << t.tuloste;
        EXPECT_EQ(tila.taseNolla.kaytossa, t.ptase) << t.tuloste;
        // With printout 3 the first rounding choice is enabled and chosen; with the others all
        // three are neither. That differs from the opening state, where the first is chosen though
        // disabled.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(tila.pyoristys[i], (TulostusMalli::Ohjain{t.pyoristys, t.pyoristys && i == 0})) << t.tuloste;
    }
}

// Options of one printout outlive the move to another unless a rule clears them: the tick on "used
// only" survives 11 to 10, the one on "selected only" does not survive 10 to 4.
TEST_F(TulostusMalliTest, AClickChoosesOnePrintoutAndClearsOnlyWhatTheRulesClear)
{
    const auto m = avaa();
    m->valitseTuloste(11);
    m->asetaRuutu(Ruutu::VainKaytetyt, true);
    m->valitseTuloste(10);
    m->asetaRuutu(Ruutu::VainValitut, true);
    EXPECT_FALSE(m->tila().tulosteet[11].valittu) << "the option of the other printout is cleared";
    EXPECT_TRUE(valittu(*m, Ruutu::VainKaytetyt)) << "kept while disabled";
    EXPECT_FALSE(kaytossa(*m, Ruutu::VainKaytetyt));

    m->valitseTuloste(4); // on the other tab page
    EXPECT_TRUE(m->tila().tulosteet[4].valittu);
    EXPECT_FALSE(m->tila().tulosteet[10].valittu);
    EXPECT_FALSE(valittu(*m, Ruutu::VainValitut)) << "\"Vain valitut lohkot\" is cleared outside its printouts";

    // Choosing the printout that is already chosen is not ignored: it runs the same rules again
    // and puts the rounding back from 2 to 0.
    m->valitseTuloste(3);
    m->valitsePyoristys(2);
    m->valitseTuloste(3);
    EXPECT_TRUE(m->tila().pyoristys[0].valittu) << "a second click on 3 rounds nothing again";
    EXPECT_FALSE(m->tila().pyoristys[2].valittu);
}

// The three variants each lead to a report file of their own, so at most one may be ticked; the
// memo box only changes a formula and can go with them.
TEST_F(TulostusMalliTest, TickingOneOfThePlanPrintoutsVariantsClearsTheOtherTwo)
{
    const auto m = avaa();
    m->valitseTuloste(0);
    const std::array<Ruutu, 3> muunnelmat{Ruutu::LyhytTuloste, Ruutu::Lannoitusmuistiinpano, Ruutu::VainKerralta};
    m->asetaRuutu(Ruutu::Muistilappu, true);
    for (Ruutu tikattu : muunnelmat) {
        // Ticking all three in turn leaves just the last one, so the tick that follows starts from
        // a box of the same group. For the last one it is a repeated tick, which must not clear
        // it.
        for (Ruutu r : muunnelmat)
            m->asetaRuutu(r, true);
        m->asetaRuutu(tikattu, true);
        for (Ruutu r : muunnelmat)
            EXPECT_EQ(valittu(*m, r), r == tikattu);
    }
    EXPECT_TRUE(valittu(*m, Ruutu::Muistilappu)) << "the memo box is none of the three";
    // The loop ended with this box ticked, so unticking it here is a real change.
    m->asetaRuutu(Ruutu::VainKerralta, false);
    EXPECT_FALSE(valittu(*m, Ruutu::VainKerralta));
}

// The report name joins the variant with the crop group, cereals for 0, grass for 1, others for 2
// and berries for 20. The names are compared exactly, with their mix of a10 and A10, since a file
// system may tell the two apart.
TEST_F(TulostusMalliTest, ReportFileAndNamedFormulaFollowThePrintoutAndItsBoxes)
{
    struct Tapaus {
        int tuloste;
        std::optional<Ruutu> ruutu;
        // The round goes into the formula only with "VainKerralta", and without its spaces: "2 "
        // gives lanKerta=2. Ticking the memo box replaces the memo field of the formula with //.
        QString kerta;
        QString tiedosto;
        QString kaava;
    };
    const Tapaus tapaukset[] = {
        {0, std::nullopt, "1", "suunnitelma_viljat_a10.rpt", "mLappu={VILJA.txtMuistilappu}"},
        {1, std::nullopt, "1", "suunnitelma_nurmet_a10.rpt", "mLappu={NURMI.txtMuistilappu}"},
        {2, std::nullopt, "1", "suunnitelma_muut_a10.rpt", "mLappu={MUUT.txtMuistilappu}"},
        {20, std::nullopt, "1", "suunnitelma_marjat_a10.rpt", "mLappu={MARJA.txtMuistilappu}"},
        {0, Ruutu::LyhytTuloste, "1", "lyhyt_viljat_a10.rpt", "mLappu={VILJA.txtMuistilappu}"},
        {1, Ruutu::LyhytTuloste, "1", "lyhyt_nurmet_a10.rpt", "mLappu={NURMI.txtMuistilappu}"},
        {2, Ruutu::LyhytTuloste, "1", "lyhyt_muut_a10.rpt", "mLappu={MUUT.txtMuistilappu}"},
        {20, Ruutu::LyhytTuloste, "1", "lyhyt_marjat_a10.rpt", "mLappu={MARJA.txtMuistilappu}"},
        {0, Ruutu::Lannoitusmuistiinpano, "1", "lannoitteet_viljat_a10.rpt", ""},
        {1, Ruutu::Lannoitusmuistiinpano, "1", "lannoitteet_nurmet_a10.rpt", ""},
        {2, Ruutu::Lannoitusmuistiinpano, "1", "lannoitteet_muut_a10.rpt", ""},
        {20, Ruutu::Lannoitusmuistiinpano, "1", "lannoitteet_marjat_a10.rpt", ""},
        {0, Ruutu::VainKerralta, "2", "lannoitteet_kerralta_viljat_a10.rpt", "lanKerta=2"},
        {1, Ruutu::VainKerralta, "1", "lannoitteet_kerralta_nurmet_a10.rpt", "lanKerta=1"},
        {2, Ruutu::VainKerralta, "3", "lannoitteet_kerralta_muut_a10.rpt", "lanKerta=3"},
        {20, Ruutu::VainKerralta, "2 ", "lannoitteet_kerralta_marjat_a10.rpt", "lanKerta=2"},
        {1, Ruutu::Muistilappu, "1", "suunnitelma_nurmet_a10.rpt", "mLappu=//"},
        {2, Ruutu::Muistilappu, "1", "suunnitelma_muut_a10.rpt", "mLappu=//"},
        // The farm summary's report, shared with other summaries, is titled by the printout.
        {3, std::nullopt, "1", "yhteenveto_a10.rpt", "otsikko=\"Tilan yhteenveto: summat, tilausmäärät\""},
        {22, std::nullopt, "1", "lannoitteet_levityskerroittain_a10.rpt", ""},
        {6, std::nullopt, "1", "kirjanpito_A10.rpt", ""},
        {6, Ruutu::TulostaTyhjana, "1", "muistiinpanot_a10.rpt", ""},
        {10, std::nullopt, "1", "lohkot_a10.rpt", ""},
        {23, std::nullopt, "1", "kasvinsuojelu_aineittain_A10.rpt", ""},
        {25, std::nullopt, "1", "naytteiden_pvm_a10.rpt", ""},
    };
    for (const Tapaus& t : tapaukset) {
        const auto m = avaa();
        m->valitseTuloste(t.tuloste);
        if (t.ruutu)
            m->asetaRuutu(*t.ruutu, true);
        // Set for every row, also where the round plays no part, to show that it leaves the other
        // files and formulas alone.
        m->valitseKerta(t.kerta);
        EXPECT_EQ(m->raporttitiedosto(), t.tiedosto) << t.tuloste;
        EXPECT_EQ(m->nimettyKaava(), t.kaava) << t.tuloste;
    }
}

// A selection appears only when the printout has one and its box is ticked. Keys 3 and 17 become
// two terms joined by "or"; an empty list of parcels gives an empty text, which limits nothing.
TEST_F(TulostusMalliTest, SelectionLimitsTheUsedItemsOrTheSelectedParcels)
{
    struct Tapaus {
        const char* nimi;
        int tuloste;
        QList<Ruutu> ruudut;
        QList<qint32> valitut;
        QString kaava;
    };
    const Tapaus tapaukset[] = {
        {"used fertilisers", 11, {Ruutu::VainKaytetyt}, {}, "{LANNOITTEET.kaytetty}>0"},
        {"used manure types", 12, {Ruutu::VainKaytetyt}, {}, "{LANTALAJIT.kaytettyM3}>0"},
        {"the whole catalogue", 11, {}, {3}, ""},
        {"selected parcels", 10, {Ruutu::VainValitut}, {3, 17}, "{LOHKOT.keyLohko}=3 or {LOHKOT.keyLohko}=17"},
        {"none selected: every parcel", 10, {Ruutu::VainValitut}, {}, ""},
        {"box not ticked", 7, {}, {3}, ""},
        {"no selection of its own", 5, {}, {3}, ""},
    };
    for (const Tapaus& t : tapaukset) {
        const auto m = avaa();
        // Set after the model is open and before the formula is asked for, which works because the
        // list's lambda reads the field at the call.
        valitut = t.valitut;
        m->valitseTuloste(t.tuloste);
        for (Ruutu r : t.ruudut)
            m->asetaRuutu(r, true);
        EXPECT_EQ(m->MuodostaValintakaava(), t.kaava) << t.nimi;
    }
}

// The keys and years come numbered from 1, as the rotation chooser hands them back.
TEST_F(TulostusMalliTest, RotationSelectionAlwaysKeepsTheTypeAndBracketsSeveralKeys)
{
    // The key and year lists are given straight to MuodostaValintakaava, so the chooser takes no
    // part here.
    struct Tapaus {
        const char* nimi;
        int tuloste;
        bool vainValitut;
        QStringList avaimet, vuodet;
        QString kaava;
    };
    // The type term closes every formula. Several keys need brackets before it, because "and"
    // binds tighter than "or": without them the type would limit only the last key. A single key
    // stays bare without years and is bracketed with them. Spaces around a key are dropped, " 7 "
    // becoming 7, and a quote in a year is doubled, 20'9 becoming '20''9'.
    const Tapaus tapaukset[] = {
        {"16 without the box: the type only", 16, false, {"", "7"}, {"", "2009"}, tyyppiS},
        {"the box, nothing chosen", 18, true, {""}, {""}, tyyppiT},
        {"one key, no years", 16, true, {"", " 7 "}, {""}, "{KIERTOLOHKOT.lAvain}=7 and " + tyyppiS},
        {"two keys, no years: bracketed before the type",
         17,
         true,
         {"", "1", "2"},
         {""},
         "({KIERTOLOHKOT.lAvain}=1 or {KIERTOLOHKOT.lAvain}=2) and " + tyyppiT},
        {"two keys with years",
         17,
         true,
         {"", "1", "2"},
         {"", "2009", "2010"},
         "({KIERTOLOHKOT.lAvain}=1 or {KIERTOLOHKOT.lAvain}=2) and ({KIERROT.sVuosi}='2009' or "
         "{KIERROT.sVuosi}='2010') and " +
             tyyppiT},
        {"one key with a quote in its year",
         18,
         true,
         {"", "7"},
         {"", "20'9"},
         "({KIERTOLOHKOT.lAvain}=7) and ({KIERROT.sVuosi}='20''9') and " + tyyppiT},
    };
    for (const Tapaus& t : tapaukset) {
        const auto m = avaa();
        m->valitseTuloste(t.tuloste);
        m->asetaRuutu(Ruutu::VainValitut, t.vainValitut);
        EXPECT_EQ(m->MuodostaValintakaava(t.avaimet, t.vuodet), t.kaava) << t.nimi;
        // Matching text is not enough, as the report layer has to read it too; parsing the
        // expected formula catches a table row that is itself malformed.
        EXPECT_TRUE(platform::report::Selection::parse(t.kaava).has_value()) << t.nimi;
    }
}

// The chooser is asked only when the box is ticked, once for each print, and its answer serves
// that print alone.
TEST_F(TulostusMalliTest, RotationChooserGetsThePlanAndTheTypeAndItsZeroPrintsNothing)
{
    // An entry of each type, for the printouts to have something to list.
    plandb::Kiertokirjoitin kirjoitin(db());
    const qint32 peruslohko = kirjoitin.lisaaPeruslohko("1001", "Mäki");
    for (const char* tyyppi : {"S", "T"}) {
        KiertoRivi rivi;
        rivi.lFKeyPeruslohko = peruslohko;
        rivi.sAlkionTyyppi = tyyppi;
        rivi.sVuosi = "2010";
        kirjoitin.tallenna(rivi);
    }
    for (int tuloste : {16, 17, 18}) {
        const auto m = avaa();
        m->valitseTuloste(tuloste);
        EXPECT_FALSE(m->tila().valitseKaytossa) << "\"Valitse\" is for the parcel listings";
        m->asetaRuutu(Ruutu::VainValitut, true);
        // The fixture's chooser answers 0 by default, so the request ends before the report and
        // leaves no "aja" in kulku.
        EXPECT_FALSE(m->Tulosta(0)) << tuloste;
    }
    EXPECT_EQ(kulku, (QStringList{"valitse S", "valitse T", "valitse T"}));
    EXPECT_TRUE(ajetut.isEmpty());
    EXPECT_TRUE(boxes.messages.isEmpty()) << "the chooser has told why, if anything";

    kulku.clear();
    // One entry chosen: key 7 and year 2010, each behind the filler element 0.
    kierrot = {1, {"", "7"}, {"", "2010"}};
    const auto m = avaa();
    m->valitseTuloste(17);
    m->asetaRuutu(Ruutu::VainValitut, true);
    ASSERT_TRUE(m->Tulosta(1));
    // The second print must not reuse the first one's key and year: its selection falls back to
    // the type alone.
    m->asetaRuutu(Ruutu::VainValitut, false);
    ASSERT_TRUE(m->Tulosta(1));
    EXPECT_EQ(kulku, (QStringList{"valitse T", "aja", "aja"})) << "asked only with the box";
    ASSERT_EQ(ajetut.size(), 2);
    EXPECT_EQ(ajetut[0].valintakaava, "({KIERTOLOHKOT.lAvain}=7) and ({KIERROT.sVuosi}='2010') and " + tyyppiT);
    EXPECT_EQ(ajetut[0].raporttitiedosto, "/ohjelma/raportitA10/historiatiedot_a10.rpt");
    EXPECT_EQ(ajetut[1].valintakaava, tyyppiT);
    EXPECT_EQ(ajetut[1].kaava, "");
}

TEST_F(TulostusMalliTest, PreviewGeometryFollowsTheScreenWidth)
{
    struct Tapaus {
        QSize naytto;
        QRect alue;
        bool suurennettu;
    };
    const Tapaus tapaukset[] = {
        {{1280, 1024}, {1, 1, 640, 993}, false}, // 993.28
        {{1024, 768}, {1, 1, 1024, 768}, true},  // the whole screen
        {{1199, 900}, {1, 1, 1199, 900}, true},  // just narrower
        {{1200, 1000}, {1, 1, 600, 970}, false}, // half from 1200
        {{1201, 850}, {1, 1, 600, 824}, false},  // 600.5 and 824.5 to even
        {{1203, 750}, {1, 1, 602, 728}, false},  // 601.5 and 727.5 to even
    };
    for (const Tapaus& t : tapaukset) {
        const printing::Esikatselu e = printing::Esikatselualue(t.naytto);
        EXPECT_EQ(e.alue, t.alue) << t.naytto.width();
        EXPECT_EQ(e.suurennettu, t.suurennettu) << t.naytto.width();
        EXPECT_EQ(e.otsikko, "Aravo - esikatselu");
    }
}

// A missing choice is caught before any step, so one message is shown and no run is recorded.
TEST_F(TulostusMalliTest, NoPrintoutChosenTellsSoAndRunsNothing)
{
    const auto m = avaa();
    EXPECT_FALSE(m->Tulosta(0));
    ASSERT_EQ(boxes.texts(), QStringList{"Valitse mitä tulostetaan."});
    EXPECT_TRUE(ajetut.isEmpty());
}

// Whole requests are compared, so a field left out of the expected value must have its default: an
// empty selection and an empty formula here.
TEST_F(TulostusMalliTest, ThePrintRequestReadsThePlanWithTheDefinitionFromTheProgramFolder)
{
    const auto m = avaa();
    m->valitseTuloste(10);
    m->asetaRuutu(Ruutu::VainValitut, true);
    ASSERT_TRUE(m->Tulosta(0));
    ASSERT_TRUE(m->Tulosta(1));
    ASSERT_EQ(ajetut.size(), 2);
    Raporttipyynto esikatselu;
    esikatselu.tietokanta = plan;
    esikatselu.raporttitiedosto = "/ohjelma/raportitA10/lohkot_a10.rpt";
    esikatselu.esikatselu = {QRect(1, 1, 640, 993), false, "Aravo - esikatselu"};
    EXPECT_EQ(ajetut[0], esikatselu) << "nothing selected prints every parcel";
    Raporttipyynto tulostin = esikatselu;
    // Destination 1 is the printer and needs no window, so its preview part stays at the defaults;
    // destination 0 carries the geometry for the 1280 x 1024 screen.
    tulostin.kohde = 1;
    tulostin.esikatselu = {};
    EXPECT_EQ(ajetut[1], tulostin);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// The order is rows, preparer, report, follow-up, and a step that returns false keeps all later
// ones from running.
TEST_F(TulostusMalliTest, StepsRunInOrderAndAFailedStepEndsTheRequest)
{
    struct Tapaus {
        const char* nimi;
        bool ennen, valmistele;
        QStringList kulku;
    };
    const Tapaus tapaukset[] = {
        {"all succeed", true, true, {"ennen 13", "valmistele 13", "aja", "jalkeen 13 1"}},
        {"rows before the report fail", false, true, {"ennen 13"}},
        {"the preparer fails", true, false, {"ennen 13", "valmistele 13"}},
    };
    for (const Tapaus& t : tapaukset) {
        // The record belongs to the fixture and would otherwise still hold the steps of the case
        // before.
        kulku.clear();
        TulostusMalli::Koukut koukut;
        // The comma operator records the step first and then returns the case's answer. The hooks
        // hold references to t and kulku, which both outlive the model of this round.
        koukut.ennenRaporttia = [&](int n) { return kulku << "ennen " + QString::number(n), t.ennen; };
        koukut.valmistele = [&](int n) { return kulku << "valmistele " + QString::number(n), t.valmistele; };
        // The follow-up also gets the destination, hence "jalkeen 13 1" for a print with
        // Tulosta(1).
        koukut.jalkeen = [&](int n, int kohde) { return kulku << QString("jalkeen %1 %2").arg(n).arg(kohde), true; };
        const auto m = avaa(std::move(koukut));
        // No basis is chosen for the balance, which would normally stop printout 13; with the
        // hooks in place the request goes through, so they take over the preparation.
        m->valitseTuloste(13);
        EXPECT_EQ(m->Tulosta(1), t.ennen && t.valmistele) << t.nimi;
        EXPECT_EQ(kulku, t.kulku) << t.nimi;
    }
}

// The farm summary (with the chosen rounding), the nutrient totals and the memo
// form (with the chosen empty lines) write their rows before their report runs;
// one with nothing to print runs no report.
TEST_F(TulostusMalliTest, SummariesWriteTheirRowsBeforeTheirReport)
{
    // Reads the whole table in the order the rows were written, so both the content and the order
    // of the lines can be checked.
    const auto rivit = [this] {
        QList<QStringList> luetut;
        auto q = db().prepare("SELECT sarake1, sarake2, sarake3, sarake4 FROM YHTEENVETO ORDER BY rowid");
        while (q.next())
            luetut << QStringList{q.text("sarake1"), q.text("sarake2"), q.text("sarake3"), q.text("sarake4")};
        return luetut;
    };
    const auto m = avaa();
    m->valitseTuloste(8);
    // With empty summaries there is nothing to total: the request ends with a message and adds no
    // run.
    EXPECT_FALSE(m->Tulosta(0));
    EXPECT_EQ(boxes.texts(), QStringList{"Suunnitelmassa ei ole tulostettavia rivejä."});
    EXPECT_TRUE(ajetut.isEmpty());

    ViljaYhteenvetoRivi ohra;
    ohra.Pala = 10;
    ohra.txtKasvilaji = "Ohra";
    // The state is filled after the model was opened and the next print sees it. Element 0 is the
    // empty filler, so the barley is row 1, and the fertiliser below likewise.
    state().ViljaYhteenveto = {{}, ohra};
    LannoiteTietue y3;
    y3.nimi = "Y 3";
    y3.NPK = "27-3-5";
    y3.n = 27;
    y3.kaytetty = 1000;
    state().LannoiteTaulukko = {{}, y3};
    listanRivit = {{1, 12.5f}, {2, 12.5f}};
    m->valitseTuloste(3);
    m->valitsePyoristys(2);
    ASSERT_TRUE(m->Tulosta(0));
    // The list's two parcels make 12.5 + 12.5 = 25 ha, so 10 ha of barley is 40,0 %.
    EXPECT_TRUE(rivit().contains(QStringList{"    Ohra                         ", "10,00", "40,0", " "}))
        << "the field area is the list's";
    // 1000 is the amount used; the last column is the same amount after rounding choice 2.
    EXPECT_TRUE(rivit().contains(QStringList{"    Y 3  27-3-5", "1000", "0", "1300"}));
    EXPECT_EQ(ajetut.last().raporttitiedosto, "/ohjelma/raportitA10/yhteenveto_a10.rpt");

    m->valitseTuloste(8);
    ASSERT_TRUE(m->Tulosta(0));
    // 27 % nitrogen of 1000 kg is 270 kg. That this is the first row shows that the farm summary's
    // rows were replaced, not added to.
    EXPECT_EQ(rivit().value(0), (QStringList{"Y 3 27-3-5, 1000 kg", " 270", " 0", " 0"}));

    lisaaLohko("Kotipelto", "4910012345", "1", 12.5f);
    m->valitseTuloste(19);
    m->valitseTyhjiaRiveja("3 ");
    ASSERT_TRUE(m->Tulosta(1));
    // The choice "3 " becomes three line ends in the last column. Comparing the whole table again
    // proves that no row of the totals is left.
    EXPECT_EQ(rivit(), (QList<QStringList>{{"Kotipelto: 12,50 ha", "4910012345 1", "?", "\r\r\r"}}));
    // Farm summary, totals and memo form; the refused first attempt counts for nothing here and
    // accounts for the single message below.
    EXPECT_EQ(ajetut.size(), 3);
    EXPECT_EQ(ajetut.last().raporttitiedosto, "/ohjelma/raportitA10/muistiinpanot_kasin_a10.rpt");
    EXPECT_EQ(boxes.messages.size(), 1) << boxes.texts().join("\n").toStdString();
}

// Plan printouts ask for the parcels of their crop group, with the first flag false; a parcel
// listing asks without a group and with the flag true.
TEST_F(TulostusMalliTest, ChooserGetsTheGroupForAPlanPrintoutAndTheUnplannedParcelsOtherwise)
{
    const auto m = avaa();
    m->valitseTuloste(0);
    EXPECT_TRUE(m->Valitse());
    m->valitseTuloste(20);
    // Stays false for the rest of the test, so the last request is refused as well, though its
    // question is still recorded.
    valitsinHyvaksyy = false;
    EXPECT_FALSE(m->Valitse()) << "cancelled";
    m->valitseTuloste(7);
    EXPECT_FALSE(m->Valitse());
    const QList<TulostusMalli::Lohkovalinta> odotetut{
        {false, plandb::Kasviryhma::Vilja}, {false, plandb::Kasviryhma::Marja}, {true, std::nullopt}};
    EXPECT_EQ(valitsimelle, odotetut);
}

// The flag belongs to the model, not to the plan: each opening of the dialog starts with the
// catalogue unwritten, and the first printout of 11 or 12 writes it.
TEST_F(TulostusMalliTest, CatalogueIsWrittenIntoThePlanOncePerOpening)
{
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, state().LannoiteTaulukko));
    // Element 0 is a filler, so a size above 1 is needed before element 1 may be changed.
    ASSERT_GT(state().LannoiteTaulukko.size(), 1);
    // Changed only in memory; finding the name in the database afterwards proves that the print
    // wrote it.
    state().LannoiteTaulukko[1].nimi = "Ensimmäinen";
    const auto nimi = [this] {
        auto q = db().prepare("SELECT nimi FROM LANNOITTEET WHERE keyLannoitteet = 1");
        q.next();
        return q.text("nimi").trimmed();
    };
    const auto m = avaa();
    m->valitseTuloste(11);
    ASSERT_TRUE(m->Tulosta(0));
    EXPECT_TRUE(m->lannoitteetKirjoitettu());
    EXPECT_EQ(nimi(), "Ensimmäinen");

    // Changed behind the model's back: a second write would put the name from memory back and give
    // itself away.
    db().execute("UPDATE LANNOITTEET SET nimi = 'Muutettu' WHERE keyLannoitteet = 1");
    m->valitseTuloste(12);
    ASSERT_TRUE(m->Tulosta(0));
    EXPECT_EQ(nimi(), "Muutettu") << "printed a second time, the catalogue is not written again";
    EXPECT_EQ(ajetut.size(), 2);

    const auto uusi = avaa();
    uusi->valitseTuloste(10);
    ASSERT_TRUE(uusi->Tulosta(0));
    EXPECT_FALSE(uusi->lannoitteetKirjoitettu()) << "only 11 and 12 write it";
}

// A failed write of the catalogue is reported but does not stop the print.
TEST_F(TulostusMalliTest, AnUnwritablePlanIsToldAndThePrintoutStillRuns)
{
    // Read while the plan's path is still good; the next line points it into a folder that does
    // not exist, so the later write has to fail.
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, state().LannoiteTaulukko));
    plan = folder.path("puuttuu/suunnitelma.s10");
    const auto m = avaa();
    m->valitseTuloste(12);
    EXPECT_TRUE(m->Tulosta(0));
    EXPECT_FALSE(boxes.messages.isEmpty()) << "the disk-error box";
    EXPECT_EQ(ajetut.size(), 1);
    // True after a failure too, so the flag tells that the write was attempted, not that it
    // succeeded.
    EXPECT_TRUE(m->lannoitteetKirjoitettu());
}

// Printout 22 writes its rows into the plan just before its report; with nothing
// planned it tells so and prints nothing.
TEST_F(TulostusMalliTest, FertilisersByApplicationArePreparedBeforeTheReport)
{
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, state().LannoiteTaulukko));
    const auto m = avaa();
    m->valitseTuloste(22);
    EXPECT_FALSE(m->Tulosta(0));
    EXPECT_EQ(boxes.texts(), QStringList{"Suunnitelmassa ei ole tulostettavia rivejä."});
    EXPECT_TRUE(ajetut.isEmpty());

    boxes.messages.clear();
    const qint32 avain = lisaaLohko("Aho", "1", "A", 2);
    // Fertiliser 1 of the catalogue read above, 300 kg per hectare; on the parcel's 2 ha this
    // makes the 600 that the prepared row must show.
    state().ViljaTietue.lanInd = 1;
    state().ViljaTietue.lanKg = 300;
    auto suunnitelmat = state().kasvisuunnitelmat();
    ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", avain, suunnitelmat));
    // The same model that refused before now prints, so the plan is read afresh on each request.
    ASSERT_TRUE(m->Tulosta(0));
    ASSERT_EQ(ajetut.size(), 1);
    EXPECT_EQ(ajetut[0].raporttitiedosto, "/ohjelma/raportitA10/lannoitteet_levityskerroittain_a10.rpt");
    EXPECT_EQ(count("SELECT count(*) AS n FROM YHTEENVETO WHERE sarake1 = '       - Aho, A' AND sarake2 = '600'"), 1);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// The liming plan prints only when a parcel of the plan has one: otherwise it
// says so and runs no report, and a plan row whose parcel is gone does not count.
TEST_F(TulostusMalliTest, LimingPlanWithNothingToPrintIsToldAndNotRun)
{
    const auto m = avaa();
    m->valitseTuloste(5);
    EXPECT_FALSE(m->Tulosta(0));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Suunnitelmassa ei ole tulostettavia rivejä.");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    EXPECT_TRUE(ajetut.isEmpty());

    boxes.messages.clear();
    // Key 999 belongs to no parcel, so the table is not empty and yet has nothing to print.
    // Counting its rows alone would let an empty report through.
    db().execute("INSERT INTO KALKKI (keyKalkki, fKeyLohko) VALUES (7, 999)");
    EXPECT_FALSE(m->Tulosta(0)) << "the plan of a deleted parcel";
    EXPECT_TRUE(ajetut.isEmpty());

    boxes.messages.clear();
    const qint32 avain = lisaaLohko("Aho", "1", "A", 2);
    qint32 uusi = 0;
    ASSERT_TRUE(basKALKKI::TallennaKalkitussuunnitelma(plan, avain, KalkitusTietue{}, uusi));
    ASSERT_TRUE(m->Tulosta(1));
    ASSERT_EQ(ajetut.size(), 1);
    EXPECT_EQ(ajetut[0].raporttitiedosto, "/ohjelma/raportitA10/kalkitussuunnitelma_a10.rpt");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    plan = folder.path("puuttuu.s10");
    // A new model is needed, as the one above keeps the path it was opened with.
    const auto eiAukea = avaa();
    eiAukea->valitseTuloste(5);
    EXPECT_FALSE(eiAukea->Tulosta(0));
    EXPECT_EQ(ajetut.size(), 1) << "an unreadable plan prints nothing either";
}

// The balance summary needs its basis; the P balance takes "+" or, with
// "-/0" or neither, the zero and negative balances.
TEST_F(TulostusMalliTest, BalancePrintoutsPrepareTheirRowsFromTheListedParcels)
{
    const qint32 avain = lisaaLohko("Aho", "100", "1", 2);
    // Changes nothing, and reports no error, unless the parcel already has a row in KIRJANPITO, so
    // lisaaLohko has to come first.
    db().prepare("UPDATE KIRJANPITO SET txtVuodenTaseN = '1', txtVuodenTaseP = '+4', txtVuodenTaseK = '0' "
                 "WHERE fKeyLohko = ?1")
        .bind(1, avain)
        .execute();
    listanRivit = {{avain, 2}};
    const auto m = avaa();
    m->valitseTuloste(13);
    EXPECT_FALSE(m->Tulosta(1));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Valitse taseen laskentaperuste.");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
    EXPECT_TRUE(ajetut.isEmpty());
    // The missing basis is caught before the table is touched, so a refused request leaves no
    // half-made rows.
    EXPECT_EQ(count("SELECT count(*) AS n FROM YHTEENVETO"), 0);

    boxes.messages.clear();
    m->valitseTase(4);
    ASSERT_TRUE(m->Tulosta(1));
    ASSERT_EQ(ajetut.size(), 1);
    EXPECT_EQ(ajetut[0].raporttitiedosto, "/ohjelma/raportitA10/tase_peruslohkojen_a10.rpt");
    // Basis 4 is this year's calculated balance; the row checked is the part of the heading that
    // names it.
    EXPECT_EQ(count("SELECT count(*) AS n FROM YHTEENVETO WHERE sarake1 = 'tämän vuoden lasketusta taseesta.'"), 1);

    struct Tapaus {
        const char* nimi;
        // Empty leaves both options unchosen, which has to give the same report as "-/0".
        std::optional<bool> plus;
        const char* otsikko;
    };
    const Tapaus tapaukset[] = {
        {"neither", std::nullopt, "Peruslohkot joilla P-tase on 0 tai pienempi"},
        {"+", true, "Peruslohkot joilla P-tase suurempi kuin 0"},
        {"-/0", false, "Peruslohkot joilla P-tase on 0 tai pienempi"},
    };
    for (const Tapaus& t : tapaukset) {
        const auto p = avaa();
        p->valitseTuloste(14);
        if (t.plus)
            p->valitsePTase(*t.plus);
        ajetut.clear();
        ASSERT_TRUE(p->Tulosta(0)) << t.nimi;
        ASSERT_EQ(ajetut.size(), 1) << t.nimi;
        EXPECT_EQ(ajetut[0].raporttitiedosto, "/ohjelma/raportitA10/Ptase_kirjanpidosta_a10.rpt") << t.nimi;
        // The first and third cases have the same heading, so a count of 1 in the third also shows
        // that earlier rows are removed before new ones are written.
        EXPECT_EQ(count(QString("SELECT count(*) AS n FROM YHTEENVETO WHERE sarake1 = '%1'").arg(t.otsikko)), 1)
            << t.nimi;
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

// "P-tase kirjanpidon yhteydessä": after the ledger, the P balance to the same
// destination, with printout 14 chosen (which clears "Vain valitut lohkot").
// When its rows cannot be made, the ledger alone is printed.
TEST_F(TulostusMalliTest, TheLedgerIsFollowedByItsPBalanceWhenAsked)
{
    const qint32 avain = lisaaLohko("Aho", "100", "1", 2);
    struct Tapaus {
        const char* nimi;
        bool ruutu;
        // Without listed parcels the P balance has no rows and a question comes up instead; the
        // answer No, set for each case, ends that part only, and Tulosta still returns true.
        bool lohkoja;
        QStringList raportit;
        int valittuLopuksi;
    };
    const Tapaus tapaukset[] = {
        {"with the box", true, true, {"kirjanpito_A10.rpt", "Ptase_kirjanpidosta_a10.rpt"}, 14},
        {"without it", false, true, {"kirjanpito_A10.rpt"}, 6},
        {"no P rows (the question answered No)", true, false, {"kirjanpito_A10.rpt"}, 6},
    };
    for (const Tapaus& t : tapaukset) {
        listanRivit = t.lohkoja ? QList<printing::Lohkolista::Rivi>{{avain, 2}} : QList<printing::Lohkolista::Rivi>{};
        ajetut.clear();
        boxes.messages.clear();
        boxes.answer(common::Answer::No);
        const auto m = avaa();
        m->valitseTuloste(6);
        m->asetaRuutu(Ruutu::VainValitut, true);
        m->asetaRuutu(Ruutu::MyosPTase, t.ruutu);
        ASSERT_TRUE(m->Tulosta(0)) << t.nimi;
        QStringList raportit;
        for (const Raporttipyynto& p : ajetut) {
            raportit << p.raporttitiedosto.section('/', -1);
            // Checked for each run, so the P balance must go to the same destination as the ledger
            // before it.
            EXPECT_EQ(p.kohde, 0) << t.nimi;
        }
        EXPECT_EQ(raportit, t.raportit) << t.nimi;
        EXPECT_EQ(m->valittu(), t.valittuLopuksi) << t.nimi;
        // The tick is lost only when the P balance was printed, because that moves the choice to
        // 14, where the box does not apply; with 6 still chosen it stays.
        EXPECT_EQ(valittu(*m, Ruutu::VainValitut), t.valittuLopuksi == 6) << t.nimi;
        EXPECT_TRUE(valittu(*m, Ruutu::MyosPTase) == t.ruutu) << "the box keeps its value: " << t.nimi;
    }
}

} // namespace
