#include "records/TaseMalli.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tasetaulut.h"
#include "plandb/Tasetiedot.h"
#include "plandb/Tila.h"

#include <gtest/gtest.h>

namespace {

using platform::db::Database;

class TaseMalliTest : public testing_support::PlanFixture {
protected:
    TaseMalliTest()
    {
        basTIEDOSTOT::TallennaTilatiedot(plan, "Koivula", "123456789", 1, 1, "2025");
        vilja = lisaaLohko("Kotipelto", "111 222", "1", 2.5f);
        kirjaa(vilja, "Ohra", "120", "15", {"4500", "2500"}, {"Puinti", "Oljet"});
        nurmi = lisaaLohko("Alho", "111 222", "2", 1.5f);
        kirjaa(nurmi, "Timotei", "90", "10", {"6000"}, {" Niitto "});
        Database::closeIdle();
    }

    // The parcel's ledger row as the ledger pages keep it.
    void kirjaa(qint32 avain, const QString& kasvi, const QString& n, const QString& p, const QStringList& sadot,
                const QStringList& nimet)
    {
        auto muutos = db().prepare("UPDATE KIRJANPITO SET kasvilaji = ?1, yhtN = ?2, yhtP = ?3, sato1KgHa = ?4, "
                                   "sato1 = ?5, sato2KgHa = ?6, sato2 = ?7 WHERE fKeyLohko = ?8");
        muutos.bind(1, kasvi).bind(2, n).bind(3, p);
        muutos.bind(4, sadot.value(0)).bind(5, nimet.value(0)).bind(6, sadot.value(1)).bind(7, nimet.value(1));
        muutos.bind(8, avain).execute();
    }

    // The model on the plan, its own plan opened as the source.
    void avaa()
    {
        ASSERT_TRUE(m.NaytaTaselaskenta(plan));
        m.avaaLahde(plan);
        ASSERT_FALSE(m.lohkorivit().isEmpty());
    }

    int rivi(qint32 keyLohko, int nro) const
    {
        for (qsizetype i = 0; i < m.lohkorivit().size(); ++i)
            if (m.lohkorivit()[i].avain == keyLohko * 100 + nro)
                return int(i);
        return -1;
    }

    // Contents typed and computed: 86 % dry matter, N 1.8 %, P 0.4 %.
    void sisallot()
    {
        m.s.txtPitoisuudenSelite = "Ohra, jyvä";
        m.s.txtKuivaAinePros = "86";
        m.s.txtSadonNPros = "1.8";
        m.s.txtSadonPPros = "0,4";
        m.s.txtPitoisuudenLahde = "taulukkoarvo";
        ASSERT_TRUE(m.LaskeSadonRavinteet(true));
    }

    qint64 rivejaTaulussa() { return count("SELECT count(*) AS n FROM tbTaseet"); }

