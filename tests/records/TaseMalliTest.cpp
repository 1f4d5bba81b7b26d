#include "records/TaseMalli.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tasetaulut.h"
#include "plandb/Tasetiedot.h"
#include "plandb/Tila.h"
#include "records/Pitoisuushaku.h"
#include "support/IlmanSarakkeita.h"

#include "support/AnotherProgram.h"
#include <QFile>
#include <QFileInfo>
#include <functional>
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

    // A file that is no plan: told as the opening tells it, naming the file, and no window.
    TaseMalli toinen;
    const QString roska = folder.write("roska.s10", "ei tietokanta");
    EXPECT_FALSE(toinen.NaytaTaselaskenta(roska));
    EXPECT_EQ(boxes.texts(), QStringList{"Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " +
                                         roska + "\rVirhe nro.  3343. \"Tiedosto ei ole tietokanta.\" "});
    EXPECT_EQ(folder.read("roska.s10"), "ei tietokanta");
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
        // A result its box does not take is told by the box's name, and none is shown.
        {"99999",
         "86000",
         false,
         {"", "", ""},
         "Ruudun \"K.a. sato kg/ha\" arvo \"85999140\" ei kelpaa: suurin sallittu lukuarvo on 9999999.",
         "txtKuivaAinePros"},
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

// The target is held as the plan that was checked: a plan another program
// writes into while the window is open is told by name at the next store, and
// no entry is written into it.
TEST_F(TaseMalliTest, NoEntryGoesIntoAPlanAnotherProgramChanged)
{
    avaa();
    m.valitseVuosi(0);
    ASSERT_EQ(testing_support::writeAsAnotherProgram(plan, "UPDATE TILA SET nimi = 'Toinen tila'"), SQLITE_OK);
    const QByteArray jalkeen = folder.read(QFileInfo(plan).fileName());
    m.valitseLohkorivi(rivi(vilja, 3));
    m.s.txtSatoKgHa = "5000";
    sisallot();
    boxes.messages.clear();
    m.lisaaTaseisiin();
    ASSERT_EQ(boxes.texts().size(), 1) << boxes.texts().join('|').toStdString();
    EXPECT_TRUE(boxes.texts()[0].contains("Tiedosto '" + plan +
                                          "' ei ole enää se, jonka ohjelma avasi: toinen ohjelma on muuttanut sitä."))
        << boxes.texts()[0].toStdString();
    platform::db::Database::closeIdle();
    EXPECT_EQ(folder.read(QFileInfo(plan).fileName()), jalkeen);
}

// The area box shows the source's area to three decimals. An entry takes the
// area as the source plan keeps it while the box is as filled, the box's own
// figure once it is changed; an entry holding the area as the box showed it is
// the same growing parcel's area.
TEST_F(TaseMalliTest, AnEntryTakesTheSourcesAreaUnlessItsBoxIsChanged)
{
    const qint32 rinne = lisaaLohko("Rinne", "333", "1", 2.34567f);
    kirjaa(rinne, "Ohra", "100", "10", {"4000", "2000"}, {"Puinti", "Oljet"});
    const qint32 maki = lisaaLohko("Mäki", "444", "1", 2.34567f);
    kirjaa(maki, "Ohra", "100", "10", {"4000", "2000"}, {"Puinti", "Oljet"});
    Database::closeIdle();
    avaa();
    m.valitseVuosi(0);
    const auto lisaa = [this](qint32 lohko, int sato, const std::optional<QString>& ala) {
        m.valitseLohkorivi(rivi(lohko, sato));
        EXPECT_EQ(m.s.txtLohkonAla, "2,346");
        if (ala)
            m.s.txtLohkonAla = *ala;
        sisallot();
        const qsizetype ennen = m.tapahtumat().size();
        m.lisaaTaseisiin();
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
        return m.tapahtumat().size() > ennen ? m.tapahtumat().back().dLohkoAlaHa : -1.0;
    };
    EXPECT_DOUBLE_EQ(lisaa(rinne, 3, std::nullopt), 2.34567) << "the box as filled";
    EXPECT_DOUBLE_EQ(lisaa(rinne, 4, std::nullopt), 2.34567) << "the straw of the same growing parcel";
    EXPECT_DOUBLE_EQ(lisaa(maki, 3, "2,3460"), 2.346) << "the box changed";
    EXPECT_DOUBLE_EQ(lisaa(maki, 4, std::nullopt), 2.34567) << "beside an entry of the area as the box showed it";
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbTaseet WHERE fd_dLohkoAlaHa = 2.34567"), 3);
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

    // A year beyond the year box is told by the box's rule.
    m.s = hyva;
    m.s.txtPeruslohko = "Ab3";
    m.s.txtVuosi = "70000";
    m.valitseVuosi(int(m.vuodet().indexOf("Aloita uusi vuosi")));
    boxes.messages.clear();
    m.lisaaTaseisiin();
    EXPECT_EQ(boxes.texts(),
              QStringList{"Ruudun \"Minkä vuoden tase\" arvo \"70000\" ei kelpaa: suurin sallittu lukuarvo on 9999."});
    EXPECT_EQ(m.kohdistus, "txtVuosi");
    EXPECT_EQ(rivejaTaulussa(), 3);
}

