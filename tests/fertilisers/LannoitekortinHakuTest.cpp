#include "fertilisers/LannoitekorttiMalli.h"

#include "common/Clock.h"
#include "plandb/Lannoitteet.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Malli = LannoitekorttiMalli;
using common::Answer;

// The download and the pick as the user would answer them.
struct Lahteet : Malli::Lannoitelahteet {
    QString polku;
    QString selite;
    int indeksi = -1;
    LannoiteTaulukkoTyyppi* tietokannan = nullptr;
    LannoiteTaulukkoTyyppi luettelo;
    int latauksia = 0;
    QList<int> poiminnat;

    QString HaeLannoitetiedostoNetista(QString& s) override
    {
        ++latauksia;
        s = selite;
        return polku;
    }
    bool TuoLannoiteTietokannasta(int lahde, int& i, QString& s) override
    {
        poiminnat << lahde;
        s = lahde == 1 ? selite : QString();
        if (indeksi < 0)
            return false;
        *tietokannan = luettelo;
        i = indeksi;
        return true;
    }
};

// The catalogue as the card writes its fertilisers, worked out by hand: texts
// trimmed, the test's day as the price date, allowed on the parcels and the
// farm, no stocks, neither maker's mark.
LannoiteTaulukkoTyyppi kortinKirjoittama(LannoiteTaulukkoTyyppi luettelo)
{
    for (qsizetype i = 1; i < luettelo.size(); ++i) {
        LannoiteTietue& l = luettelo[i];
        l.nimi = l.nimi.trimmed();
        l.lyhenne = l.lyhenne.trimmed();
        l.NPK = l.NPK.trimmed();
        l.txtMyyja = l.txtMyyja.trimmed();
        l.pvm = "04.03.2025";
        l.sallittuLohkolla = -1;
        l.sallittuTilalla = -1;
        l.aloitusvarasto = l.varasto = l.kaytetty = 0;
        l.bTigoLannoite = l.bViipurinLannoite = false;
    }
    return luettelo;
}

class LannoitekortinHakuTest : public testing_support::GlobalStateFixture {
protected:
    LannoitekortinHakuTest()
        : pohja(kansio.copyTemplate("suunA100.mdb")), ladattu(kansio.copyTemplate("ladattu.mdb")),
          malli(state().LannoiteTaulukko, state().MuutoksiaTehty)
    {
        common::setClock([] { return QDate(2025, 3, 4); });
        lahteet.tietokannan = &state().TietokannanLannoitteet;
        EXPECT_TRUE(basTIEDOSTOT::LueLannoitteet(ladattu, lahteet.luettelo));
        lahteet.luettelo[2].nimi = "Poimittu";
        lahteet.luettelo[2].sallittuLohkolla = 0;
        lahteet.luettelo.resize(4);
        // The download is told apart from the template by its size.
        basTIEDOSTOT::TallennaLannoitteet(ladattu, lahteet.luettelo);
        lahteet.polku = ladattu;
        lahteet.selite = "Kevät";
    }
    ~LannoitekortinHakuTest() override { common::setClock({}); }

    Malli::Jatko hae(int indeksi) { return malli.HaeLannoite(indeksi, lahteet, state().TietokannanLannoitteet); }

    testing_support::TestFolder kansio;
    QString pohja;
    QString ladattu;
    Lahteet lahteet;
    Malli malli;
};

TEST_F(LannoitekortinHakuTest, YesReplacesTheMasterListAndIsNotAskedAgain)
{
    ASSERT_TRUE(malli.NaytaKortti(Malli::Perus, "", pohja, pohja));
    boxes.answer(Answer::Cancel);
    hae(1);
    EXPECT_EQ(lahteet.latauksia, 0);
    EXPECT_EQ(malli.latausvalinta(), Malli::EiKysytty);
    // With no one there the list is neither replaced nor added to.
    EXPECT_EQ(boxes.messages.value(0).unattended, Answer::Cancel);

    boxes.answer(Answer::Yes);
    const auto jatko = hae(1);
    EXPECT_EQ(boxes.texts(), (QStringList{Malli::Korvataanko, Malli::Korvataanko}));
    EXPECT_EQ(malli.lannoitteet(), kortinKirjoittama(lahteet.luettelo));
    EXPECT_EQ(malli.rivit().size(), 4);
    EXPECT_EQ(malli.valittu(), 1);
    EXPECT_EQ(state().MuutoksiaTehty, -1);
    EXPECT_EQ(malli.latausvalinta(), Malli::KokoValikoima);
    EXPECT_EQ(malli.seliteteksti(), "Kevät");
    EXPECT_EQ(jatko.kohdistus, Malli::Ohjain::lstLannoitteet);

    hae(1);
    EXPECT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(lahteet.latauksia, 2);
}

