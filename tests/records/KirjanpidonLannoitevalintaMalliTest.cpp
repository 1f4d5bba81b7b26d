// The ledger's fertiliser-row dialog driven through its model, as the user drives the dialog.
#include "records/KirjanpidonLannoitevalintaMalli.h"

#include "platform/db/Database.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace {

using records::KirjanpidonLannoitevalintaMalli;
using records::Lannoitekirjaukset;
using records::Lannoitekirjaus;
using A = common::Answer;

// The nutrient figures are percentages of the product's weight. For sallittu, -1 means allowed on
// the parcel and 0 not allowed, which is what the filtered list goes by.
LannoiteTietue lannoite(const QString& nimi, const QString& npk, float n, float p, float k, qint16 sallittu)
{
    LannoiteTietue l;
    l.nimi = nimi;
    l.NPK = npk;
    l.n = n;
    l.p = p;
    l.k = k;
    l.sallittuLohkolla = sallittu;
    return l;
}

// A fertiliser table of three (the second not allowed on the parcel) and two
// trace fertilisers with N, P and K of their own, the second sharing a key.
class KirjanpidonLannoitevalintaMalliTest : public testing_support::GlobalStateFixture {
protected:
    KirjanpidonLannoitevalintaMalliTest()
    {
        kansio.copyReferenceDatabases();
        // Replaces the reference rows with two known ones, so that keys 7 and 9 and their
        // percentages can be relied on. This has to happen before the model reads the table.
        platform::db::Database::open(kansio.path("yhta10.db"))
            .execute("DELETE FROM HIVLANNOITTEET; "
                     "INSERT INTO HIVLANNOITTEET (keyHivLannoite, nimi, ravinne, Pitoisuus, Ravinne2, Pitoisuus2, "
                     "dNpitoisuus, dPpitoisuus, dKpitoisuus, varoitusrajaKg) "
                     "VALUES (7, ' Hivenseos NPK ', 'B', 1, '', 0, 10, 2, 4, 10), "
                     "(9, 'Mangaani', 'Mn', 5, '', 0, 0, 0, 0, 10)");
        malli.LueHivenlannoitteet(kansio.path("yhta10.db"));
        // A non-fatal check, because GoogleTest's ASSERT macros return from the function and
        // cannot be used in a constructor. The recorded messages are printed to tell why reading
        // failed.
        EXPECT_EQ(malli.hivenlannoitteet().size(), 2) << boxes.texts().join('\n').toStdString();
    }

    // The dialog opened over the ledger's rows, nothing said while opening.
    void avaa(const Lannoitekirjaukset& rivit = {})
    {
        // Opening recalculates the rows and may complain about stored ones. Those messages are
        // dropped, so a test sees only what its own steps cause.
        malli.avaa(rivit);
        boxes.messages.clear();
    }

    testing_support::TestFolder kansio;
    // Index 0 is a blank placeholder, since number 0 means no fertiliser. The real ones are thus
    // 1, 2 and 3, and an index of 4 is past the end. The table must be declared before malli,
    // which is built from it.
    LannoiteTaulukkoTyyppi taulukko{LannoiteTietue{}, lannoite(" Y-lannos ", " 27-3-5 ", 27, 3, 5, -1),
                                    lannoite("Salpietari", "27-0-0", 27, 0, 0, 0),
                                    lannoite("Kali", "0-0-40", 0, 0, 40, -1)};
    // The second argument is the parcel's area in hectares, used when converting between kg/ha and
    // kg per parcel.
    KirjanpidonLannoitevalintaMalli malli{taulukko, 2.5};
};

