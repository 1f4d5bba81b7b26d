// The ledger's manure-row dialog driven through its model, as the user drives the dialog.
#include "records/KirjanpidonLantavalintaMalli.h"

#include "support/GlobalStateFixture.h"

#include <array>
#include <gtest/gtest.h>
#include <utility>

namespace {

using records::KirjanpidonLantavalintaMalli;
using records::Lantakirjaukset;
using records::Lantakirjaus;
using A = common::Answer;

// Contents are kg of N, P and K per tonne when tonneittain is true, otherwise per cubic metre;
// pHyv is the P utilisation in percent. N has no percentage here, because it comes from the
// spreading time chosen for the row.
LantalajiTietue lantalaji(qint32 avain, const QString& nimi, float n, float p, float k, bool tonneittain, qint16 pHyv)
{
    LantalajiTietue t;
    t.keyLantalaji = avain;
    t.nimi = nimi;
    t.NPit = n;
    t.PPit = p;
    t.KPit = k;
    t.pitOnKgPerTonni = tonneittain;
    t.PnHyvaksikayttoPros = pHyv;
    return t;
}

// A row as the ledger stores it: name, amount, unit, time, utilisations, key and figures.
Lantakirjaus rivi(const QString& nimi, const QString& maara, const QString& avain, const QString& nHyv,
                  const QString& pHyv, const QString& n = {}, const QString& p = {}, const QString& k = {})
{
    // Unit, spreading time, date and parcel amount are not parameters; a test that needs them
    // assigns them to the returned row.
    Lantakirjaus r;
    r.nimi = nimi;
    r.maaraHa = maara;
    r.avain = avain;
    r.nHyvaksikaytto = nHyv;
    r.pHyvaksikaytto = pHyv;
    r.n = n;
    r.p = p;
    r.k = k;
    return r;
}

// The figures are compared as texts in the order N, P, K, so rounding, the decimal comma and an
// emptied figure all show in one comparison.
QStringList luvut(const Lantakirjaus& r)
{
    return {r.n, r.p, r.k};
}

// The farm's manure types, the newest first; element 0's key is only the next one to be given.
class KirjanpidonLantavalintaMalliTest : public testing_support::GlobalStateFixture {
protected:
    // Opening can itself raise a message. Dropping it here lets a test count only what its own
    // steps say; a test about the opening message calls malli.avaa directly instead.
    void avaa(const Lantakirjaukset& rivit = {})
    {
        malli.avaa(rivit);
        boxes.messages.clear();
    }
    // The totals in the order N, P, K and amount. The nutrients carry one decimal, the amount
    // none.
    QStringList summat() const { return {malli.yhtN(), malli.yhtP(), malli.yhtK(), malli.yhteensaM3()}; }

