// The ledger pages' commands on the parcel's two ledger rows, without a window.
#include "records/KirjanpitosivutMalli.h"

#include "common/Clock.h"
#include "fertilisers/LANNOITA.h"
#include "plandb/Kirjanpito.h"
#include "plandb/PlanFixture.h"
#include "platform/db/RowCursor.h"
#include "records/Kirjanpitosyotteet.h"

#include <QMap>
#include <functional>
#include <gtest/gtest.h>

namespace {

using records::KirjanpitosivutMalli;
using A = common::Answer;

// Gives parcel 7 its ledger rows in both tables and points one cursor at each. The model works on
// these same two cursors, so a test can refresh or set a row through a cursor and see the result
// through malli.
class KirjanpitosivutMalliTest : public testing_support::PlanFixture {
protected:
    // The cursors exist before this body runs, so they are moved to parcel 7 only after its rows
    // have been added. EXPECT is used because googletest's ASSERT macros return from the function
    // and do not compile in a constructor.
    KirjanpitosivutMalliTest()
    {
        EXPECT_TRUE(basTIEDOSTOT::LisaaKirjanpitorivit(plan, 7));
        EXPECT_TRUE(kirjanpito.seek("fKeyLohko", 7));
        EXPECT_TRUE(kirjanpito_2.seek("fKeyLohko", 7));
    }

    // Declared before malli, whose initialiser takes both cursors.
    platform::db::RowCursor kirjanpito{plan, "KIRJANPITO"};
    platform::db::RowCursor kirjanpito_2{plan, "KIRJANPITO_2"};
    KirjanpitosivutMalli malli{kirjanpito, kirjanpito_2};
};

// The conversions between hectare and parcel, the harvest buttons and "Kopioi":
// the fields before, the answers given, the fields after and what was said.
TEST_F(KirjanpitosivutMalliTest, ConversionsAndCopies)
{
    using Komento = std::function<void(KirjanpitosivutMalli&, double)>;
    // The seed commands count from 0, so index 0 works on the lajike1 fields and 1 on lajike2. The
    // yield commands below count from 1: 1 is sato1, 4 is sato4. The second argument is the
    // parcel's area in hectares.
    const Komento kgHa = [](KirjanpitosivutMalli& m, double pala) { m.kgHaltaPoistuttu(0, pala); };
    const Komento yht = [](KirjanpitosivutMalli& m, double pala) { m.yhtKgPoistuttu(0, pala); };
    const Komento yht2 = [](KirjanpitosivutMalli& m, double pala) { m.yhtKgPoistuttu(1, pala); };
    const Komento sato = [](KirjanpitosivutMalli& m, double pala) { m.laskeYhtSato(1, pala); };
    const Komento sato4 = [](KirjanpitosivutMalli& m, double pala) { m.laskeYhtSato(4, pala); };
    const Komento keskisato = [](KirjanpitosivutMalli& m, double pala) { m.laskeKeskisato(2, pala); };
    // Copying needs no area; the parameter is there only to fit Komento.
    const Komento kopioi = [](KirjanpitosivutMalli& m, double) { m.kopioiPvmLannoituksesta(); };
    // The two directions ask differently. From kg/ha to the total the question comes even over a
    // blank total, unless the total already reads the result; from the total to kg/ha it comes
    // only when a different kg/ha would be replaced.
    const QString kysyKokonais = "Lasketaanko kokonaismäärä?";
    const QString kysyHa = "Saako ha:lle annetun määrän muuttaa?";
    // ennen lists the fields to set and jalkeen the fields to compare, which need not be the same
    // ones. A field not in ennen keeps what the stored row has.
    struct Tapaus {
        const char* nimi;
        Komento komento;
        double pala;
        QMap<QString, QString> ennen;
        QList<A> vastaukset;
        QMap<QString, QString> jalkeen;
        QStringList viestit;
    };
    // Limits and rounding in numbers: 99999 x 120 is over eleven million and too large for the
    // total, while 30000 / 2 = 15000 is one digit too many for kg/ha and is dropped without a
    // word. 182.5 is not rounded before it is multiplied, so 2 ha gives 365. 0,4 / 2 rounds to 0
    // and changes nothing. 9001 / 2 = 4500.5 rounds up to 4501. 99999 x 1000 has 8 characters, and
    // 123456 on 1 ha has 6, one of each being told by its own text.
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
        {"a stored fifth digit stays; 99999 on 120 ha is too large",
         kgHa,
         120,
         {{"lajike1KgHa", "99999"}},
         {A::Yes},
         {{"lajike1KgHa", "99999"}, {"lajike1Yht", ""}},
         {kysyKokonais, "Luku on liian suuri."}},
        {"a stored 182.5 stays whole and counts whole: 365 on 2 ha",
         kgHa,
         2.0,
         {{"lajike1KgHa", "182.5"}},
         {A::Yes},
         {{"lajike1KgHa", "182.5"}, {"lajike1Yht", "365"}},
         {kysyKokonais}},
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
        // No case writes its fields to the file, so rereading both rows gives the next case the
        // blank row again. Without it a total left by one case would make the next one ask.
        ASSERT_TRUE(kirjanpito.refresh());
        ASSERT_TRUE(kirjanpito_2.refresh());
        boxes.messages.clear();
        for (auto it = t.ennen.cbegin(); it != t.ennen.cend(); ++it)
            malli.aseta(it.key(), it.value());
        // Queued before the command, as it asks in the middle of its work.
        for (A vastaus : t.vastaukset)
            boxes.answer(vastaus);
        t.komento(malli, t.pala);
        for (auto it = t.jalkeen.cbegin(); it != t.jalkeen.cend(); ++it)
            EXPECT_EQ(malli.teksti(it.key()), it.value()) << it.key().toStdString();
        // The whole list is compared, so a question that should not have been asked fails the case
        // just as a missing one does.
        EXPECT_EQ(boxes.texts(), t.viestit);
    }
}