TEST_F(KirjanpidonLannoitevalintaMalliTest, ListCarriesItemNumbersAndOnlyTheAllowedWhenAsked)
{
    using V = records::Lannoitevaihtoehto;
    // The number tells where an item comes from: 0 is no fertiliser, a positive number is an index
    // in the table and a negative one is the key of a trace fertiliser with its sign turned. Names
    // are trimmed.
    EXPECT_EQ(malli.TaytaLannoitelista(false), QList<V>({{"Ei väkilannoitetta", 0},
                                                         {"Y-lannos  (27-3-5)", 1},
                                                         {"Salpietari  (27-0-0)", 2},
                                                         {"Kali  (0-0-40)", 3},
                                                         {"Hivenseos NPK", -7},
                                                         {"Mangaani", -9}}));
    const QList<V> sallitut = malli.TaytaLannoitelista(true);
    // Six items less Salpietari, whose sallittu is 0. The trace fertilisers and the no-fertiliser
    // item stay in the filtered list.
    ASSERT_EQ(sallitut.size(), 5);
    EXPECT_EQ(sallitut[2], (V{"Kali  (0-0-40)", 3})) << "the number stays the table index";
    // Reading again does not add the trace fertilisers twice.
    malli.LueHivenlannoitteet(kansio.path("yhta10.db"));
    EXPECT_EQ(malli.TaytaLannoitelista(true).size(), 5);
}

// Choosing an entry for a row and typing its kg/ha: the name, key, lock and figures.
TEST_F(KirjanpidonLannoitevalintaMalliTest, RowFiguresFromTheChosenFertiliser)
{
    struct Tapaus {
        const char* nimi;
        qint32 nro;
        QString kgHa;
        // The members run: name, date, kg/ha, kg per parcel, key, then N, P and K. All are texts,
        // and calculated figures use a decimal comma.
        Lannoitekirjaus odotettu;
        bool lukittu;
    };
    // A figure is the rate times the percentage: 250 kg/ha at 27, 3 and 5 % gives 67,5, 7,5 and
    // 12,5. The trace fertiliser has 10, 2 and 4 %, so 50 kg/ha gives 5,0, 1,0 and 2,0. Number 0
    // also wipes the rate already typed and leaves the row unlocked.
    const QList<Tapaus> tapaukset{
        {"27 % at 250 kg/ha", 1, "250", {"Y-lannos (27-3-5)", "", "250", "", "1", "67,5", "7,5", "12,5"}, true},
        {"a trace fertiliser by its key", -7, "50", {"Hivenseos NPK", "", "50", "", "-7", "5,0", "1,0", "2,0"}, true},
        {"no rate, no figures", 3, "", {"Kali (0-0-40)", "", "", "", "3", "", "", ""}, true},
        {"no fertiliser clears the row", 0, "100", {"Ei väkilannoitetta", "", "", "", "0", "", "", ""}, false},
    };
    for (const Tapaus& t : tapaukset) {
        avaa();
        // The rate goes in first because choosing a fertiliser calculates from whatever rate the
        // row holds at that moment.
        malli.rivi(2).kgHa = t.kgHa;
        malli.cmValitseLannoite(2, t.nro);
        EXPECT_EQ(malli.rivi(2), t.odotettu) << t.nimi;
        EXPECT_EQ(malli.lukittu(2), t.lukittu) << t.nimi;
        EXPECT_TRUE(boxes.messages.isEmpty()) << t.nimi;
    }

    // The totals follow the choice at once.
    avaa();
    malli.rivi(1) = {"Oma", "", "100", "", "0", "10", "1", "2"};
    // Setting a member directly tells the model nothing, so the change is reported as the dialog
    // would report it.
    malli.ravinne_Change(1);
    malli.rivi(3).kgHa = "250";
    malli.cmValitseLannoite(3, 1);
    // Typed row plus calculated row: N 10 + 67,5 = 77,5, P 1 + 7,5 = 8,5, K 2 + 12,5 = 14,5, and
    // 100 + 250 = 350 kg.
    EXPECT_EQ(QStringList({malli.yhtN(), malli.yhtP(), malli.yhtK(), malli.yhteensaKg()}),
              QStringList({"77,5", "8,5", "14,5", "350"}));
}

