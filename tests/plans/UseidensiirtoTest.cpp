// The ledger entries of several parcels in one go, on the plan window's model
// with the window's part recorded.
#include "plans/Useidensiirto.h"

#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Kirjanpito.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "plans/LannoitusMalli.h"
#include "platform/db/RowCursor.h"
#include "records/KirjanpitosivutMalli.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <tuple>

namespace {

using plans::Useidensiirto;
using records::KirjanpitosivutMalli;

// Five parcels, all planned as cereal except where a test says; each has a
// fertiliser on rows 1 and 3 of its ledger, a manure on row 1 and the
// P-equalisation mark "P-tasaus kesken".
class UseidensiirtoTest : public testing_support::PlanFixture {
protected:
    // The order matters: the ledger rows have to exist before aseta is called, because an UPDATE
    // on a missing row changes nothing and reports no error.
    UseidensiirtoTest()
    {
        const QStringList nimet{"Ahde", "Haka", "Kaski", "Pelto", "Vainio"};
        for (const QString& nimi : nimet) {
            // The single letter is the parcel's mark, which the messages show after its name, as
            // in "Kaski K".
            const qint32 avain = lisaaLohko(nimi, "P" + nimi, nimi.left(1), 2.0f);
            EXPECT_TRUE(basTIEDOSTOT::LisaaKirjanpitorivit(plan, avain));
            clsColLohkonNaytteet naytteet = samples(1);
            EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, avain, naytteet));
            aseta(avain, KirjanpitosivutMalli::lannoitesarake(1, "Nimi"), "Y-lannos");
            aseta(avain, KirjanpitosivutMalli::lannoitesarake(3, "Nimi"), "Salpietari");
            aseta(avain, KirjanpitosivutMalli::lantasarake(1, "Nimi"), "Naudan lietelanta");
            // A fertilisation run empties this mark on the parcels it stamps, so the tests use it
            // as a second sign, besides the date, of which parcels were touched.
            aseta(avain, "sPTasaus", "P-tasaus kesken");
            // The tests refer to parcels by their place in this list: 0 Ahde, 1 Haka, 2 Kaski, 3
            // Pelto, 4 Vainio.
            lohkot << avain;
        }
        EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
        EXPECT_TRUE(basTIEDOSTOT::TallennaSuunnittelutapa(plan, "Tarkennettu", true, 1, 2));
        // Storing the parcels goes through shared global state, so it is cleared to let the test
        // start without leftovers from the setup.
        GLOBAL::reset();
    }

    // Cereal plans, with Y-lannos 300 kg/ha when `lannoite`.
    void suunnittele(const QList<int>& indeksit, bool lannoite = false)
    {
        // The plan is put together in the global state: the parcel is read into LohkoTietue, the
        // crop record is filled, and kasvisuunnitelmat gathers the records to be stored. A parcel
        // left out of indeksit stays unplanned, which is what some tests rely on to stop a run.
        GLOBAL::State& s = state();
        for (const int i : indeksit) {
            ASSERT_TRUE(basTIEDOSTOT::LueLohko(plan, lohkot[i], s.LohkoTietue));
            // The record is shared by the whole loop, so it is emptied for each parcel.
            s.ViljaTietue = {};
            s.ViljaTietue.txtKasvilaji = "Ohra";
            if (lannoite) {
                s.ViljaTietue.lanNimi0 = "Y-lannos";
                s.ViljaTietue.lanKg = 300;
                s.ViljaTietue.lanInd = 1;
            }
            Kasvisuunnitelmat suunnitelmat = s.kasvisuunnitelmat();
            ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", lohkot[i], suunnitelmat));
        }
    }

    // Barley after oats, sown with Tuukka 20 kg/ha, 50 kg in all, for the sowing tab.
    void suunnitteleKylvo(int i)
    {
        GLOBAL::State& s = state();
        ASSERT_TRUE(basTIEDOSTOT::LueLohko(plan, lohkot[i], s.LohkoTietue));
        s.ViljaTietue = {};
        s.ViljaTietue.txtKasvilaji = "Ohra";
        s.ViljaTietue.txtEsikasvi = "Kaura";
        s.ViljaTietue.siemenenKaytto = 1;
        // The seed record lives in the global state beside the crop record, so both are emptied
        // before the few fields the test needs are set.
        s.SiemenTietue = {};
        s.SiemenTietue.lajike0 = "Tuukka";
        s.SiemenTietue.kgHa0 = 20;
        s.SiemenTietue.yhteensa0 = 50;
        Kasvisuunnitelmat suunnitelmat = s.kasvisuunnitelmat();
        ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", lohkot[i], suunnitelmat));
    }

    void aseta(qint32 avain, const QString& sarake, const QString& arvo)
    {
        // Columns beginning with txtLan are in KIRJANPITO_2 and the others in KIRJANPITO. The same
        // rule stands in kentta, and the two must stay alike or a test would write to one table
        // and read from the other.
        const QString taulu = sarake.startsWith("txtLan") ? "KIRJANPITO_2" : "KIRJANPITO";
        // A column name cannot be a bound parameter in SQL, so it is joined into the text, while
        // the value and the key are bound.
        auto q = db().prepare("UPDATE " + taulu + " SET " + sarake + " = ?1 WHERE fKeyLohko = ?2");
        q.bind(1, arvo);
        q.bind(2, avain);
        q.execute();
    }

    // A field of the parcel's ledger rows as the file holds it.
    QString kentta(qint32 avain, const QString& sarake) const
    {
        const QString taulu = sarake.startsWith("txtLan") ? "KIRJANPITO_2" : "KIRJANPITO";
        auto q = db().prepare("SELECT " + sarake + " AS v FROM " + taulu + " WHERE fKeyLohko = ?1");
        q.bind(1, avain);
        // The "-" tells a missing ledger row from a field that is present but empty; the tests
        // expect "" for the latter.
        return q.next() ? q.text("v") : QString("-");
    }
    QString lannoitePvm(int lohko, int rivi) const
    {
        return kentta(lohkot[lohko], KirjanpitosivutMalli::lannoitesarake(rivi, "Pvm"));
    }

    // Builds a new Useidensiirto on the shared model for each call. The callbacks only record: the
    // keys made current, the number of redraws and the wait states. These records belong to the
    // fixture and add up over all runs of a test, and since the callbacks capture this, the object
    // must not outlive the fixture.
    Useidensiirto siirto()
    {
        Useidensiirto::Ikkunat i;
        i.valitseVainLohko = [this](qint32 avain) { valitut << avain; };
        i.piirra = [this] { ++piirretty; };
        i.odotus = [this](bool paalla) { odotukset << paalla; };
        return Useidensiirto(malli, std::move(i));
    }

    // Called after the plans have been stored, so that the model opens a file that already holds
    // them.
    void avaa() { ASSERT_TRUE(malli.avaa(plan)); }

    QList<qint32> lohkot;
    plans::LannoitusMalli malli;
    QList<qint32> valitut;
    int piirretty = 0;
    QList<bool> odotukset;
};

