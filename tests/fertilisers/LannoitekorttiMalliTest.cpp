/*
 * Drives the fertiliser card from opening to saving. NaytaKortti loads a working list,
 * HyvaksyKortti judges the card's texts and stores one fertiliser in that list, and
 * HyvaksyValikoima or SaakoSulkea writes the list out. In Perus the working list is the whole
 * master list; in Paivitys it holds only the new fertilisers, which are appended to the open
 * plan's on saving. The model shares LannoiteTaulukko and MuutoksiaTehty with the global state,
 * where -1 marks unsaved changes and 0 none, so many tests check that pair together with the file.
 */
#include "fertilisers/LannoitekorttiMalli.h"

#include "common/Clock.h"
#include "common/Presenter.h"
#include "plandb/Lannoitteet.h"
#include "plandb/TableDescriptor.h"
#include "plandb/Tables.h"
#include "plandb/bas10Versio.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/OlderTable.h"
#include "support/TestFolder.h"

#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using KorttiMalli = LannoitekorttiMalli;
using Ohjain = KorttiMalli::Ohjain;
using common::Answer;

// Builds a fertiliser that passes the card's checks as it is. Odd numbers get "Myyjä A" and even
// ones "myyjä b", so a list of two or more has exactly two sellers. In the permission fields -1 is
// yes and 0 is no.
LannoiteTietue lannoite(int i, bool sallittu = true)
{
    LannoiteTietue l;
    l.nimi = QString("Lannos %1").arg(i);
    l.lyhenne = QString("L%1").arg(i);
    l.NPK = "20-2-10";
    l.n = 20;
    l.p = 2;
    l.k = 10;
    l.hinta = 0.5f;
    l.pvm = "01.02.2025";
    l.txtMyyja = i % 2 ? "Myyjä A" : "myyjä b";
    l.sallittuLohkolla = sallittu ? -1 : 0;
    l.sallittuTilalla = -1;
    return l;
}

// Element 0 and n fertilisers.
LannoiteTaulukkoTyyppi lannosluettelo(int n, bool sallittu = true)
{
    // The empty element at 0 makes the size n + 1, which the size checks below count in: five
    // fertilisers give 6.
    LannoiteTaulukkoTyyppi t{LannoiteTietue{}};
    for (int i = 1; i <= n; ++i)
        t << lannoite(i, sallittu);
    return t;
}

// The model is built on the state's own array and change flag, so its effects are read through
// state(). The helpers open the card in one of its two modes, each on a file written just before.
class LannoitekorttiMalliTest : public testing_support::GlobalStateFixture {
protected:
    LannoitekorttiMalliTest()
    {
        common::setClock([] { return QDate(2026, 3, 14); });
    }
    // The pinned clock is global and must not outlive the test.
    ~LannoitekorttiMalliTest() override { common::setClock({}); }

    // A catalogue file of the template's layout holding the array.
    QString tiedosto(const LannoiteTaulukkoTyyppi& t, const QString& nimi = "pohja.s10")
    {
        const QString polku = folder.copyTemplate(nimi);
        EXPECT_TRUE(basTIEDOSTOT::TallennaLannoitteet(polku, t));
        return polku;
    }

    KorttiMalli& perus(int n, bool sallittu = true)
    {
        // Source and target are the same file, so a test can read back from it what the card
        // wrote.
        const QString polku = tiedosto(lannosluettelo(n, sallittu));
        EXPECT_TRUE(malli.NaytaKortti(KorttiMalli::Perus, "", polku, polku));
        return malli;
    }

    // The open plan's catalogue in memory and its file; the card adds to it.
    KorttiMalli& paivitys(int entisia)
    {
        // Memory and file start out alike, as they do for an open plan. The source path is empty
        // because with "KÄSIN" the working list starts without fertilisers.
        state().LannoiteTaulukko = lannosluettelo(entisia);
        suunnitelma = tiedosto(state().LannoiteTaulukko, "suunnitelma.s10");
        EXPECT_TRUE(malli.NaytaKortti(KorttiMalli::Paivitys, "KÄSIN", "", suunnitelma));
        return malli;
    }

    // "Lisää", a filled card, "Hyväksy".
    KorttiMalli::Jatko lisaa(const QString& nimi, bool sallittu = true)
    {
        const auto jatko = malli.Lisaa();
        // At the limit Lisaa does not move the focus to the name box. Its answer is passed on, and
        // the card is neither filled nor accepted.
        if (jatko.kohdistus != Ohjain::txtNimi)
            return jatko;
        KorttiMalli::Kortti& k = malli.kortti();
        k.nimi = nimi;
        k.lyhenne = "UL";
        k.NPK = "27-0-0";
        k.myyja = "Myyjä A";
        k.ravinteet[0] = "27";
        k.sallittu = sallittu;
        // Opening the card for editing leaves the texts already in the boxes as they are, so it
        // may come after they are filled.
        malli.AvaaMuokkaus();
        return malli.HyvaksyKortti();
    }