// A figure reaches the entry's boxes from the source plan's ledger and from
// the content picker: one past its box's rule is told as
// typing it would be, and nothing is stored.
TEST_F(TaseMalliTest, AFigurePastItsBoxIsToldWhereverItCameFrom)
{
    const qint32 suuri = lisaaLohko("Suuri", "555", "1", 1.0f);
    kirjaa(suuri, "Ohra", "12345678", "15", {"4000"}, {"Puinti"});
    Database::closeIdle();
    struct Case {
        const char* mista;
        std::function<void()> tayta;
        QString viesti;
        QString kohdistus;
    };
    const QList<Case> cases{
        {"the ledger's N",
         [this, suuri] {
             m.valitseLohkorivi(rivi(suuri, 3));
             sisallot();
         },
         "Ruudun \"Lannoituksesta kg/ha N\" arvo \"12345678\" ei kelpaa: suurin sallittu lukuarvo on 9999999.",
         "txtN_lannoituksessa"},
        {"the picked N %",
         [this] {
             m.valitseLohkorivi(rivi(vilja, 3));
             sisallot();
             records::SiirraPitoisuus(m, Pitoisuusvalinta{"Ohra", 86, 12345678, 0.4, false}, false);
         },
         "Ruudun \"N %\" arvo \"12345678\" ei kelpaa: suurin sallittu lukuarvo on 9999999.", "txtSadonNPros"},
    };
    avaa();
    m.valitseVuosi(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mista);
        c.tayta();
        m.kohdistus.clear();
        boxes.messages.clear();
        m.lisaaTaseisiin();
        EXPECT_EQ(boxes.texts(), QStringList{c.viesti});
        EXPECT_EQ(m.kohdistus, c.kohdistus);
        EXPECT_EQ(rivejaTaulussa(), 0);
    }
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

    // A source that cannot be read empties the source side; the one box names the file.
    boxes.messages.clear();
    m.avaaLahde(folder.path("puuttuu.s10"));
    ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join('\n').toStdString();
    EXPECT_TRUE(boxes.texts()[0].startsWith("Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan."));
    EXPECT_TRUE(boxes.texts()[0].contains("3024") && boxes.texts()[0].contains(folder.path("puuttuu.s10")))
        << boxes.texts()[0].toStdString();
    EXPECT_TRUE(m.lohkorivit().isEmpty());
    EXPECT_EQ(m.lblLahdeTila(), "");
    EXPECT_EQ(m.lahteenTiltu(), "");
}

// A source plan written before the ledger had room for later harvests (or for
// any) is read as it is: what it lacks is no harvest, and the file is not touched.
TEST_F(TaseMalliTest, ASourcePlanOfAnOlderLedgerLayoutIsReadUnchanged)
{
    const struct {
        const char* layout;
        QStringList dropped;
        bool firstHarvest;
    } layouts[] = {
        {"without the later harvests", {"sato2KgHa", "sato3KgHa", "sato4KgHa", "sato2", "sato3", "sato4"}, true},
        {"without harvests",
         {"sato1KgHa", "sato2KgHa", "sato3KgHa", "sato4KgHa", "sato1", "sato2", "sato3", "sato4"},
         false},
    };
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.layout);
        const QString vanha = folder.path(QString("vanha %1.s10").arg(l.firstHarvest));
        ASSERT_TRUE(QFile::copy(plan, vanha));
        {
            const Database tiedosto = Database::open(vanha);
            for (const QString& sarake : l.dropped)
                tiedosto.execute("ALTER TABLE KIRJANPITO DROP COLUMN " + sarake);
        }
        Database::closeIdle(vanha);
        const QByteArray ennen = folder.read(QFileInfo(vanha).fileName());
        boxes.messages.clear();

        ASSERT_TRUE(m.NaytaTaselaskenta(plan));
        m.avaaLahde(vanha);
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
        EXPECT_EQ(m.lblLahdeTila(), "Koivula, 123456789");
        ASSERT_GE(rivi(vilja, 1), 0);
        EXPECT_EQ(rivi(vilja, 4), -1) << "no second harvest";
        ASSERT_GE(rivi(vilja, 3), 0);
        m.valitseLohkorivi(rivi(vilja, 3));
        EXPECT_EQ(m.s.cmbKorjuutapa, l.firstHarvest ? "Puinti" : "");
        EXPECT_EQ(m.s.txtSatoKgHa, l.firstHarvest ? "4500" : "0");
        m.valitseLohkorivi(rivi(vilja, 1));
        EXPECT_EQ(m.s.txtN_lannoituksessa, "120");
        Database::closeIdle(vanha);
        EXPECT_EQ(folder.read(QFileInfo(vanha).fileName()), ennen);
    }
}