TEST_F(KirjanpidonLannoitevalintaMalliTest, RowFiguresOfStoredKeys)
{
    struct Tapaus {
        const char* nimi;
        Lannoitekirjaus rivi;
        QStringList npk;
        QStringList viestit;
    };
    // Only the start of the message: the comparison below cuts each recorded text to this length,
    // so what follows it is left open.
    const QString virhe = "Virhe ohjelman toiminnassa lomakkeella 'Virhe laskennassa rivillä 4'";
    // A missing trace key counts as zero nutrients and says nothing, whereas an index past the
    // table empties the figures and gives an error. Key "0" marks a fertiliser typed by hand,
    // whose figures are the user's own and must not be recalculated. Without a name or a numeric
    // rate the old figures are emptied.
    const QList<Tapaus> tapaukset{
        {"a trace key gone from the table",
         {"Vanha hiven", "", "100", "", "-3", "9", "9", "9"},
         {"0,0", "0,0", "0,0"},
         {}},
        {"a typed fertiliser keeps its figures", {"Oma", "", "100", "", "0", "1,5", "2", "3"}, {"1,5", "2", "3"}, {}},
        {"an index past the table", {"Poistettu", "", "100", "", "4", "9", "9", "9"}, {"", "", ""}, {virhe}},
        {"no name", {"", "", "100", "", "1", "9", "9", "9"}, {"", "", ""}, {}},
        {"a rate that is no number", {"Y", "", "abc", "", "1", "9", "9", "9"}, {"", "", ""}, {}},
    };
    for (const Tapaus& t : tapaukset) {
        Lannoitekirjaukset rivit;
        // The ledger's array counts from 0 and the model's rows from 1, so this is row 4, the one
        // named in the error text.
        rivit[3] = t.rivi;
        avaa(rivit);
        // Recalculates the row again, since a message given while opening has already been
        // cleared.
        malli.txtLannoiteKgHa_Change(4);
        const Lannoitekirjaus& r = malli.rivi(4);
        EXPECT_EQ(QStringList({r.n, r.p, r.k}), t.npk) << t.nimi;
        QStringList alut;
        for (const QString& viesti : boxes.texts())
            alut << viesti.left(virhe.size());
        EXPECT_EQ(alut, t.viestit) << t.nimi;
        boxes.messages.clear();
    }
}

// The totals stop at the first faulty row; what comes after it is not summed.
TEST_F(KirjanpidonLannoitevalintaMalliTest, TotalsUpToTheFirstFaultyRow)
{
    struct Tapaus {
        const char* nimi;
        QList<Lannoitekirjaus> rivit;
        bool ok;
        QStringList summat;
        QString viesti;
    };
    const Lannoitekirjaus a{"A", "", "100", "", "0", "10,5", "1", "2"};
    const Lannoitekirjaus b{"B", "", "50.5", "", "0", "3.25", "0", "0"};
    const QString rivi2 = "Rivin 2 tietoja ei voida laskea. Tarkista, että luvut ovat oikein ja lannoitteella on nimi.";
    // N is 10,5 + 3,25 = 13,75, shown as 13,8, and the weight 100 + 50,5 = 150,5, shown as 151.
    // One faulty row blanks all four totals, not just its own share. A single figure without a
    // rate is enough to make a row faulty, and a name of one blank counts as none. Rows that are
    // wholly empty are fine and add up to zero.
    const QList<Tapaus> tapaukset{
        {"two complete rows, comma and point", {a, b}, true, {"13,8", "1,0", "2,0", "151"}, {}},
        {"a rate without K", {a, {"C", "", "10", "", "0", "1", "1", ""}, b}, false, {"", "", "", ""}, rivi2},
        {"figures without a rate", {a, {"", "", "", "", "0", "0,5", "", ""}, b}, false, {"", "", "", ""}, rivi2},
        {"a rate without a name", {a, {" ", "", "10", "", "0", "1", "1", "1"}}, false, {"", "", "", ""}, rivi2},
        {"nothing at all", {}, true, {"0,0", "0,0", "0,0", "0"}, {}},
    };
    for (const Tapaus& t : tapaukset) {
        Lannoitekirjaukset rivit;
        // Rows the case does not list keep their default, empty contents.
        for (qsizetype i = 0; i < t.rivit.size(); ++i)
            rivit[std::size_t(i)] = t.rivit[i];
        avaa(rivit);
        EXPECT_EQ(malli.PaivitaYhteissummat(true, true), t.ok) << t.nimi;
        EXPECT_EQ(QStringList({malli.yhtN(), malli.yhtP(), malli.yhtK(), malli.yhteensaKg()}), t.summat) << t.nimi;
        EXPECT_EQ(boxes.texts().join('|'), t.viesti) << t.nimi;
        boxes.messages.clear();
    }
}