    TaseMalli m;
    qint32 vilja = 0;
    qint32 nurmi = 0;
};

TEST_F(TaseMalliTest, OpeningMakesTheMissingTablesAndListsTheYears)
{
    db().execute("DROP TABLE tbTaseet");
    db().execute("DROP TABLE tbTaseTuloste");
    ASSERT_TRUE(m.NaytaTaselaskenta(plan));
    EXPECT_TRUE(basTaselaskenta::OnkoTasetauluOlemassa(plan));
    EXPECT_TRUE(basTaselaskenta::OnkoTulostetauluOlemassa(plan));
    EXPECT_EQ(m.vuodet(), QStringList{"Aloita uusi vuosi"});
    EXPECT_EQ(m.lblKohdeTiedosto(), plan);
    EXPECT_EQ(m.lblKohdeTila(), "Koivula, 123456789");
    EXPECT_EQ(m.korjuutavat().size(), 8);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();

    // A file where the entry table cannot be made: told, and no window.
    TaseMalli toinen;
    EXPECT_FALSE(toinen.NaytaTaselaskenta(folder.write("roska.s10", "ei tietokanta")));
    ASSERT_FALSE(boxes.messages.isEmpty());
    EXPECT_EQ(boxes.messages.last().text, "Tasetaulun luominen tietokantaan epäonnistui. Suunnitelmaa ei voida avata");
    EXPECT_EQ(boxes.messages.last().icon, common::Icon::Stop);
}

TEST_F(TaseMalliTest, YieldNutrientsFromTheContents)
{
    struct Case {
        QString sato, kuivaAine;
        bool laskettu;
        QStringList tulokset;
        QString viesti, kohdistus;
    };
    const QList<Case> cases{
        {"5000", "86", true, {"4300", "77,4", "17,2"}, "", ""},
        {"4 500", "86", false, {"", "", ""}, "Sadon määrä ei ole kelvollinen luku.", "txtSatoKgHa"},
        {"abc", "x", false, {"", "", ""}, "Kuiva-aine % ei ole kelvollinen luku.", "txtKuivaAinePros"},
    };
    for (const Case& c : cases) {
        boxes.messages.clear();
        m.kohdistus.clear();
        m.s.txtKuivaAinesato = "1";
        m.s.txtSatoKgHa = c.sato;
        m.s.txtKuivaAinePros = c.kuivaAine;
        m.s.txtN_lannoituksessa = "100";
        m.s.txtP_lannoituksessa = "12,5";
        m.s.txtSadonNPros = "1.8";
        m.s.txtSadonPPros = "0,4";
        EXPECT_EQ(m.LaskeSadonRavinteet(true), c.laskettu) << c.sato.toStdString();
        EXPECT_EQ((QStringList{m.s.txtKuivaAinesato, m.s.txtSadonN_kgHa, m.s.txtSadonP_kgHa}), c.tulokset);
        EXPECT_EQ(boxes.texts(), c.viesti.isEmpty() ? QStringList{} : QStringList{c.viesti});
        EXPECT_EQ(m.kohdistus, c.kohdistus);
    }
}

TEST_F(TaseMalliTest, ClickingAHarvestLineFillsTheParcelAndThatHarvest)
{
    avaa();
    EXPECT_EQ(m.s.txtVuosi, "2025");
    EXPECT_EQ(m.lblLahdeTila(), "Koivula, 123456789");

    m.s.txtKuivaAinePros = "86";
    m.valitseLohkorivi(rivi(vilja, 2)); // the crop line chooses no harvest
    EXPECT_EQ(m.s.txtPeruslohko, "111222");
    EXPECT_EQ(m.s.txtLohkonAla, "2,500");
    EXPECT_EQ(m.s.txtN_lannoituksessa, "120");
    EXPECT_EQ(m.s.txtKasvilaji, "");
    EXPECT_EQ(m.s.cmbKorjuutapa, "");
    EXPECT_EQ(m.s.txtSatoKgHa, "");
    EXPECT_EQ(m.s.txtKuivaAinePros, "");

    m.chkSailytaPitoisuus = true;
    m.s.txtKuivaAinePros = "86";
    m.valitseLohkorivi(rivi(vilja, 4));
    EXPECT_EQ(m.s.cmbKorjuutapa, "Oljet");
    EXPECT_EQ(m.s.txtSatoKgHa, "2500");
    EXPECT_EQ(m.s.txtKasvilaji, "Ohra");
    EXPECT_EQ(m.s.txtKuivaAinePros, "86");

    // A single harvest: any of its lines chooses it.
    m.valitseLohkorivi(rivi(nurmi, 1));
    EXPECT_EQ(m.s.cmbKorjuutapa, "Niitto");
    EXPECT_EQ(m.s.txtSatoKgHa, "6000");
    EXPECT_EQ(m.s.txtKasvulohko, "2");

    // A separator clears the parcel fields.
    m.valitseLohkorivi(rivi(nurmi, 3) + 1);
    EXPECT_EQ(m.s.txtPeruslohko, "");
}

TEST_F(TaseMalliTest, AnEntryIsStoredListedAndItsYearAdded)
{
    avaa();
    m.valitseVuosi(0); // "Aloita uusi vuosi"
    m.valitseLohkorivi(rivi(vilja, 3));
    m.s.txtSatoKgHa = "5000";
    m.s.txtKasvulohko = "123456789012";
    sisallot();
    m.lisaaTaseisiin();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
    ASSERT_EQ(m.tapahtumat().size(), 1);
    const clsTaseTulosalkio& t = m.tapahtumat()[0];
    EXPECT_EQ(t.sLohkoKasvulohko, "1234567890");
    EXPECT_EQ(t.iVuosi, 2025);
    EXPECT_DOUBLE_EQ(t.dTulosSadonNkgHa, 77.4);
    EXPECT_EQ(rivejaTaulussa(), 1);
    EXPECT_EQ(m.vuodet(), (QStringList{"2025", "Aloita uusi vuosi"}));
    ASSERT_GE(m.valittuTaserivi(), 0);
    EXPECT_EQ(m.taserivit()[m.valittuTaserivi()].avain, t.lAvain);
    EXPECT_EQ(m.taserivit()[m.naytettavaTaserivi()].teksti, QString(67, u'-'));

    // The straw of the same growing parcel goes in beside it.
    m.valitseLohkorivi(rivi(vilja, 4));
    m.s.txtKasvulohko = "123456789012";
    m.s.cmbKorjuutapa = "Olkien korjuu";
    sisallot();
    m.lisaaTaseisiin();
    EXPECT_EQ(m.tapahtumat().size(), 2);
    EXPECT_EQ(m.korjuutavat().mid(8), QStringList{"Olkien korjuu"});
    EXPECT_EQ(m.vuodet(), (QStringList{"2025", "Aloita uusi vuosi"}));

    // The year reloads from the table; a new year cannot start on a stored one.
    TaseMalli uusi;
    ASSERT_TRUE(uusi.NaytaTaselaskenta(plan));
    uusi.valitseVuosi(0);
    EXPECT_EQ(uusi.tapahtumat().size(), 2);
    EXPECT_EQ(uusi.korjuutavat().mid(8), QStringList{"Olkien korjuu"});
    uusi.valitseVuosi(1);
    EXPECT_TRUE(uusi.tapahtumat().isEmpty());
    uusi.s = m.s;
    boxes.messages.clear();
    uusi.lisaaTaseisiin();
    EXPECT_EQ(boxes.texts(), QStringList{"Olet jo aikaisemmin kirjannut tasetietoja vuodelle 2025. Valitse "
                                         "taselistastaan vuosi 2025 ja tee kirjaus vasta sitten."});
    EXPECT_EQ(rivejaTaulussa(), 2);
}

TEST_F(TaseMalliTest, RefusedEntriesStoreNothing)
{
    avaa();
    m.valitseVuosi(0);
    m.valitseLohkorivi(rivi(vilja, 3));
    m.s.txtPeruslohko = "Ab1";
    m.s.txtKasvulohko = "a1";
    sisallot();
    m.lisaaTaseisiin();
    ASSERT_EQ(m.tapahtumat().size(), 1);
    const TaseMalli::Syotto hyva = m.s;

    const QString toinenAla = "Aikaisemmin tälle kasvulohkolle tallentamasi lohkon pinta-ala on erilainen kuin nyt "
                              "antamasi. Et voi tallentaa erilaista arvoa samalle kasvulohkolle. Entinen arvo on 2,5ha";
    const QString toinenN =
        "Aikaisemmin tälle kasvulohkolle tallentamasi lannoituksen N ja P määrät ovat erilaiset kuin nyt antamasi. Et "
        "voi tallentaa erilaisia arvoja samalle kasvulohkolle. Entiset arvot ovat N= 120 ja P= 15kg/ha";
    struct Case {
        QString TaseMalli::Syotto::*kentta;
        QString arvo;
        QString viesti;
        QString kohdistus;
    };
    using S = TaseMalli::Syotto;
    const QList<Case> cases{
        {&S::txtVuosi, "20x0", "Anna kelvollinen vuosi.", "txtVuosi"},
        {&S::txtVuosi, "", "Anna kelvollinen vuosi.", "txtVuosi"},
        {&S::txtLohkonAla, "0", "Anna kelvollinen pinta-ala.", "txtLohkonAla"},
        {&S::txtLohkonAla, "-2", "Anna kelvollinen pinta-ala.", "txtLohkonAla"},
        {&S::txtLohkonAla, "abc", "Anna kelvollinen pinta-ala.", "txtLohkonAla"},
        {&S::txtSatoKgHa, "4 500", "Anna kelvollinen sadon määrä.", "txtSatoKgHa"},
        {&S::txtPitoisuudenLahde, " ", "Anna selite sille, mistä tietolähteestä pitoisuus on saatu.",
         "txtPitoisuudenLahde"},
        {&S::txtLohkonAla, "3", toinenAla, ""},
        {&S::txtN_lannoituksessa, "100", toinenN, ""},
        // The growing id without regard to case or blanks, the base id with case.
        {&S::txtKasvulohko, " A1 ", toinenN, ""},
        {&S::txtVuosi, "2024",
         "Taselistaan voidaan lisätä vain yhden vuoden tasetietoja kerrallaan. Kirjaat vuoden 2024 tietoa, oikea vuosi "
         "taselistassa on kuitenkin 2025.\r\n  * korjaa tekemäsi tasekirjauksen vuosi vuodeksi 2025\r\n  * tai jos "
         "vuodelle 2024 on jo kirjauksia, vaihda oikea vuosi pudotuslistasta \"Vuosi\"\r\n  * tai jos vuodelle 2024 ei "
         "ole kirjauksia, aloita uusi kirjausvuosi pudotuslistasta \"Vuosi\"",
         ""},
    };
    for (const Case& c : cases) {
        m.s = hyva;
        if (c.viesti == toinenN)
            m.s.txtN_lannoituksessa = "100";
        m.s.*c.kentta = c.arvo;
        m.kohdistus.clear();
        boxes.messages.clear();
        m.lisaaTaseisiin();
        EXPECT_EQ(boxes.texts(), QStringList{c.viesti}) << c.arvo.toStdString();
        EXPECT_EQ(m.kohdistus, c.kohdistus) << c.arvo.toStdString();
    }
    EXPECT_EQ(rivejaTaulussa(), 1);

    // Other base ids, or the same one in another case, are other parcels.
    for (const char* perus : {"AB1", "Ab2"}) {
        m.s = hyva;
        m.s.txtPeruslohko = perus;
        m.s.txtN_lannoituksessa = "100";
        boxes.messages.clear();
        m.lisaaTaseisiin();
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
    }
    EXPECT_EQ(rivejaTaulussa(), 3);

    // A year beyond the year column is told when the frame is read.
    m.s = hyva;
    m.s.txtPeruslohko = "Ab3";
    m.s.txtVuosi = "70000";
    m.valitseVuosi(int(m.vuodet().indexOf("Aloita uusi vuosi")));
    boxes.messages.clear();
    m.lisaaTaseisiin();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Tasetietojen lukeminen lomakkeelta"))
        << boxes.messages[0].text.toStdString();
    EXPECT_EQ(rivejaTaulussa(), 3);
}

TEST_F(TaseMalliTest, OtherFarmIdsWarnOnceThenTheEntryGoesIn)
{
    const QString toinen = folder.copyTemplate("toinen.s10");
    basTIEDOSTOT::TallennaTilatiedot(toinen, "Mäkelä", "987654321", 1, 1, "2024");
    qint32 avain = 0;
    {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = "Mäki";
        l.perLohTunnus = "555";
        l.kasvuLohTunnus = "1";
        l.Pala = 1;
        ASSERT_TRUE(basTIEDOSTOT::LisaaLohko(toinen, l, avain));
    }
    Database::closeIdle();
    ASSERT_TRUE(m.NaytaTaselaskenta(plan));
    m.avaaLahde(toinen);
    EXPECT_EQ(m.s.txtVuosi, "2024");
    m.valitseLohkorivi(0);
    EXPECT_EQ(m.s.txtLohkonNimi, "Mäki");
    m.s.txtKasvilaji = "Ohra";
    m.s.txtSatoKgHa = "4000";
    sisallot();
    m.lisaaTaseisiin();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    EXPECT_TRUE(m.tapahtumat().isEmpty());
    m.lisaaTaseisiin();
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(m.tapahtumat().size(), 1);
    EXPECT_EQ(m.vuodet(), (QStringList{"2024", "Aloita uusi vuosi"}));

    // A source that cannot be read empties the source side.
    m.avaaLahde(folder.path("puuttuu.s10"));
    EXPECT_EQ(boxes.texts().last(), "Suunnitelmaa ei voitu avata");
    EXPECT_TRUE(m.lohkorivit().isEmpty());
    EXPECT_EQ(m.lblLahdeTila(), "");
    EXPECT_EQ(m.lahteenTiltu(), "");
}

} // namespace