// A source lacking a table or a column the source's readers read (the parcels'
// names, ids and areas by their key, their ledger rows by the key, the farm's
// row) is refused as the plan's own opening refuses it: one disk-error box
// naming the file and what it lacks, the source side empty, the file as it was.
// A source lacking only what they never read still reads.
TEST_F(TaseMalliTest, ASourceLackingWhatItIsReadForIsRefusedByName)
{
    const QHash<QString, QStringList> luettavat{
        {"LOHKOT", {"keyLohko", "Lohko", "kasvuLohTunnus", "perLohTunnus", "Pala"}},
        {"KIRJANPITO", {"fKeyLohko"}},
        {"TILA", {}},
    };
    struct Tapaus {
        QString mika;
        QStringList muutokset;
        QString virhe; // empty: the source reads
    };
    QList<Tapaus> tapaukset;
    QStringList muut;
    {
        const Database tiedosto = db();
        auto taulut = tiedosto.prepare(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name");
        while (taulut.next()) {
            const QString taulu = taulut.text("name");
            const QString pudota = "DROP TABLE \"" + taulu + '"';
            if (!luettavat.contains(taulu)) {
                muut << pudota;
                continue;
            }
            tapaukset << Tapaus{taulu + " dropped", {pudota}, "3078. \"Taulua ei löydy: " + taulu};
            QStringList lukematta;
            for (const QString& sarake : tiedosto.columns(taulu)) {
                if (!luettavat[taulu].contains(sarake))
                    lukematta << sarake;
                else
                    tapaukset << Tapaus{taulu + '.' + sarake + " missing",
                                        testing_support::ilmanSarakkeita(tiedosto, taulu, {sarake}),
                                        "3265. \"Saraketta ei löydy: " + taulu + '.' + sarake};
            }
            muut << testing_support::ilmanSarakkeita(tiedosto, taulu, lukematta);
        }
    }
    tapaukset << Tapaus{"all it never reads missing", muut, {}};
    Database::closeIdle();

    const QString lahde = folder.path("lahde.s10");
    ASSERT_TRUE(m.NaytaTaselaskenta(plan));
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.mika.toStdString());
        QFile::remove(lahde);
        ASSERT_TRUE(QFile::copy(plan, lahde));
        {
            const Database tiedosto = Database::open(lahde);
            // A copy made for one case needs no flush to the disk.
            tiedosto.execute("PRAGMA synchronous = OFF");
            for (const QString& muutos : t.muutokset)
                tiedosto.execute(muutos);
        }
        Database::closeIdle(lahde);
        const QByteArray ennen = folder.read("lahde.s10");
        // A source read before: a refused one leaves nothing of it.
        m.avaaLahde(plan);
        boxes.messages.clear();

        m.avaaLahde(lahde);
        if (t.virhe.isEmpty()) {
            EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
            EXPECT_GE(rivi(vilja, 1), 0);
        } else {
            EXPECT_EQ(boxes.texts(),
                      QStringList{"Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " + lahde +
                                  "\rVirhe nro.  " + t.virhe + ".\" "});
            EXPECT_TRUE(m.lohkorivit().isEmpty());
            EXPECT_EQ(m.lblLahdeTila(), "");
        }
        Database::closeIdle(lahde);
        EXPECT_EQ(folder.read("lahde.s10"), ennen);
    }
}

// Entries of 2025 stored through the window's own commands: the grain and the
// straw of Kotipelto and, under the same harvest, a second grain analysis.
class TaseSelausTest : public TaseMalliTest {
protected:
    void SetUp() override
    {
        avaa();
        m.valitseVuosi(0);
        jyva = lisaa(vilja, 3);
        olki = lisaa(vilja, 4);
        toinenJyva = lisaa(vilja, 3, "Ohra, jyvä 2");
        ASSERT_EQ(m.tapahtumat().size(), 3);
        boxes.messages.clear();
    }

    // The source line's harvest added with the test contents; its key.
    qint32 lisaa(qint32 lohko, int nro, const QString& selite = "Ohra, jyvä")
    {
        m.valitseLohkorivi(rivi(lohko, nro));
        sisallot();
        m.s.txtPitoisuudenSelite = selite;
        m.lisaaTaseisiin();
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
        return m.tapahtumat().isEmpty() ? 0 : m.tapahtumat().last().lAvain;
    }

