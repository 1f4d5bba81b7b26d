// The ledger pages' commands on the parcel's two ledger rows, without a window.
#include "records/KirjanpitosivutMalli.h"

#include "common/Clock.h"
#include "plandb/Kirjanpito.h"
#include "plandb/PlanFixture.h"
#include "platform/db/RowCursor.h"

#include <QMap>
#include <functional>
#include <gtest/gtest.h>

namespace {

using records::KirjanpitosivutMalli;
using A = common::Answer;

class KirjanpitosivutMalliTest : public testing_support::PlanFixture {
protected:
    KirjanpitosivutMalliTest()
    {
        EXPECT_TRUE(basTIEDOSTOT::LisaaKirjanpitorivit(plan, 7));
        EXPECT_TRUE(kirjanpito.seek("fKeyLohko", 7));
        EXPECT_TRUE(kirjanpito_2.seek("fKeyLohko", 7));
    }

    platform::db::RowCursor kirjanpito{plan, "KIRJANPITO"};
    platform::db::RowCursor kirjanpito_2{plan, "KIRJANPITO_2"};
    KirjanpitosivutMalli malli{kirjanpito, kirjanpito_2};
};

// The conversions between hectare and parcel, the harvest buttons and "Kopioi":
// the fields before, the answers given, the fields after and what was said.
TEST_F(KirjanpitosivutMalliTest, ConversionsAndCopies)
{
    using Komento = std::function<void(KirjanpitosivutMalli&, double)>;
    const Komento kgHa = [](KirjanpitosivutMalli& m, double pala) { m.kgHaltaPoistuttu(0, pala); };
    const Komento yht = [](KirjanpitosivutMalli& m, double pala) { m.yhtKgPoistuttu(0, pala); };
    const Komento yht2 = [](KirjanpitosivutMalli& m, double pala) { m.yhtKgPoistuttu(1, pala); };
    const Komento sato = [](KirjanpitosivutMalli& m, double pala) { m.laskeYhtSato(1, pala); };
    const Komento sato4 = [](KirjanpitosivutMalli& m, double pala) { m.laskeYhtSato(4, pala); };
    const Komento keskisato = [](KirjanpitosivutMalli& m, double pala) { m.laskeKeskisato(2, pala); };
    const Komento kopioi = [](KirjanpitosivutMalli& m, double) { m.kopioiPvmLannoituksesta(); };
    const QString kysyKokonais = "Lasketaanko kokonaismäärä?";
    const QString kysyHa = "Saako ha:lle annetun määrän muuttaa?";
    struct Tapaus {
        const char* nimi;
        Komento komento;
        double pala;
        QMap<QString, QString> ennen;
        QList<A> vastaukset;
        QMap<QString, QString> jalkeen;
        QStringList viestit;
    };
    const QList<Tapaus> tapaukset{
        {"120 kg/ha on 2.5 ha offers 300, asked over a blank total",
         kgHa,
         2.5,
         {{"lajike1KgHa", "120"}},
         {A::Yes},
         {{"lajike1Yht", "300"}},
         {kysyKokonais}},
        {"the answer No keeps the total",
         kgHa,
         2.5,
         {{"lajike1KgHa", "120"}, {"lajike1Yht", "5"}},
         {A::No},
         {{"lajike1Yht", "5"}},
         {kysyKokonais}},
        {"a total that already reads it asks nothing",
         kgHa,
         2.5,
         {{"lajike1KgHa", "120"}, {"lajike1Yht", "300"}},
         {},
         {{"lajike1Yht", "300"}},
         {}},
        {"a blank kg/ha offers nothing",
         kgHa,
         2.5,
         {{"lajike1KgHa", " "}, {"lajike1Yht", "5"}},
         {},
         {{"lajike1Yht", "5"}},
         {}},
        {"a fifth digit is cut; 9999 on 120 ha is too large",
         kgHa,
         120,
         {{"lajike1KgHa", "99999"}},
         {A::Yes},
         {{"lajike1KgHa", "9999"}, {"lajike1Yht", ""}},
         {kysyKokonais, "Luku on liian suuri."}},
        {"4800 on 2.0 ha writes 2400 into a blank kg/ha",
         yht,
         2.0,
         {{"lajike1Yht", "4800"}},
         {},
         {{"lajike1KgHa", "2400"}},
         {}},
        {"30000 on 2.0 ha (five digits) changes nothing",
         yht,
         2.0,
         {{"lajike1Yht", "30000"}},
         {},
         {{"lajike1KgHa", ""}},
         {}},
        {"another kg/ha is changed only on Yes",
         yht2,
         2.0,
         {{"lajike2Yht", "4800"}, {"lajike2KgHa", "100"}},
         {A::No},
         {{"lajike2KgHa", "100"}},
         {kysyHa}},
        {"the same kg/ha asks nothing",
         yht,
         2.0,
         {{"lajike1Yht", "4800"}, {"lajike1KgHa", "2400"}},
         {},
         {{"lajike1KgHa", "2400"}},
         {}},
        {"an area of 0 converts nothing", yht, 0, {{"lajike1Yht", "4800"}}, {}, {{"lajike1KgHa", ""}}, {}},
        {"a total of 0 per hectare converts nothing", yht, 2.0, {{"lajike1Yht", "0,4"}}, {}, {{"lajike1KgHa", ""}}, {}},
        {"\">\" with 4500 kg/ha on 12.5 ha writes 56250 into a blank total",
         sato,
         12.5,
         {{"sato1KgHa", "4500"}},
         {},
         {{"sato1KgYht", "56250"}},
         {}},
        {"\">\" reads a decimal comma", sato4, 2, {{"sato4KgHa", "1250,5"}}, {}, {{"sato4KgYht", "2501"}}, {}},
        {"\">\" with 8 characters only tells",
         sato,
         1000,
         {{"sato1KgHa", "99999"}},
         {},
         {{"sato1KgYht", ""}},
         {"Tulos ei sovi varattuun tilaan"}},
        {"\">\" over another total asks",
         sato,
         12.5,
         {{"sato1KgHa", "4500"}, {"sato1KgYht", "100"}},
         {A::No},
         {{"sato1KgYht", "100"}},
         {"Poistetaanko entinen yhteismäärän merkintä?"}},
        {"\">\" with the result \"0\" does nothing",
         sato,
         1,
         {{"sato1KgHa", "0.4"}, {"sato1KgYht", "100"}},
         {},
         {{"sato1KgYht", "100"}},
         {}},
        {"\"<\" on area 0 asks and empties kg/ha",
         keskisato,
         0,
         {{"sato2KgHa", "4500"}, {"sato2KgYht", "9000"}},
         {A::Yes},
         {{"sato2KgHa", ""}},
         {"Poistetaanko entinen ha:lta merkintä?"}},
        {"\"<\" on area 0 with a blank kg/ha asks nothing",
         keskisato,
         0,
         {{"sato2KgYht", "9000"}},
         {},
         {{"sato2KgHa", ""}},
         {}},
        {"\"<\" writes kg/ha into a blank one",
         keskisato,
         2,
         {{"sato2KgYht", "9001"}},
         {},
         {{"sato2KgHa", "4501"}},
         {}},
        {"\"<\" with 6 characters only tells",
         keskisato,
         1,
         {{"sato2KgYht", "123456"}},
         {},
         {{"sato2KgHa", ""}},
         {"Tulos ei sovi kenttään"}},
        {"\"Kopioi\" with only seed I copies into its date alone",
         kopioi,
         1,
         {{"txtLannoite1Pvm", "2.5.2026"}, {"lajike1", "Vertti"}},
         {},
         {{"kylvoPvm1", "2.5.2026"}, {"kylvomuokPvm", ""}, {"kylvoPvm2", ""}},
         {}},
        {"\"Kopioi\" fills the seedbed tillage and seed II too",
         kopioi,
         1,
         {{"txtLannoite1Pvm", "2.5.2026"}, {"kylvomuokkaus", "Lapiorullaäes"}, {"lajike2", "Aino"}},
         {},
         {{"kylvoPvm1", ""}, {"kylvomuokPvm", "2.5.2026"}, {"kylvoPvm2", "2.5.2026"}},
         {}},
        {"\"Kopioi\" without a date",
         kopioi,
         1,
         {{"lajike1", "Vertti"}},
         {},
         {{"kylvoPvm1", ""}},
         {"Ei voida kopioida. 1. lannoitteen pvm. kenttä on tyhjä."}},
        {"\"Kopioi\" without texts",
         kopioi,
         1,
         {{"txtLannoite1Pvm", "2.5.2026"}},
         {},
         {{"kylvoPvm1", ""}},
         {"Päivämäärää ei kopioitu, koska tekstikentät ovat tyhjiä."}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        ASSERT_TRUE(kirjanpito.refresh());
        ASSERT_TRUE(kirjanpito_2.refresh());
        boxes.messages.clear();
        for (auto it = t.ennen.cbegin(); it != t.ennen.cend(); ++it)
            malli.aseta(it.key(), it.value());
        for (A vastaus : t.vastaukset)
            boxes.answer(vastaus);
        t.komento(malli, t.pala);
        for (auto it = t.jalkeen.cbegin(); it != t.jalkeen.cend(); ++it)
            EXPECT_EQ(malli.teksti(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(boxes.texts(), t.viestit);
    }
}

TEST_F(KirjanpitosivutMalliTest, TheListsShowTheRowsAndEmptyAmountsReadingZero)
{
    malli.aseta("txtLannoite1Nimi", " Y 3 ");
    malli.aseta("txtLannoite1KgHa", "250");
    malli.aseta("txtLannoite1Pvm", "3.5.2026 ");
    malli.aseta("txtLannoite2Nimi", "Ei väkilannoitetta");
    malli.aseta("txtLannoite2KgHa", "0");
    malli.aseta("txtLannoite3KgHa", "0,5");
    malli.aseta("txtLanta1Nimi", "Naudan lietelanta");
    malli.aseta("txtLanta1MaaraHa", "20");
    malli.aseta("txtLanta1MaaranYksikko", "m3/ha");
    malli.aseta("txtLanta2MaaraHa", "abc");
    kirjanpito_2.setValue("txtLanta3Nimi", QVariant());

    const auto lannoitteet = malli.lannoitelista();
    ASSERT_EQ(lannoitteet.size(), 9);
    EXPECT_EQ(lannoitteet[0], (records::LannoitelistanRivi{"1", "Y 3", "250 kg/ha", "3.5.2026"}));
    EXPECT_EQ(lannoitteet[1], (records::LannoitelistanRivi{"2", "Ei väkilannoitetta", "", ""}));
    EXPECT_EQ(lannoitteet[2].maara, "") << "the prefix reading of 0,5 is 0";
    EXPECT_EQ(lannoitteet[8].nro, "9");
    const auto lannat = malli.lantalista();
    ASSERT_EQ(lannat.size(), 6);
    EXPECT_EQ(lannat[0], (records::LannoitelistanRivi{"1", "Naudan lietelanta", "20 m3/ha", ""}));
    EXPECT_EQ(lannat[1].maara, "");
    EXPECT_EQ(lannat[2].nimi, "") << "Null reads as empty";
}

TEST_F(KirjanpitosivutMalliTest, ClearingARowEmptiesItsFieldsAndNoOther)
{
    for (const char* kentta :
         {"Nimi", "Pvm", "KgHa", "LanMtrIndeksiTaiHivKey", "KgHaN", "KgHaP", "KgHaK", "LohkolleKg"})
        for (int rivi : {2, 3})
            malli.aseta(KirjanpitosivutMalli::lannoitesarake(rivi, kentta), "1");
    for (const char* kentta : {"Nimi", "Pvm", "MaaraHa", "MaaranYksikko", "Levitysajankohta", "Nhyvaksikaytto",
                               "Phyvaksikaytto", "AvainLevylla", "KgHaN", "KgHaP", "KgHaK", "M3Lohkolle"})
        for (int rivi : {5, 6})
            malli.aseta(KirjanpitosivutMalli::lantasarake(rivi, kentta), "1");

    for (int vaara : {0, -1, 10})
        EXPECT_FALSE(malli.TyhjennaLannoitteenKirjanpitomerkinnanSarake(vaara)) << vaara;
    for (int vaara : {0, 7})
        EXPECT_FALSE(malli.TyhjennaLannanKirjanpitomerkinnanSarake(vaara)) << vaara;
    ASSERT_TRUE(malli.TyhjennaLannoitteenKirjanpitomerkinnanSarake(2));
    ASSERT_TRUE(malli.TyhjennaLannanKirjanpitomerkinnanSarake(6));
    kirjanpito_2.update();
    ASSERT_TRUE(kirjanpito_2.refresh());
    int tyhjia = 0, taysia = 0;
    for (int rivi = 1; rivi <= 9; ++rivi)
        for (const char* kentta :
             {"Nimi", "Pvm", "KgHa", "LanMtrIndeksiTaiHivKey", "KgHaN", "KgHaP", "KgHaK", "LohkolleKg"})
            (malli.teksti(KirjanpitosivutMalli::lannoitesarake(rivi, kentta)).isEmpty() ? tyhjia : taysia)++;
    EXPECT_EQ(taysia, 8) << "row 3 alone keeps its fields";
    EXPECT_EQ(malli.teksti("txtLannoite3LanMtrIndeksiTaiHivKey"), "1");
    EXPECT_EQ(malli.teksti("txtLannoite2LanMtrIndeksiTaiHivKey"), "");
    EXPECT_EQ(malli.teksti("txtLanta5Levitysajankohta"), "1");
    EXPECT_EQ(malli.teksti("txtLanta6Levitysajankohta"), "");
    EXPECT_EQ(malli.teksti("txtLanta6M3Lohkolle"), "");
    EXPECT_EQ(malli.teksti("txtLanta6Nimi"), "");
}

TEST_F(KirjanpitosivutMalliTest, LimingFromThePlanAndTheAutumnManureNote)
{
    common::setClock([] { return QDate(2026, 6, 1); });
    struct Tapaus {
        QString laji;
        double tHa;
        QString odotettu;
    };
    for (const Tapaus& t :
         {Tapaus{"Kalkkikivijauho", 4.5, "Kalkkikivijauho 4,5 t/ha"}, Tapaus{"Dolomiitti", 3, "Dolomiitti 3 t/ha"},
          Tapaus{"Rakeistettu kalkki", 0.25, "Rakeistettu kalkki 0,25 t/ha"},
          Tapaus{QString(35, u'k'), 13.25, QString(30, u'k') + " 13,25 t/h"}}) {
        malli.kalkitusSuunnitelmasta(t.laji, t.tHa);
        EXPECT_EQ(malli.teksti("txtKalkitus"), t.odotettu);
    }
    EXPECT_EQ(malli.teksti("txtKalkittuVuonna"), "2026");
    common::setClock({});

    malli.syksynLanta("Lietelanta, 30 m3/ha, syyskuu " + QString(40, u'x'));
    EXPECT_EQ(malli.teksti("sSyksynLanta"), ("Lietelanta. 30 m3/ha. syyskuu " + QString(40, u'x')).left(50));
}

TEST_F(KirjanpitosivutMalliTest, MarksAndBalanceColour)
{
    const QList<std::pair<QString, std::optional<int>>> merkit{
        {"P-tasaus alkaa", 0}, {"P-tasaus kesken", 1},     {"P-tasaus loppuu", 2},         {"ei P-tasausta", 3},
        {"", std::nullopt},    {"P-tasaus", std::nullopt}, {"merkitsemätta", std::nullopt}};
    for (const auto& [merkki, ruutu] : merkit)
        EXPECT_EQ(records::Tasausruutu(merkki), ruutu) << merkki.toStdString();
    const QList<std::pair<QString, bool>> taseet{{"+12", true}, {"3", true}, {"0,5", true}, {"0", false},
                                                 {"-7", false}, {"", false}, {"abc", false}};
    for (const auto& [tase, yli] : taseet)
        EXPECT_EQ(records::TyppitaseYli(tase), yli) << tase.toStdString();
}

} // namespace