// The lists have a line for each place in the ledger, filled or not: nine fertilisers and six
// manures. Names and dates are shown trimmed, and an amount that reads as zero is left blank
// together with its unit.
TEST_F(KirjanpitosivutMalliTest, TheListsShowTheRowsAndEmptyAmountsReadingZero)
{
    malli.aseta("txtLannoite1Nimi", " Y 3 ");
    malli.aseta("txtLannoite1KgHa", "250");
    malli.aseta("txtLannoite1Pvm", "3.5.2026 ");
    malli.aseta("txtLannoite2Nimi", "Ei väkilannoitetta");
    malli.aseta("txtLannoite2KgHa", "0");
    // Read only up to the comma, this is 0.
    malli.aseta("txtLannoite3KgHa", "0,5");
    malli.aseta("txtLanta1Nimi", "Naudan lietelanta");
    malli.aseta("txtLanta1MaaraHa", "20");
    malli.aseta("txtLanta1MaaranYksikko", "m3/ha");
    // Text that is no number counts as zero as well, so the second manure shows no amount.
    malli.aseta("txtLanta2MaaraHa", "abc");
    // Set through the cursor, since aseta takes a text and could not give a Null.
    kirjanpito_2.setValue("txtLanta3Nimi", QVariant());

    const auto lannoitteet = malli.lannoitelista();
    ASSERT_EQ(lannoitteet.size(), 9);
    // A fertiliser's amount takes the fixed unit kg/ha; a manure's takes the unit stored on its
    // own row, here m3/ha.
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

// The fields of a row are separate numbered columns, so a wrong number would empty a neighbour.
// Two rows of each kind are filled, one is cleared, and the other must come through untouched.
TEST_F(KirjanpitosivutMalliTest, ClearingARowEmptiesItsFieldsAndNoOther)
{
    // The eight fields of a fertiliser row. lannoitesarake builds the column name from the row
    // number and the field, as in txtLannoite3KgHa.
    for (const char* kentta :
         {"Nimi", "Pvm", "KgHa", "LanMtrIndeksiTaiHivKey", "KgHaN", "KgHaP", "KgHaK", "LohkolleKg"})
        for (int rivi : {2, 3})
            malli.aseta(KirjanpitosivutMalli::lannoitesarake(rivi, kentta), "1");
    // The twelve fields of a manure row; rows 5 and 6 take in the last valid number.
    for (const char* kentta : {"Nimi", "Pvm", "MaaraHa", "MaaranYksikko", "Levitysajankohta", "Nhyvaksikaytto",
                               "Phyvaksikaytto", "AvainLevylla", "KgHaN", "KgHaP", "KgHaK", "M3Lohkolle"})
        for (int rivi : {5, 6})
            malli.aseta(KirjanpitosivutMalli::lantasarake(rivi, kentta), "1");

    // Fertiliser rows run from 1 to 9 and manure rows from 1 to 6. A number outside the range is
    // refused with false; the count of filled fields further down would show a row emptied by
    // mistake.
    for (int vaara : {0, -1, 10})
        EXPECT_FALSE(malli.TyhjennaLannoitteenKirjanpitomerkinnanSarake(vaara)) << vaara;
    for (int vaara : {0, 7})
        EXPECT_FALSE(malli.TyhjennaLannanKirjanpitomerkinnanSarake(vaara)) << vaara;
    ASSERT_TRUE(malli.TyhjennaLannoitteenKirjanpitomerkinnanSarake(2));
    ASSERT_TRUE(malli.TyhjennaLannanKirjanpitomerkinnanSarake(6));
    // Written and read back, so the checks below see what the file holds and not only the row in
    // memory.
    kirjanpito_2.update();
    ASSERT_TRUE(kirjanpito_2.refresh());
    int tyhjia = 0, taysia = 0;
    // Goes through 9 x 8 = 72 fields. Rows other than 2 and 3 were not filled, so with row 2
    // cleared only the eight of row 3 can be left.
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

// Both commands build one text out of several parts and fit it to its column; the liming also
// records the current year.
TEST_F(KirjanpitosivutMalliTest, LimingFromThePlanAndTheAutumnManureNote)
{
    // A fixed clock makes the recorded year 2026 whenever the test is run.
    common::setClock([] { return QDate(2026, 6, 1); });
    struct Tapaus {
        QString laji;
        double tHa;
        QString odotettu;
    };
    // The amount is written with a decimal comma and without needless zeros: 4,5, 3 and 0,25. In
    // the last case the 35-character name is cut to 30, and with " 13,25 t/ha" the text would be
    // 41 characters, so it loses its last letter to end at 40.
    for (const Tapaus& t :
         {Tapaus{"Kalkkikivijauho", 4.5, "Kalkkikivijauho 4,5 t/ha"}, Tapaus{"Dolomiitti", 3, "Dolomiitti 3 t/ha"},
          Tapaus{"Rakeistettu kalkki", 0.25, "Rakeistettu kalkki 0,25 t/ha"},
          Tapaus{QString(35, u'k'), 13.25, QString(30, u'k') + " 13,25 t/h"}}) {
        malli.kalkitusSuunnitelmasta(t.laji, t.tHa);
        EXPECT_EQ(malli.teksti("txtKalkitus"), t.odotettu);
    }
    EXPECT_EQ(malli.teksti("txtKalkittuVuonna"), "2026");
    // An empty function takes the fixed date away again, so it does not reach the tests that run
    // after this one.
    common::setClock({});

    malli.syksynLanta("Lietelanta, 30 m3/ha, syyskuu " + QString(40, u'x'));
    // The commas turn into full stops. The text before the x's is 30 characters long, so of the 40
    // x's the first 20 fit into the 50.
    EXPECT_EQ(malli.teksti("sSyksynLanta"), ("Lietelanta. 30 m3/ha. syyskuu " + QString(40, u'x')).left(50));
}

// Texts as wide as their columns go through the pages whole, Finnish letters and
// all; a longer text is cut at its column's width, on either page's row.
TEST_F(KirjanpitosivutMalliTest, TextsFillTheirColumnsAndNoMore)
{
    // Padded with ö to exactly 35 characters. Such letters take two bytes in UTF-8, so a width
    // counted in bytes would cut this text although it fits.
    const QString sato = QString("Säilörehu, ensimmäinen niitto").leftJustified(35, u'ö');
    // leftJustified pads but does not shorten, so the length is checked before the text is used as
    // one that just fits.
    ASSERT_EQ(sato.size(), 35);
    // One written by another path, or carried over, stays as it is when the page is written.
    db().prepare("UPDATE KIRJANPITO SET sato2 = ?1 WHERE fKeyLohko = 7").bind(1, sato).execute();
    // The statement above went past the cursor, which shows the new text only once the row is read
    // again.
    ASSERT_TRUE(kirjanpito.refresh());
    EXPECT_EQ(malli.teksti("sato2"), sato);

    // The column, the text given to it and the text that should remain, both in the row and in the
    // file.
    struct Tapaus {
        QString sarake;
        QString annettu;
        QString tallennettu;
    };
    // 360 characters with a space at the end: the note comes back whole, neither cut nor trimmed.
    const QString muistiinpano = QString("Pohjoispää märkä. ").repeated(20);
    // The widths seen here are 35 for a yield's name, 60 for kasvins6 and 50 for a manure's name.
    // In the cut cases the text is one or two characters too long.
    const Tapaus tapaukset[] = {
        {"sato1", sato, sato},
        {"sato4", sato + "ää", sato},
        {"kasvins6", QString(61, u'ä'), QString(60, u'ä')},
        {"txtLanta1Nimi", QString(51, u'ö'), QString(50, u'ö')},
        {"txtMuistilappu", muistiinpano, muistiinpano},
    };
    for (const Tapaus& t : tapaukset) {
        malli.aseta(t.sarake, t.annettu);
        EXPECT_EQ(malli.teksti(t.sarake), t.tallennettu) << t.sarake.toStdString();
    }
    // One call writes the rows of both pages; the loop below then reads each column straight from
    // its table.
    malli.kirjoita();
    for (const Tapaus& t : tapaukset) {
        const QString taulu = t.sarake.startsWith("txtLanta") ? "KIRJANPITO_2" : "KIRJANPITO";
        auto rivi = db().prepare(QString("SELECT %1 AS a FROM %2 WHERE fKeyLohko = 7").arg(t.sarake, taulu));
        ASSERT_TRUE(rivi.next());
        EXPECT_EQ(rivi.text("a"), t.tallennettu) << t.sarake.toStdString();
    }
    // sato2 was not among the columns set above, so writing the page must leave its text as the
    // SQL statement put it.
    auto kannassa = db().prepare("SELECT sato2 FROM KIRJANPITO WHERE fKeyLohko = 7");
    ASSERT_TRUE(kannassa.next());
    EXPECT_EQ(kannassa.text("sato2"), sato);
}

// Every ledger date and yield goes through one rule when the pages are written:
// a text it refuses stays out of the file (which keeps its entry), is told once
// for each kind, and the rows show the file again; the other changes are written.
TEST_F(KirjanpitosivutMalliTest, ARefusedDateOrYieldStaysOutOfTheFile)
{
    // Reads the file past the model and its cursors. The column name is put into the statement as
    // text because SQL binds values, not names. "-" stands for a missing row, so that it cannot
    // pass for an empty field.
    const auto kannassa = [&](const QString& sarake) {
        const QString taulu = sarake.startsWith("txtLan") ? "KIRJANPITO_2" : "KIRJANPITO";
        auto rivi = db().prepare(QString("SELECT %1 AS a FROM %2 WHERE fKeyLohko = 7").arg(sarake, taulu));
        return rivi.next() ? rivi.text("a") : QString("-");
    };
    // A text the rule accepts for the column's kind: a date, or else a yield.
    const auto hyva = [](records::Kirjanpitokentta k) {
        return k == records::Kirjanpitokentta::Pvm ? "1.5.26" : "4500";
    };
    // The columns come from the same table the records code offers, so one added there is tested
    // here without a change. This first round also gives the file the entries the refused texts
    // must not replace.
    for (const auto& [sarake, kentta] : records::TarkistettavatSarakkeet())
        malli.aseta(sarake, hyva(kentta));
    EXPECT_TRUE(malli.kirjoita());

    // Each text is refused both as a date and as a yield; 31.2.2026 has the form of a date but is
    // no day in the calendar.
    for (const char* huono : {"45ab-99", "31.2.2026", ".", "kesä"}) {
        SCOPED_TRACE(huono);
        boxes.messages.clear();
        for (const auto& sarake : records::TarkistettavatSarakkeet())
            malli.aseta(sarake.first, huono);
        // sato1 is a plain text outside the checked columns. It is changed along with the bad ones
        // to show that a refusal does not hold back the rest of the page.
        malli.aseta("sato1", "Puinti");
        EXPECT_FALSE(malli.kirjoita());
        // Many columns are refused at once, yet there are just two messages, the one on dates
        // first and the one on yields second.
        EXPECT_EQ(boxes.texts(), QStringList({records::EiPaivamaara, records::EiSatoluku}));
        for (const auto& [sarake, kentta] : records::TarkistettavatSarakkeet()) {
            EXPECT_EQ(kannassa(sarake), hyva(kentta)) << sarake.toStdString();
            // The row shows the file's entry again; left in place, the refused text would be met
            // at the next write too.
            EXPECT_EQ(malli.teksti(sarake), hyva(kentta)) << sarake.toStdString();
        }
        EXPECT_EQ(kannassa("sato1"), "Puinti");
        // Emptied and written so that "Puinti" is a real change in the next round as well.
        malli.aseta("sato1", "");
        malli.kirjoita();
    }

    // Good texts are written as given; an old text no rule keeps, left untouched, stays.
    db().prepare("UPDATE KIRJANPITO SET kasvins1Pvm = 'kesä' WHERE fKeyLohko = 7").execute();
    // Reading the row again makes "kesä" its stored text and not a change made on the page; only
    // that lets the write below pass without a message.
    ASSERT_TRUE(kirjanpito.refresh());
    boxes.messages.clear();
    // An empty text is accepted, which is how a date is removed.
    malli.aseta("sato2Pvm", "");
    malli.aseta("sato2KgHa", "4500,5");
    malli.aseta("kylvoPvm1", "01.05.2026");
    EXPECT_TRUE(malli.kirjoita());
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(kannassa("sato2Pvm"), "");
    EXPECT_EQ(kannassa("sato2KgHa"), "4500,5");
    EXPECT_EQ(kannassa("kylvoPvm1"), "01.05.2026");
    EXPECT_EQ(kannassa("kasvins1Pvm"), "kesä");
}

// The mark is kept as a text, and the box is found by comparing the whole text once the spaces
// around it are off. The balance counts as over only when it reads as a number above zero.
TEST_F(KirjanpitosivutMalliTest, MarksAndBalanceColour)
{
    // The numbers are those of the boxes, 0 to 3. "P-tasaus" alone begins like three of the marks
    // but is none of them, so it ticks no box.
    const QList<std::pair<QString, std::optional<int>>> merkit{{"P-tasaus alkaa", 0},
                                                               {"P-tasaus kesken", 1},
                                                               {"P-tasaus loppuu", 2},
                                                               {"ei P-tasausta", 3},
                                                               {"", std::nullopt},
                                                               {"P-tasaus", std::nullopt},
                                                               {"merkitsemätta", std::nullopt},
                                                               // As another program or an older version stored it.
                                                               {"P-tasaus alkaa ", 0},
                                                               {" ei P-tasausta", 3}};
    for (const auto& [merkki, ruutu] : merkit)
        EXPECT_EQ(records::Tasausruutu(merkki), ruutu) << merkki.toStdString();
    // A plus sign and a decimal comma are both read, so 0,5 is over. Zero, a negative number, an
    // empty text and "abc" are not.
    const QList<std::pair<QString, bool>> taseet{{"+12", true}, {"3", true}, {"0,5", true}, {"0", false},
                                                 {"-7", false}, {"", false}, {"abc", false}};
    for (const auto& [tase, yli] : taseet)
        EXPECT_EQ(records::TyppitaseYli(tase), yli) << tase.toStdString();
}

// The four P-equalisation boxes: the P carried over and the mark before, the box
// the user (or the program) ticks or clears and the answers given; the boxes,
// the mark, the P carried over and the focus after, and what was said.
TEST_F(KirjanpitosivutMalliTest, ThePBoxesCheckTheMarkAgainstTheCarriedOverP)
{
    using records::Kohdistus;
    using records::Muuttaja;
    using Ruudut = std::array<bool, 4>;
    // The refusals and questions a tick can meet; %1 in the question about ending is filled with
    // the P rounded to a whole number.
    const QString eiLukua = "Tasausruutua ei voida valita, jos P-taseella ei ole lukuarvoa.";
    const QString eiVoiLoppua =
        "Koska siirtyvä P-tase on suurempi kuin 0, ei tasausjakso voi loppua eikä saada arvoa \"Ei tasausta\"";
    const QString lopetetaanko =
        "Lohkon P-tase on %1. Lopetetaanko tasausjakso merkitsemällä siirtyvä P-tase nollaksi?";
    const QString kesken = "Tase on 0. Onko tasausjakso todella kesken (normaalisti tasausjakso loppuu kun tase=0)?";
    // ruutu is the box, 0 start, 1 going on, 2 end, 3 no equalisation, and valittu tells whether
    // it was ticked or cleared. Boxes left as {} are all expected clear. The last two fields have
    // the defaults that suit most cases: no move of the focus and the user as the one who ticks.
    struct Tapaus {
        const char* nimi;
        QString siirtyva;
        QString merkinta;
        int ruutu;
        bool valittu;
        QList<A> vastaukset;
        Ruudut ruudut;
        QString merkintaJalkeen;
        QString siirtyvaJalkeen;
        QStringList viestit;
        Kohdistus kohdistus = Kohdistus::Ei;
        Muuttaja kuka = Muuttaja::Kayttaja;
    };
    // A tick by the user is checked in steps. P must be a number, or the focus goes to it. With P
    // above 0 boxes 2 and 3 are refused. Ending with P below 0 asks and on Yes sets P to "0".
    // Going on with P at 0 asks too. Where a tick is refused or answered No, the mark before it
    // stays and its box is shown again. Clearing a box is not checked, which is why it works
    // without a number.
    const QList<Tapaus> tapaukset{
        {"an empty P: told, the box cleared, the rest as it was",
         "",
         "P-tasaus kesken",
         0,
         true,
         {},
         {false, true, false, false},
         "P-tasaus kesken",
         "",
         {eiLukua},
         Kohdistus::SiirtyvaP},
        {"\"abc\" is no number either", "abc", "", 2, true, {}, {}, "", "abc", {eiLukua}, Kohdistus::SiirtyvaP},
        {"without a number a box can still be cleared", "", "P-tasaus kesken", 1, false, {}, {}, "", "", {}},
        {"+5 starts", "+5", "", 0, true, {}, {true, false, false, false}, "P-tasaus alkaa", "+5", {}},
        {"another tick clears the box ticked before",
         "+5",
         "P-tasaus alkaa",
         1,
         true,
         {},
         {false, true, false, false},
         "P-tasaus kesken",
         "+5",
         {}},
        {"+5 cannot end: the period going on stays",
         "+5",
         "P-tasaus kesken",
         2,
         true,
         {},
         {false, true, false, false},
         "P-tasaus kesken",
         "+5",
         {eiVoiLoppua}},
        {"a stored 3,6 reads as 4", "3,6", "", 3, true, {}, {}, "", "3,6", {eiVoiLoppua}},
        {"-12 ends on Yes, the P set to 0",
         "-12",
         "P-tasaus alkaa",
         2,
         true,
         {A::Yes},
         {false, false, true, false},
         "P-tasaus loppuu",
         "0",
         {lopetetaanko.arg(-12)}},
        {"-12 ends not on No",
         "-12",
         "P-tasaus alkaa",
         2,
         true,
         {A::No},
         {true, false, false, false},
         "P-tasaus alkaa",
         "-12",
         {lopetetaanko.arg(-12)}},
        {"-0,6 rounds to -1", "-0,6", "", 2, true, {A::No}, {}, "", "-0,6", {lopetetaanko.arg(-1)}},
        {"0 going on, No", "0", "", 1, true, {A::No}, {}, "", "0", {kesken}},
        {"0 going on, Yes", "0", "", 1, true, {A::Yes}, {false, true, false, false}, "P-tasaus kesken", "0", {kesken}},
        {"clearing the ticked box empties the mark", "+5", "P-tasaus loppuu", 2, false, {}, {}, "", "+5", {}},
        {"the program's tick is not checked",
         "+5",
         "",
         2,
         true,
         {},
         {false, false, true, false},
         "P-tasaus loppuu",
         "+5",
         {},
         Kohdistus::Ei,
         Muuttaja::Ohjelma},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        boxes.messages.clear();
        // Both starting texts are set anew for each case, since the case before may have changed
        // the mark and even P.
        malli.aseta("siirtyvaYmpP", t.siirtyva);
        malli.aseta("sPTasaus", t.merkinta);
        for (A vastaus : t.vastaukset)
            boxes.answer(vastaus);
        // The return value tells the page where to put the focus; Kohdistus::Ei moves it nowhere.
        EXPECT_EQ(malli.chkPtasaus_Click(t.ruutu, t.valittu, t.kuka), t.kohdistus);
        // The boxes and the mark are checked side by side because they must agree whatever the
        // outcome.
        EXPECT_EQ(malli.tasausruudut(), t.ruudut);
        EXPECT_EQ(malli.teksti("sPTasaus"), t.merkintaJalkeen);
        EXPECT_EQ(malli.teksti("siirtyvaYmpP"), t.siirtyvaJalkeen);
        EXPECT_EQ(boxes.texts(), t.viestit);
    }
}

// "Muodosta" takes the year's balances on to next year and clears the mark;
// a balance that is not a number, or that the carry-over box does not take,
// sets nothing.
TEST_F(KirjanpitosivutMalliTest, MuodostaCarriesTheBalancesOver)
{
    using records::Kohdistus;
    // The two balances of the year, where the focus should go, what is said, and the four fields
    // afterwards.
    struct Tapaus {
        QString p, k;
        Kohdistus kohdistus;
        QStringList viestit;
        QStringList jalkeen; // N, P and K carried over and the mark
    };
    // P is checked before K, so "abc" with an empty K tells only of P. Both are checked before a
    // field is set: with a good +12 and a bad K the "x" stays. +1190 is refused for its five
    // characters where four fit, -12345 for going past 9999. On success N becomes "0", while P and
    // K are taken over with their signs.
    const QList<Tapaus> tapaukset{
        {"", "-7", Kohdistus::VuodenTaseP, {"Fosforin tase puuttuu."}, {"5", "x", "y", "P-tasaus alkaa"}},
        {"+12", "", Kohdistus::VuodenTaseK, {"Kalin tase puuttuu."}, {"5", "x", "y", "P-tasaus alkaa"}},
        {"abc", "", Kohdistus::VuodenTaseP, {"Fosforin tase puuttuu."}, {"5", "x", "y", "P-tasaus alkaa"}},
        {"+12", "-7", Kohdistus::Ei, {}, {"0", "+12", "-7", ""}},
        {"+1190",
         "-7",
         Kohdistus::VuodenTaseP,
         {"Ruudun \"SIIRTYY: P-tase\" arvo \"+1190\" ei kelpaa: ruutuun mahtuu enintään 4 merkkiä."},
         {"5", "x", "y", "P-tasaus alkaa"}},
        {"+12",
         "-12345",
         Kohdistus::VuodenTaseK,
         {"Ruudun \"SIIRTYY: K-tase\" arvo \"-12345\" ei kelpaa: suurin sallittu lukuarvo on 9999."},
         {"5", "x", "y", "P-tasaus alkaa"}},
    };
    int kehotuksia = 0;
    // Replaces the advice shown to the user with a counter, so an unexpected call can be noticed
    // at the end.
    malli.NaytaKehoitus = [&](const QStringList&, const QStringList&, const QStringList&) { ++kehotuksia; };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.p.toStdString() + " / " + t.k.toStdString());
        boxes.messages.clear();
        malli.aseta("txtVuodenTaseP", t.p);
        malli.aseta("txtVuodenTaseK", t.k);
        // "5", "x" and "y" differ from one another and from any result, so a field that was
        // touched cannot be mistaken for one left alone.
        malli.aseta("siirtyvaYmpN", "5");
        malli.aseta("siirtyvaYmpP", "x");
        malli.aseta("siirtyvaK", "y");
        malli.aseta("sPTasaus", "P-tasaus alkaa");
        EXPECT_EQ(malli.cmdTeeTase_Click(), t.kohdistus);
        EXPECT_EQ(boxes.texts(), t.viestit);
        EXPECT_EQ((QStringList{malli.teksti("siirtyvaYmpN"), malli.teksti("siirtyvaYmpP"), malli.teksti("siirtyvaK"),
                               malli.teksti("sPTasaus")}),
                  t.jalkeen);
    }
    EXPECT_EQ(kehotuksia, 0) << "the program's clearing advises nothing";
}