TEST_F(KirjanpidonLannoitevalintaMalliTest, OpeningAndWritingBack)
{
    Lannoitekirjaukset kirjanpito;
    kirjanpito[0] = {"Y-lannos (27-3-5)", "1.5.26", "0", "625", "1", "0", "0", "0"};
    // What is not a number does not survive opening: the rate "abc" becomes empty and the key
    // "12x" becomes "0". The typed N of 5 stays, while zero P and K are shown empty.
    kirjanpito[1] = {"Oma", "", "abc", "", "12x", "5", "0", "0"};
    // Texts too long for the ledger: on the way back the name is cut to 50 characters and the
    // parcel amount to 10, and trailing blanks are removed.
    kirjanpito[2] = {QString(70, 'x') + "  ", "1.5.2026  ", "250", "12345678901", "", "67,5", "7,5", "12,5"};
    // Two commas make the rate no number, so it opens empty. The negative key is kept although no
    // trace fertiliser has it.
    kirjanpito[3] = {"Kali", "", "1,2,3", "", "-3", "0", "", ""};
    avaa(kirjanpito);
    EXPECT_EQ(malli.rivi(1), (Lannoitekirjaus{"Y-lannos (27-3-5)", "1.5.26", "", "625", "1", "", "", ""}))
        << "a stored kg/ha \"0\" opens empty, and so do its zero figures";
    EXPECT_EQ(malli.rivi(2), (Lannoitekirjaus{"Oma", "", "", "", "0", "5", "", ""}));
    EXPECT_EQ(malli.rivi(4).kgHa, "");
    EXPECT_EQ(malli.rivi(4).n, "");
    // A row is locked when its key points to a fertiliser, positive or negative. Row 2 ended up
    // with key "0" and stays open for typing.
    EXPECT_TRUE(malli.lukittu(1));
    EXPECT_FALSE(malli.lukittu(2));
    EXPECT_TRUE(malli.lukittu(4));
    EXPECT_TRUE(malli.naytetty());
    EXPECT_FALSE(malli.hyvaksytty());

    const Lannoitekirjaukset takaisin = malli.palautettavat();
    EXPECT_EQ(takaisin[1].avain, "") << "a key \"0\" is written empty";
    EXPECT_EQ(takaisin[2],
              (Lannoitekirjaus{QString(50, 'x'), "1.5.2026", "250", "1234567890", "", "67,5", "7,5", "12,5"}));
    EXPECT_EQ(takaisin[3].avain, "-3");
    // A row never filled in goes back wholly empty, its key included.
    EXPECT_EQ(takaisin[8], (Lannoitekirjaus{}));

    // Typing recomputes only while the dialog is shown.
    malli.suljettu();
    // While the dialog was shown, 100 kg/ha of fertiliser 1 would have given N 27,0; after
    // suljettu the figure has to stay empty.
    malli.rivi(1).kgHa = "100";
    malli.txtLannoiteKgHa_Change(1);
    EXPECT_EQ(malli.rivi(1).n, "");
}