    int taserivi(qint32 avain) const
    {
        for (qsizetype i = 0; i < m.taserivit().size(); ++i)
            if (m.taserivit()[i].avain == avain)
                return int(i);
        return -1;
    }

    // Every entry field empty; the year is not an entry field.
    TaseMalli::Syotto tyhjat() const
    {
        TaseMalli::Syotto t;
        t.txtVuosi = m.s.txtVuosi;
        return t;
    }

    qint32 valittuAvain() const { return m.valittuTaserivi() < 0 ? -2 : m.taserivit()[m.valittuTaserivi()].avain; }

    // The entry shown in browse mode from its row of the list.
    void selaaTapahtumaan(qint32 avain)
    {
        m.valitseVuosi(0);
        m.valitseTaserivi(taserivi(avain));
        m.selaa(true);
        ASSERT_EQ(m.s.lblAvain, QString::number(avain));
    }

    // The shown entry added again as corrected, without a word; the columns of
    // its new row that differ from the stored row `ennen`.
    QStringList korjauksenErot(const QStringList& ennen, qint32& korjattu)
    {
        boxes.messages.clear();
        m.lisaaTaseisiin();
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
        korjattu = m.tapahtumat().last().lAvain;
        const QStringList jalkeen = tallennettu(korjattu);
        EXPECT_EQ(jalkeen.size(), ennen.size());
        QStringList erot;
        for (qsizetype i = 0; i < std::min(ennen.size(), jalkeen.size()); ++i) {
            if (ennen[i] != jalkeen[i])
                erot << jalkeen[i];
        }
        return erot;
    }

    QList<qint32> avaimetTaulussa()
    {
        QList<qint32> avaimet;
        auto r = db().prepare("SELECT fd_lAvain FROM tbTaseet ORDER BY fd_lAvain");
        while (r.next())
            avaimet << qint32(r.integer("fd_lAvain"));
        return avaimet;
    }

    // The entry's row as stored, column by column, each value with its type and every digit.
    QStringList tallennettu(qint32 avain)
    {
        auto r = db().prepare("SELECT * FROM tbTaseet WHERE fd_lAvain = ?1");
        r.bind(1, avain);
        QStringList arvot;
        if (!r.next())
            return arvot;
        for (int i = 0; i < r.columnCount(); ++i) {
            const QVariant v = r.valueAt(i);
            const QString arvo =
                v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17) : v.toString();
            arvot << r.columnName(i) + "=" + v.typeName() + ":" + arvo;
        }
        return arvot;
    }

    int vuodenPaikka(const QString& vuosi) const { return int(m.vuodet().indexOf(vuosi)); }

    qint32 jyva = 0;
    qint32 olki = 0;
    qint32 toinenJyva = 0;
};

TEST_F(TaseSelausTest, BrowsingShowsAnEntryAndCorrectsItUnderANewKey)
{
    // Browse mode shows the chosen entry; the source list is refused meanwhile.
    m.valitseTaserivi(taserivi(jyva));
    EXPECT_EQ(m.s.txtPeruslohko, "111222");
    m.selaa(true);
    EXPECT_EQ(m.s.lblAvain, QString::number(jyva));
    EXPECT_EQ(m.s.txtVuosi, "2025");
    EXPECT_EQ(m.s.txtLohkonAla, "2,5");
    EXPECT_EQ(m.s.cmbKorjuutapa, "Puinti");
    EXPECT_EQ(m.s.txtSatoKgHa, "4500");
    EXPECT_EQ(m.s.txtSadonNPros, "1,8");
    EXPECT_EQ(m.s.txtSadonN_kgHa, "69,7");
    EXPECT_EQ(m.s.txtPitoisuudenSelite, "Ohra, jyvä");
    const TaseMalli::Syotto nakyva = m.s;
    m.valitseLohkorivi(rivi(nurmi, 3));
    EXPECT_EQ(boxes.texts(), QStringList{"Et voi valita riviä lohkolistasta silloin, kun \"Selaa listaa: "
                                         "tarkastele tietoja tai korjaa\" on valittuna."});
    EXPECT_EQ(boxes.messages.last().icon, common::Icon::Information);
    EXPECT_EQ(m.s, nakyva);
    // Lines without an entry show nothing.
    m.valitseTaserivi(0);
    EXPECT_EQ(m.s, tyhjat());

    // With its own values the entry passes; it comes back under a new key, chosen and shown.
    m.valitseTaserivi(taserivi(jyva));
    boxes.messages.clear();
    m.s.txtSatoKgHa = "5000";
    ASSERT_TRUE(m.LaskeSadonRavinteet(true));
    m.lisaaTaseisiin();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
    ASSERT_EQ(m.tapahtumat().size(), 3);
    const qint32 korjattu = m.tapahtumat().last().lAvain;
    EXPECT_NE(korjattu, jyva);
    EXPECT_DOUBLE_EQ(m.tapahtumat().last().dLohkoSatoKg, 5000);
    EXPECT_EQ(avaimetTaulussa(), (QList<qint32>{olki, toinenJyva, korjattu}));
    EXPECT_EQ(valittuAvain(), korjattu);
    EXPECT_EQ(m.taserivit()[m.naytettavaTaserivi()].teksti, QString(67, u'-'));
    // A second press corrects the corrected entry, not the one that is gone.
    EXPECT_EQ(m.s.lblAvain, QString::number(korjattu));
    EXPECT_EQ(m.s.txtSatoKgHa, "5000");

    // Another area than the straw's of the same growing parcel is refused.
    m.s.txtLohkonAla = "3";
    m.lisaaTaseisiin();
    EXPECT_EQ(boxes.texts(),
              QStringList{"Aikaisemmin tälle kasvulohkolle tallentamasi lohkon pinta-ala on erilainen kuin nyt "
                          "antamasi. Et voi tallentaa erilaista arvoa samalle kasvulohkolle. Entinen arvo on 2,5ha"});

    // Without an entry shown there is nothing to correct.
    m.valitseTaserivi(0);
    m.s = nakyva;
    m.s.lblAvain.clear();
    boxes.messages.clear();
    m.lisaaTaseisiin();
    EXPECT_EQ(boxes.texts(),
              QStringList{"Taseviennin tietoja ei voida muuttaa. Valitse muutettava tasevienti listasta."});
    EXPECT_EQ(avaimetTaulussa(), (QList<qint32>{olki, toinenJyva, korjattu}));

    // Leaving browse mode empties the fields and adds again.
    m.selaa(false);
    EXPECT_EQ(m.s, tyhjat());
}