// The button accepts the year only while the period is marked as starting. Otherwise it says so,
// sends the focus to the start box and leaves the year field empty.
TEST_F(KirjanpitosivutMalliTest, NytRecordsThisYearAsTheFirstYearOfThePeriod)
{
    using records::Kohdistus;
    // Fixes the year the button records at 2026.
    common::setClock([] { return QDate(2026, 3, 1); });
    malli.aseta("sPTasaus", "P-tasaus kesken");
    EXPECT_EQ(malli.cmdTasausNyt_Click(), Kohdistus::Alkaa);
    EXPECT_EQ(boxes.texts(), QStringList{"Kun tallennat aloitusvuoden, niin merkitse ensin tasausjakso alkavaksi."});
    EXPECT_EQ(malli.teksti("sTasauksenAlVuosi"), "");

    malli.aseta("sPTasaus", "P-tasaus alkaa");
    boxes.messages.clear();
    EXPECT_EQ(malli.cmdTasausNyt_Click(), Kohdistus::Ei);
    EXPECT_EQ(malli.teksti("sTasauksenAlVuosi"), "2026") << "an empty field takes the year unasked";
    // Pressed again with 2026 already in the field: there is nothing to replace, so no question
    // comes.
    EXPECT_EQ(malli.cmdTasausNyt_Click(), Kohdistus::Ei);
    EXPECT_TRUE(boxes.messages.isEmpty()) << "the same year asks nothing";

    // An entry that is no proper year is still the user's own text, so it is quoted in the
    // question and replaced only on Yes.
    for (const auto& [vastaus, jalkeen] : {std::pair{A::No, "19x9"}, std::pair{A::Yes, "2026"}}) {
        malli.aseta("sTasauksenAlVuosi", "19x9");
        boxes.messages.clear();
        boxes.answer(vastaus);
        malli.cmdTasausNyt_Click();
        EXPECT_EQ(boxes.texts(), QStringList{"Poistetaanko entinen merkintä: 19x9"});
        EXPECT_EQ(malli.teksti("sTasauksenAlVuosi"), jalkeen);
    }
    // Gives the clock back, as the setting would otherwise last beyond this test.
    common::setClock({});
}

