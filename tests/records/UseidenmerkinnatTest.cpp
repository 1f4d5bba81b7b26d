// One harvest or care entry written into many parcels' ledger rows: the count
// of filled slots, the write, the dialogs' checks and their run, without a window.
#include "records/Useidenmerkinnat.h"

#include "plandb/Kirjanpito.h"
#include "plandb/PlanFixture.h"
#include "records/bas8_2versio.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using records::Useidenmerkinnat;
using Kentta = Useidenmerkinnat::Kentta;
using common::Answer;
using common::Icon;

// Three parcels of 2, 3 and 12.5 ha, each with its ledger rows.
class UseidenmerkinnatTest : public testing_support::PlanFixture {
protected:
    // The window is replaced by callbacks that log their calls in tapahtumat, so tests can check
    // the order. The selected count is 3 whatever keys a test passes on; the number told after a
    // write follows the keys.
    UseidenmerkinnatTest()
    {
        ahde = lisaaLohko("Ahde", "1", "A", 2);
        haka = lisaaLohko("Haka", "2", "B", 3);
        pelto = lisaaLohko("Pelto", "3", "C", 12.5f);
        kaikki = {ahde, haka, pelto};
        ikkuna.valittujenLkm = [this] { return int(kaikki.size()); };
        ikkuna.tallennaSivut = [this] {
            tapahtumat << "tallenna";
            return true;
        };
        ikkuna.lueSivut = [this] { tapahtumat << "lue"; };
        ikkuna.teeNykyiseksi = [this](qint32 avain) { tapahtumat << "nykyinen " + QString::number(avain); };
    }
    // The hook is shared by the whole program, not held by the fixture. Left set, a throwing hook
    // would break the writes of later tests.
    ~UseidenmerkinnatTest() override { bas8_2versio::kirjoituksenValivaihe = {}; }

    // The column name is put into the text because SQL cannot bind names; the value is bound. The
    // update reaches every ledger row of the parcel, which matters once a parcel has two.
    void aseta(qint32 avain, const QString& sarake, const QVariant& arvo)
    {
        db().prepare(QString("UPDATE KIRJANPITO SET %1 = ?1 WHERE fKeyLohko = ?2").arg(sarake))
            .bind(1, arvo)
            .bind(2, avain)
            .execute();
    }
    // Reads the parcel's first row by rowid. The text in brackets tells a missing row from an
    // empty field, a difference the rollback test depends on.
    QString kentta(qint32 avain, const QString& sarake)
    {
        auto kysely =
            db().prepare(QString("SELECT %1 AS a FROM KIRJANPITO WHERE fKeyLohko = ?1 ORDER BY rowid").arg(sarake));
        kysely.bind(1, avain);
        return kysely.next() ? kysely.value("a").toString() : QString("(ei riviä)");
    }

    // Built anew at each call, so a callback that a test has just replaced in ikkuna is in force
    // at the next one.
    Useidenmerkinnat malli() { return Useidenmerkinnat(plan, ikkuna); }

    qint32 ahde = 0, haka = 0, pelto = 0;
    QList<qint32> kaikki;
    Useidenmerkinnat::Ikkuna ikkuna;
    QStringList tapahtumat;
};

