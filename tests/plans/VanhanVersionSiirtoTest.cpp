#include "SkriptatutSiirtoikkunat.h"
#include "crops/bas8_2versio.h"
#include "plandb/KirjanpidonPerustiedot.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/Tasetaulut.h"
#include "plandb/Tasetiedot.h"
#include "plandb/Tasevienti.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "plans/Lahdesuunnitelma.h"
#include "plans/Lohkojensiirto.h"
#include "platform/db/Database.h"
#include "records/PTasausmerkinnat.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using platform::db::Database;

const QString Levyvirhe = "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.";

// New plans made from the plans the two earlier versions left.
class VanhanVersionSiirtoTest : public testing_support::GlobalStateFixture {
protected:
    VanhanVersionSiirtoTest() : uusi(folder.copyTemplate("uusi.s10"))
    {
        ikkunat.historiasiirrot = {true, true, true, true, true};
        ikkunat.liitokset = plans::MistaLannoiteLuetaan::LiitoksetJatetaan;
    }

    bool siirra(const QString& vanha, bool lannat)
    {
        const auto lahde = plans::AvaaLahdesuunnitelma(vanha);
        EXPECT_TRUE(lahde);
        if (!lahde)
            return false;
        const bool onnistui = plans::SiirraLohkot(*lahde, uusi, lannat, ikkunat, tilanNimi, vuosi);
        Database::closeIdle();
        return onnistui;
    }

    static void muuta(const QString& polku, const QString& sql)
    {
        Database::open(polku).execute(sql);
        Database::closeIdle();
    }

    // Each row of the query on the new plan as its columns joined by "|".
    QStringList rivit(const QString& sql) const
    {
        auto kysely = Database::open(uusi).prepare(sql);
        QStringList tulos;
        while (kysely.next()) {
            QStringList arvot;
            for (int i = 0; i < kysely.columnCount(); ++i)
                arvot << (kysely.isNullAt(i) ? QStringLiteral("<Null>") : kysely.textAt(i, QString()));
            tulos << arvot.join('|');
        }
        return tulos;
    }

    QList<LohkoTietue> uudetLohkot() const
    {
        QList<qint32> avaimet;
        EXPECT_TRUE(basTIEDOSTOT::LueLohkoavaimet(uusi, avaimet));
        QList<LohkoTietue> lohkot;
        for (const qint32 avain : avaimet) {
            LohkoTietue lohko;
            EXPECT_TRUE(basTIEDOSTOT::LueLohko(uusi, avain, lohko));
            lohkot << lohko;
        }
        return lohkot;
    }

    testing_support::TestFolder folder;
    QString uusi;
    QString tilanNimi;
    QString vuosi;
    testing_support::SkriptatutSiirtoikkunat ikkunat;
};