// A corrected entry takes, of each figure left as the box showed it, the
// digits the entry was stored with, though the box shows fewer; so its growing
// parcel's other entries still hold the same area and fertilisation.
TEST_F(TaseSelausTest, ACorrectionKeepsTheDigitsOfTheFiguresLeftAsShown)
{
    db().execute("UPDATE tbTaseet SET fd_dLohkoAlaHa = 2.5000001192092896, "
                 "fd_dLohkoNkgHaLannoituksesta = 120.00000000000001, fd_dLohkoPkgHaLannoituksesta = 0.1 + 0.2");
    db().prepare("UPDATE tbTaseet SET fd_dTaulukkoNpros = 1.8333333333333333, fd_dTulosKAsato = 3958.1734567890123 "
                 "WHERE fd_lAvain = ?1")
        .bind(1, jyva)
        .execute();
    Database::closeIdle();
    const QStringList ennen = tallennettu(jyva);
    selaaTapahtumaan(jyva);
    EXPECT_EQ(m.s.txtSadonNPros, "1,83333333333333");
    m.s.txtSatoKgHa = "5000";
    qint32 korjattu = 0;
    const QStringList erot = korjauksenErot(ennen, korjattu);
    ASSERT_NE(korjattu, jyva);
    EXPECT_EQ(erot, (QStringList{"fd_lAvain=qlonglong:" + QString::number(korjattu), "fd_dLohkoSatoKg=double:5000"}));

    // A figure typed over is the figure typed.
    m.s.txtSadonNPros = "1,9";
    m.lisaaTaseisiin();
    EXPECT_DOUBLE_EQ(m.tapahtumat().last().dTaulukkoNpros, 1.9);
}

// A corrected entry keeps each text left as the box showed it as the file has
// it, blanks and all, and the printout's mark, which no entry holds; a text
// typed anew goes in without surrounding blanks.
TEST_F(TaseSelausTest, ACorrectionKeepsTheTextsLeftAsShownAndThePrintoutMark)
{
    db().prepare("UPDATE tbTaseet SET fd_txtLohkoNimi = ' Kotipelto ', fd_txtLohkoKasvilaji = 'Ohra  ', "
                 "fd_txtLohkoKorjuutapa = 'Puinti ', fd_txtTaulukkoSadonSelite = ' Ohra, jyvä', "
                 "fd_txtLohkoPeruslohko = '111222 ', fd_bTulosta = -1 WHERE fd_lAvain = ?1")
        .bind(1, jyva)
        .execute();
    Database::closeIdle();
    const QStringList ennen = tallennettu(jyva);
    selaaTapahtumaan(jyva);
    EXPECT_EQ(m.s.txtLohkonNimi, " Kotipelto ");
    m.s.txtSatoKgHa = "4600";
    qint32 korjattu = 0;
    const QStringList erot = korjauksenErot(ennen, korjattu);
    ASSERT_NE(korjattu, jyva);
    EXPECT_EQ(erot, (QStringList{"fd_lAvain=qlonglong:" + QString::number(korjattu), "fd_dLohkoSatoKg=double:4600"}));

    m.s.txtLohkonNimi = "  Kotipelto 2 ";
    m.lisaaTaseisiin();
    EXPECT_EQ(m.tapahtumat().last().sLohkoNimi, "Kotipelto 2");
    EXPECT_EQ(m.tapahtumat().last().sLohkoKasvilaji, "Ohra  ");
    EXPECT_TRUE(tallennettu(m.tapahtumat().last().lAvain).contains("fd_bTulosta=qlonglong:-1"));
}