TEST_F(UseidensiirtoTest, ARunIsCheckedBeforeAnyParcelIsTouched)
{
    // No parcel is planned here, yet no message says so, because these checks come before any
    // parcel is looked at.
    avaa();
    // The fields of Lannoitus go in this order: fetch from the plan, manure date and round,
    // fertiliser date and round. In the first case the dates are only blanks and the rounds are
    // set: blanks count as no date, and a round without a date is no task. The last case asks for
    // the fetch so that only the empty parcel list is left to object to.
    const struct {
        const char* tapaus;
        Useidensiirto::Lannoitus lannoitus;
        bool lohkoja;
        QString viesti;
    } tapaukset[] = {
        {"nothing to do",
         {false, "  ", 1, " ", 1},
         true,
         "Suoritettavaa tehtävää ei ole. Et ole antanut päivämäärää etkä käskyä lannoitteiden siirtämisestä "
         "kirjanpitoon."},
        {"fertiliser date without its round",
         {false, "", 0, "01.05.26", 0},
         true,
         "Olet antanut lannoituksen päivämäärän mutta et sitä, mille levityskerralle päivämäärä asetetaan."},
        {"manure date without its round",
         {true, "01.05.26", 0, "", 0},
         true,
         "Olet antanut lannanlevityksen päivämäärän mutta et sitä, mille levityskerralle päivämäärä asetetaan."},
        {"no parcel", {true, "", 0, "", 0}, false, "Valitse listasta ne lohkot, joiden lannoitustiedot siirretään."},
    };
    for (const auto& t : tapaukset) {
        boxes.messages.clear();
        const auto tulos = siirto().SiirraLannoitus(t.lohkoja ? lohkot : QList<qint32>{}, t.lannoitus);
        EXPECT_EQ(boxes.texts(), QStringList{t.viesti}) << t.tapaus;
        EXPECT_EQ(boxes.messages.value(0).icon, common::Icon::Information) << t.tapaus;
        EXPECT_EQ(tulos.tehty, 0) << t.tapaus;
        // The list is not cleared between cases, so it has to stay empty through all of them.
        EXPECT_TRUE(valitut.isEmpty()) << t.tapaus;
    }
    boxes.messages.clear();
    siirto().SiirraKylvo({}, true, {}, false);
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse listasta ne lohkot, joiden kylvötiedot asetetaan kirjanpitoon."});
    EXPECT_EQ(piirretty, 0);
}