// "Hyväksy" on a table of rows: the answer given, what was said and whether the dialog closes.
TEST_F(KirjanpidonLannoitevalintaMalliTest, Acceptance)
{
    const QString tyhja = "Et ole antanut yhtään lannoitteen nimeä. Hyväksytäänkö lomake siten, että se on tyhjä?";
    const QString eiVaki = "Kun olet valinnut Ei väkilannoitetta, niin määriä ei saa kirjata.";
    const QString eiMaaraa =
        "Olet valinnut lannoitteen mutta et ole antanut sen määrää. Poista lannoitteen nimi tai anna sen määrä.";
    const QString virhe3 =
        "Tiedoissa on virhe rivillä 3. Jos lannoitteen määrä on annettu, niin rivillä on myös oltava "
        "N, P ja K määrät. Korjaa.";
    // A complete row: name, rate and all three nutrients. Placed before a faulty one, it shows
    // that checking goes on past good rows.
    const Lannoitekirjaus ok{"A", "", "100", "", "0", "1", "1", "1"};
    struct Tapaus {
        const char* nimi;
        QList<Lannoitekirjaus> rivit;
        QList<A> vastaukset;
        bool hyvaksytty;
        QStringList viestit;
        // The row, counted from 1, whose missing rate should get the focus. It stays empty for the
        // other refusals, even when the message itself names a row.
        std::optional<int> kohdistus;
    };
    // A "no fertiliser" row may carry a date but no amount, be it per hectare or per parcel, and
    // the older name follows the same rule. Rates of "0" and "abc" are reported as missing because
    // opening has already emptied them. A rate without all three nutrients gets a message of its
    // own.
    const QList<Tapaus> tapaukset{
        {"all names empty, No", {{"", "", "", "", "0", "", "", ""}}, {A::No}, false, {tyhja}, {}},
        {"all names empty, Yes clears the rows", {{"", "1.5.", "", "", "0", "", "", ""}}, {A::Yes}, true, {tyhja}, {}},
        {"no fertiliser without amounts",
         {ok, {"Ei väkilannoitetta", "1.5.", "", "", "0", "", "", ""}},
         {},
         true,
         {},
         {}},
        {"no fertiliser with an amount",
         {ok, {"Ei väkilannoitetta", "", "100", "", "0", "", "", ""}},
         {},
         false,
         {eiVaki},
         {}},
        {"the older name with a parcel amount",
         {{"Ei lannoitetta", "", "", "5", "0", "", "", ""}},
         {},
         false,
         {eiVaki},
         {}},
        {"a name without a rate", {ok, ok, {"B", "", "", "", "0", "", "", ""}}, {}, false, {eiMaaraa}, 3},
        {"a rate of \"0\"", {ok, {"B", "", "0", "", "0", "", "", ""}}, {}, false, {eiMaaraa}, 2},
        {"a rate of letters", {{"B", "", "abc", "", "0", "", "", ""}}, {}, false, {eiMaaraa}, 1},
        {"a rate without K", {ok, ok, {"C", "", "10", "", "0", "1", "1", ""}}, {}, false, {virhe3}, {}},
        {"a negative rate with its figures", {{"C", "", "-5", "", "0", "1", "1", "1"}}, {}, true, {}, {}},
    };
    for (const Tapaus& t : tapaukset) {
        Lannoitekirjaukset rivit;
        for (qsizetype i = 0; i < t.rivit.size(); ++i)
            rivit[std::size_t(i)] = t.rivit[i];
        avaa(rivit);
        // The answer has to be waiting before cmdHyvaksy runs, because the question is asked and
        // answered inside that call.
        for (A vastaus : t.vastaukset)
            boxes.answer(vastaus);
        std::optional<int> kohdistus;
        EXPECT_EQ(malli.cmdHyvaksy(kohdistus), t.hyvaksytty) << t.nimi;
        EXPECT_EQ(malli.hyvaksytty(), t.hyvaksytty) << t.nimi;
        EXPECT_EQ(boxes.texts(), t.viestit) << t.nimi;
        EXPECT_EQ(kohdistus, t.kohdistus) << t.nimi;
        // Agreeing to an empty form also discards what was left on the rows, such as the date
        // "1.5." in the second case.
        if (!t.vastaukset.isEmpty() && t.hyvaksytty) {
            EXPECT_EQ(malli.palautettavat(), Lannoitekirjaukset{}) << t.nimi;
        }
        boxes.messages.clear();
    }
}