TEST_F(UseidenmerkinnatTest, ASlotCountsWhenAnyOfItsFieldsHoldsACharacter)
{
    aseta(ahde, "sato2Pvm", "1.8.26"); // a date alone
    aseta(haka, "sato2KgYht", " ");    // a blank
    aseta(pelto, "sato3", "Puinti");   // another slot
    aseta(ahde, "kasvins6", "Multaus ");
    aseta(haka, "kasvins1Pvm", QVariant()); // Null is empty
    // Ahde counts by its date and Haka by a single blank, which makes 2; Pelto's text sits in slot
    // 3. The next call shows that only the given keys are counted.
    EXPECT_EQ(bas8_2versio::LaskeSatomerkinnat(plan, 2, kaikki), 2);
    EXPECT_EQ(bas8_2versio::LaskeSatomerkinnat(plan, 2, {haka, pelto}), 1);
    EXPECT_EQ(bas8_2versio::LaskeSatomerkinnat(plan, 3, kaikki), 1);
    EXPECT_EQ(bas8_2versio::LaskeSatomerkinnat(plan, 1, kaikki), 0);
    EXPECT_EQ(bas8_2versio::LaskeHoitomerkinnat(plan, 6, kaikki), 1);
    EXPECT_EQ(bas8_2versio::LaskeHoitomerkinnat(plan, 1, kaikki), 0);
    // Outside the range nothing counts.
    for (int kerta : {0, 5})
        EXPECT_EQ(bas8_2versio::LaskeSatomerkinnat(plan, kerta, kaikki), 0) << kerta;
    // Slots 1 and 6 now both hold text, so a count that fell back on a real slot for 7 would give
    // 1 instead of 0. Harvest slots end at 4, care slots at 6.
    aseta(ahde, "kasvins1", "x");
    EXPECT_EQ(bas8_2versio::LaskeHoitomerkinnat(plan, 7, kaikki), 0);

    // A parcel with a second ledger row counts twice.
    ASSERT_TRUE(basTIEDOSTOT::LisaaKirjanpitorivit(plan, ahde));
    // Sets the field in both of Ahde's rows: 2 from Ahde and 1 from Haka give 3.
    aseta(ahde, "sato2", "Nosto");
    EXPECT_EQ(bas8_2versio::LaskeSatomerkinnat(plan, 2, kaikki), 3);
    EXPECT_TRUE(boxes.messages.isEmpty());

    // A plan that cannot be read: told, and -1.
    EXPECT_EQ(bas8_2versio::LaskeHoitomerkinnat(folder.path("puuttuu.s10"), 1, kaikki), -1);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Laske hoitomerkintöjen lukumäärä."))
        << boxes.texts().join("|").toStdString();
}

