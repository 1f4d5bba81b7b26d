/*
 * Drives the catalogue picker from loading to the answer: Valmistele loads either the program
 * folder's catalogue or a downloaded one, NaytaLannoite fills the card, and Hyvaksy or Hylkaa
 * settles what Tulos reports. The picked catalogue lands in the global TietokannanLannoitteet,
 * which must stay as it was after a cancel or a failed load. The fixture supplies both catalogue
 * files and a download that counts its calls, so the tests can tell a reused catalogue from one
 * fetched again.
 */
#include "fertilisers/LannoiteTietokannastaMalli.h"

#include "fertilisers/LannoitekorttiMalli.h"

#include "plandb/Lannoitteet.h"
#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using TietokantaMalli = LannoiteTietokannastaMalli;

class LannoiteTietokannastaMalliTest : public testing_support::GlobalStateFixture {
protected:
    LannoiteTietokannastaMalliTest()
        : ohjelmakansio(kansio.path()), ladattu(kansio.copyTemplate("ladattu.mdb")),
          malli(state().TietokannanLannoitteet)
    {
        kansio.copyTemplate("suunA100.mdb");
        // The downloaded catalogue is told apart by its first name.
        const auto db = platform::db::Database::open(ladattu);
        db.execute("UPDATE LANNOITTEET SET nimi = 'Netistä' WHERE keyLannoitteet = 1");
        platform::db::Database::closeIdle(ladattu);
    }

    // A download that counts its calls.
    TietokantaMalli::Lataaja lataaja()
    {
        // The lambda reads lataus when it is called, so a test steers the next download by
        // assigning it first. An empty path is a download that brought nothing.
        return [this](QString& selite) {
            ++latauksia;
            selite = "Kevät";
            return lataus;
        };
    }

    bool valmistele(int lahde) { return malli.Valmistele(lahde, ohjelmakansio, lataaja()); }

    // The order of these members matters: ohjelmakansio and ladattu are built from kansio, and
    // lataus starts as a copy of ladattu.
    testing_support::TestFolder kansio;
    QString ohjelmakansio;
    QString ladattu;
    QString lataus = ladattu;
    int latauksia = 0;
    TietokantaMalli malli;
};

TEST_F(LannoiteTietokannastaMalliTest, TheProgramFoldersCatalogueIsListedShownAndPicked)
{
    ASSERT_TRUE(valmistele(TietokantaMalli::Ohjelmakansio));
    EXPECT_EQ(malli.otsikko(), "Tietokannan lannoitteet");
    EXPECT_EQ(malli.ohjeaihe(), 9440);
    EXPECT_EQ(malli.seliteteksti(), QString());
    LannoiteTaulukkoTyyppi odotetut;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(kansio.path("suunA100.mdb"), odotetut));
    // Element 0 of the array is no fertiliser, so there is one row fewer than elements and row 1
    // shows element 2.
    ASSERT_EQ(malli.rivit().size(), odotetut.size() - 1);
    const LannoiteTietue& toinen = odotetut[2];
    EXPECT_EQ(malli.rivit()[1], toinen.txtMyyja.trimmed() + ": " + toinen.nimi.trimmed() + "  (" +
                                    toinen.lyhenne.trimmed() + " " + toinen.NPK.trimmed() + ")");

    malli.NaytaLannoite(1);
    EXPECT_EQ(malli.kortti().nimi, toinen.nimi);
    EXPECT_EQ(malli.kortti().lblHintaPaivitetty, "(päivitys " + toinen.pvm + ")");
    EXPECT_EQ(malli.kortti().ravinteet[0], LannoitekorttiMalli::RavinneTekstina(0, toinen.n));

    // Row -1 means nothing is selected: it is refused with a message, and the picker can still be
    // accepted afterwards.
    EXPECT_FALSE(malli.Hyvaksy(-1));
    EXPECT_EQ(boxes.texts(), QStringList{TietokantaMalli::ValitseEnsin});
    ASSERT_TRUE(malli.Hyvaksy(1));
    int indeksi = -1;
    ASSERT_TRUE(malli.Tulos(indeksi));
    // Tulos gives the index in the array and not the row: row 1 becomes 2.
    EXPECT_EQ(indeksi, 2);
    EXPECT_EQ(state().TietokannanLannoitteet.size(), odotetut.size());
    EXPECT_EQ(state().TietokannanLannoitteet[2].nimi, toinen.nimi);
}

TEST_F(LannoiteTietokannastaMalliTest, TheInternetCatalogueIsDownloadedOnlyWhenNotLoadedAlready)
{
    ASSERT_TRUE(valmistele(TietokantaMalli::Internet));
    EXPECT_EQ(malli.otsikko(), "Internetistä haetut lannoitteet");
    EXPECT_EQ(malli.ohjeaihe(), 9430);
    EXPECT_EQ(malli.seliteteksti(), "Kevät");
    EXPECT_TRUE(malli.rivit()[0].contains("Netistä"));
    ASSERT_TRUE(valmistele(TietokantaMalli::Internet));
    // The second Valmistele for the same source reuses the loaded catalogue, so the count stays at
    // 1.
    EXPECT_EQ(latauksia, 1);

    ASSERT_TRUE(valmistele(TietokantaMalli::Ohjelmakansio));
    EXPECT_FALSE(malli.rivit()[0].contains("Netistä"));
    EXPECT_EQ(malli.seliteteksti(), QString());
    ASSERT_TRUE(valmistele(TietokantaMalli::Internet));
    // Loading the program folder's catalogue in between replaced the downloaded one, so it has to
    // be fetched again. Pura below has the same effect.
    EXPECT_EQ(latauksia, 2);

    malli.Pura();
    ASSERT_TRUE(valmistele(TietokantaMalli::Internet));
    EXPECT_EQ(latauksia, 3);
}

TEST_F(LannoiteTietokannastaMalliTest, CancellingOrAFailedReadLeavesThePickedCatalogueAlone)
{
    state().TietokannanLannoitteet = {LannoiteTietue{}, LannoiteTietue{}};
    state().TietokannanLannoitteet[1].nimi = "Aiempi";
    const LannoiteTaulukkoTyyppi aiempi = state().TietokannanLannoitteet;
    // 7 is a value no step here would produce, so finding it at the end shows that Tulos left the
    // index alone when it returned false.
    int indeksi = 7;

    ASSERT_TRUE(valmistele(TietokantaMalli::Ohjelmakansio));
    malli.Hylkaa();
    EXPECT_FALSE(malli.Tulos(indeksi));

    // An empty path fails without a message, whereas the unreadable catalogue further down gives
    // one.
    lataus.clear();
    EXPECT_FALSE(valmistele(TietokantaMalli::Internet));
    EXPECT_TRUE(boxes.messages.isEmpty());

    // Keys with a gap: the reader refuses the catalogue.
    lataus = kansio.copyTemplate("aukko.mdb");
    platform::db::Database::open(lataus).execute(
        "UPDATE LANNOITTEET SET keyLannoitteet = 500 WHERE keyLannoitteet = 3");
    platform::db::Database::closeIdle(lataus);
    EXPECT_FALSE(valmistele(TietokantaMalli::Internet));
    EXPECT_EQ(boxes.messages.size(), 1);

    EXPECT_EQ(indeksi, 7);
    EXPECT_EQ(state().TietokannanLannoitteet, aiempi);
}

} // namespace