// The entry shown in browse mode belongs to the list's year. Once the list shows
// another year, a year typed over it makes a new entry of that year: the entry
// shown stays as stored, and the new one is stored, listed and shown under a
// key of its own. In the list of the entry's own year another year is refused.
TEST_F(TaseSelausTest, ChangingTheYearWhileBrowsingMakesANewEntry)
{
    // A year with an entry of its own beside 2025.
    m.valitseVuosi(vuodenPaikka(TaseMalli::UusiVuosi));
    m.s.txtVuosi = "2024";
    lisaa(nurmi, 3);
    ASSERT_EQ(m.vuodet(), (QStringList{"2025", "2024", TaseMalli::UusiVuosi}));

    struct Tapaus {
        const char* nimi;
        QString listanVuosi;
        QString vuosi;
        qsizetype vuodenTapahtumia; // in the list after the store
    };
    const Tapaus tapaukset[] = {
        {"a new year started", TaseMalli::UusiVuosi, "2026", 1},
        {"a year with entries", "2024", "2024", 2},
    };
    for (const Tapaus& t : tapaukset) {
        m.selaa(false);
        m.valitseVuosi(vuodenPaikka("2025"));
        m.selaa(true);
        m.valitseTaserivi(taserivi(jyva));
        ASSERT_EQ(m.s.lblAvain, QString::number(jyva)) << t.nimi;
        const QStringList ennen = tallennettu(jyva);
        const qint64 rivejaEnnen = rivejaTaulussa();

        m.valitseVuosi(vuodenPaikka(t.listanVuosi));
        m.s.txtVuosi = t.vuosi;
        boxes.messages.clear();
        m.lisaaTaseisiin();
        EXPECT_TRUE(boxes.messages.isEmpty()) << t.nimi << ": " << boxes.texts().join('\n').toStdString();

        EXPECT_EQ(tallennettu(jyva), ennen) << t.nimi;
        EXPECT_EQ(rivejaTaulussa(), rivejaEnnen + 1) << t.nimi;
        const qint32 uusi = m.s.lblAvain.toInt();
        EXPECT_NE(uusi, jyva) << t.nimi;
        EXPECT_TRUE(tallennettu(uusi).contains("fd_iVuosi=qlonglong:" + t.vuosi)) << t.nimi;
        ASSERT_EQ(m.tapahtumat().size(), t.vuodenTapahtumia) << t.nimi;
        for (const clsTaseTulosalkio& tapahtuma : m.tapahtumat())
            EXPECT_EQ(QString::number(tapahtuma.iVuosi), t.vuosi) << t.nimi;
        EXPECT_EQ(valittuAvain(), uusi) << t.nimi;
        EXPECT_TRUE(m.vuodet().contains(t.vuosi)) << t.nimi;
    }

    // In the list of 2025 the year of a 2025 entry cannot be changed.
    m.valitseVuosi(vuodenPaikka("2025"));
    m.valitseTaserivi(taserivi(jyva));
    const QStringList ennen = tallennettu(jyva);
    const qint64 rivejaEnnen = rivejaTaulussa();
    m.s.txtVuosi = "2027";
    boxes.messages.clear();
    m.lisaaTaseisiin();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Taselistaan voidaan lisätä vain yhden vuoden tasetietoja"))
        << boxes.messages[0].text.toStdString();
    EXPECT_EQ(tallennettu(jyva), ennen);
    EXPECT_EQ(rivejaTaulussa(), rivejaEnnen);
}