TEST_F(UseidenmerkinnatTest, TheWriteCutsTheTextsClearsTheParcelsYieldAndAddsMissingRows)
{
    // The old total belongs to the old yield, so the write must empty it; otherwise 9000 would
    // stand beside a yield it was not calculated from.
    aseta(ahde, "sato1KgYht", "9000");
    aseta(ahde, "sato1Pvm", "1.1.20");
    db().prepare("DELETE FROM KIRJANPITO WHERE fKeyLohko = ?1").bind(1, haka).execute();
    db().prepare("DELETE FROM KIRJANPITO_2 WHERE fKeyLohko = ?1").bind(1, haka).execute();
    const QString pitka = QString("Säilörehun korjuu ").leftJustified(40, u'x');
    // This level takes any text as a yield; that it must be a figure is checked by MerkitseSato
    // before the write. The 40-character description is cut to its first 35.
    ASSERT_TRUE(bas8_2versio::TeeSatomerkintaUseille(plan, 1, pitka, "05.08.26", "sana", kaikki));
    for (qint32 avain : kaikki) {
        EXPECT_EQ(kentta(avain, "sato1"), pitka.left(35)) << avain;
        EXPECT_EQ(kentta(avain, "sato1KgHa"), "sana") << avain;
        EXPECT_EQ(kentta(avain, "sato1KgYht"), "") << avain;
        EXPECT_EQ(kentta(avain, "sato1Pvm"), "05.08.26") << avain;
    }
    // Rows were deleted from both ledger tables, and the write has to restore the second one too,
    // exactly once.
    EXPECT_EQ(count(QString("SELECT count(*) AS n FROM KIRJANPITO_2 WHERE fKeyLohko = %1").arg(haka)), 1);

    const QString hoito = QString("Rikkakasviruiskutus ").leftJustified(70, u'y');
    ASSERT_TRUE(bas8_2versio::TeeHoitomerkintaUseille(plan, 6, hoito, "1.6.", {pelto}));
    EXPECT_EQ(kentta(pelto, "kasvins6"), hoito.left(60));
    EXPECT_EQ(kentta(pelto, "kasvins6Pvm"), "1.6.");
    EXPECT_EQ(kentta(ahde, "kasvins6"), "");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(UseidenmerkinnatTest, AWriteFailingAtTheSecondParcelLeavesEveryParcelAsItWas)
{
    // Pelto is first in the list below and has no row, so the write must add one before the
    // failure comes.
    db().prepare("DELETE FROM KIRJANPITO WHERE fKeyLohko = ?1").bind(1, pelto).execute();
    aseta(ahde, "kasvins2", "ennen");
    // The hook receives the position in the list of parcels, counted from 0; 1 is Ahde here.
    // Pelto's turn is over by then, so there is something to undo.
    bas8_2versio::kirjoituksenValivaihe = [](int i) {
        if (i == 1)
            throw std::runtime_error("levy täynnä");
    };
    // The write is all or nothing: the new row, the entry in it and Ahde's change must vanish
    // together, and the caller gets false and one message.
    EXPECT_FALSE(bas8_2versio::TeeHoitomerkintaUseille(plan, 2, "Multaus ", "1.6.26", {pelto, ahde, haka}));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Tee hoitomerkintä usealle lohkolle"));
    EXPECT_EQ(kentta(ahde, "kasvins2"), "ennen");
    EXPECT_EQ(kentta(haka, "kasvins2"), "");
    EXPECT_EQ(kentta(pelto, "kasvins2"), "(ei riviä)") << "the rows added for it went too";
}

// The checks of both dialogs in their order: each refusal says its text with its
// icon, sends the user to its field and writes nothing.
TEST_F(UseidenmerkinnatTest, RefusalsOfTheHarvestAndCareEntries)
{
    struct Tapaus {
        Useidenmerkinnat::Satomerkinta sato;
        const char* viesti;
        Icon kuvake;
        Kentta kentta;
    };
    const QString k36 = QString("k").repeated(36);
    // A description of blanks counts as none. The last date is valid but 11 characters long with
    // its blank, so it is refused for length. The seven-digit yield is likewise told as too long,
    // not as a wrong figure.
    const Tapaus sadot[] = {
        {{"  ", "1", "1.8.26", "4500"}, "Anna korjuutavan kuvaus", Icon::Information, Kentta::Kuvaus},
        {{"Puinti", "0", "1.8.26", "4500"}, "Anna korjuukerta", Icon::Information, Kentta::Kerta},
        {{"Puinti", "5", "1.8.26", "4500"}, "Anna korjuukerta", Icon::Information, Kentta::Kerta},
        {{"Puinti", "abc", "1.8.26", "4500"}, "Anna korjuukerta", Icon::Information, Kentta::Kerta},
        {{"Puinti", "1", "31.02.24", "4500"}, "Anna kelvollinen päivämäärä", Icon::Information, Kentta::Pvm},
        {{"Puinti", "1", "", "4500"}, "Anna kelvollinen päivämäärä", Icon::Information, Kentta::Pvm},
        {{"Puinti", "1", "45ab-99", "4500"}, "Anna kelvollinen päivämäärä", Icon::Information, Kentta::Pvm},
        {{"Puinti", "1", "31.2.2026", "4500"}, "Anna kelvollinen päivämäärä", Icon::Information, Kentta::Pvm},
        {{"Puinti", "1", ".", "4500"}, "Anna kelvollinen päivämäärä", Icon::Information, Kentta::Pvm},
        {{"Puinti", "1", "elokuu", "4500"}, "Anna kelvollinen päivämäärä", Icon::Information, Kentta::Pvm},
        {{k36, "1", "1.8.26", "4500"}, "Korjuutavan kuvaus on liian pitkä", Icon::None, Kentta::Kuvaus},
        {{"Puinti", "1", "1.8.26", "1234567"}, "Satomerkintä on liian pitkä", Icon::Information, Kentta::Sato},
        {{"Puinti", "1", "01.08.2026 ", "4500"}, "Päivämäärä on liian pitkä", Icon::Information, Kentta::Pvm},
    };
    for (const Tapaus& t : sadot) {
        boxes.messages.clear();
        const auto tulos = malli().MerkitseSato(t.sato, kaikki);
        EXPECT_EQ(tulos.kohdistus, t.kentta) << t.viesti;
        EXPECT_FALSE(tulos.kirjoitettu);
        ASSERT_EQ(boxes.messages.size(), 1) << t.viesti;
        EXPECT_EQ(boxes.messages[0].text, t.viesti);
        EXPECT_EQ(boxes.messages[0].icon, t.kuvake) << t.viesti;
    }

    struct Hoitotapaus {
        Useidenmerkinnat::Hoitomerkinta hoito;
        const char* viesti;
        Icon kuvake;
        Kentta kentta;
    };
    // Rows with several faults fix the order of the checks: the first is wrong in each field and
    // gets the description's message, and the dates are told although slot 9 is wrong too. Slot
    // "6.6" rounds to 7, just past the last one.
    const Hoitotapaus hoidot[] = {
        {{"", "9", "x"}, "Anna hoitotapahtuman kuvaus", Icon::None, Kentta::Kuvaus},
        {{"Multaus ", "9", "32.1.26"}, "Anna kelvollinen päivämäärä", Icon::Information, Kentta::Pvm},
        {{"Multaus ", "9", "45ab-99"}, "Anna kelvollinen päivämäärä", Icon::Information, Kentta::Pvm},
        {{"Multaus ", "9", "31.2.2026"}, "Anna kelvollinen päivämäärä", Icon::Information, Kentta::Pvm},
        {{"Multaus ", "9", " 1.6.2026  "}, "Päivämäärä on liian pitkä", Icon::Information, Kentta::Pvm},
        {{"Multaus ", "6.6", "1.6.26"}, "Anna tapahtumakerta", Icon::Information, Kentta::Kerta},
    };
    for (const Hoitotapaus& t : hoidot) {
        boxes.messages.clear();
        // A copy is needed because MerkitseHoito may shorten the description in the caller's own
        // entry, and the cases are const.
        Useidenmerkinnat::Hoitomerkinta hoito = t.hoito;
        EXPECT_EQ(malli().MerkitseHoito(hoito, kaikki).kohdistus, t.kentta) << t.viesti;
        ASSERT_EQ(boxes.messages.size(), 1) << t.viesti;
        EXPECT_EQ(boxes.messages[0].text, t.viesti);
        EXPECT_EQ(boxes.messages[0].icon, t.kuvake) << t.viesti;
    }
    // None selected: the window has told it, nothing more is said.
    boxes.messages.clear();
    ikkuna.valittujenLkm = [] { return 0; };
    EXPECT_FALSE(malli().MerkitseSato({"Puinti", "1", "1.8.26", "4500"}, {}).kirjoitettu);
    EXPECT_TRUE(boxes.messages.isEmpty());
    // The log was not cleared since the start of the test, so this also shows that no refusal
    // above got as far as writing the pages out.
    EXPECT_TRUE(tapahtumat.isEmpty());
    EXPECT_EQ(bas8_2versio::LaskeSatomerkinnat(plan, 1, kaikki), 0);
    EXPECT_EQ(bas8_2versio::LaskeHoitomerkinnat(plan, 6, kaikki), 0);
}

TEST_F(UseidenmerkinnatTest, EdgesThatPass)
{
    // A description as wide as its column, a 6-character yield and slot "2.6" (slot 3);
    // the date as the ledger's date fields keep it.
    const QString k35 = QString("kä").repeated(17) + "ö";
    // The date loses its leading blank and its commas become points before it is stored, while the
    // yield keeps its comma as typed.
    ASSERT_TRUE(malli().MerkitseSato({k35, "2.6", " 1,8,26", "4500,5"}, {ahde}).kirjoitettu);
    EXPECT_EQ(kentta(ahde, "sato3"), k35);
    EXPECT_EQ(kentta(ahde, "sato3Pvm"), "1.8.26");
    EXPECT_EQ(kentta(ahde, "sato3KgHa"), "4500,5");
    EXPECT_EQ(kentta(ahde, "sato2"), "");
    // The totals question came, and its Yes gave the parcel's total: 2 ha × 4500,5.
    EXPECT_EQ(boxes.texts(),
              QStringList({"Lasketaanko merkityiltä lohkoilta kokonaissato?", "Merkintä tehtiin 1 lohkolle."}));
    // No answer was queued for the totals question, and the total is written all the same.
    EXPECT_EQ(kentta(ahde, "sato3KgYht"), "9001");

    // 61 characters: told and cut, and the next press writes the 60.
    boxes.messages.clear();
    Useidenmerkinnat::Hoitomerkinta hoito{QString("h").repeated(61), "1,4", "1.6."};
    // The first press shortens the entry in place and writes nothing, so the user can look at the
    // cut text. The same object then passes at the second press; its slot "1,4" rounds to 1.
    EXPECT_EQ(malli().MerkitseHoito(hoito, {haka}).kohdistus, Kentta::Kuvaus);
    EXPECT_EQ(hoito.kuvaus, QString("h").repeated(60));
    EXPECT_EQ(boxes.messages[0].text, "Hoitotavan kuvaus on liian pitkä (max. 60 mrk). Se katkaistaan lopusta 60 "
                                      "merkkiin. Tarkista teksti ja yritä uudelleen.");
    EXPECT_EQ(kentta(haka, "kasvins1"), "");
    boxes.messages.clear();
    EXPECT_TRUE(malli().MerkitseHoito(hoito, {haka}).kirjoitettu);
    EXPECT_EQ(kentta(haka, "kasvins1"), QString("h").repeated(60));
    EXPECT_EQ(kentta(haka, "kasvins1Pvm"), "1.6.");
    EXPECT_EQ(boxes.texts(), QStringList{"Merkintä tehtiin 1 lohkolle."});
}

// The yield box of several parcels takes what the harvest page's own box takes:
// a figure with a comma or a point is written, with the parcels' totals from
// it; anything else is refused with nothing written, so that no reader of the
// ledger takes a text for a figure of its own making.
TEST_F(UseidenmerkinnatTest, AYieldIsAFigureOrNothingIsWritten)
{
    struct Tapaus {
        const char* sato;
        QString viesti;       // empty: written
        QStringList yhteensa; // Ahde's and Haka's totals after a Yes
    };
    const QString& ei = Useidenmerkinnat::EiSatoluku;
    // "100000" has 6 characters and passes the length check, but is above the largest figure
    // taken, 99999. Totals are rounded to whole kilograms with halves going up: 45.25 on 2 ha is
    // 90.5 and gives 91, on 3 ha 135.75 gives 136.
    const Tapaus tapaukset[] = {
        {"45ab", ei, {}},
        {"ab", ei, {}},
        {"-45", ei, {}},
        {"+45", ei, {}},
        {" 45", ei, {}},
        {"4 5", ei, {}},
        {".", ei, {}},
        {",", ei, {}},
        {"-", ei, {}},
        {"4,5,6", ei, {}},
        {"100000", ei, {}},
        {"1234567", "Satomerkintä on liian pitkä", {}},
        {"4500", {}, {"9000", "13500"}},
        {"4500,5", {}, {"9001", "13502"}},
        {"45.25", {}, {"91", "136"}},
        {"99999", {}, {"199998", "299997"}},
        {"", {}, {"", ""}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.sato);
        // Slot 1 is reused by each case. A field left filled, even the date alone, would count as
        // an earlier entry and bring the question about replacing it.
        for (qint32 avain : kaikki) {
            aseta(avain, "sato1", "");
            aseta(avain, "sato1KgHa", "");
            aseta(avain, "sato1KgYht", "");
            aseta(avain, "sato1Pvm", "");
        }
        boxes.messages.clear();
        const bool tyhja = QString(t.sato).isEmpty();
        // The Yes is queued just where the totals question comes: a refusal ends before it, and an
        // empty yield is written without it.
        if (t.viesti.isEmpty() && !tyhja)
            boxes.answer(Answer::Yes);
        const auto tulos = malli().MerkitseSato({"Puinti", "1", "1.8.26", t.sato}, {ahde, haka});
        if (!t.viesti.isEmpty()) {
            EXPECT_FALSE(tulos.kirjoitettu);
            EXPECT_EQ(tulos.kohdistus, Kentta::Sato);
            EXPECT_EQ(boxes.texts(), QStringList{t.viesti});
            for (qint32 avain : kaikki) {
                EXPECT_EQ(kentta(avain, "sato1"), "") << avain;
                EXPECT_EQ(kentta(avain, "sato1KgHa"), "") << avain;
            }
            continue;
        }
        EXPECT_TRUE(tulos.kirjoitettu);
        const QStringList sanottu =
            tyhja ? QStringList{"Merkintä tehtiin 2 lohkolle."}
                  : QStringList{"Lasketaanko merkityiltä lohkoilta kokonaissato?", "Merkintä tehtiin 2 lohkolle."};
        EXPECT_EQ(boxes.texts(), sanottu);
        // The yield is stored as typed, with its comma or point; only the total is a calculated
        // figure.
        EXPECT_EQ((QStringList{kentta(ahde, "sato1KgHa"), kentta(haka, "sato1KgHa")}), (QStringList{t.sato, t.sato}));
        EXPECT_EQ((QStringList{kentta(ahde, "sato1KgYht"), kentta(haka, "sato1KgYht")}), t.yhteensa);
        EXPECT_EQ(kentta(pelto, "sato1"), "") << "not chosen";
    }
}

TEST_F(UseidenmerkinnatTest, AnEarlierEntryIsReplacedOnlyAfterYes)
{
    // A date without any description is enough to make this an earlier entry that must be asked
    // about.
    aseta(haka, "sato2Pvm", "1.7.26");
    const Useidenmerkinnat::Satomerkinta puinti{"Puinti", "2", "15.8.26", "4500"};
    const QString kysymys = "Valittuna on 3 lohkoa, joista 1 lohkolla on jo entinen merkintä. Jos jatkat, niin "
                            "entinen merkintä tuhoutuu.\n\nJatkatko?";

    boxes.answer(Answer::No);
    EXPECT_FALSE(malli().MerkitseSato(puinti, kaikki).kirjoitettu);
    // One message only: after a No neither the totals question nor the closing count may follow.
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, kysymys);
    // Replacing destroys data, so No is both the default button and the answer when nobody is
    // there to give one.
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
    EXPECT_EQ(boxes.messages[0].icon, Icon::Question);
    for (qint32 avain : kaikki)
        EXPECT_EQ(kentta(avain, "sato2"), "") << avain;
    EXPECT_EQ(kentta(haka, "sato2Pvm"), "1.7.26");

    // Yes, and Yes to the totals: area x yield in every parcel, the last one current.
    boxes.messages.clear();
    tapahtumat.clear();
    // A total alone also makes an earlier entry, so the question now speaks of 2 parcels: Haka by
    // its date and Pelto by this figure.
    aseta(pelto, "sato2KgYht", "1");
    // The answers are used in order, the first for replacing the entries and the second for the
    // totals.
    boxes.answer(Answer::Yes);
    boxes.answer(Answer::Yes);
    ASSERT_TRUE(malli().MerkitseSato(puinti, kaikki).kirjoitettu);
    EXPECT_EQ(boxes.texts(),
              QStringList({QString(kysymys).replace("joista 1", "joista 2"),
                           "Lasketaanko merkityiltä lohkoilta kokonaissato?", "Merkintä tehtiin 3 lohkolle."}));
    // The pages must be written out first, before the entry changes the file and they are read
    // again. Making the last parcel current comes at the very end, after the second reading.
    EXPECT_EQ(tapahtumat, QStringList({"tallenna", "lue", "lue", "nykyinen " + QString::number(pelto)}));
    // 2, 3 and 12.5 ha times 4500. Pelto's old total of 1 gives way to 56250.
    const QStringList yhteensa{"9000", "13500", "56250"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kentta(kaikki[i], "sato2"), "Puinti");
        EXPECT_EQ(kentta(kaikki[i], "sato2Pvm"), "15.8.26");
        EXPECT_EQ(kentta(kaikki[i], "sato2KgYht"), yhteensa[i]) << i;
    }
}