TEST_F(VanhanVersionSiirtoTest, AVersion8PlanGivesParcelsSamplesLedgerFarmAndHistory)
{
    const QString vanha = folder.createVersion8Plan();
    // The older program's files are often read-only; this one is only read.
    QFile::setPermissions(vanha, QFile::ReadOwner);
    const QByteArray ennen = folder.read("vanha.s80");
    ASSERT_TRUE(siirra(vanha, false)) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(folder.read("vanha.s80"), ennen) << "the old plan is only read";

    // The basic planning method is put right, and the measure the version did not know is asked for.
    EXPECT_EQ(boxes.texts(),
              (QStringList{"Edellisen version suunnittelutapa on \"Perustuen mukainen\". Koska vain tarkennettu "
                           "suunnittelu on mahdollista, niin ohjelma korjaa sen muotoon \"Tarkennettu\".\r\rTarkista "
                           "valikosta PERUSTIEDOT (- TILATIEDOT), onko kysymyksessä KOTIELÄINTILA, jolla voidaan "
                           "käyttää lannan P-poikkeusta, ja onko lisätoimenpide \"vähennetty lannoitus\" valittu.",
                           "Ohjelmasta puuttuu tieto siitä, onko tilalle valittu lisätoimenpide \"vähennetty "
                           "lannoitus\". Ennen suunnittelun aloittamista Sinun on määritettävä se "
                           "suunnitteluikkunan valikosta PERUSTIEDOT (-TILATIEDOT)."}));
    EXPECT_EQ(ikkunat.lantavaroituksia, 0);
    EXPECT_EQ(ikkunat.liitoskysymyksia, 0);
    EXPECT_EQ(tilanNimi, "Kahdeksikko");
    EXPECT_EQ(vuosi, "2027");
    // The farm id did not exist yet: it is empty.
    EXPECT_EQ(rivit("SELECT nimi, fdtxtTiltu, sSuunnittelutapa, iVahennettyLannoitus, fdtxtEdVuodenMemo FROM TILA"),
              QStringList{"Kahdeksikko||Tarkennettu|0|Ojita Suo"});

    const auto lohkot = uudetLohkot();
    ASSERT_EQ(lohkot.size(), 2);
    EXPECT_EQ(lohkot[0].Lohko.trimmed(), "Savipelto");
    EXPECT_EQ((std::array{lohkot[0].edVuodenN, lohkot[0].edVuodenP, lohkot[0].edVuodenK, lohkot[0].edVuodenYmpN,
                          lohkot[0].edVuodenYmpP}),
              (std::array<qint16, 5>{-15, 2, -20, -10, -3}));
    EXPECT_EQ(lohkot[1].Lohko.trimmed(), "Suo");
    EXPECT_EQ(lohkot[1].fKeyMarja, 0);
    clsColLohkonNaytteet naytteet;
    ASSERT_TRUE(basTIEDOSTOT::LueLohkonNaytteet(uusi, lohkot[1].keyLohko, naytteet));
    // Peat, a coarse mineral soil and clay on one parcel.
    EXPECT_EQ(bas8_2versio::LaskeMaalajiryhmienLkm(naytteet), 3);

    // The ledger basics without the levelling start year, which the version did not keep.
    EXPECT_EQ(rivit("SELECT txtKalkittuVuonna, txtHivViimeksi, txtSuojakaista, chkPiennar, "
                    "sTasauksenAlVuosi, sMPanoEdVuosi FROM KIRJANPITO ORDER BY fKeyLohko"),
              (QStringList{"2019|2020|3|-1||Kylvä aikaisin", "|||0||"}));

    // No balance tables in the old plan, none carried.
    EXPECT_EQ(rivit("SELECT count(*) FROM tbTaseet"), QStringList{"0"});
    // One realised entry a ledger row, its memo from the row's own columns, three fertilisers at most.
    EXPECT_EQ(rivit("SELECT p.sPeruslohkonTunnus, k.sAlkionTyyppi, k.sVuosi, k.sKasvi, k.dNTase, k.dPTase, k.dKTase, "
                    "k.sPTasaus, k.sSyksynLantamerkinta, k.sMuistiinpano FROM KIERROT k JOIN KIERTOLOHKOT p ON "
                    "p.lAvain = k.lFKeyPeruslohko ORDER BY k.rowid"),
              (QStringList{"2223334440|T|2021|Syysvehnä|10.0|3.0|20.0|||Ramiro, 220 kg/ha\r\n1. Y-lannos, 450 "
                           "kg/ha\r\n3. Kalkkisalpietari, 100 kg/ha\r\nNaudan liete, 30 m3/ha\r\nMangaani 2 kg/ha\r\n",
                           "2223334441|T|2021|Timotei|0.0|-1.0|-5.0|||Kalkitse syksyllä\r\n"}));
}