    static LannoiteTaulukkoTyyppi lue(const QString& polku)
    {
        LannoiteTaulukkoTyyppi t;
        EXPECT_TRUE(basTIEDOSTOT::LueLannoitteet(polku, t));
        return t;
    }

    testing_support::TestFolder folder;
    KorttiMalli malli{state().LannoiteTaulukko, state().MuutoksiaTehty};
    QString suunnitelma;
};

TEST_F(LannoitekorttiMalliTest, OpeningPerusShowsTheMasterListAndTheFirstFertiliser)
{
    // A flag left over from earlier must not make the freshly opened list look changed: opening
    // resets it.
    state().MuutoksiaTehty = -1;
    perus(3);
    EXPECT_EQ(state().MuutoksiaTehty, 0);
    EXPECT_EQ(malli.rivit(),
              (QStringList{"UUSI", "Lannos 1  (L1 20-2-10)", "Lannos 2  (L2 20-2-10)", "Lannos 3  (L3 20-2-10)"}));
    // Row 0 is "UUSI", the place for a new fertiliser, so rows and array indices agree and the
    // first fertiliser is row 1.
    EXPECT_EQ(malli.valittu(), 1);
    EXPECT_EQ(malli.kortti().hinta, "0.5000");
    EXPECT_EQ(malli.kortti().ravinteet[0], "20.0");
    EXPECT_EQ(malli.kortti().ravinteet[3], "0.000");
    EXPECT_EQ(malli.lblPvm(), "(päivitetty 01.02.2025)");
    EXPECT_EQ(malli.myyjat(), (QStringList{"Myyjä A", "myyjä b"}));
    EXPECT_EQ(malli.nimenPituus(), 50);
    EXPECT_FALSE(malli.muokataan());
    EXPECT_TRUE(malli.poistoSallittu());
}

TEST_F(LannoitekorttiMalliTest, NumberBoxesShowTheirFormats)
{
    LannoiteTaulukkoTyyppi t = lannosluettelo(1);
    t[1].hinta = 12.3456f;
    t[1].b = 0.05f;
    t[1].Mg = 1.5f;
    t[1].Cd = 12.345f;
    const QString polku = tiedosto(t);
    ASSERT_TRUE(malli.NaytaKortti(KorttiMalli::Perus, "", polku, polku));
    // The decimals differ by box: four for the price, three for ravinteet[3], two for ravinteet[7]
    // and ravinteet[10], where 12.345 shows as 12.35.
    EXPECT_EQ(malli.kortti().hinta, "12.3456");
    EXPECT_EQ(malli.kortti().ravinteet[3], "0.050");
    EXPECT_EQ(malli.kortti().ravinteet[7], "1.50");
    EXPECT_EQ(malli.kortti().ravinteet[10], "12.35");
}

TEST_F(LannoitekorttiMalliTest, TheHundredthFertiliserIsTakenTheNextRefused)
{
    struct Tapaus {
        const char* nimi;
        bool perusluettelo;
    };
    // The limit of 100 counts what the plan will hold: in Perus the working list alone, in
    // Paivitys the plan's 99 and the new ones together.
    for (const Tapaus& tapaus : {Tapaus{"PERUS with 99", true}, Tapaus{"PÄIVITYS over 99 of the plan", false}}) {
        SCOPED_TRACE(tapaus.nimi);
        boxes.messages.clear();
        if (tapaus.perusluettelo)
            perus(99);
        else
            paivitys(99);
        EXPECT_EQ(lisaa("Sadas").kohdistus, Ohjain::lstLannoitteet);
        EXPECT_EQ(malli.Lisaa(), KorttiMalli::Jatko{});
        EXPECT_EQ(boxes.texts(), QStringList{KorttiMalli::YlitysTeksti});
        // Element 0 is counted in: 101 is the full master list, and 2 is the single new fertiliser
        // of the update.
        EXPECT_EQ(malli.lannoitteet().size(), tapaus.perusluettelo ? 101 : 2);
    }
}

TEST_F(LannoitekorttiMalliTest, TheLastFertiliserOfTheMasterListCannotBeDeleted)
{
    perus(1);
    EXPECT_FALSE(malli.poistoSallittu());
    // An empty Jatko means that nothing happened: no focus to move and no closing. Here the
    // refusal comes before any question about deleting.
    EXPECT_EQ(malli.Poista(), KorttiMalli::Jatko{});
    EXPECT_EQ(boxes.texts(), QStringList{KorttiMalli::ViimeinenLannoite});

    // Row 0 is no fertiliser, so it has a refusal of its own, told even when only one fertiliser
    // is left.
    malli.NaytaLannoite(0);
    malli.Poista();
    EXPECT_EQ(boxes.texts().last(), KorttiMalli::UuttaEiVoiPoistaa);
    EXPECT_EQ(malli.lannoitteet().size(), 2);
}