TEST_F(UseidenmerkinnatTest, AParcelWithoutLedgerRowsGetsTheEntryAndIsCounted)
{
    db().prepare("DELETE FROM KIRJANPITO WHERE fKeyLohko = ?1").bind(1, haka).execute();
    db().prepare("DELETE FROM KIRJANPITO_2 WHERE fKeyLohko = ?1").bind(1, haka).execute();
    Useidenmerkinnat::Hoitomerkinta hoito{"Kesannon kyntö ", "4", "20.9.26"};
    ASSERT_TRUE(malli().MerkitseHoito(hoito, kaikki).kirjoitettu);
    // A missing row is no earlier entry, so no question comes, and Haka is still in the count of
    // 3. A care entry has no totals to ask about either.
    EXPECT_EQ(boxes.texts(), QStringList{"Merkintä tehtiin 3 lohkolle."});
    for (qint32 avain : kaikki)
        EXPECT_EQ(kentta(avain, "kasvins4"), "Kesannon kyntö ") << avain;
    EXPECT_EQ(tapahtumat, QStringList({"tallenna", "lue"}));
}

TEST_F(UseidenmerkinnatTest, TotalsTooLargeAreToldAndLeftOut)
{
    // Set straight into the ledger, since the entry dialog refuses yields this large.
    for (qint32 avain : kaikki)
        aseta(avain, "sato4KgHa", "900000");
    // 2 ha: 1800000 fits; 12.5 ha: 11250000 is 8 digits.
    ASSERT_TRUE(Useidenmerkinnat::LaskeKokonaissadot(plan, 4, {ahde, pelto}));
    EXPECT_EQ(kentta(ahde, "sato4KgYht"), "1800000");
    EXPECT_EQ(kentta(pelto, "sato4KgYht"), "");
    EXPECT_EQ(boxes.texts(), QStringList{"Tulos ei sovi varattuun tilaan"});
}

TEST_F(UseidenmerkinnatTest, APageThatCannotBeWrittenStopsTheEntry)
{
    // A parcel's page written into the file first: its failure stops the entry.
    ikkuna.tallennaSivut = [] { return false; };
    // The entry is valid in itself, as an empty yield is allowed and slot 1 is unused, so only the
    // failed writing of the pages can stop it.
    EXPECT_FALSE(malli().MerkitseSato({"Puinti", "1", "1.8.26", ""}, kaikki).kirjoitettu);
    EXPECT_EQ(kentta(ahde, "sato1"), "");
}

} // namespace