TEST_F(UseidensiirtoTest, EveryParcelStampedIsCountedAndLandsInTheFile)
{
    // Parcel 3 is neither planned nor given to the run; it serves as the untouched one for the
    // last two checks.
    suunnittele({0, 1, 2});
    avaa();
    Useidensiirto::Lannoitus l;
    l.lannoitteenPvm = " 01.05.2026 "; // twelve characters: the row keeps the date
    l.lannoitteenKerta = 1;
    l.lannanPvm = "28.04.26";
    l.lannanKerta = 1;
    const auto tulos = siirto().SiirraLannoitus(lohkot.mid(0, 3), l);
    EXPECT_EQ(boxes.texts(), QStringList{"Käsiteltiin 3 lohkoa."});
    EXPECT_FALSE(tulos.kesken);
    EXPECT_EQ(tulos.tehty, 3);
    EXPECT_EQ(valitut, lohkot.mid(0, 3));
    EXPECT_EQ(piirretty, 1) << "drawn once, after the run";
    EXPECT_EQ(state().LohkoTietue.keyLohko, lohkot[2]) << "the last parcel stays current";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lannoitePvm(i, 1), "01.05.2026") << i;
        EXPECT_EQ(kentta(lohkot[i], KirjanpitosivutMalli::lantasarake(1, "Pvm")), "28.04.26") << i;
        EXPECT_EQ(kentta(lohkot[i], "sPTasaus"), "") << i;
    }
    // The parcel outside the run keeps both its empty date and its mark.
    EXPECT_EQ(lannoitePvm(3, 1), "");
    EXPECT_EQ(kentta(lohkot[3], "sPTasaus"), "P-tasaus kesken");
}

TEST_F(UseidensiirtoTest, OnlyAFertiliserDateStampsItsRowUntilAParcelLacksIt)
{
    suunnittele({0, 1, 2, 3});
    // Only Kaski loses the fertiliser on row 3, so the date has no entry to go with there. Parcels
    // 0 and 1 come before it and are stamped, and 3 is planned and valid but is never reached.
    aseta(lohkot[2], KirjanpitosivutMalli::lannoitesarake(3, "Nimi"), "");
    avaa();
    Useidensiirto::Lannoitus l;
    l.lannoitteenPvm = "02.06.26";
    l.lannoitteenKerta = 3;
    const auto tulos = siirto().SiirraLannoitus(lohkot.mid(0, 4), l);
    EXPECT_EQ(boxes.texts(), (QStringList{"Kaski K. Antamallasi levityskerralla ei ole merkintää lannoitteesta. "
                                          "Päivämäärää ei voi merkitä.",
                                          "Ennen toiminnon keskeytymistä käsiteltiin 2 lohkon tiedot. Listaan "
                                          "jäävät valituiksi ne lohkot joita ei siirretty."}));
    // A refusal by a check keeps what was done before it, unlike the failures in
    // AFailureUndoesTheWholeRun, where the count falls to 0.
    EXPECT_EQ(tulos.tehty, 2);
    EXPECT_TRUE(tulos.kesken);
    EXPECT_EQ(lannoitePvm(0, 3), "02.06.26");
    EXPECT_EQ(lannoitePvm(1, 3), "02.06.26");
    EXPECT_EQ(lannoitePvm(2, 3), "");
    EXPECT_EQ(lannoitePvm(3, 3), "") << "the run stopped before it";
    EXPECT_EQ(lannoitePvm(0, 1), "") << "row 1 is left alone";
}