TEST_F(LannoitekorttiMalliTest, DeletingRowThreeOfFiveMovesTheLaterOnesDown)
{
    perus(5);
    malli.NaytaLannoite(3);
    // Answering no must leave both the list and the change flag alone.
    boxes.answer(Answer::No);
    malli.Poista();
    EXPECT_EQ(malli.lannoitteet().size(), 6);
    EXPECT_EQ(state().MuutoksiaTehty, 0);

    boxes.answer(Answer::Yes);
    EXPECT_EQ(malli.Poista().kohdistus, Ohjain::lstLannoitteet);
    EXPECT_EQ(boxes.texts().last(), "Haluatko poistaa lannoitteen Lannos 3  (L3 20-2-10)");
    ASSERT_EQ(malli.lannoitteet().size(), 5);
    EXPECT_EQ(malli.lannoitteet()[3].nimi, "Lannos 4");
    EXPECT_EQ(malli.lannoitteet()[4].nimi, "Lannos 5");
    EXPECT_EQ(malli.rivit()[3], "Lannos 4  (L4 20-2-10)");
    // The selection moves to the row before the deleted one, from 3 to 2.
    EXPECT_EQ(malli.valittu(), 2);
    EXPECT_EQ(state().MuutoksiaTehty, -1);

    // Written, the file keeps them under their new positions.
    boxes.answer(Answer::Yes);
    EXPECT_TRUE(malli.HyvaksyValikoima().sulje);
    EXPECT_EQ(lue(folder.path("pohja.s10"))[4].nimi, "Lannos 5");
    // In Perus a successful save also puts the working list into the global array: element 0 and
    // four fertilisers.
    EXPECT_EQ(state().LannoiteTaulukko.size(), 5);
}

TEST_F(LannoitekorttiMalliTest, ValidationRefusesInOrderWithTheFocusOnTheFirstFault)
{
    struct Tapaus {
        const char* nimi;
        KorttiMalli::Kortti kortti;
        QString viesti;
        std::optional<Ohjain> kohde;
    };
    KorttiMalli::Kortti hyva;
    hyva.nimi = "Uusi";
    hyva.lyhenne = "U";
    hyva.NPK = "10-0-0";
    hyva.ravinteet[0] = "10";
    // Each case starts from a card that would be accepted and changes one thing, so the message
    // can come only from that change.
    const auto muutettu = [&](auto muutos) {
        KorttiMalli::Kortti k = hyva;
        muutos(k);
        return k;
    };
    // Magnesium alone is refused when the card has no date. In the last case 50 + 50 + 0.1 = 100.1
    // goes just past the limit of 100.
    const QList<Tapaus> tapaukset{
        {"no name", muutettu([](auto& k) { k.nimi.clear(); }), KorttiMalli::NimiPuuttuu, Ohjain::txtNimi},
        {"no abbreviation", muutettu([](auto& k) { k.lyhenne.clear(); }), KorttiMalli::NimiPuuttuu, Ohjain::txtLyhenne},
        {"no NPK", muutettu([](auto& k) { k.NPK.clear(); }), KorttiMalli::NimiPuuttuu, Ohjain::txtNPK},
        {"day 32", muutettu([](auto& k) { k.lannoitteenPvm = "32.1.2011"; }), KorttiMalli::PvmVirheellinen,
         Ohjain::txtLannoitteenPvm},
        {"only Mg", muutettu([](auto& k) { k.ravinteet = {"", "", "", "0", "", "", "", "9.6"}; }),
         KorttiMalli::EiRavinteita, Ohjain::txtRavinne0},
        {"sum 100.1", muutettu([](auto& k) { k.ravinteet = {"50", "50", "", "", "", "", "", "", "", "", "0.1"}; }),
         KorttiMalli::LiikaaRavinteita, Ohjain::txtRavinne0},
    };
    perus(1);
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.nimi);
        boxes.messages.clear();
        malli.Lisaa();
        malli.kortti() = tapaus.kortti;
        EXPECT_EQ(malli.HyvaksyKortti().kohdistus, tapaus.kohde);
        EXPECT_EQ(boxes.texts(), QStringList{tapaus.viesti});
        // A refused card stays open for correcting, so each round has to discard it before the
        // next Lisaa.
        EXPECT_TRUE(malli.muokataan());
        malli.HylkaaKortti();
    }
    EXPECT_EQ(malli.lannoitteet().size(), 2);

    // Sulphur is not summed, and a dated magnesium fertiliser needs no N, P or K.
    boxes.messages.clear();
    // The first card sums to exactly 100, which is still allowed, because the 12 in ravinteet[11]
    // is left out. The second has the magnesium refused above, now with a date.
    for (const KorttiMalli::Kortti& k :
         {muutettu([](auto& k) { k.ravinteet = {"50", "50", "", "", "", "", "", "", "", "", "", "12"}; }),
          muutettu([](auto& k) {
              k.ravinteet = {"", "", "", "", "", "", "", "9.6"};
              k.lannoitteenPvm = "1.2.2026";
          })}) {
        malli.Lisaa();
        malli.kortti() = k;
        EXPECT_EQ(malli.HyvaksyKortti().kohdistus, Ohjain::lstLannoitteet);
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(malli.lannoitteet().size(), 4);
}