TEST_F(VanhanVersionSiirtoTest, AVersion9PlanGivesManureTypesBalancesAndTheFourthFertiliser)
{
    const QString vanha = folder.createVersion9Plan();
    ASSERT_TRUE(basTaselaskenta::LuoTasetaulu(vanha));
    ASSERT_TRUE(basTaselaskenta::LuoSadonRavinnetaulu(vanha));
    qint32 avain = 0;
    ASSERT_TRUE(basTaselaskenta::TallennaTasetapahtuma(vanha, avain, testing_support::tasevienti(2024, "1")));
    avain = 0;
    ASSERT_TRUE(
        basTaselaskenta::TallennaKasvinRavinnepitoisuus(vanha, avain, testing_support::omaPitoisuus("Koeohra")));
    muuta(vanha, "UPDATE KIRJANPITO SET lannoite4 = ' Boorilannos ', lannoite4kgHa = '5 ' WHERE fKeyLohko = 3");
    boxes.answer(Answer::Yes);

    ASSERT_TRUE(siirra(vanha, true)) << boxes.texts().join('|').toStdString();
    ASSERT_EQ(boxes.messages.size(), 2) << boxes.texts().join('|').toStdString();
    EXPECT_EQ(boxes.messages[0].text, "Luettelosta löytyi 1 lantanimikettä, joissa P:n hyväksikäyttö on 75%. "
                                      "Pitäisi olla 85%. Korjataanko nämä luvut oikeiksi?\n\nOma kuivalanta, P:n "
                                      "hyväksikäyttö 75%\n");
    EXPECT_TRUE(boxes.messages[1].text.startsWith("Kartta on jätetty entisen suunnitelman käyttöön."));
    EXPECT_EQ(ikkunat.lantavaroituksia, 1);
    EXPECT_EQ(rivit("SELECT keyLantalaji, nimi, PnHyvaksikayttoPros, varastoM3 FROM lantalajit WHERE keyLantalaji "
                    "<> 0 ORDER BY keyLantalaji"),
              (QStringList{"1|Naudan lietelanta|85|0", "2|Oma kuivalanta|85|0"}));
    EXPECT_EQ(rivit("SELECT count(*) FROM tbTaseet"), QStringList{"1"});
    EXPECT_EQ(rivit("SELECT count(*) FROM tbTaseNimikkeet WHERE fd_txtKasvi = 'Koeohra'"), QStringList{"1"});
    EXPECT_EQ(rivit("SELECT sTasauksenAlVuosi FROM KIRJANPITO ORDER BY fKeyLohko LIMIT 1"), QStringList{"2023"});

    // The old rotation first, then an entry a ledger row; the fourth fertiliser has its column here.
    EXPECT_EQ(rivit("SELECT sKasvulohkonTunnus, sPTasaus, sMuistiinpano FROM KIERROT WHERE sVuosi = '2024' "
                    "ORDER BY rowid"),
              (QStringList{"1|Kesken|1. Y-lannos, 400 kg/ha\r\n4. Boorilannos, 5 kg/ha\r\nNaudan liete, 25 m3/ha\r\n",
                           "2|Ei tasausta|", "1|Ei tasausta|", "1|Ei tasausta|"}));
    EXPECT_EQ(rivit("SELECT count(*) FROM KIERROT WHERE sVuosi = '2023'"), QStringList{"1"});
}

TEST_F(VanhanVersionSiirtoTest, TheFileItselfTellsItsVersion)
{
    const auto lahde = [](const QString& polku) { return plans::AvaaLahdesuunnitelma(polku); };
    // A plan of this version under the older name is read as what it is.
    const auto tama = lahde(folder.copyTemplate("tama.s90"));
    EXPECT_TRUE(dynamic_cast<const plans::Lahdesuunnitelma10*>(tama.get()));
    const auto v9 = lahde(folder.createVersion9Plan());
    ASSERT_TRUE(dynamic_cast<const plans::LahdesuunnitelmaVanha*>(v9.get()));
    EXPECT_EQ(v9->tasausvuosi(), Tasausvuosi::Mukana);
    const auto v8 = lahde(folder.createVersion8Plan());
    ASSERT_TRUE(dynamic_cast<const plans::LahdesuunnitelmaVanha*>(v8.get()));
    EXPECT_EQ(v8->tasausvuosi(), Tasausvuosi::Puuttuu);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // The older program's own files are of another database format; an empty file is none either.
    for (const QString& polku :
         {folder.write("jet.s80", QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2000, 'x')),
          folder.write("tyhja.s90", QByteArray())}) {
        boxes.messages.clear();
        EXPECT_FALSE(lahde(polku)) << polku.toStdString();
        EXPECT_EQ(boxes.texts(), QStringList{"Lohkotietojen lukeminen levyltä ei onnistu. Tarkista tiedostonimi.\n"
                                             "Tiedosto on: " +
                                             polku});
    }
}