TEST_F(UseidensiirtoTest, AnUnplannedParcelStopsTheRunAndKeepsThoseDone)
{
    // Kaski, index 2, is left without a plan. The run goes through the parcels in list order, so
    // Ahde and Haka are done, and Pelto and Vainio are not reached although they are planned.
    suunnittele({0, 1, 3, 4});
    avaa();
    Useidensiirto::Lannoitus l;
    l.lannoitteenPvm = "02.06.26";
    l.lannoitteenKerta = 1;
    const auto tulos = siirto().SiirraLannoitus(lohkot, l);
    EXPECT_EQ(boxes.texts(), (QStringList{"Kaski K. Lohkoa ei ole suunniteltu.",
                                          "Ennen toiminnon keskeytymistä käsiteltiin 2 lohkon tiedot. Listaan "
                                          "jäävät valituiksi ne lohkot joita ei siirretty."}));
    EXPECT_EQ(tulos.tehty, 2);
    EXPECT_EQ(state().LohkoTietue.keyLohko, lohkot[2]) << "the stopping parcel is current";
    EXPECT_EQ(lannoitePvm(0, 1), "02.06.26");
    EXPECT_EQ(lannoitePvm(1, 1), "02.06.26");
    EXPECT_EQ(lannoitePvm(3, 1), "");

    // Stopped at the first parcel: only the check speaks.
    boxes.messages.clear();
    // The list now begins with Kaski, so nothing has been done when the run stops and the message
    // about the parcels handled so far is left out.
    const auto ensin = siirto().SiirraLannoitus(lohkot.mid(2), l);
    EXPECT_EQ(boxes.texts(), QStringList{"Kaski K. Lohkoa ei ole suunniteltu."});
    EXPECT_EQ(ensin.tehty, 0);
    EXPECT_TRUE(ensin.kesken);
}

TEST_F(UseidensiirtoTest, AFailureUndoesTheWholeRun)
{
    suunnittele({0, 1, 2, 3});
    avaa();
    Useidensiirto::Lannoitus l;
    l.lannoitteenPvm = "02.06.26";
    l.lannoitteenKerta = 1;
    // Both failures come at the third place in the list, when two parcels have already been
    // handled, so there is something to undo.
    const struct {
        const char* tapaus;
        QList<qint32> avaimet;
        bool heita;
    } tapaukset[] = {
        {"a failure thrown at the third parcel", lohkot.mid(0, 4), true},
        {"a parcel that cannot be read", {lohkot[0], lohkot[1], 99999, lohkot[3]}, false},
    };
    for (const auto& t : tapaukset) {
        boxes.messages.clear();
        // Kept in a variable, since valivaihe has to be set on the same object that makes the run.
        Useidensiirto s = siirto();
        if (t.heita) {
            // The index counts from 0, so 2 is the third parcel. The exception must not leave
            // SiirraLannoitus, which is expected to return a result with kesken set.
            s.valivaihe = [](int i) {
                if (i == 2)
                    throw std::runtime_error("levy täynnä");
            };
        }
        const auto tulos = s.SiirraLannoitus(t.avaimet, l);
        // Two parcels were handled before the failure, but their changes are taken back, so none
        // counts as done.
        EXPECT_EQ(tulos.tehty, 0) << t.tapaus;
        EXPECT_TRUE(tulos.kesken) << t.tapaus;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(lannoitePvm(i, 1), "") << t.tapaus << " " << i;
        EXPECT_EQ(kentta(lohkot[0], "sPTasaus"), "P-tasaus kesken") << t.tapaus;
        ASSERT_FALSE(boxes.messages.isEmpty()) << t.tapaus;
        // Neither closing message may appear, because both would tell of parcels done when none
        // were kept.
        for (const QString& teksti : boxes.texts())
            EXPECT_FALSE(teksti.startsWith("Ennen") || teksti.startsWith("Käsiteltiin")) << t.tapaus;
        // The file alone is not enough: the model's own ledger pages could still show the date
        // that was undone, and a later save could bring it back.
        ASSERT_TRUE(malli.kirjanpito()->hasRow());
        EXPECT_EQ(KirjanpitosivutMalli(*malli.kirjanpito(), *malli.kirjanpito_2())
                      .teksti(KirjanpitosivutMalli::lannoitesarake(1, "Pvm")),
                  "")
            << t.tapaus << ": the pages are read again";
    }
}