// Clearing asks first; only Yes clears the rows.
// A row's date goes to the ledger only as its date fields keep it: "Hyväksy"
// refuses any other, names its row and keeps the dialog open.
TEST_F(KirjanpidonLannoitevalintaMalliTest, ARowsDateIsOneTheLedgerKeeps)
{
    // An empty date is allowed, and so is one without a year. Commas are turned into points and
    // outer blanks removed, so "1,5,26" is stored as "1.5.26". The last of February is respected:
    // "31.2.2026" looks like a date but is refused.
    const struct {
        const char* pvm;
        bool hyvaksytty;
        const char* tallennettu;
    } tapaukset[] = {
        {"45ab-99", false, ""}, {"31.2.2026", false, ""},   {".", false, ""},         {"toukokuu", false, ""},
        {"", true, ""},         {"1,5,26", true, "1.5.26"}, {" 1.5. ", true, "1.5."},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.pvm);
        Lannoitekirjaukset rivit;
        // The first row's date is good, so a refusal has to find its way to row 3.
        rivit[0] = {"A", "1.5.26", "100", "", "0", "1", "1", "1"};
        rivit[2] = {"B", t.pvm, "100", "", "0", "1", "1", "1"};
        avaa(rivit);
        boxes.messages.clear();
        std::optional<int> kohdistus;
        EXPECT_EQ(malli.cmdHyvaksy(kohdistus), t.hyvaksytty);
        // A bad date is pointed out through pvmKohdistus; this output is kept for a missing rate
        // and stays empty.
        EXPECT_EQ(kohdistus, std::nullopt);
        if (!t.hyvaksytty) {
            EXPECT_EQ(boxes.texts(), QStringList{"Anna kelvollinen päivämäärä"});
            EXPECT_EQ(malli.pvmKohdistus(), 3);
            EXPECT_FALSE(malli.hyvaksytty());
            continue;
        }
        EXPECT_TRUE(boxes.messages.isEmpty());
        EXPECT_EQ(malli.pvmKohdistus(), std::nullopt);
        EXPECT_EQ(malli.palautettavat()[2].pvm, t.tallennettu);
    }
}

TEST_F(KirjanpidonLannoitevalintaMalliTest, ClearingAsksWithNoAsTheDefault)
{
    Lannoitekirjaukset rivit;
    rivit[0] = {"A", "1.5.", "100", "250", "2", "27,0", "0,0", "0,0"};
    rivit[1] = {"B", "", "10", "", "0", "1", "1", "1"};
    avaa(rivit);
    boxes.answer(A::No);
    malli.cmdTyhjennaRivi(1);
    EXPECT_EQ(malli.rivi(1).nimi, "A");
    boxes.answer(A::Yes);
    malli.cmdTyhjennaRivi(1);
    // A cleared row gets the key "0", as an opened row without a fertiliser does; it becomes an
    // empty text only when written back.
    EXPECT_EQ(malli.rivi(1), (Lannoitekirjaus{"", "", "", "", "0", "", "", ""}));
    EXPECT_FALSE(malli.lukittu(1));
    // Only row B's N of 1 is left in the total, so clearing a row also refreshes the sums.
    EXPECT_EQ(malli.yhtN(), "1,0");
    boxes.answer(A::No);
    malli.cmdTyhjenna();
    EXPECT_EQ(malli.rivi(2).nimi, "B");
    // A question given way to reads as no answer of Yes: nothing is cleared.
    boxes.answer(A::Cancel);
    malli.cmdTyhjenna();
    EXPECT_EQ(malli.rivi(2).nimi, "B");
    boxes.answer(A::Yes);
    malli.cmdTyhjenna();
    EXPECT_EQ(malli.rivi(2).nimi, "");
    // One question for each of the five calls, refused ones included: the first two about row 1,
    // the other three about all rows.
    ASSERT_EQ(boxes.messages.size(), 5);
    EXPECT_EQ(boxes.messages[0].text, "Tyhjennetäänkö rivi 1 ?");
    EXPECT_EQ(boxes.messages[2].text, "Tyhjennetäänkö kaikkien lannoituskertojen tiedot?");
    for (const common::Message& m : boxes.messages) {
        EXPECT_EQ(m.buttons, common::Buttons::YesNoDefaultNo);
        // The answer used when nobody is there to reply must also be the one that clears nothing.
        EXPECT_EQ(m.unattended, common::Answer::No);
    }
}