// A number box's text is judged by the box's rule at "Hyväksy", however it got
// there: one the rule refuses names its box, takes the focus there and leaves
// the fertiliser as it was.
TEST_F(LannoitekorttiMalliTest, AFigureTheBoxRuleRefusesIsNamedAndNothingIsStored)
{
    // A case names its box in one of two ways: hinta points to the price text, or is null and
    // ravinne is the index into ravinteet.
    struct Tapaus {
        const char* ruutu;
        QString KorttiMalli::Kortti::*hinta;
        int ravinne;
        QString teksti;
        QString syy;
        Ohjain kohde;
    };
    const QString eiLuku = "se ei ole luku.";
    const QString yli = "suurin sallittu lukuarvo on 50.";
    // The limit is judged before the length: "99999,9" is too long for its box as well, yet the
    // message is about 50. A comma counts as the decimal mark, so "50,5" is a number past the
    // limit and not a malformed one.
    const QList<Tapaus> tapaukset{
        {"Hinta E /kg", &KorttiMalli::Kortti::hinta, -1, "Kemira", eiLuku, Ohjain::txtHinta},
        {"Hinta E /kg", &KorttiMalli::Kortti::hinta, -1, "99", yli, Ohjain::txtHinta},
        {"Hinta E /kg", &KorttiMalli::Kortti::hinta, -1, "0.123456", "ruutuun mahtuu enintään 7 merkkiä.",
         Ohjain::txtHinta},
        {"N %", nullptr, 0, "Kemira", eiLuku, Ohjain::txtRavinne0},
        {"N %", nullptr, 0, "1e3", eiLuku, Ohjain::txtRavinne0},
        {"N %", nullptr, 0, "-5", eiLuku, Ohjain::txtRavinne0},
        {"K %", nullptr, 2, "99", yli, Ohjain::txtRavinne2},
        {"Cd mg/ kg P", nullptr, 10, "50,5", yli, Ohjain::txtRavinne10},
        {"S %", nullptr, 11, "99999,9", yli, Ohjain::txtRavinne11},
        {"S %", nullptr, 11, "1,125", "ruutuun mahtuu enintään 4 merkkiä.", Ohjain::txtRavinne11},
    };
    perus(1);
    const LannoiteTaulukkoTyyppi ennen = malli.lannoitteet();
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(std::string(tapaus.ruutu) + " " + tapaus.teksti.toStdString());
        boxes.messages.clear();
        malli.NaytaLannoite(1);
        malli.AvaaMuokkaus();
        QString& ruutu = tapaus.hinta ? malli.kortti().*tapaus.hinta : malli.kortti().ravinteet[tapaus.ravinne];
        ruutu = tapaus.teksti;
        EXPECT_EQ(malli.HyvaksyKortti().kohdistus, tapaus.kohde);
        EXPECT_EQ(boxes.texts(),
                  QStringList{
                      QString("Ruudun \"%1\" arvo \"%2\" ei kelpaa: %3").arg(tapaus.ruutu, tapaus.teksti, tapaus.syy)});
        EXPECT_TRUE(malli.muokataan());
        // The card is judged as a whole before anything is stored, so neither the list nor the
        // change flag may move.
        EXPECT_EQ(malli.lannoitteet(), ennen);
        EXPECT_EQ(state().MuutoksiaTehty, 0);
        malli.HylkaaKortti();
    }
}

// What the rule takes is stored as its figure; a figure the record filled in
// stands untouched, though the box could not take it typed.
TEST_F(LannoitekorttiMalliTest, FiguresTheRuleTakesAndTheRecordsOwnAreStored)
{
    LannoiteTaulukkoTyyppi t = lannosluettelo(1);
    // 60 is past the price box's limit of 50. It is accepted below because its text is still the
    // one the record filled in.
    t[1].hinta = 60;
    t[1].b = 0.05f;
    const QString polku = tiedosto(t);
    ASSERT_TRUE(malli.NaytaKortti(KorttiMalli::Perus, "", polku, polku));
    EXPECT_EQ(malli.kortti().ravinteet[3], "0.050");
    malli.AvaaMuokkaus();
    malli.kortti().nimi = "Lannos uusi";
    malli.kortti().ravinteet[0] = "12,5";
    // A lone decimal mark or a blank is taken as zero, so k goes from 10 to 0 without a message.
    malli.kortti().ravinteet[2] = ".";
    malli.kortti().ravinteet[5] = " ";
    EXPECT_EQ(malli.HyvaksyKortti().kohdistus, Ohjain::lstLannoitteet);
    EXPECT_TRUE(boxes.messages.isEmpty());
    const LannoiteTietue& l = malli.lannoitteet()[1];
    EXPECT_EQ(l.nimi, "Lannos uusi");
    EXPECT_FLOAT_EQ(l.hinta, 60.f);
    EXPECT_FLOAT_EQ(l.b, 0.05f);
    EXPECT_FLOAT_EQ(l.n, 12.5f);
    EXPECT_FLOAT_EQ(l.k, 0.f);
    EXPECT_FLOAT_EQ(l.Zn, 0.f);
}