TEST_F(UseidensiirtoTest, ASowingRunWithTillageLeftEmptyChangesOnlyCropAndSeed)
{
    suunnittele({0, 1});
    // The ledger gets tillage entries beforehand, so the test can tell a field left alone from one
    // written over with nothing.
    for (const int i : {0, 1}) {
        aseta(lohkot[i], "perusmuokkaus", "Kyntö");
        aseta(lohkot[i], "perusmuokkausPvm", "20.04.26");
        aseta(lohkot[i], "kylvomuokkaus", "Lapiorullaäes");
    }
    avaa();
    basSUUNNITELMA::Kylvomerkinnat m;
    // This choice means that the tillage is not to be touched; it does not write an empty value
    // into the ledger.
    m.perusmuokkaus = m.kylvomuokkaus = Useidensiirto::JatetaanTyhjaksi;
    const auto tulos = siirto().SiirraKylvo(lohkot.mid(0, 2), true, m, true);
    EXPECT_EQ(boxes.texts(), QStringList{"Käsiteltiin onnistuneesti 2 lohkoa."});
    EXPECT_EQ(tulos.tehty, 2);
    // The wait state is set once at the start and lifted once at the end, not for each parcel.
    EXPECT_EQ(odotukset, (QList<bool>{true, false}));
    for (const int i : {0, 1}) {
        EXPECT_EQ(kentta(lohkot[i], "kasvilaji").trimmed(), "Ohra") << i;
        EXPECT_EQ(kentta(lohkot[i], "perusmuokkaus"), "Kyntö") << i;
        EXPECT_EQ(kentta(lohkot[i], "perusmuokkausPvm"), "20.04.26") << i;
        EXPECT_EQ(kentta(lohkot[i], "kylvomuokkaus"), "Lapiorullaäes") << i;
    }
}

// The sowing tab's two ticks over a ledger crop that is empty, the plan's or
// another: unticked, "Siirrä viljelykasvi ja esikasvi suunnitelmasta" leaves
// the ledger's crop and previous crop as they are; ticked, it takes the plan's,
// asking first when asked to. The sowing date goes in either way.
TEST_F(UseidensiirtoTest, TheCropBoxDecidesWhetherTheLedgersCropsAreReplaced)
{
    using A = common::Answer;
    suunnitteleKylvo(0);
    // The ledger's seed row is made the same as the plan's, Tuukka 20 kg/ha and 50 kg, so that the
    // seed raises no question and only the crops decide the outcome.
    for (const auto& [sarake, arvo] : {std::pair{"lajike1", "Tuukka"}, {"lajike1KgHa", "20"}, {"lajike1Yht", "50"}})
        aseta(lohkot[0], sarake, arvo);
    avaa();
    const QString kasviKysymys =
        "Ahde  A. Kirjanpitoon jo merkitty viljelykasvi on eri kuin suunnitelmassa. Saako sen muuttaa?";
    const QString esikasviKysymys =
        "Ahde  A. Kirjanpitoon jo merkitty esikasvi on eri kuin suunnitelmassa. Saako sen muuttaa?";
    const QString valmis = "Käsiteltiin onnistuneesti 1 lohkoa.";
    // The pairs are crop and previous crop. With another crop in the ledger there are two
    // questions, the crop first. A No to that one ends the run at once: the second question is not
    // put, the sowing date stays empty and no count is shown, so this row is the only one without
    // the closing message.
    const struct {
        const char* tapaus;
        bool haeKasvi;
        bool kysy;
        std::pair<QString, QString> ennen;
        QList<A> vastaukset;
        std::pair<QString, QString> jalkeen;
        QString kylvoPvm;
        QStringList viestit;
    } tapaukset[] = {
        {"unticked, asking: empty", false, true, {"", ""}, {}, {"", ""}, "05.05.26", {valmis}},
        {"unticked, asking: the plan's", false, true, {"Ohra", "Kaura"}, {}, {"Ohra", "Kaura"}, "05.05.26", {valmis}},
        {"unticked, asking: another", false, true, {"Vehnä", "Ruis"}, {}, {"Vehnä", "Ruis"}, "05.05.26", {valmis}},
        {"unticked, not asking: empty", false, false, {"", ""}, {}, {"", ""}, "05.05.26", {valmis}},
        {"unticked, not asking: the plan's",
         false,
         false,
         {"Ohra", "Kaura"},
         {},
         {"Ohra", "Kaura"},
         "05.05.26",
         {valmis}},
        {"unticked, not asking: another", false, false, {"Vehnä", "Ruis"}, {}, {"Vehnä", "Ruis"}, "05.05.26", {valmis}},
        {"ticked, asking: empty", true, true, {"", ""}, {}, {"Ohra", "Kaura"}, "05.05.26", {valmis}},
        {"ticked, asking: the plan's", true, true, {"Ohra", "Kaura"}, {}, {"Ohra", "Kaura"}, "05.05.26", {valmis}},
        {"ticked, asking: another, Yes",
         true,
         true,
         {"Vehnä", "Ruis"},
         {A::Yes, A::Yes},
         {"Ohra", "Kaura"},
         "05.05.26",
         {kasviKysymys, esikasviKysymys, valmis}},
        {"ticked, asking: another, No stops at the crop",
         true,
         true,
         {"Vehnä", "Ruis"},
         {A::No},
         {"Vehnä", "Ruis"},
         "",
         {kasviKysymys}},
        {"ticked, not asking: empty", true, false, {"", ""}, {}, {"Ohra", "Kaura"}, "05.05.26", {valmis}},
        {"ticked, not asking: the plan's", true, false, {"Ohra", "Kaura"}, {}, {"Ohra", "Kaura"}, "05.05.26", {valmis}},
        {"ticked, not asking: another", true, false, {"Vehnä", "Ruis"}, {}, {"Ohra", "Kaura"}, "05.05.26", {valmis}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.tapaus);
        // The same parcel serves every case, so its crops and sowing date are set back each time.
        // This is done after the model was opened, so the run has to read the ledger rows afresh.
        aseta(lohkot[0], "kasvilaji", t.ennen.first);
        aseta(lohkot[0], "esikasvi", t.ennen.second);
        aseta(lohkot[0], "kylvoPvm1", "");
        boxes.messages.clear();
        for (const A a : t.vastaukset)
            boxes.answer(a);
        basSUUNNITELMA::Kylvomerkinnat m;
        m.perusmuokkaus = m.kylvomuokkaus = Useidensiirto::JatetaanTyhjaksi;
        m.siemen1Pvm = "05.05.26";
        // The last argument means that nothing is asked, the reverse of kysy, hence the negation.
        siirto().SiirraKylvo({lohkot[0]}, t.haeKasvi, m, !t.kysy);
        EXPECT_EQ(boxes.texts(), t.viestit);
        EXPECT_EQ(kentta(lohkot[0], "kasvilaji"), t.jalkeen.first);
        EXPECT_EQ(kentta(lohkot[0], "esikasvi"), t.jalkeen.second);
        EXPECT_EQ(kentta(lohkot[0], "kylvoPvm1"), t.kylvoPvm);
        EXPECT_EQ(kentta(lohkot[0], "lajike1"), "Tuukka");
    }
}