// Per hectare to per parcel and back, on the parcel's area.
TEST_F(KirjanpidonLannoitevalintaMalliTest, PerHectareAndPerParcel)
{
    avaa();
    malli.rivi(1) = {"Oma", "", "120", "", "0", "1", "1", "1"};
    malli.cmdLohkolle(1);
    // 120 kg/ha on 2.5 ha is 300 kg.
    EXPECT_EQ(malli.rivi(1).lohkolleKg, "300");
    // A leading plus is accepted as part of the number: 500 kg on 2.5 ha is 200 kg/ha.
    malli.rivi(1).lohkolleKg = "+500";
    malli.cmdHehtaarille(1);
    EXPECT_EQ(malli.rivi(1).kgHa, "200");
    EXPECT_EQ(malli.yhteensaKg(), "200") << "a converted rate recomputes as a typed one";
    // Each direction checks the box it reads from, so the message names kg/ha here and kg/lohko
    // for the reverse.
    malli.rivi(1).kgHa = "abc";
    malli.cmdLohkolle(1);
    malli.rivi(1).lohkolleKg = "5x";
    malli.cmdHehtaarille(1);
    EXPECT_EQ(boxes.texts(),
              QStringList({"Anna kelvollinen luku ruutuun \"kg/ha\"", "Anna kelvollinen luku ruutuun \"kg/lohko\""}));
    boxes.messages.clear();

    // With no area there is nothing to divide by: the rate is emptied, although it held 120, and
    // one message names the failed calculation.
    KirjanpidonLannoitevalintaMalli ilmanAlaa{taulukko, 0};
    ilmanAlaa.avaa({});
    ilmanAlaa.rivi(1) = {"Oma", "", "120", "300", "0", "1", "1", "1"};
    ilmanAlaa.cmdHehtaarille(1);
    EXPECT_EQ(ilmanAlaa.rivi(1).kgHa, "");
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("'Laske lannoitemäärä hehtaarille'"));
}

// A conversion its box does not take is told by the box's name, and the row,
// and so what goes back to the ledger, keeps what it had.
TEST_F(KirjanpidonLannoitevalintaMalliTest, AConversionPastItsBoxIsToldAndLeavesTheRow)
{
    // The placeholders are the box's name, the converted value and the largest number the box
    // takes.
    const QString vika = "Ruudun \"%1\" arvo \"%2\" ei kelpaa: suurin sallittu lukuarvo on %3.";
    const Lannoitekirjaus rivi{"Oma", "", "120", "40000", "0", "1", "1", "1"};

    KirjanpidonLannoitevalintaMalli pieni{taulukko, 0.3};
    pieni.avaa({});
    pieni.rivi(1) = rivi;
    boxes.messages.clear();
    pieni.cmdHehtaarille(1);
    // 40000 / 0.3 = 133333 when rounded, more than the five digits kg/ha can hold.
    EXPECT_EQ(boxes.texts(), QStringList{vika.arg("kg/ha", "133333", "99999")}) << "40000 kg on 0.3 ha";
    EXPECT_EQ(pieni.rivi(1).kgHa, "120");
    EXPECT_EQ(pieni.palautettavat()[0].kgHa, "120");

    KirjanpidonLannoitevalintaMalli suuri{taulukko, 30};
    suuri.avaa({});
    suuri.rivi(1) = rivi;
    // Raised from 120 so that the product, 40000 × 30 = 1200000, exceeds the six digits of the
    // parcel box.
    suuri.rivi(1).kgHa = "40000";
    boxes.messages.clear();
    suuri.cmdLohkolle(1);
    EXPECT_EQ(boxes.texts(), QStringList{vika.arg("kg/lohko", "1200000", "999999")}) << "40000 kg/ha on 30 ha";
    // Still the amount the row started with, not the product and not a shortened form of it.
    EXPECT_EQ(suuri.rivi(1).lohkolleKg, "40000");
    EXPECT_EQ(suuri.palautettavat()[0].lohkolleKg, "40000");
}

} // namespace