// Every column of a stored fertiliser as the file holds it.
QVariantHash tallessa(const QString& polku, int avain)
{
    // Reads the columns directly and not through LueLannoitteet, so a Null can be told from a
    // zero. With no such key the result is an empty hash.
    auto tietokanta = platform::db::Database::open(polku, platform::db::Database::Mode::ReadOnly);
    auto rivi = tietokanta.prepare("SELECT * FROM LANNOITTEET WHERE keyLannoitteet = ?");
    rivi.bindInteger(1, avain);
    QVariantHash arvot;
    if (rivi.next()) {
        for (int c = 0; c < rivi.columnCount(); ++c)
            arvot.insert(rivi.columnName(c), rivi.valueAt(c));
    }
    return arvot;
}

// A box shows fewer digits than the file may hold (0.0015 as "0,002"): storing
// the card with only the price changed leaves every other figure as the file
// had it, a Null too, and the fertiliser not shown untouched.
TEST_F(LannoitekorttiMalliTest, OnlyTheChangedFigureIsWrittenOtherDigitsAndNullsStay)
{
    const QString polku = tiedosto(lannosluettelo(2));
    // Both rows get figures with more decimals than the boxes show. Row 1 is then edited, and row
    // 2 shows whether saving the list disturbs a fertiliser that was never opened.
    platform::db::Database::open(polku).execute(
        "UPDATE LANNOITTEET SET Se = 0.0015, Cd = NULL, n = 15.55, b = 0.0004, Mg = 1.125, hinta = 0.123456 "
        "WHERE keyLannoitteet IN (1, 2)");
    const QVariantHash ensimmainen = tallessa(polku, 1);
    const QVariantHash toinen = tallessa(polku, 2);
    ASSERT_TRUE(ensimmainen.value("Cd").isNull());

    ASSERT_TRUE(malli.NaytaKortti(KorttiMalli::Perus, "", polku, polku));
    EXPECT_EQ(malli.kortti().ravinteet[8], "0.002");
    // This marks the price as changed, which is what makes the acceptance date it today. Setting
    // the text alone would not say that the user had typed it.
    malli.HintaaMuutettu();
    malli.kortti().hinta = "0,42";
    EXPECT_EQ(malli.HyvaksyKortti().kohdistus, Ohjain::lstLannoitteet);
    boxes.answer(Answer::Yes);
    EXPECT_TRUE(malli.HyvaksyValikoima().sulje);

    // The price and its date are the only two columns allowed to differ from what the file held
    // before.
    QVariantHash odotettu = ensimmainen;
    odotettu["hinta"] = 0.42;
    odotettu["pvm"] = "14.03.2026";
    const QVariantHash jalkeen = tallessa(polku, 1);
    // Comparing column by column names the one that changed when the test fails.
    for (auto it = odotettu.cbegin(); it != odotettu.cend(); ++it)
        EXPECT_EQ(jalkeen.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_TRUE(jalkeen.value("Cd").isNull());
    EXPECT_EQ(tallessa(polku, 2), toinen);
}

TEST_F(LannoitekorttiMalliTest, BlankNamesCountAsFilledAndAreStoredEmpty)
{
    perus(1);
    malli.Lisaa();
    // The check for a missing name looks at the text before trimming, so three blanks pass where
    // an empty text is refused. Trimming happens when the fertiliser is stored.
    malli.kortti().nimi = "   ";
    malli.kortti().lyhenne = " ";
    malli.kortti().NPK = "  ";
    // One main nutrient is needed, or the card would be refused for having none before the blank
    // names could be stored.
    malli.kortti().ravinteet[1] = "4";
    EXPECT_EQ(malli.HyvaksyKortti().kohdistus, Ohjain::lstLannoitteet);
    EXPECT_TRUE(boxes.messages.isEmpty());
    ASSERT_EQ(malli.lannoitteet().size(), 3);
    EXPECT_EQ(malli.lannoitteet()[2].nimi, "");
    EXPECT_EQ(malli.lannoitteet()[2].NPK, "");
    // The row keeps its fixed parts around the empty texts. "+" marks a fertiliser added in this
    // session, and "*" marks an edited one.
    EXPECT_EQ(malli.rivit()[2], "+   ( )   pvm. ");
    EXPECT_EQ(malli.valittu(), 2);
}

TEST_F(LannoitekorttiMalliTest, AnEditedFertiliserIsWrittenWithoutStocksAndKeepsItsPriceDateUnlessPriced)
{
    LannoiteTaulukkoTyyppi t = lannosluettelo(2);
    // The file carries stocks, a maker's mark and a farm refusal, none of which the card shows.
    // Accepting the card has to reset them all.
    t[1].aloitusvarasto = 500;
    t[1].varasto = 300;
    t[1].kaytetty = 200;
    t[1].bTigoLannoite = true;
    t[1].sallittuTilalla = 0;
    t[1].txtLannoitetietojenPvm = "01.01.2025";
    const QString polku = tiedosto(t);
    ASSERT_TRUE(malli.NaytaKortti(KorttiMalli::Perus, "", polku, polku));

    malli.kortti().myyja = "  Myyjä C ";
    malli.AvaaMuokkaus();
    malli.HyvaksyKortti();
    LannoiteTietue l = malli.lannoitteet()[1];
    // The seller was changed but not the price, so the price keeps its old date.
    EXPECT_EQ(l.pvm, "01.02.2025");
    EXPECT_EQ(l.txtMyyja, "Myyjä C");
    EXPECT_EQ(std::tuple(l.aloitusvarasto, l.varasto, l.kaytetty), std::tuple(0.f, 0.f, 0.f));
    EXPECT_FALSE(l.bTigoLannoite);
    EXPECT_EQ(l.sallittuTilalla, -1);
    EXPECT_EQ(malli.rivit()[1], "* Lannos 1  (L1 20-2-10)   pvm. 01.01.2025");
    // A seller typed on the card joins the list in trimmed form.
    EXPECT_EQ(malli.myyjat(), (QStringList{"Myyjä A", "myyjä b", "Myyjä C"}));

    // A double click readies the price; typing stamps today on acceptance.
    EXPECT_EQ(malli.Kaksoisnapsautus(2).kohdistus, Ohjain::txtHinta);
    malli.HintaaMuutettu();
    // The old date no longer belongs to the price being typed, so the label is empty until the
    // card is accepted.
    EXPECT_EQ(malli.lblPvm(), "");
    malli.kortti().hinta = "0,62";
    // Tanaan fills in the date of the fertiliser's data, with a two-digit year. It is separate
    // from pvm, the price date with four digits that acceptance sets.
    malli.Tanaan();
    malli.HyvaksyKortti();
    l = malli.lannoitteet()[2];
    EXPECT_EQ(l.pvm, "14.03.2026");
    EXPECT_FLOAT_EQ(l.hinta, 0.62f);
    EXPECT_EQ(l.txtLannoitetietojenPvm, "14.03.26");
    EXPECT_EQ(malli.lblPvm(), "(päivitetty 14.03.2026)");
    EXPECT_EQ(state().MuutoksiaTehty, -1);
}

TEST_F(LannoitekorttiMalliTest, ACatalogueWithNothingAllowedIsRefused)
{
    perus(2, false);
    // An unchanged master list closes without further ado, so the flag is set to make the list
    // count as changed.
    state().MuutoksiaTehty = -1;
    EXPECT_EQ(malli.HyvaksyValikoima(), KorttiMalli::Jatko{});
    EXPECT_EQ(boxes.texts(), QStringList{KorttiMalli::EiSallittuja});

    // In PÄIVITYS only the new fertilisers count.
    boxes.messages.clear();
    paivitys(3);
    // The plan's three fertilisers are all allowed, yet the save is refused because the list of
    // new ones is still empty. Adding a forbidden one does not help.
    EXPECT_FALSE(malli.HyvaksyValikoima().sulje);
    lisaa("Kielletty", false);
    EXPECT_FALSE(malli.HyvaksyValikoima().sulje);
    EXPECT_EQ(boxes.texts(), (QStringList{KorttiMalli::EiSallittuja, KorttiMalli::EiSallittuja}));
    // The close box still lets the user leave without saving.
    boxes.answer(Answer::No);
    EXPECT_TRUE(malli.SaakoSulkea());
    // Nothing was appended: the plan still has element 0 and its three fertilisers.
    EXPECT_EQ(state().LannoiteTaulukko.size(), 4);
}

TEST_F(LannoitekorttiMalliTest, PerusWithoutChangesClosesWithoutAsking)
{
    perus(2);
    EXPECT_TRUE(malli.HyvaksyValikoima().sulje);
    EXPECT_TRUE(boxes.messages.isEmpty());
    // With no changes the card closes without saving, so the global array is not filled from the
    // working list either.
    EXPECT_TRUE(state().LannoiteTaulukko.isEmpty());
}

TEST_F(LannoitekorttiMalliTest, AFailedWriteKeepsTheCardOpenAndTheSecondAcceptanceAppendsOnce)
{
    paivitys(3);
    lisaa("Lisätty");
    EXPECT_EQ(malli.rivit(), (QStringList{"UUSI", "+ Lisätty  (UL 27-0-0)   pvm. "}));
    // Another program has taken the plan's catalogue away for a moment.
    platform::db::Database::open(suunnitelma).execute("ALTER TABLE LANNOITTEET RENAME TO poissa");
    boxes.answer(Answer::Yes);
    EXPECT_EQ(malli.HyvaksyValikoima(), KorttiMalli::Jatko{});
    EXPECT_EQ(boxes.texts().first(), KorttiMalli::Tallennetaanko);
    EXPECT_EQ(boxes.messages.size(), 2) << "the disk-error box";
    // After a failed write the flag must stay set and the plan's array must not have grown.
    // Otherwise the next attempt would find nothing to save, or would append the new fertiliser
    // twice.
    EXPECT_EQ(state().MuutoksiaTehty, -1);
    EXPECT_EQ(state().LannoiteTaulukko.size(), 4);

    platform::db::Database::open(suunnitelma).execute("ALTER TABLE poissa RENAME TO LANNOITTEET");
    boxes.answer(Answer::Yes);
    EXPECT_TRUE(malli.HyvaksyValikoima().sulje);
    EXPECT_EQ(state().MuutoksiaTehty, 0);
    // Five and not six: the two acceptances together added one fertiliser.
    ASSERT_EQ(state().LannoiteTaulukko.size(), 5);
    EXPECT_EQ(state().LannoiteTaulukko[4].nimi, "Lisätty");
    const LannoiteTaulukkoTyyppi tiedostossa = lue(suunnitelma);
    ASSERT_EQ(tiedostossa.size(), 5);
    EXPECT_EQ(tiedostossa[4].nimi, "Lisätty");
    EXPECT_EQ(tiedostossa[3].nimi, "Lannos 3");
}

TEST_F(LannoitekorttiMalliTest, RejectingAndClosingAskAboutUnsavedChanges)
{
    perus(2);
    EXPECT_TRUE(malli.HylkaaValikoima().sulje) << "nothing to lose";
    malli.NaytaLannoite(1);
    lisaa("Kolmas");
    boxes.answer(Answer::No);
    // Answering no to giving up the changes keeps the card open, with the focus back on the cancel
    // button.
    EXPECT_EQ(malli.HylkaaValikoima(), KorttiMalli::Jatko{Ohjain::cmdPeruuta});
    // The close box asks a different question: cancel keeps the card open, and yes saves before
    // closing.
    boxes.answer(Answer::Cancel);
    EXPECT_FALSE(malli.SaakoSulkea());
    boxes.answer(Answer::Yes);
    EXPECT_TRUE(malli.SaakoSulkea());
    EXPECT_EQ(boxes.texts(), (QStringList{KorttiMalli::Peruutetaanko, KorttiMalli::TallennaSuljettaessa,
                                          KorttiMalli::TallennaSuljettaessa}));
    // Element 0, the two original fertilisers and "Kolmas", the same in the file and in memory.
    EXPECT_EQ(lue(folder.path("pohja.s10")).size(), 4);
    EXPECT_EQ(state().LannoiteTaulukko.size(), 4);
}

// Unanswered, the card deletes and writes nothing: accepting leaves it open
// with the changes as they were, cancelling and the close box give them up.
TEST_F(LannoitekorttiMalliTest, WithNoOneThereTheCardWritesNothing)
{
    // Each case is one way out of the card, with the question it asks and whether the card closes
    // when nobody answers.
    const struct {
        const char* nimi;
        std::function<bool(KorttiMalli&)> suljetaan;
        QString kysymys;
        bool suljettu;
    } tapaukset[] = {
        {"OK", [](KorttiMalli& m) { return m.HyvaksyValikoima().sulje; }, KorttiMalli::Tallennetaanko, false},
        {"Peruuta", [](KorttiMalli& m) { return m.HylkaaValikoima().sulje; }, KorttiMalli::Peruutetaanko, true},
        {"close box", [](KorttiMalli& m) { return m.SaakoSulkea(); }, KorttiMalli::TallennaSuljettaessa, true},
    };
    int n = 0;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Each round gets a file of its own, so its count cannot come from the round before.
        const QString polku = tiedosto(lannosluettelo(2), QString("pohja%1.s10").arg(++n));
        ASSERT_TRUE(malli.NaytaKortti(KorttiMalli::Perus, "", polku, polku));
        lisaa("Kolmas");
        malli.NaytaLannoite(1);
        // While this presenter is in place the questions go to it and not to boxes, and each gets
        // the answer meant for an empty room.
        testing_support::RecordingPresenter poissa(testing_support::RecordingPresenter::Answers::AsNoOneThere);
        EXPECT_EQ(malli.Poista(), KorttiMalli::Jatko{});
        EXPECT_EQ(t.suljetaan(malli), t.suljettu);
        EXPECT_EQ(poissa.texts(), (QStringList{"Haluatko poistaa lannoitteen Lannos 1  (L1 20-2-10)", t.kysymys}));
        // The deletion was not carried out, so the working list still has element 0, the two
        // fertilisers and "Kolmas".
        EXPECT_EQ(malli.lannoitteet().size(), 4);
        // Closing gives the changes up and clears the flag. A card left open keeps them and the
        // flag.
        EXPECT_EQ(state().MuutoksiaTehty, t.suljettu ? 0 : -1);
        // Element 0 and the two original fertilisers: the file never received "Kolmas".
        EXPECT_EQ(lue(polku).size(), 3);
        EXPECT_TRUE(state().LannoiteTaulukko.isEmpty());
    }
}