// A No to a sowing date on a seed row without a name keeps the run going, but
// that parcel is not counted as done: the closing message counts only the
// parcels done wholly and names those left without their date, and so does the
// result the dialog keeps its selection by.
TEST_F(UseidensiirtoTest, ParcelsLeftWithoutTheirSowingDateAreNamedAtTheEnd)
{
    using A = common::Answer;
    suunnittele({0, 1, 2});
    avaa();
    const QString kysymys = "Kylvösiemenellä ei ole nimeä, mutta sille ollaan merkitsemässä päivämäärää. Onko oikein?";
    const QString ilman = "\nKylvöpäivämäärää ei merkitty seuraaville lohkoille, koska kylvösiemenellä ei ole nimeä:\n";
    // Only a parcel whose ledger seed has no name leads to a question, so each row has as many
    // answers as empty seeds. In the first case Haka gets a No and Kaski a Yes: Haka stays without
    // a date and Kaski is stamped. In the second, Pelto has no plan and stops the run before its
    // seed matters.
    const struct {
        const char* tapaus;
        QList<qint32> avaimet;
        QStringList siemenet; // the ledger's seed I of each parcel
        QList<A> vastaukset;
        QStringList viestit;
        QStringList kylvoPvmt;
        // Here tehty counts the parcels gone through, including those left without a date, and
        // ilmanKylvoPvmaa lists the latter. The message shows the difference: 3 less 1 gives 2 in
        // the first case, and 3 less 2 gives 1 in the second.
        Useidensiirto::Tulos tulos;
    } tapaukset[] = {
        {"a finished run",
         lohkot.mid(0, 3),
         {"Tuukka", "", ""},
         {A::No, A::Yes},
         {"Haka  H. " + kysymys, "Kaski  K. " + kysymys, "Käsiteltiin onnistuneesti 2 lohkoa." + ilman + "Haka H"},
         {"05.05.26", "", "05.05.26"},
         {3, false, Useidensiirto::Pvmkentta::Ei, {lohkot[1]}}},
        {"a run stopped by an unplanned parcel",
         lohkot.mid(0, 4),
         {"", "", "Tuukka", "Tuukka"},
         {A::No, A::No},
         {"Ahde  A. " + kysymys, "Haka  H. " + kysymys, "Pelto P. Lohkoa ei ole suunniteltu.",
          "Ennen toiminnon keskeytymistä siirrettiin 1 lohkon tiedot. Listaan jäävät valituiksi ne lohkot joita ei "
          "siirretty." +
              ilman + "Ahde A\nHaka H"},
         {"", "", "05.05.26", ""},
         {3, true, Useidensiirto::Pvmkentta::Ei, {lohkot[0], lohkot[1]}}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.tapaus);
        for (int i = 0; i < t.avaimet.size(); ++i) {
            aseta(t.avaimet[i], "lajike1", t.siemenet[i]);
            aseta(t.avaimet[i], "kylvoPvm1", "");
        }
        boxes.messages.clear();
        for (const A a : t.vastaukset)
            boxes.answer(a);
        basSUUNNITELMA::Kylvomerkinnat m;
        m.siemen1Pvm = "05.05.26";
        // The crops are left alone and questions are allowed, so the questions about the nameless
        // seed are the only ones that come up.
        const auto tulos = siirto().SiirraKylvo(t.avaimet, false, m, false);
        EXPECT_EQ(boxes.texts(), t.viestit);
        EXPECT_EQ(tulos.tehty, t.tulos.tehty);
        EXPECT_EQ(tulos.kesken, t.tulos.kesken);
        EXPECT_EQ(tulos.ilmanKylvoPvmaa, t.tulos.ilmanKylvoPvmaa);
        for (int i = 0; i < t.avaimet.size(); ++i)
            EXPECT_EQ(kentta(t.avaimet[i], "kylvoPvm1"), t.kylvoPvmt[i]) << i;
    }
}