TEST_F(TaseSelausTest, AFailedCorrectionKeepsTheOldEntry)
{
    // The store of the new row fails, or the removal of the old one after it.
    const QList<std::pair<QString, QString>> esteet{
        {"INSERT", "Tallenna tasetapahtuma"},
        {"DELETE", "Poista tasevienti"},
    };
    m.selaa(true);
    for (const auto& [lause, otsikko] : esteet) {
        const QString este =
            "CREATE TRIGGER este BEFORE " + lause + " ON tbTaseet BEGIN SELECT RAISE(ABORT, 'levy täynnä'); END";
        db().execute(este);
        platform::db::Database::closeIdle();
        m.valitseTaserivi(taserivi(olki));
        const QList<clsTaseTulosalkio> ennen = m.tapahtumat();
        const auto rivit = m.taserivit();
        const int valittu = m.valittuTaserivi();
        boxes.messages.clear();
        m.s.txtSatoKgHa = "3000";
        m.lisaaTaseisiin();
        EXPECT_EQ(boxes.messages.size(), 1) << este.toStdString();
        EXPECT_TRUE(boxes.messages.value(0).text.contains(otsikko)) << boxes.texts().join('\n').toStdString();
        EXPECT_EQ(avaimetTaulussa(), (QList<qint32>{jyva, olki, toinenJyva})) << este.toStdString();
        EXPECT_EQ(m.tapahtumat(), ennen);
        EXPECT_EQ(m.taserivit(), rivit);
        EXPECT_EQ(m.valittuTaserivi(), valittu);
        db().execute("DROP TRIGGER este");
        platform::db::Database::closeIdle();
    }
}

TEST_F(TaseSelausTest, DeletingAnEntryAsksAndChoosesTheLineAtItsPlace)
{
    // A second base parcel of one entry, whose block ends the list.
    const qint32 rinne = lisaaLohko("Rinne", "999", "1", 1.0f);
    kirjaa(rinne, "Kaura", "90", "12", {"4000"}, {"Puinti"});
    platform::db::Database::closeIdle();
    m.avaaLahde(plan);
    const qint32 rinteenJyva = lisaa(rinne, 3);
    ASSERT_EQ(m.taserivit().size(), 14);

    struct Case {
        int rivi;
        QString viesti;
    };
    const QString vainVienti = "Listasta voidaan poistaa vain sellainen rivi, jolla on todellinen tasevienti (ne "
                               "näkyvät listassa sisennettyinä riveinä). Valitse uudelleen.";
    const QList<Case> cases{
        {-1, "Valitse listasta poistettava tasevienti"},
        {0, vainVienti},                             // the heading
        {int(m.taserivit().size()) - 1, vainVienti}, // the separator
        {taserivi(jyva) + 3, vainVienti},            // a sum line
    };
    for (const Case& c : cases) {
        boxes.messages.clear();
        m.valitseTaserivi(c.rivi);
        m.poistaTaserivi();
        EXPECT_EQ(boxes.texts(), QStringList{c.viesti}) << c.rivi;
    }
    EXPECT_EQ(rivejaTaulussa(), 4);

    // No keeps the row; the question shows the line without its tab.
    m.valitseTaserivi(taserivi(olki));
    const QString olkirivi = m.taserivit()[m.valittuTaserivi()].teksti;
    boxes.messages.clear();
    boxes.answer(common::Answer::No);
    m.poistaTaserivi();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Poistetaanko rivi: (kasvulohko) " + olkirivi.mid(1));
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
    EXPECT_EQ(rivejaTaulussa(), 4);

    // Yes: gone from the table and the list; the line at its place is chosen.
    const int paikka = m.valittuTaserivi();
    boxes.answer(common::Answer::Yes);
    m.poistaTaserivi();
    EXPECT_EQ(avaimetTaulussa(), (QList<qint32>{jyva, toinenJyva, rinteenJyva}));
    EXPECT_EQ(taserivi(olki), -1);
    EXPECT_EQ(m.valittuTaserivi(), paikka);
    EXPECT_EQ(m.vuodet(), (QStringList{"2025", "Aloita uusi vuosi"}));
    EXPECT_EQ(m.valittuVuosi(), 0);

    // The last base parcel's only entry: the list shortens and its new last line is chosen.
    m.selaa(true);
    m.valitseTaserivi(taserivi(rinteenJyva));
    ASSERT_EQ(m.s.lblAvain, QString::number(rinteenJyva));
    boxes.answer(common::Answer::Yes);
    m.poistaTaserivi();
    EXPECT_EQ(m.valittuTaserivi(), int(m.taserivit().size()) - 1);
    EXPECT_EQ(m.naytettavaTaserivi(), m.valittuTaserivi());
    EXPECT_EQ(m.s, tyhjat());

    // The year's last entries gone, the year leaves the combo.
    for (const qint32 avain : {jyva, toinenJyva}) {
        m.valitseTaserivi(taserivi(avain));
        boxes.answer(common::Answer::Yes);
        m.poistaTaserivi();
    }
    EXPECT_TRUE(m.taserivit().isEmpty());
    EXPECT_EQ(m.vuodet(), QStringList{"Aloita uusi vuosi"});
    boxes.messages.clear();
    m.poistaTaserivi();
    m.poistaKokoVuosi();
    EXPECT_EQ(boxes.texts(), (QStringList{"Listassa ei ole tasevientejä.", "Listassa ei ole tasevientejä."}));
}