TEST_F(LannoitekorttiMalliTest, AnUnreadableMasterFileGivesNoCard)
{
    const QString polku = folder.path("puuttuu.mdb");
    // The last argument is the program folder, which the message quotes as the place to copy the
    // original file to.
    EXPECT_FALSE(malli.NaytaKortti(KorttiMalli::Perus, "", polku, polku, "/opt/aravo/"));
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(boxes.texts().last(), "Lannoitetiedostoa ei pystytä lukemaan.\nKopioi alkuperäinen tiedosto "
                                    "suunA100.mdb viimeiseltä toimituslevykkeeltä ohjelman hakemistoon /opt/aravo/");
}

TEST_F(LannoitekorttiMalliTest, AnUpdateFromDiskReadsItsListFromTheSourceFile)
{
    // The plan has two fertilisers and the source file three, so the row count shows which one the
    // working list came from: "UUSI" and three rows make 4.
    state().LannoiteTaulukko = lannosluettelo(2);
    const QString lahde = tiedosto(lannosluettelo(3), "lahde.s10");
    const QString kohde = tiedosto(state().LannoiteTaulukko, "suunnitelma.s10");
    ASSERT_TRUE(malli.NaytaKortti(KorttiMalli::Paivitys, KorttiMalli::Levylta, lahde, kohde));
    EXPECT_EQ(malli.rivit().size(), 4);
    EXPECT_EQ(malli.valittu(), 1);
    // The plan's own fertilisers are listed separately and are not among the rows that can be
    // edited.
    EXPECT_EQ(malli.entisetRivit(), (QStringList{"Lannos 1  (L1 20-2-10)   pvm. ", "Lannos 2  (L2 20-2-10)   pvm. "}));
}