TEST_F(LannoitekortinHakuTest, AFailedDownloadLeavesTheWorkingListAsItWas)
{
    ASSERT_TRUE(malli.NaytaKortti(Malli::Perus, "", pohja, pohja));
    const LannoiteTaulukkoTyyppi ennen = malli.lannoitteet();
    lahteet.polku.clear();
    boxes.answer(Answer::Yes);
    hae(1);
    EXPECT_EQ(malli.lannoitteet(), ennen);
    EXPECT_EQ(state().MuutoksiaTehty, 0);
}

TEST_F(LannoitekortinHakuTest, NoPicksOneFertiliserOntoANewCard)
{
    ASSERT_TRUE(malli.NaytaKortti(Malli::Perus, "", pohja, pohja));
    const qsizetype ennen = malli.lannoitteet().size();
    lahteet.indeksi = 2;
    boxes.answer(Answer::No);
    const auto jatko = hae(1);
    EXPECT_EQ(lahteet.poiminnat, QList<int>{1});
    EXPECT_EQ(malli.latausvalinta(), Malli::YksittaisetLannoitteet);
    EXPECT_EQ(jatko.kohdistus, Malli::Ohjain::txtNimi);
    EXPECT_EQ(malli.valittu(), 0);
    EXPECT_TRUE(malli.muokataan());
    EXPECT_TRUE(malli.hintaMuuttunut());
    EXPECT_EQ(malli.kortti().nimi, "Poimittu");
    EXPECT_TRUE(malli.kortti().sallittu);
    EXPECT_EQ(malli.seliteteksti(), "Kevät");

    malli.HyvaksyKortti();
    ASSERT_EQ(malli.lannoitteet().size(), ennen + 1);
    EXPECT_EQ(malli.lannoitteet().last().nimi, "Poimittu");
    EXPECT_EQ(malli.lannoitteet().last().pvm, "04.03.2025");
    EXPECT_EQ(malli.lannoitteet().last().sallittuLohkolla, -1);

    // The choice holds: the next press picks without asking.
    lahteet.indeksi = -1;
    hae(1);
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(lahteet.poiminnat, (QList<int>{1, 1}));
    EXPECT_FALSE(malli.muokataan());
    EXPECT_EQ(malli.seliteteksti(), "Kevät");
}

// The card shows the picked fertiliser's figures to its boxes' decimals; what
// the plan stores is the catalogue's own figure, unless the user changed it.
TEST_F(LannoitekortinHakuTest, APickedFertiliserKeepsTheCataloguesDigits)
{
    lahteet.luettelo[2].n = 15.55f;
    lahteet.luettelo[2].p = 2.25f;
    lahteet.luettelo[2].Se = 0.0015f;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(pohja, state().LannoiteTaulukko));
    ASSERT_TRUE(malli.NaytaKortti(Malli::Paivitys, "KÄSIN", "", pohja));
    lahteet.indeksi = 2;
    hae(1);
    EXPECT_EQ(malli.kortti().ravinteet[0], "15.6");
    malli.kortti().ravinteet[1] = "2,3";
    malli.HyvaksyKortti();
    boxes.answer(Answer::Yes);
    EXPECT_TRUE(malli.HyvaksyValikoima().sulje);

    auto tietokanta = platform::db::Database::open(pohja, platform::db::Database::Mode::ReadOnly);
    auto rivi = tietokanta.prepare("SELECT n, p, Se FROM LANNOITTEET WHERE nimi = 'Poimittu'");
    ASSERT_TRUE(rivi.next());
    EXPECT_EQ(rivi.valueAt(0), QVariant(15.55));
    EXPECT_EQ(rivi.valueAt(1), QVariant(2.3));
    EXPECT_EQ(rivi.valueAt(2), QVariant(0.0015));
}