// The user starting the period on one growing parcel is advised to start it on
// the others of its base parcel that have not started it.
TEST_F(KirjanpitosivutMalliTest, StartingThePeriodAdvisesTheOtherParcelsOfTheBaseParcel)
{
    // The base parcel is the second argument, written with different capitals and spaces for the
    // first four: they must still count as one and the same. "XY 9" is another base parcel and
    // must stay out of the advice.
    const qint32 oma = lisaaLohko("Oma", " Ab 12 ", "A", 1);
    const qint32 tyhja = lisaaLohko("Tyhjä", "AB 12", "B-1", 1);
    const qint32 loppuu = lisaaLohko("Loppuu", "ab 12  ", "C", 1);
    const qint32 kesken = lisaaLohko("Kesken", "AB 12", "D", 1);
    const qint32 muu = lisaaLohko("Muu", "XY 9", "E", 1);
    // The advice reads the marks of other parcels from their ledger rows, so each parcel gets its
    // rows first.
    for (qint32 avain : {oma, tyhja, loppuu, kesken, muu})
        ASSERT_TRUE(basTIEDOSTOT::LisaaKirjanpitorivit(plan, avain));
    // Writes the mark straight to the file, past the model, as the entry of a parcel that is not
    // open on the pages.
    const auto merkitse = [this](qint32 avain, const QVariant& merkinta) {
        db().prepare("UPDATE KIRJANPITO SET sPTasaus = ?1 WHERE fKeyLohko = ?2")
            .bind(1, merkinta)
            .bind(2, avain)
            .execute();
    };
    // Null stands for a parcel that has not been marked at all; the advice calls it
    // "merkitsemätta".
    merkitse(tyhja, QVariant());
    merkitse(loppuu, "P-tasaus loppuu");
    merkitse(kesken, "P-tasaus kesken");
    // The fixture's own cursors stand on parcel 7, so the parcel under test gets a pair of its own
    // and a model on them.
    platform::db::RowCursor rivi{plan, "KIRJANPITO"};
    platform::db::RowCursor rivi_2{plan, "KIRJANPITO_2"};
    ASSERT_TRUE(rivi.seek("fKeyLohko", oma));
    ASSERT_TRUE(rivi_2.seek("fKeyLohko", oma));
    KirjanpitosivutMalli lohko{rivi, rivi_2};
    // The model asks its surroundings for the base parcel through this function; the name is given
    // with its spaces, as it was stored.
    lohko.peruslohko = [] { return QString(" Ab 12 "); };
    QList<QStringList> kehotukset;
    // The three lists run side by side: the same position in each gives one parcel's own label,
    // its base parcel and its mark.
    lohko.NaytaKehoitus = [&](const QStringList& kasvu, const QStringList& perus, const QStringList& merkinnat) {
        kehotukset << kasvu << perus << merkinnat;
    };
    // Ticking needs a number here. A negative P allows a start without a question, so no answer
    // has to be queued.
    lohko.aseta("siirtyvaYmpP", "-3");

    lohko.chkPtasaus_Click(0, true, records::Muuttaja::Ohjelma);
    EXPECT_TRUE(kehotukset.isEmpty()) << "ticked by the program, nothing is advised";
    lohko.chkPtasaus_Click(0, true, records::Muuttaja::Kayttaja);
    EXPECT_EQ(lohko.teksti("sPTasaus"), "P-tasaus alkaa");
    // Kesken is left out because its period is under way, Muu because of its base parcel, and the
    // open parcel itself is not listed. Labels and base parcels come trimmed and in small letters,
    // so "B-1" is shown as "b-1".
    EXPECT_EQ(kehotukset, (QList<QStringList>{{"b-1", "c"}, {"ab 12", "ab 12"}, {"merkitsemätta", "P-tasaus loppuu"}}));

    // A period starting and one going on both count as started, so neither parcel should be
    // advised any longer.
    merkitse(tyhja, "P-tasaus alkaa");
    merkitse(loppuu, "P-tasaus kesken");
    kehotukset.clear();
    // The box is ticked already, but a new tick by the user still looks through the other parcels,
    // so the empty list is a result and not a skipped check.
    lohko.chkPtasaus_Click(0, true, records::Muuttaja::Kayttaja);
    EXPECT_TRUE(kehotukset.isEmpty()) << "every other parcel has started";
    // The advice went through NaytaKehoitus alone; no message box was used along the way.
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