TEST_F(LannoitekorttiMalliTest, AnOlderCatalogueFileHasShortNames)
{
    const QString vanha = folder.path("vanha.s10");
    {
        // The block ends the connection's life before the file is opened again for checking.
        auto db = platform::db::Database::create(vanha);
        // The name column's width is what tells an older file: 20 here against 50 in the template.
        plandb::createTable(db, testing_support::withWidths(plandb::tables::LANNOITTEET(), {{"nimi", 20}}));
    }
    EXPECT_TRUE(bas10Versio::OnkoLyhytLannoitenimi(vanha));
    // A file that is not there is taken to have short names, the stricter of the two lengths.
    EXPECT_TRUE(bas10Versio::OnkoLyhytLannoitenimi(folder.path("puuttuu.s10")));
    EXPECT_FALSE(bas10Versio::OnkoLyhytLannoitenimi(folder.copyTemplate()));

    state().LannoiteTaulukko = lannosluettelo(1);
    ASSERT_TRUE(malli.NaytaKortti(KorttiMalli::Paivitys, "KÄSIN", "", vanha));
    // The card takes its text lengths from the target file, so a name cannot be typed longer than
    // that file's column.
    EXPECT_EQ(std::tuple(malli.nimenPituus(), malli.npkPituus(), malli.lyhenteenPituus()), std::tuple(20, 11, 5));
}