// Every date box of both tabs takes a date only as the ledger keeps it: any other
// is told, names its box and stops the run before a parcel is touched, with no
// count of parcels done; a good one is written as the ledger's date fields leave it.
TEST_F(UseidensiirtoTest, ADateTheLedgerWouldNotKeepStopsTheRunBeforeItStarts)
{
    suunnittele({0, 1}, true);
    avaa();
    using P = Useidensiirto::Pvmkentta;
    // Pointers to members let one loop put the same bad text into each box in turn, paired with
    // the value that kohdistus must then carry to name that box.
    const QList<std::pair<QString Useidensiirto::Lannoitus::*, P>> lannoitus{
        {&Useidensiirto::Lannoitus::lannoitteenPvm, P::Lannoite}, {&Useidensiirto::Lannoitus::lannanPvm, P::Lanta}};
    using M = basSUUNNITELMA::Kylvomerkinnat;
    // The third item is the ledger column that the box ends up in. It is not always the member's
    // name: kylvomuokkausPvm goes to kylvomuokPvm.
    const QList<std::tuple<QString M::*, P, const char*>> kylvo{
        {&M::perusmuokkausPvm, P::Perusmuokkaus, "perusmuokkausPvm"},
        {&M::kylvomuokkausPvm, P::Kylvomuokkaus, "kylvomuokPvm"},
        {&M::siemen1Pvm, P::Siemen1, "kylvoPvm1"},
        {&M::siemen2Pvm, P::Siemen2, "kylvoPvm2"}};
    // The second text has the form of a date but names a day that February does not have, so
    // checking the form is not enough.
    for (const char* huono : {"45ab-99", "31.2.2026", ".", "toukokuu"}) {
        SCOPED_TRACE(huono);
        for (const auto& [jasen, ruutu] : lannoitus) {
            boxes.messages.clear();
            // The fetch is on and both rounds are 1, so the earlier checks have nothing to object
            // to and only the date can stop the run.
            Useidensiirto::Lannoitus l{true, "", 1, "", 1};
            l.*jasen = huono;
            const auto tulos = siirto().SiirraLannoitus(lohkot.mid(0, 2), l);
            EXPECT_EQ(boxes.texts(), QStringList{"Anna kelvollinen päivämäärä"});
            EXPECT_EQ(tulos.kohdistus, ruutu);
            EXPECT_EQ(tulos.tehty, 0);
        }
        for (const auto& [jasen, ruutu, sarake] : kylvo) {
            boxes.messages.clear();
            M m;
            m.*jasen = huono;
            const auto tulos = siirto().SiirraKylvo(lohkot.mid(0, 2), true, m, true);
            EXPECT_EQ(boxes.texts(), QStringList{"Anna kelvollinen päivämäärä"}) << sarake;
            EXPECT_EQ(tulos.kohdistus, ruutu) << sarake;
            EXPECT_EQ(tulos.tehty, 0) << sarake;
        }
    }
    // Checked once after all the bad dates, as the recorded lists have been adding up since the
    // start of the test.
    EXPECT_TRUE(valitut.isEmpty()) << "no parcel was made current";
    EXPECT_EQ(piirretty, 0);
    for (const int i : {0, 1}) {
        EXPECT_EQ(lannoitePvm(i, 1), "") << i;
        EXPECT_EQ(kentta(lohkot[i], "kasvilaji"), "") << i;
        for (const auto& [jasen, ruutu, sarake] : kylvo)
            EXPECT_EQ(kentta(lohkot[i], sarake), "") << sarake;
    }

    boxes.messages.clear();
    M m;
    // Commas become dots and blanks around the date are dropped, while the year keeps the length
    // it was typed in: "1,5,26" gives "1.5.26" and " 2.5.2026 " gives "2.5.2026".
    m.perusmuokkausPvm = "1,5,26";
    m.kylvomuokkausPvm = " 2.5.2026 ";
    // An empty box is no error; it means that no date is given, and kohdistus stays at Ei.
    m.siemen2Pvm = "";
    const auto tulos = siirto().SiirraKylvo(lohkot.mid(0, 2), true, m, true);
    EXPECT_EQ(boxes.texts(), QStringList{"Käsiteltiin onnistuneesti 2 lohkoa."});
    EXPECT_EQ(tulos.kohdistus, P::Ei);
    for (const int i : {0, 1}) {
        EXPECT_EQ(kentta(lohkot[i], "perusmuokkausPvm"), "1.5.26") << i;
        EXPECT_EQ(kentta(lohkot[i], "kylvomuokPvm"), "2.5.2026") << i;
        EXPECT_EQ(kentta(lohkot[i], "kylvoPvm1"), "") << i;
    }
}