// A picked figure reaches the box from outside the list: the box's rule judges
// it at Hyväksy as it judges a typed one, its limit and not the decimals the box
// does not show, and a figure past it is told and not added.
TEST_F(LannoitekortinHakuTest, APickedFigurePastItsBoxIsToldAndNotAdded)
{
    struct Tapaus {
        float LannoiteTietue::*kentta;
        float arvo;
        QString viesti;
    };
    const QList<Tapaus> tapaukset{
        {&LannoiteTietue::hinta, 75, "Ruudun \"Hinta E /kg\" arvo \"75.0000\" ei kelpaa: "},
        {&LannoiteTietue::k, 62.5f, "Ruudun \"K %\" arvo \"62.5\" ei kelpaa: "},
    };
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(pohja, state().LannoiteTaulukko));
    const qsizetype alussa = state().LannoiteTaulukko.size();
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.viesti.toStdString());
        boxes.messages.clear();
        ASSERT_TRUE(malli.NaytaKortti(Malli::Paivitys, "KÄSIN", "", pohja));
        lahteet.luettelo[2].*t.kentta = t.arvo;
        lahteet.indeksi = 2;
        hae(0);
        const Malli::Jatko jatko = malli.HyvaksyKortti();
        ASSERT_EQ(boxes.texts().size(), 1);
        EXPECT_TRUE(boxes.texts().first().startsWith(t.viesti)) << boxes.texts().first().toStdString();
        EXPECT_TRUE(jatko.kohdistus.has_value());
        EXPECT_TRUE(malli.muokataan());
        EXPECT_EQ(malli.rivit(), QStringList{Malli::Uusi});

        // Typed within the limit, the figure is taken.
        malli.kortti().hinta = "0,5";
        malli.kortti().ravinteet[2] = "40";
        EXPECT_EQ(malli.HyvaksyKortti().kohdistus, Malli::Ohjain::lstLannoitteet);
        EXPECT_EQ(malli.rivit().size(), 2);
        lahteet.luettelo[2].*t.kentta = 0.5f;
    }
    EXPECT_EQ(state().LannoiteTaulukko.size(), alussa);
}

// The same figures in a whole catalogue: "Kyllä" replaces nothing, and the
// refusal names the fertiliser, the box and the figure.
// A whole catalogue is taken only when the card would take each of its
// fertilisers: the first one it would refuse, by any rule the card judges one
// by, is told naming the fertiliser, the box and the figure, and the working
// list stays as it was.
TEST_F(LannoitekortinHakuTest, AWholeCatalogueAFertiliserOfWhichTheCardRefusesIsRefusedWhole)
{
    const QString alku = "Valikoimaa ei voida ottaa käyttöön: lannoitteen \"Poimittu\" ruudun ";
    const struct {
        const char* mika;
        std::function<void(LannoiteTietue&)> muuta;
        QString viesti; // its start
    } tapaukset[] = {
        {"a price past its box", [](LannoiteTietue& l) { l.hinta = 75; },
         alku + "\"Hinta E /kg\" arvo \"75.0000\" ei kelpaa: "},
        {"a nutrient past its box", [](LannoiteTietue& l) { l.k = 62.5f; }, alku + "\"K %\" arvo \"62.5\" ei kelpaa: "},
        {"no abbreviation", [](LannoiteTietue& l) { l.lyhenne = "  "; },
         alku + "\"Nimen lyhenne\" arvo \"\" ei kelpaa: " + Malli::NimiPuuttuu},
        {"no N-P-K", [](LannoiteTietue& l) { l.NPK.clear(); },
         alku + "\"N-P-K\" arvo \"\" ei kelpaa: " + Malli::NimiPuuttuu},
        {"no name", [](LannoiteTietue& l) { l.nimi = " "; },
         "Valikoimaa ei voida ottaa käyttöön: lannoitteen \"\" ruudun \"Nimi\" arvo \"\" ei kelpaa: " +
             Malli::NimiPuuttuu},
        {"an undated fertiliser past 100 %",
         [](LannoiteTietue& l) {
             l.txtLannoitetietojenPvm.clear();
             l.n = 50;
             l.p = 30;
             l.k = 25;
         },
         alku + "\"N %\" arvo \"50.0\" ei kelpaa: " + Malli::LiikaaRavinteita},
        {"a date that is none", [](LannoiteTietue& l) { l.txtLannoitetietojenPvm = "99.99.99"; },
         alku + "\"" + Malli::PvmOtsikko + "\" arvo \"99.99.99\" ei kelpaa: " + Malli::PvmVirheellinen},
        {"a use the card does not offer", [](LannoiteTietue& l) { l.kaytto = 7; },
         alku + "\"" + Malli::KayttoOtsikko + "\" arvo \"7\" ei kelpaa: " + Malli::KayttoEiKelpaa},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        boxes.messages.clear();
        LannoiteTaulukkoTyyppi luettelo = lahteet.luettelo;
        t.muuta(luettelo[2]);
        ASSERT_TRUE(basTIEDOSTOT::TallennaLannoitteet(ladattu, luettelo));
        Malli kortti(state().LannoiteTaulukko, state().MuutoksiaTehty);
        ASSERT_TRUE(kortti.NaytaKortti(Malli::Perus, "", pohja, pohja));
        const LannoiteTaulukkoTyyppi ennen = kortti.lannoitteet();
        boxes.answer(Answer::Yes);
        kortti.HaeLannoite(1, lahteet, state().TietokannanLannoitteet);
        ASSERT_EQ(boxes.texts().size(), 2);
        EXPECT_TRUE(boxes.texts()[1].startsWith(t.viesti)) << boxes.texts()[1].toStdString();
        EXPECT_EQ(kortti.lannoitteet(), ennen);
        EXPECT_EQ(state().MuutoksiaTehty, 0);
    }
}