TEST_F(LannoitekorttiMalliTest, SellersComeFromTheFileFirstThenTheWorkingList)
{
    LannoiteTaulukkoTyyppi t = lannosluettelo(3);
    // Sellers are compared trimmed and without regard to case, so this is "Myyjä A" again, and the
    // spelling met first is kept.
    t[3].txtMyyja = " MYYJÄ A ";
    const QString polku = tiedosto(t);
    QStringList myyjat;
    ASSERT_TRUE(bas10Versio::LuetteleMyyjatLevylta(polku, myyjat));
    EXPECT_EQ(myyjat, (QStringList{"Myyjä A", "myyjä b"}));
    // The array version reads element 0 too, unlike the rows of the card, so a seller stored there
    // is listed.
    t[0].txtMyyja = "Myyjä 0";
    ASSERT_TRUE(bas10Versio::LuetteleMyyjatMatriisista(t, myyjat));
    EXPECT_EQ(myyjat, (QStringList{"Myyjä 0", "Myyjä A", "myyjä b"}));

    state().LannoiteTaulukko = lannosluettelo(1);
    suunnitelma = tiedosto(state().LannoiteTaulukko, "suunnitelma.s10");
    ASSERT_TRUE(malli.NaytaKortti(KorttiMalli::Paivitys, "KÄSIN", "", suunnitelma));
    malli.Lisaa();
    malli.kortti().nimi = "Uusi";
    malli.kortti().lyhenne = "U";
    malli.kortti().NPK = "1-0-0";
    malli.kortti().myyja = "Myyjä Ö";
    malli.kortti().ravinteet[0] = "1";
    malli.HyvaksyKortti();
    // "Myyjä A" comes from the plan's file, and "Myyjä Ö" from the fertiliser just accepted, which
    // has not been saved yet.
    EXPECT_EQ(malli.myyjat(), (QStringList{"Myyjä A", "Myyjä Ö"}));
}

} // namespace