TEST_F(UseidensiirtoTest, ANoToReplacingTheFertiliserRowsStillCountsTheParcelDone)
{
    // The plans include Y-lannos, so the fetch has a fertiliser to bring into the ledger.
    suunnittele({0, 1}, true);
    avaa();
    LannoiteTietue y;
    y.nimi = "Y-lannos";
    y.n = 27;
    y.p = 3;
    y.k = 5;
    // Element 0 is left blank so that Y-lannos gets index 1, the same number that suunnittele
    // stores in lanInd.
    state().LannoiteTaulukko = {LannoiteTietue{}, y};
    // Each parcel: the manure rows go, then the fertiliser rows are asked about.
    for (const common::Answer a : {common::Answer::Yes, common::Answer::No, common::Answer::Yes, common::Answer::Yes})
        boxes.answer(a);
    Useidensiirto::Lannoitus l;
    // No date is given, so the fetch from the plan is the run's only task. The four answers are
    // used two to a parcel: Ahde gets Yes for the manure and No for the fertilisers, Haka gets Yes
    // for both.
    l.haeSuunnitelmasta = true;
    const auto tulos = siirto().SiirraLannoitus(lohkot.mid(0, 2), l);
    EXPECT_EQ(tulos.tehty, 2) << boxes.texts().join("\n").toStdString();
    EXPECT_FALSE(tulos.kesken);
    ASSERT_FALSE(boxes.messages.isEmpty());
    EXPECT_EQ(boxes.texts().last(), "Käsiteltiin 2 lohkoa.");
    // Row 3 tells the two apart. The plan has only one fertiliser, so replacing the rows leaves
    // nothing on row 3, and Salpietari can be there only if the old rows were kept.
    EXPECT_EQ(kentta(lohkot[0], KirjanpitosivutMalli::lannoitesarake(3, "Nimi")), "Salpietari")
        << "the No keeps the old rows";
    EXPECT_EQ(kentta(lohkot[1], KirjanpitosivutMalli::lannoitesarake(3, "Nimi")), "");
}

} // namespace