// A whole catalogue ends in the master list as each of its fertilisers does
// when picked and accepted on the card: the stocks and the farm's choice the
// catalogue carries are none of this farm's, and its price is today's.
TEST_F(LannoitekortinHakuTest, AWholeCatalogueIsWrittenAsTheCardWritesEachFertiliser)
{
    LannoiteTaulukkoTyyppi luettelo = lahteet.luettelo;
    LannoiteTietue& an = luettelo[2];
    an.aloitusvarasto = 5000;
    an.varasto = 4000;
    an.kaytetty = 1000;
    an.sallittuTilalla = 0;
    an.nimi = " Poimittu ";
    ASSERT_TRUE(basTIEDOSTOT::TallennaLannoitteet(ladattu, luettelo));

    // Picked alone and accepted on the card.
    lahteet.luettelo = luettelo;
    ASSERT_TRUE(malli.NaytaKortti(Malli::Perus, "", pohja, pohja));
    lahteet.indeksi = 2;
    boxes.answer(Answer::No);
    hae(1);
    malli.HyvaksyKortti();
    const LannoiteTietue poimittu = malli.lannoitteet().last();

    // The whole catalogue taken and stored.
    Malli koko(state().LannoiteTaulukko, state().MuutoksiaTehty);
    ASSERT_TRUE(koko.NaytaKortti(Malli::Perus, "", pohja, pohja));
    boxes.messages.clear();
    boxes.answer(Answer::Yes);
    koko.HaeLannoite(1, lahteet, state().TietokannanLannoitteet);
    boxes.answer(Answer::Yes); // "Tallennetaanko…"
    koko.HyvaksyValikoima();
    LannoiteTaulukkoTyyppi tallennettu;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(pohja, tallennettu));
    ASSERT_EQ(tallennettu.size(), luettelo.size()) << boxes.texts().join('|').toStdString();
    const LannoiteTietue& rivi = tallennettu[2];
    EXPECT_EQ(rivi.nimi, "Poimittu");
    EXPECT_EQ((std::array{rivi.aloitusvarasto, rivi.varasto, rivi.kaytetty}), (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(rivi.sallittuTilalla, -1);
    EXPECT_EQ(rivi.sallittuLohkolla, -1);
    EXPECT_EQ(rivi.pvm, "04.03.2025");
    // Field by field as the single pick wrote it.
    EXPECT_EQ(rivi, poimittu);
}

TEST_F(LannoitekortinHakuTest, AddingToAPlanPicksFromEitherSourceWithinTheLimit)
{
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(pohja, state().LannoiteTaulukko));
    ASSERT_TRUE(malli.NaytaKortti(Malli::Paivitys, "KÄSIN", "", pohja));
    lahteet.indeksi = 3;
    hae(0);
    EXPECT_EQ(lahteet.poiminnat, QList<int>{0});
    EXPECT_EQ(malli.seliteteksti(), QString());
    EXPECT_EQ(malli.kortti().nimi, lahteet.luettelo[3].nimi);
    EXPECT_TRUE(boxes.messages.isEmpty());

    malli.HylkaaKortti();
    state().LannoiteTaulukko.resize(Malli::Enimmaismaara + 1);
    hae(1);
    EXPECT_EQ(boxes.texts(), QStringList{Malli::YlitysTeksti});
    EXPECT_EQ(lahteet.poiminnat, QList<int>{0});
}

} // namespace