    // One type is counted per cubic metre and one per tonne, so both units are covered. The spaces
    // around the slurry's name are there to be trimmed. The table must stay declared before malli,
    // which takes it in its initialiser.
    LantalajiTaulukkoTyyppi taulukko{lantalaji(9, "-", 0, 0, 0, false, 0),
                                     lantalaji(8, " Naudan lietelanta ", 3, 0.5f, 3.5f, false, 85),
                                     lantalaji(5, "Kuivalanta", 4.5f, 0.8f, 5, true, 75)};
    // The second argument is the parcel's area in hectares; 2.5 makes 12 per hectare 30 per
    // parcel.
    KirjanpidonLantavalintaMalli malli{taulukko, 2.5};
};

// The list puts "Ei mitään" with key 0 in place of element 0 and then gives the types in table
// order with trimmed names. An index found for a key is thus a position in this list.
TEST_F(KirjanpidonLantavalintaMalliTest, ListAndTheIndexOfAKey)
{
    using V = records::Lannoitevaihtoehto;
    EXPECT_EQ(malli.TaytaLantalista(), QList<V>({{"Ei mitään", 0}, {"Naudan lietelanta", 8}, {"Kuivalanta", 5}}));
    // Key 9 belongs to element 0, 3 is in no type and 0 means no manure: all three fall back to
    // index 0, the "Ei mitään" choice.
    const std::array<std::pair<qint32, qsizetype>, 5> paikat{{{8, 1}, {5, 2}, {9, 0}, {3, 0}, {0, 0}}};
    for (const auto& [avain, paikka] : paikat)
        EXPECT_EQ(malli.HaeLantalajinIndeksi(avain), paikka) << avain;
    EXPECT_EQ(KirjanpidonLantavalintaMalli::Yksikot, QStringList({"m3/ha", "t/ha"}));
    EXPECT_EQ(KirjanpidonLantavalintaMalli::Levitysajankohdat,
              QList<V>({{"Sadolle N=100%", 100}, {"Ed. syksynä, N=75%", 75}}));
}

// A type chosen for a row, then its spreading time and amount: the name, unit,
// key, lock, the figures from the type's contents and the totals.
TEST_F(KirjanpidonLantavalintaMalliTest, RowFromAManureTypeAndItsSpreadingTime)
{
    avaa();
    // Rows are numbered from 1 here, while the arrays given to avaa and returned by palautettavat
    // start from 0. The second argument is a type's key, not its place in the list.
    malli.cmValitseLannoite(2, 5);
    // r refers to the model's own row, so the checks below see each later change without fetching
    // the row again.
    const Lantakirjaus& r = malli.rivi(2);
    EXPECT_EQ(r.nimi, "Kuivalanta (N=4,5 P=0,8kg/t)");
    EXPECT_EQ(r.yksikko, "t/ha");
    EXPECT_EQ(r.avain, "5");
    EXPECT_EQ(r.pHyvaksikaytto, "75");
    EXPECT_TRUE(malli.lukittu(2));
    EXPECT_EQ(luvut(r), QStringList({"", "", ""})) << "no amount, no time";

    // A test plays the box by writing the field first and then calling its change handler; the
    // assignment alone recomputes nothing.
    malli.rivi(2).maaraHa = "20";
    malli.txtLantaM3Ha_Change(2);
    EXPECT_EQ(luvut(r), QStringList({"", "", ""})) << "no time chosen: N utilisation 0";
    malli.cmbLevitysajankohta_Click(2, 1);
    EXPECT_EQ(r.levitysajankohta, "Ed. syksynä, N=75%");
    EXPECT_EQ(r.nHyvaksikaytto, "75");
    EXPECT_EQ(malli.ajankohta(2), 1);
    // 20 t/ha of Kuivalanta: N 20 x 4.5 x 75 % = 67.5, P 20 x 0.8 x 75 % = 12.0 and K 20 x 5 =
    // 100.0. The 75 % for N is the time's, the 75 % for P the type's own.
    EXPECT_EQ(luvut(r), QStringList({"67,5", "12,0", "100,0"}));
    malli.cmbLevitysajankohta_Click(2, 0);
    EXPECT_EQ(luvut(r), QStringList({"90,0", "12,0", "100,0"})) << "K follows no utilisation";
    // Taking the time away sets the N utilisation to "0", and that empties all three figures, even
    // P and K, which do not depend on the time.
    malli.cmbLevitysajankohta_Click(2, std::nullopt);
    EXPECT_EQ(r.nHyvaksikaytto, "0");
    EXPECT_EQ(r.levitysajankohta, "");
    EXPECT_EQ(luvut(r), QStringList({"", "", ""}));
    // Without an amount row 2 adds nothing, so the totals checked at the end are those of row 4
    // alone.
    malli.rivi(2).maaraHa.clear();
    malli.txtLantaM3Ha_Change(2);

    // A slurry per cubic metre: 3 kg N at 75 % and 20 m3/ha.
    malli.cmValitseLannoite(4, 8);
    EXPECT_EQ(malli.rivi(4).nimi, "Naudan lietelanta (N=3 P=0,5kg/m3)");
    EXPECT_EQ(malli.rivi(4).yksikko, "m3/ha");
    // Time first and amount second, the reverse of row 2: the figures appear once both are there,
    // in either order.
    malli.cmbLevitysajankohta_Click(4, 1);
    malli.rivi(4).maaraHa = "20";
    malli.txtLantaM3Ha_Change(4);
    // P is 20 x 0.5 x 85 % = 8.5 and K 20 x 3.5 = 70.0.
    EXPECT_EQ(luvut(malli.rivi(4)), QStringList({"45,0", "8,5", "70,0"}));
    EXPECT_EQ(summat(), QStringList({"45,0", "8,5", "70,0", "20"}));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

// An amount its box takes can give a nutrient figure past the nutrient's box:
// it is told by the box's name and the row keeps no figures, the totals none.
TEST_F(KirjanpidonLantavalintaMalliTest, AFigurePastItsBoxIsToldAndTheRowKeepsNone)
{
    avaa();
    malli.cmValitseLannoite(1, 5);
    malli.cmbLevitysajankohta_Click(1, 0);
    // The largest whole amount that fits: K is 19999 x 5 = 99995.0, still under the limit of
    // 99999.
    malli.rivi(1).maaraHa = "19999";
    malli.txtLantaM3Ha_Change(1);
    EXPECT_EQ(luvut(malli.rivi(1)), QStringList({"89995,5", "11999,4", "99995,0"}));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
    // One tonne more makes K 100000.0. N at 90000 and P at 12000 would still fit, but the row
    // loses all three figures together.
    malli.rivi(1).maaraHa = "20000";
    malli.txtLantaM3Ha_Change(1);
    EXPECT_EQ(boxes.texts(),
              QStringList{"Ruudun \"K\" arvo \"100000,0\" ei kelpaa: suurin sallittu lukuarvo on 99999."});
    EXPECT_EQ(luvut(malli.rivi(1)), QStringList({"", "", ""}));
    // The totals turn into empty texts, not zeros; zeros are what a ledger without entries shows.
    EXPECT_EQ(summat(), QStringList({"", "", "", ""}));
}

// Stored rows worked out again when their amount changes.
TEST_F(KirjanpidonLantavalintaMalliTest, RowFiguresOfStoredRows)
{
    // A case is a stored row and the N, P and K texts expected once its amount box reports a
    // change.
    struct Tapaus {
        const char* nimi;
        Lantakirjaus rivi;
        QStringList npk;
    };
    // The stored figures "9" match no computed result, so a figure left as it was can be told from
    // one worked out or emptied. In the complete row N is 20 x 3 x 100 % = 60.0. Key 3 is in no
    // type of the table, and the amount "2O" ends in a letter. Key "0" marks typed manure, whose
    // texts stay exactly as given, without a decimal added.
    const QList<Tapaus> tapaukset{
        {"complete", rivi("Liete", "20", "8", "100", "85", "9", "9", "9"), {"60,0", "8,5", "70,0"}},
        {"a type gone from the farm", rivi("Vanha", "20", "3", "100", "85", "9", "9", "9"), {"", "", ""}},
        {"N utilisation 0", rivi("Liete", "20", "8", "0", "85", "9", "9", "9"), {"", "", ""}},
        {"P utilisation 0", rivi("Liete", "20", "8", "100", "0", "9", "9", "9"), {"", "", ""}},
        {"an amount that is no number", rivi("Liete", "2O", "8", "100", "85", "9", "9", "9"), {"", "", ""}},
        {"no name", rivi(" ", "20", "8", "100", "85", "9", "9", "9"), {"", "", ""}},
        {"typed manure keeps its figures", rivi("Oma", "20", "0", "0", "0", "1,5", "2", "3"), {"1,5", "2", "3"}},
    };
    for (const Tapaus& t : tapaukset) {
        Lantakirjaukset rivit;
        // Index 2 of the array is row 3 of the model.
        rivit[2] = t.rivi;
        avaa(rivit);
        malli.txtLantaM3Ha_Change(3);
        EXPECT_EQ(luvut(malli.rivi(3)), t.npk) << t.nimi;
        // A row that cannot be worked out loses its figures silently on this path.
        EXPECT_TRUE(boxes.messages.isEmpty()) << t.nimi;
    }

    // Typing changes a typed manure's totals only through its figures.
    Lantakirjaukset rivit;
    rivit[0] = rivi("Oma", "20", "0", "0", "0", "1", "2", "3");
    avaa(rivit);
    EXPECT_EQ(summat(), QStringList({"1,0", "2,0", "3,0", "20"}));
    malli.rivi(1).maaraHa = "30";
    malli.txtLantaM3Ha_Change(1);
    EXPECT_EQ(summat(), QStringList({"1,0", "2,0", "3,0", "20"}));
    // This handler adds the rows up again, so the new N and the amount 30 typed earlier reach the
    // totals together.
    malli.rivi(1).n = "4";
    malli.ravinne_Change(1);
    EXPECT_EQ(summat(), QStringList({"4,0", "2,0", "3,0", "30"}));
}

// Opening tidies the stored texts for the boxes, and writing back trims them and cuts them to the
// ledger's widths. Each of the five rows below carries its own kind of odd content.
TEST_F(KirjanpidonLantavalintaMalliTest, OpeningAndWritingBack)
{
    Lantakirjaukset kirjanpito;
    // Row 1 has a zero amount, row 2 a zero N beside real P and K, row 3 a key and percentages
    // that are no numbers, row 4 an unreadable amount, and row 5 texts longer than the ledger
    // keeps.
    kirjanpito[0] = rivi("Liete", "0", "8", "100", "85", "0", "0", "0");
    kirjanpito[1] = rivi("Liete", "20", "8", "75", "85", "0", "8,5", "70,0");
    kirjanpito[2] = rivi("Oma", "20", "x", "", "ab", "1", "2", "3");
    kirjanpito[3] = rivi("Oma", "abc", "0", "0", "0", "1", "2", "3");
    kirjanpito[4] = rivi(QString(60, 'x') + "  ", "12345678901", "0", "0", "0", "1", "2", "3");
    kirjanpito[4].levitysajankohta = QString(25, 'a');
    kirjanpito[4].yksikko = "kg/ha";
    kirjanpito[4].pvm = " 1.5.26 ";
    kirjanpito[4].lohkolle = "+50";
    avaa(kirjanpito);

    EXPECT_EQ(malli.rivi(1).maaraHa, "") << "a stored amount \"0\" opens empty";
    EXPECT_EQ(luvut(malli.rivi(1)), QStringList({"", "", ""}));
    EXPECT_EQ(luvut(malli.rivi(2)), QStringList({"", "", ""})) << "a ledger N of \"0\" opens all three empty";
    // A key "x", an empty N utilisation and a P utilisation "ab" all open as "0", which makes the
    // row typed manure. Its own figures therefore stay.
    EXPECT_EQ(QStringList({malli.rivi(3).avain, malli.rivi(3).nHyvaksikaytto, malli.rivi(3).pHyvaksikaytto}),
              QStringList({"0", "0", "0"}));
    EXPECT_EQ(luvut(malli.rivi(3)), QStringList({"1", "2", "3"}));
    EXPECT_EQ(luvut(malli.rivi(4)), QStringList({"", "", ""})) << "no amount, no figures";
    EXPECT_EQ(malli.rivi(5).yksikko, "kg/ha");
    // A row with a farm type's key is locked; one with key "0" is open for typing.
    EXPECT_TRUE(malli.lukittu(1));
    EXPECT_FALSE(malli.lukittu(3));
    // The stored N utilisation 75 does not choose a spreading time by itself, since the row's time
    // text is empty.
    EXPECT_FALSE(malli.ajankohta(2).has_value());
    EXPECT_TRUE(malli.naytetty());

    const Lantakirjaukset takaisin = malli.palautettavat();
    EXPECT_EQ(takaisin[2].avain, "") << "a key \"0\" is written empty";
    EXPECT_EQ(takaisin[1].avain, "8");
    // Row 5 goes back with 50 of its 60 name characters, 20 of the 25 in its time and 10 of the 11
    // digits in its amount; the date loses the spaces around it.
    const Lantakirjaus& viides = takaisin[4];
    EXPECT_EQ(viides.nimi, QString(50, 'x'));
    EXPECT_EQ(viides.levitysajankohta, QString(20, 'a'));
    EXPECT_EQ(viides.maaraHa, "1234567890");
    EXPECT_EQ(viides.pvm, "1.5.26");
    EXPECT_EQ(viides.lohkolle, "+50");
    EXPECT_EQ(viides.yksikko, "kg/ha") << "the unit goes back as it stands";
    EXPECT_EQ(takaisin[5], rivi("", "", "", "0", "0")) << "only the key \"0\" of an unused row goes back empty";

    // Typing recomputes only while the dialog is shown.
    malli.suljettu();
    // While shown, the dialog would work these values out as N 10 x 3 x 100 % = 30.0; after
    // suljettu the figure stays empty.
    malli.rivi(2).nHyvaksikaytto = "100";
    malli.rivi(2).maaraHa = "10";
    malli.txtLantaM3Ha_Change(2);
    EXPECT_EQ(malli.rivi(2).n, "");
}

// A row with an amount and figures but no name cannot be added up. The message names it by its
// number counted from 1, and the good row before it does not leave a partial total behind.
TEST_F(KirjanpidonLantavalintaMalliTest, TotalsStopAtTheFirstFaultyRow)
{
    Lantakirjaukset rivit;
    rivit[0] = rivi("Oma", "20", "0", "0", "0", "1", "2", "3");
    rivit[1] = rivi("", "10", "0", "0", "0", "1", "2", "3");
    // Opened directly, not through the fixture's avaa, which would drop the message this test is
    // about.
    malli.avaa(rivit);
    EXPECT_EQ(boxes.texts(), QStringList({"Rivin 2 tietoja ei voida laskea. Tarkista, että luvut ovat oikein ja "
                                          "lannalla on nimi."}));
    EXPECT_EQ(summat(), QStringList({"", "", "", ""}));
}

// Clearing a row asks with No as the default, everything asks with Yes.
TEST_F(KirjanpidonLantavalintaMalliTest, ClearingRowsAndEverything)
{
    Lantakirjaukset rivit;
    // Row 2 is typed manure and must outlive the clearing of row 3; its figures are then the whole
    // of the totals.
    rivit[1] = rivi("Oma", "10", "0", "0", "0", "1", "1", "1");
    rivit[2] = rivi("Liete", "20", "8", "100", "85", "60,0", "8,5", "70,0");
    rivit[2].levitysajankohta = "Sadolle N=100%";
    rivit[2].yksikko = "m3/ha";
    rivit[2].pvm = "1.5.26";
    rivit[2].lohkolle = "50";
    avaa(rivit);
    // The time is chosen through the model so that clearing the row has a choice to drop as well
    // as texts.
    malli.cmbLevitysajankohta_Click(3, 0);
    boxes.messages.clear();

    // Answers are queued before the call that asks, one for each question expected.
    boxes.answer(A::No);
    // Choosing key 0, "Ei mitään", for a filled row is the request to clear it.
    malli.cmValitseLannoite(3, 0);
    EXPECT_EQ(malli.rivi(3).nimi, "Liete");
    EXPECT_EQ(malli.rivi(3).n, "60,0");
    boxes.answer(A::Yes);
    malli.cmValitseLannoite(3, 0);
    EXPECT_EQ(malli.rivi(3), Lantakirjaus{});
    EXPECT_FALSE(malli.ajankohta(3).has_value());
    EXPECT_FALSE(malli.lukittu(3));
    EXPECT_EQ(summat(), QStringList({"1,0", "1,0", "1,0", "10"}));

    boxes.answer(A::No);
    malli.cmdTyhjenna();
    EXPECT_EQ(malli.rivi(2).nimi, "Oma");
    boxes.answer(A::Yes);
    malli.cmdTyhjenna();
    EXPECT_EQ(malli.rivi(2), Lantakirjaus{});
    EXPECT_EQ(summat(), QStringList({"0,0", "0,0", "0,0", "0"}));

    // Messages 0 and 1 are the row's question answered No and Yes, 2 and 3 the same for
    // everything. The count is asserted first because the checks below index into the list.
    ASSERT_EQ(boxes.messages.size(), 4);
    EXPECT_EQ(boxes.messages[0].text, "Tyhjennetäänkö rivi 3 ?");
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
    EXPECT_EQ(boxes.messages[2].text, "Tyhjennetäänkö kaikki lannanlevitysmerkinnät?");
    EXPECT_EQ(boxes.messages[2].buttons, common::Buttons::YesNo);
    // The unattended answer is No for this question too, although its default button is Yes.
    EXPECT_EQ(boxes.messages[2].unattended, common::Answer::No);
}

// "Hyväksy" on a table of rows: the answer given, what was said and whether the dialog closes.
TEST_F(KirjanpidonLantavalintaMalliTest, Acceptance)
{
    const QString tyhja = "Et ole antanut yhtään lannanlevityskerran nimeä. Hyväksytäänkö lomake siten, että se on "
                          "tyhjä?";
    const QString eiMaaraa =
        "Olet antanut lannan nimen mutta et sen määrää. Poista lannan tiedot tai anna lannan määrä.";
    const QString yksikko2 = "Rivi 2. Määrän yksikkö on oltava muotoa m3/ha tai t/ha. ";
    const QString virhe2 = "Tiedoissa on virhe rivillä 2. Jos lannan määrä on annettu, niin rivillä on myös oltava "
                           "N, P ja K määrät. Korjaa.";
    // A row that passes: a name, a whole amount, an accepted unit and all three figures. The other
    // rows differ from it in what their case is about.
    Lantakirjaus ok = rivi("Oma", "20", "0", "0", "0", "1", "1", "1");
    ok.yksikko = "t/ha";
    Lantakirjaus kgHa = ok;
    kgHa.yksikko = "kg/ha";
    Lantakirjaus pvmVain;
    pvmVain.pvm = "1.5.26";
    struct Tapaus {
        const char* nimi;
        QList<Lantakirjaus> rivit;
        QList<A> vastaukset;
        bool hyvaksytty;
        QStringList viestit;
        // The number, counted from 1, of the row to go to; empty when the command points to none.
        std::optional<int> kohdistus;
    };
    // The "0,5" row has no unit either and the last row lacks both unit and figures, yet each
    // refusal gives a single message. Only the missing amount points to a row; the unit and the
    // figures name theirs in the text.
    const QList<Tapaus> tapaukset{
        {"all names empty, No", {pvmVain}, {A::No}, false, {tyhja}, {}},
        {"all names empty, Yes clears the rows", {pvmVain}, {A::Yes}, true, {tyhja}, {}},
        {"complete rows", {ok, ok}, {}, true, {}, {}},
        {"an amount of \"0,5\" reads as none",
         {ok, ok, rivi("B", "0,5", "0", "0", "0", "1", "1", "1")},
         {},
         false,
         {eiMaaraa},
         3},
        {"the unit kg/ha", {ok, kgHa}, {}, false, {yksikko2}, {}},
        {"a type without a time has no figures", {ok, rivi("Liete", "20", "8", "0", "85")}, {}, false, {virhe2}, {}},
    };
    for (const Tapaus& t : tapaukset) {
        Lantakirjaukset rivit;
        for (qsizetype i = 0; i < t.rivit.size(); ++i)
            rivit[std::size_t(i)] = t.rivit[i];
        // One model serves all the cases, so an acceptance in one must not linger as hyvaksytty in
        // the next.
        avaa(rivit);
        for (A vastaus : t.vastaukset)
            boxes.answer(vastaus);
        // Starts empty, so a value afterwards can only have come from the command.
        std::optional<int> kohdistus;
        EXPECT_EQ(malli.cmdHyvaksy(kohdistus), t.hyvaksytty) << t.nimi;
        EXPECT_EQ(malli.hyvaksytty(), t.hyvaksytty) << t.nimi;
        EXPECT_EQ(boxes.texts(), t.viestit) << t.nimi;
        EXPECT_EQ(kohdistus, t.kohdistus) << t.nimi;
        for (const common::Message& m : boxes.messages)
            EXPECT_EQ(m.icon, common::Icon::Information) << t.nimi;
        // Holds for the one case where Yes was answered: accepting the form as empty also wipes
        // the date that was there.
        if (!t.vastaukset.isEmpty() && t.hyvaksytty) {
            EXPECT_EQ(malli.palautettavat(), Lantakirjaukset{}) << t.nimi;
        }
        boxes.messages.clear();
    }
}

// Per hectare to per parcel and back on the parcel's area, and the P utilisation shown.
TEST_F(KirjanpidonLantavalintaMalliTest, PerHectareAndPerParcel)
{
    Lantakirjaukset rivit;
    rivit[0] = rivi("Liete", "", "8", "100", "85");
    avaa(rivit);
    malli.rivi(1).maaraHa = "12";
    // 12 x 2.5 ha = 30 for the parcel.
    malli.cmdLohkolle(1);
    EXPECT_EQ(malli.rivi(1).lohkolle, "30");
    malli.rivi(1).lohkolle = "+50";
    // 50 / 2.5 ha = 20 per hectare; the plus sign is read as part of the number.
    malli.cmdHehtaarille(1);
    EXPECT_EQ(malli.rivi(1).maaraHa, "20");
    EXPECT_EQ(malli.rivi(1).n, "60,0") << "a converted amount recomputes the row";
    EXPECT_EQ(malli.yhteensaM3(), "20");
    // Neither "abc" nor "5x" is a number as a whole, so each command names its source box and
    // converts nothing. The third text, "85", is the P utilisation shown on a click.
    malli.rivi(1).maaraHa = "abc";
    malli.cmdLohkolle(1);
    malli.rivi(1).lohkolle = "5x";
    malli.cmdHehtaarille(1);
    malli.lblPnHyvaksikaytto_Click(1);
    EXPECT_EQ(boxes.texts(), QStringList({"Anna kelvollinen luku ruutuun \"/ ha\"",
                                          "Anna kelvollinen luku ruutuun \"/ lohko\"", "85"}));
    // The second model below speaks through the same boxes, so the list is emptied before its
    // single message is counted.
    boxes.messages.clear();

    // With an area of 0 there is nothing to divide the parcel's 300 by: the amount per hectare is
    // emptied and the user is told.
    KirjanpidonLantavalintaMalli ilmanAlaa{taulukko, 0};
    ilmanAlaa.avaa(rivit);
    ilmanAlaa.rivi(1).maaraHa = "20";
    ilmanAlaa.rivi(1).lohkolle = "300";
    ilmanAlaa.cmdHehtaarille(1);
    EXPECT_EQ(ilmanAlaa.rivi(1).maaraHa, "");
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("'Laske lannoitemäärä hehtaarille'"));
}

} // namespace