TEST_F(TaseSelausTest, DeletingAYearAsksTwiceAndKeepsOtherYears)
{
    // An entry of another year, which must outlive the deletion.
    clsTaseTulosalkio vanha = m.tapahtumat().first();
    vanha.iVuosi = 2024;
    qint32 avain = 0;
    ASSERT_TRUE(basTaselaskenta::TallennaTasetapahtuma(plan, avain, vanha));

    const QString ensimmainen = "Poistetaanko kaikki taseviennit vuodelta 2025?";
    const QString toinen = "Poistamista ei voi peruuttaa. Haluatko todella poistaa kaikki vuoden 2025 taseviennit?";
    struct Case {
        QList<common::Answer> vastaukset;
        QStringList kysymykset;
    };
    const QList<Case> cases{
        {{common::Answer::No}, {ensimmainen}},
        {{common::Answer::Yes, common::Answer::No}, {ensimmainen, toinen}},
    };
    m.s.txtKuivaAinePros = "86";
    for (const Case& c : cases) {
        boxes.messages.clear();
        for (const auto v : c.vastaukset)
            boxes.answer(v);
        m.poistaKokoVuosi();
        EXPECT_EQ(boxes.texts(), c.kysymykset);
        for (const auto& viesti : boxes.messages) {
            EXPECT_EQ(viesti.buttons, common::Buttons::YesNoDefaultNo);
            EXPECT_EQ(viesti.unattended, common::Answer::No);
        }
        EXPECT_EQ(rivejaTaulussa(), 4);
        EXPECT_EQ(m.tapahtumat().size(), 3);
    }

    boxes.answer(common::Answer::Yes);
    boxes.answer(common::Answer::Yes);
    m.poistaKokoVuosi();
    EXPECT_EQ(avaimetTaulussa(), QList<qint32>{avain});
    EXPECT_TRUE(m.tapahtumat().isEmpty());
    EXPECT_TRUE(m.taserivit().isEmpty());
    EXPECT_EQ(m.vuodet(), (QStringList{"2024", "Aloita uusi vuosi"}));
    EXPECT_EQ(m.s, tyhjat());
}

TEST_F(TaseSelausTest, FindingAParcelChoosesItsEntries)
{
    // A base parcel of two growing parcels, one of them without entries.
    const qint32 rinne = lisaaLohko("Rinne", "999", "1", 1.0f);
    kirjaa(rinne, "Kaura", "90", "12", {"4000"}, {"Puinti"});
    const qint32 rinne2 = lisaaLohko("Rinne 2", "999", "2", 1.0f);
    kirjaa(rinne2, "Kaura", "90", "12", {"4000"}, {"Puinti"});
    platform::db::Database::closeIdle();
    m.avaaLahde(plan);
    const qint32 rinteenJyva = lisaa(rinne, 3);
    const int rinteenOtsikko = taserivi(rinteenJyva) - 1;
    ASSERT_TRUE(m.taserivit()[rinteenOtsikko].teksti.startsWith("999, Rinne"));

    struct Case {
        const char* nimi;
        int lohkorivi;
        QList<qint32> loydetyt; // entry keys, in the order chosen
        int valittu;            // the line chosen at the end
    };
    const QList<Case> cases{
        {"grain: both entries under its harvest", rivi(vilja, 3), {jyva, toinenJyva}, taserivi(toinenJyva)},
        {"straw", rivi(vilja, 4), {olki}, taserivi(olki)},
        {"crop line: no harvest, the first line of its base id", rivi(vilja, 2), {}, 0},
        {"no entries: the first line of its base id", rivi(rinne2, 1), {}, rinteenOtsikko},
        {"separator", rivi(vilja, 4) + 1, {}, -1},
    };
    m.etsiTasevienneista(true, -1);
    for (const Case& c : cases) {
        m.s.txtKuivaAinePros = "86";
        m.valitseTaserivi(3);
        m.valitseLohkorivi(c.lohkorivi);
        QList<qint32> loydetyt;
        for (const int r : m.loydetytTaserivit())
            loydetyt << m.taserivit()[r].avain;
        EXPECT_EQ(loydetyt, c.loydetyt) << c.nimi;
        EXPECT_EQ(m.valittuTaserivi(), c.valittu) << c.nimi;
        EXPECT_EQ(m.s, tyhjat()) << c.nimi;
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();

    // Ticking the box searches the chosen source line at once; unticked, a click fills the entry again.
    m.etsiTasevienneista(false, rivi(vilja, 4));
    EXPECT_EQ(m.valittuTaserivi(), -1);
    m.etsiTasevienneista(true, rivi(vilja, 4));
    EXPECT_EQ(m.valittuTaserivi(), taserivi(olki));
    m.etsiTasevienneista(false, rivi(vilja, 4));
    m.valitseLohkorivi(rivi(vilja, 4));
    EXPECT_EQ(m.s.cmbKorjuutapa, "Oljet");
}

} // namespace