// An older plan's ledger may hold a row of a parcel deleted long ago: the
// carry-over reads the ledger by its parcels, and the history step passes such
// a row over. The new plan is made without a word of it, with the events of
// the parcels that are there.
TEST_F(VanhanVersionSiirtoTest, ALedgerRowOfAParcelLongGoneIsPassedOver)
{
    for (const bool yhdeksan : {false, true}) {
        SCOPED_TRACE(yhdeksan ? "version 9" : "version 8");
        const QString vanha = yhdeksan ? folder.createVersion9Plan() : folder.createVersion8Plan();
        muuta(vanha, "INSERT INTO KIRJANPITO (fKeyLohko, kasvilaji, siirtyvaYmpP) VALUES (11, 'Poistetun ohra', '5')");
        qint64 lohkoja = 0;
        {
            auto kysely = Database::open(vanha).prepare("SELECT count(*) AS n FROM LOHKOT");
            ASSERT_TRUE(kysely.next());
            lohkoja = kysely.integerAt(0, "n");
        }
        Database::closeIdle();
        uusi = folder.copyTemplate(yhdeksan ? "uusi9.s10" : "uusi8.s10");
        boxes.messages.clear();
        boxes.answer(Answer::No); // the manure types' 75 % question of the version-9 plan

        ASSERT_TRUE(siirra(vanha, false)) << boxes.texts().join('|').toStdString();
        for (const QString& viesti : boxes.texts())
            EXPECT_FALSE(viesti.contains("11") || viesti.contains("Poistetun")) << viesti.toStdString();
        EXPECT_EQ(rivit("SELECT count(*) FROM LOHKOT"), QStringList{QString::number(lohkoja)});
        EXPECT_EQ(rivit("SELECT count(*) FROM KIRJANPITO"), QStringList{QString::number(lohkoja)});
        EXPECT_EQ(rivit("SELECT count(*) FROM KIERROT WHERE sKasvi = 'Poistetun ohra'"), QStringList{"0"});
    }
}

TEST_F(VanhanVersionSiirtoTest, FailuresOfTheOlderReadersStopTheCarryOverWithTheirReason)
{
    const QString ilmanNaytteita = folder.createVersion8Plan("naytteeton.s80");
    muuta(ilmanNaytteita, "DELETE FROM NAYTTEET WHERE fKeyLohko = 8");
    const QString varattuRivi = folder.createVersion9Plan("lannaton.s90");
    muuta(varattuRivi, "DELETE FROM lantalajit WHERE keyLantalaji <> 0");
    // The parcel without samples and the manure types without a row are named
    // with their file and what they lack.
    const struct {
        QString vanha;
        int lantavaroituksia;
        QString syy;
    } tapaukset[] = {{ilmanNaytteita, 0,
                      Levyvirhe + "\rTiedosto: " + ilmanNaytteita +
                          "\rVirhe nro.  3021. \"Lohkon näytteitä ei löydy: NAYTTEET, lohko Suo 1.\" "},
                     {varattuRivi, 1,
                      Levyvirhe + "\rTiedosto: " + varattuRivi +
                          "\rVirhe nro.  3021. \"Taulussa lantalajit ei ole yhtään lantalajia varatun rivin "
                          "lisäksi.\" "}};
    for (const auto& t : tapaukset) {
        boxes.messages.clear();
        ikkunat.lantavaroituksia = 0;
        EXPECT_FALSE(siirra(t.vanha, true)) << t.vanha.toStdString();
        ASSERT_FALSE(boxes.messages.isEmpty());
        EXPECT_EQ(boxes.messages.last().text, t.syy) << boxes.texts().join('|').toStdString();
        EXPECT_EQ(ikkunat.lantavaroituksia, t.lantavaroituksia);
        // Nothing of the stopped work stays in the new plan.
        EXPECT_EQ(rivit("SELECT count(*) FROM LOHKOT"), QStringList{"0"});
    }
}

TEST_F(VanhanVersionSiirtoTest, AVersion8LedgerWithoutLevellingMarksHasOnlyItsKilosChecked)
{
    const QString vanha = folder.createVersion8Plan();
    QStringList rivit;
    EXPECT_TRUE(PTasausmerkinnat::TarkistaFosforinTasausruudut(vanha, rivit));
    EXPECT_TRUE(rivit.isEmpty());
    muuta(vanha, "UPDATE KIRJANPITO SET siirtyvaYmpP = 'x' WHERE fKeyLohko = 8");
    EXPECT_TRUE(PTasausmerkinnat::TarkistaFosforinTasausruudut(vanha, rivit));
    EXPECT_EQ(rivit, QStringList{"Suo 1, 2223334441  ( P-taseen kilomäärä puuttuu.)"});
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
