/*
 * Exercises the model behind the dialog that numbers parcels for listings, first on its own and
 * then through AsetaJarjestys against a plan database. The model splits its records into a free
 * list and a numbered list; the tests select lines, set the number box and call the button
 * handlers, then compare list texts, selection, changed flags and message boxes. AsetaJarjestys
 * takes the dialog as a callback that gets the filled model and returns whether to accept, so a
 * test plays the user inside it. A callback that returns false leaves the database as it was.
 */
#include "plans/ListanJarjestys.h"
#include "common/Ohjelmatiedot.h"
#include "plandb/PlanFixture.h"

#include <QQueue>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

using plans::ListanJarjestysMalli;
using Lista = ListanJarjestysMalli::Lista;
using Siirto = ListanJarjestysMalli::Siirto;

// Compared as the start of the message, so details that follow it do not matter to the tests.
const QString diskError = "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.";

class ListanJarjestysTest : public testing_support::PlanFixture {
protected:
    // A parcel with its stored listing number; no number stores Null.
    qint32 lohko(const QString& nimi, const QString& kasvulohko, const std::optional<QString>& numero)
    {
        // The number is written in a separate update, so that texts such as " 3", "00" or "x1" get
        // into the column just as given.
        const qint32 avain = lisaaLohko(nimi, "0123456789", kasvulohko, 1.0f);
        auto paivitys = db().prepare("UPDATE LOHKOT SET sNumeroListassa = ?1 WHERE keyLohko = ?2");
        // A nullopt binds an invalid QVariant, which is stored as Null, while an optional holding
        // an empty text takes the other branch.
        paivitys.bind(1, numero ? QVariant(*numero) : QVariant());
        paivitys.bind(2, avain);
        paivitys.execute();
        return avain;
    }

    QVariant tallennettu(qint32 avain) const
    {
        // Reads the column raw, so a test can tell Null from an empty text. The key must be that
        // of a stored row.
        auto rivi = db().prepare("SELECT sNumeroListassa FROM LOHKOT WHERE keyLohko = ?1");
        rivi.bind(1, avain);
        rivi.next();
        return rivi.value("sNumeroListassa");
    }

    ListanJarjestysMalli luettu()
    {
        // Reads the stored rows into the list that tayta splits, so a test covers the database
        // read and the split together.
        QList<plandb::LohkonListausnumero> lohkot;
        EXPECT_TRUE(plandb::LueListausnumerot(plan, lohkot));
        ListanJarjestysMalli malli;
        malli.tayta(lohkot);
        return malli;
    }

    static QStringList tekstit(const QList<ListanJarjestysMalli::Rivi>& rivit)
    {
        QStringList t;
        for (const auto& r : rivit)
            t << r.teksti;
        return t;
    }
    static QStringList valitut(const QList<ListanJarjestysMalli::Rivi>& rivit)
    {
        // Selected lines in list order. Comparing the whole result with a single text therefore
        // also proves that no other line is selected.
        QStringList t;
        for (const auto& r : rivit) {
            if (r.valittu)
                t << r.teksti;
        }
        return t;
    }
    static void valitse(ListanJarjestysMalli& malli, Lista lista, const QString& teksti)
    {
        // Sets the state of each line, not just of the wanted one, so an earlier selection cannot
        // linger. A text that matches no line, such as "", clears the whole list.
        const auto& rivit = malli.rivit(lista);
        for (qsizetype i = 0; i < rivit.size(); ++i)
            malli.valitse(lista, i, rivit[i].teksti == teksti);
    }
    const ListanJarjestysMalli::Tietue& tietue(const ListanJarjestysMalli& malli, qint32 avain)
    {
        // The record is looked up by key, because its place in tietueet() differs from its place
        // in the sorted lists. The key must be one the model was filled with.
        return malli.tietueet()[malli.HaeLohkonIndeksi(avain)];
    }
};

// Text order goes character by character, not by value: "07" comes before "7", and "x1" comes
// after the digits. Null, blank and empty numbers all put the parcel in the free list, and the
// padded name "  Ahde  " shows that lines use the trimmed name.
TEST_F(ListanJarjestysTest, OpeningSplitsTheParcelsByTheirStoredNumberInTextOrder)
{
    lohko("Mäki", "M1", std::nullopt);
    lohko("  Ahde  ", "A1", QString(" "));
    lohko("Öljy", "Ö1", QString());
    lohko("Zeta", "Z1", QString("07"));
    lohko("Ranta", "R1", QString("7"));
    lohko("Suo", "S1", QString("00"));
    lohko("Kari", "K1", QString("x1"));
    lohko("Aho", "A2", QString("07"));

    const ListanJarjestysMalli malli = luettu();
    EXPECT_EQ(tekstit(malli.lstVapaat()), (QStringList{"Ahde (A1)", "Mäki (M1)", "Öljy (Ö1)"}));
    // Stored numbers unchanged; two parcels of one number sort by name.
    EXPECT_EQ(tekstit(malli.lstValmiit()),
              (QStringList{"00. Suo (S1)", "07. Aho (A2)", "07. Zeta (Z1)", "7. Ranta (R1)", "x1. Kari (K1)"}));
    EXPECT_TRUE(valitut(malli.lstVapaat()).isEmpty());
    // Opening must not mark a record as changed, since the marks decide what an accept writes.
    for (const auto& t : malli.tietueet())
        EXPECT_FALSE(t.muutettu);
}

TEST_F(ListanJarjestysTest, APlanWithoutParcelsIsToldAndShowsNoDialog)
{
    // Set by the callback alone, so it shows whether the dialog was opened. The callback would
    // accept, yet the result is nullopt, the same as for a cancel.
    bool naytetty = false;
    LohkoTietue nykyinen;
    const auto tulos = ListanJarjestysMalli::AsetaJarjestys(plan, nykyinen, [&](ListanJarjestysMalli&) {
        naytetty = true;
        return true;
    });
    EXPECT_EQ(tulos, std::nullopt);
    EXPECT_FALSE(naytetty);
    EXPECT_EQ(boxes.texts(), QStringList{"Lohkoja ei ole."});
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);
}

// The box has to hold a whole number from 1 to 99; a refusal leaves both its text and the lists as
// they were. The step of chkPlus comes after the move: "7" stores 07 and leaves 8 in the box.
TEST_F(ListanJarjestysTest, MovingRightTakesTheBoxsNumberOnlyWhenItIsAListingNumber)
{
    const struct {
        QString numero;
        bool plus;
        QString valittu; // the line to select; none with several lines
        Siirto tulos;
        QStringList viestit;
        QString numeroSitten;
    } tapaukset[] = {
        {"7", true, "Mäki (M1)", Siirto::Siirretty, {}, "8"},
        {"7", false, "Mäki (M1)", Siirto::Siirretty, {}, "7"},
        {"12", false, "Ahde (A1)", Siirto::Siirretty, {}, "12"},
        {"0", false, "Mäki (M1)", Siirto::NumeroHylatty, {"Järjestysnumeron on oltava välillä 1..99"}, "0"},
        {"", false, "Mäki (M1)", Siirto::NumeroHylatty, {"Järjestysnumeron on oltava välillä 1..99"}, ""},
        {"ab", false, "Mäki (M1)", Siirto::NumeroHylatty, {"Järjestysnumeron on oltava välillä 1..99"}, "ab"},
        {"100", false, "Mäki (M1)", Siirto::NumeroHylatty, {"Järjestysnumeron on oltava välillä 1..99"}, "100"},
        {"7", false, "", Siirto::EiSiirretty, {"Valitse lohko."}, "7"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.numero.toStdString() + " " + t.valittu.toStdString());
        ListanJarjestysMalli malli;
        malli.tayta({{1, "Ahde", "A1", "", ""}, {2, "Mäki", "M1", "", ""}, {3, "Suo", "S1", "", ""}});
        boxes.messages.clear();
        // An empty valittu clears the selection. With three free lines there is no single line to
        // fall back on, so the last case is told to choose a parcel although its number is good.
        valitse(malli, Lista::Vapaat, t.valittu);
        malli.txtNumero = t.numero;
        malli.chkPlus = t.plus;
        EXPECT_EQ(malli.cmdValmiisiin_Click(), t.tulos);
        EXPECT_EQ(boxes.texts(), t.viestit);
        EXPECT_EQ(malli.txtNumero, t.numeroSitten);
        if (t.tulos != Siirto::Siirretty) {
            EXPECT_EQ(malli.lstVapaat().size(), 3);
            EXPECT_TRUE(malli.lstValmiit().isEmpty());
            continue;
        }
        // Stored numbers are padded to two digits, "7" to "07" while "12" stays, which makes text
        // order agree with number order within 1..99.
        const QString numero = QString::number(t.numero.toInt()).rightJustified(2, '0');
        EXPECT_EQ(tekstit(malli.lstValmiit()), QStringList{numero + ". " + t.valittu});
        EXPECT_EQ(valitut(malli.lstValmiit()), QStringList{numero + ". " + t.valittu});
        // The line now in the moved line's place is selected.
        EXPECT_EQ(valitut(malli.lstVapaat()), QStringList{t.valittu == "Ahde (A1)" ? "Mäki (M1)" : "Suo (S1)"});
        // The numbered list holds just the moved line here, so its first row gives the key of the
        // record behind it.
        const qint32 avain = malli.lstValmiit()[0].keyLohko;
        EXPECT_EQ(tietue(malli, avain).sNumeroListassa, numero);
        EXPECT_TRUE(tietue(malli, avain).muutettu);
    }
}

TEST_F(ListanJarjestysTest, MovesTakeTheLastSelectedOrTheOnlyLineAndSelectTheLastWhenTheEndGoes)
{
    ListanJarjestysMalli malli;
    malli.tayta({{1, "Ahde", "A1", "", ""}, {2, "Mäki", "M1", "", ""}, {3, "Suo", "S1", "", ""}});
    // The first and the last line are both selected, and the later one, Suo, is moved. Ahde's own
    // selection does not survive the move.
    malli.valitse(Lista::Vapaat, 0, true);
    malli.valitse(Lista::Vapaat, 2, true);
    malli.txtNumero = "5";
    ASSERT_EQ(malli.cmdValmiisiin_Click(), Siirto::Siirretty);
    EXPECT_EQ(tekstit(malli.lstValmiit()), QStringList{"05. Suo (S1)"});
    // The last line went: the new last line is the only selected one.
    EXPECT_EQ(valitut(malli.lstVapaat()), QStringList{"Mäki (M1)"});

    // 99, then "+1" after the move, leaves 100 in the box, which the next move refuses.
    malli.txtNumero = "99";
    malli.chkPlus = true;
    ASSERT_EQ(malli.cmdValmiisiin_Click(), Siirto::Siirretty);
    EXPECT_EQ(malli.txtNumero, "100");
    // Ahde is now the only free line, so this refusal is about the number and not about a missing
    // selection.
    EXPECT_EQ(malli.cmdValmiisiin_Click(), Siirto::NumeroHylatty);
    EXPECT_EQ(boxes.texts(), QStringList{"Järjestysnumeron on oltava välillä 1..99"});

    // A list of one line moves that line, selected or not; "<<" then takes the
    // numbered list's last selected line back.
    malli.valitse(Lista::Vapaat, 0, false);
    malli.txtNumero = "3";
    ASSERT_EQ(malli.cmdValmiisiin_Click(), Siirto::Siirretty);
    EXPECT_TRUE(malli.lstVapaat().isEmpty());
    EXPECT_EQ(tekstit(malli.lstValmiit()), (QStringList{"03. Ahde (A1)", "05. Suo (S1)", "99. Mäki (M1)"}));
    // Suo stands between two other numbered lines, so taking it away shows that the selection goes
    // to the line moving up into its place, Mäki, and not to the one before it.
    valitse(malli, Lista::Valmiit, "05. Suo (S1)");
    ASSERT_TRUE(malli.cmdVapaisiin_Click());
    EXPECT_EQ(tekstit(malli.lstVapaat()), QStringList{"Suo (S1)"});
    EXPECT_EQ(valitut(malli.lstVapaat()), QStringList{"Suo (S1)"});
    EXPECT_EQ(valitut(malli.lstValmiit()), QStringList{"99. Mäki (M1)"});
    // Moving back empties the record's number and marks it as changed, so that an accept clears
    // the stored number too.
    EXPECT_EQ(tietue(malli, 3).sNumeroListassa, "");
    EXPECT_TRUE(tietue(malli, 3).muutettu);

    // Without a selection in a list of several lines nothing moves.
    malli.valitse(Lista::Valmiit, 1, false);
    boxes.messages.clear();
    // Two numbered lines remain, so the rule for a list of one line does not apply. No kysy is set
    // here: cmdMuuta_Click has to stop before its question.
    EXPECT_FALSE(malli.cmdVapaisiin_Click());
    EXPECT_FALSE(malli.cmdMuuta_Click());
    EXPECT_EQ(boxes.texts(), (QStringList{"Valitse lohko.", "Valitse lohko."}));
    EXPECT_EQ(malli.lstValmiit().size(), 2);
}

// An empty answer and 0 both end the asking and keep the old number. Other answers outside 1..99,
// or not whole numbers, are told and asked again: "7.5" and "100" give two messages, and "0" then
// ends it with 07 in place. A leading blank is accepted, so " 9" gives 09.
TEST_F(ListanJarjestysTest, MuutaAsksUntilTheAnswerIsAListingNumberOrNothing)
{
    const struct {
        QStringList vastaukset;
        QString numero; // the number afterwards; "07" was the number before
        int viesteja;   // "Anna numero väliltä 1..99."
    } tapaukset[] = {
        {{"12"}, "12", 0}, {{""}, "07", 0}, {{"0"}, "07", 0}, {{"-5", "3"}, "03", 1}, {{"7.5", "100", "0"}, "07", 2},
        {{" 9"}, "09", 0},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.vastaukset.join("|").toStdString());
        ListanJarjestysMalli malli;
        malli.tayta({{1, "Ahde", "A1", "", "07"}, {2, "Mäki", "M1", "", "15"}});
        boxes.messages.clear();
        QQueue<QString> vastaukset(t.vastaukset);
        QStringList kysymykset;
        malli.kysy = [&](const QString& kehote, const QString& otsikko) {
            kysymykset << kehote + "|" + otsikko;
            // Once the answers are used up the callback returns an empty text, which ends the
            // asking. A question too many then shows in the count below instead of looping on.
            return vastaukset.isEmpty() ? QString() : vastaukset.dequeue();
        };
        valitse(malli, Lista::Valmiit, "07. Ahde (A1)");
        // The expected result is derived from the number: 07 afterwards means that nothing
        // changed, so the handler returns false and the record stays unmarked.
        EXPECT_EQ(malli.cmdMuuta_Click(), t.numero != "07");
        EXPECT_EQ(kysymykset.size(), t.vastaukset.size());
        EXPECT_EQ(kysymykset.first(), "Anna lohkon järjestysnumero.|" + common::ohjelmanNimi());
        EXPECT_EQ(boxes.texts(), QStringList(t.viesteja, "Anna numero väliltä 1..99."));
        EXPECT_EQ(tietue(malli, 1).sNumeroListassa, t.numero);
        EXPECT_EQ(tietue(malli, 1).muutettu, t.numero != "07");
        const QString rivi = t.numero + ". Ahde (A1)";
        EXPECT_TRUE(tekstit(malli.lstValmiit()).contains(rivi));
        EXPECT_EQ(malli.lstValmiit().size(), 2);
        if (t.numero != "07") {
            EXPECT_EQ(valitut(malli.lstValmiit()), QStringList{rivi});
        }
    }
}

// Lines are numbered upwards in list order from the first line's own number. With 09, 03 and 05
// stored, L1 leads with 03, L2 gets 04 and L0 gets 05. The first line stays unmarked, but those
// after it are marked even when the number comes out the same, as 98 and 99 do in the third case.
TEST_F(ListanJarjestysTest, JuoksevastiNumbersOnFromTheFirstWithinTheRange)
{
    const struct {
        QStringList numerot; // stored, in table order
        QStringList rivit;   // the numbered list afterwards
        // In table order like numerot, not in list order: {true, false, true} stands for L0, L1
        // and L2.
        QList<bool> muutetut;
        bool tehty;
    } tapaukset[] = {
        {{"09", "03", "05"}, {"03. L1 (1)", "04. L2 (2)", "05. L0 (0)"}, {true, false, true}, true},
        // Stored "00" and "x1" stay listed: the refill takes every non-blank number.
        {{"x1", "00", "05"}, {"00. L1 (1)", "01. L2 (2)", "02. L0 (0)"}, {true, false, true}, true},
        {{"97", "98", "99"}, {"97. L0 (0)", "98. L1 (1)", "99. L2 (2)"}, {false, true, true}, true},
        // 98 would run past 99: nothing is renumbered.
        {{"98", "99", "99"}, {"98. L0 (0)", "99. L1 (1)", "99. L2 (2)"}, {false, false, false}, false},
        {{"", "", "42"}, {"42. L2 (2)"}, {false, false, false}, true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.numerot.join("|").toStdString());
        QList<plandb::LohkonListausnumero> lohkot;
        // Keys start at 10, so a key cannot pass for a position in the list by chance.
        for (int i = 0; i < t.numerot.size(); ++i)
            lohkot << plandb::LohkonListausnumero{i + 10, "L" + QString::number(i), QString::number(i), "",
                                                  t.numerot[i]};
        ListanJarjestysMalli malli;
        malli.tayta(lohkot);
        boxes.messages.clear();
        EXPECT_EQ(malli.cmdNumeroi_Click(), t.tehty);
        EXPECT_EQ(tekstit(malli.lstValmiit()), t.rivit);
        QList<bool> muutetut;
        for (const auto& tietue : malli.tietueet())
            muutetut << tietue.muutettu;
        EXPECT_EQ(muutetut, t.muutetut);
        EXPECT_EQ(boxes.texts(), t.tehty ? QStringList() : QStringList{"Järjestysnumeron on oltava välillä 1..99"});
    }
    // With no numbered parcel there is nothing to do, and nothing to tell.
    ListanJarjestysMalli tyhja;
    tyhja.tayta({{1, "Ahde", "A1", "", ""}});
    boxes.messages.clear();
    EXPECT_FALSE(tyhja.cmdNumeroi_Click());
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(ListanJarjestysTest, AcceptingStoresTheChangedNumbersAndTheCurrentParcelTakesItsOwn)
{
    // Ahde goes from Null to a number and Suo from a number to none, Mäki and Kari are left alone,
    // and Poistuva gets a number but is gone before the store.
    const qint32 ahde = lohko("Ahde", "A1", std::nullopt);
    const qint32 maki = lohko("Mäki", "M1", QString("05"));
    const qint32 suo = lohko("Suo", "S1", QString("x1"));
    const qint32 kari = lohko("Kari", "K1", QString(" 3"));
    const qint32 poistuva = lohko("Poistuva", "P1", QString(""));
    LohkoTietue nykyinen;
    nykyinen.keyLohko = suo;
    nykyinen.sNumeroListassa = "x1";

    const auto tulos = ListanJarjestysMalli::AsetaJarjestys(plan, nykyinen, [&](ListanJarjestysMalli& malli) {
        valitse(malli, Lista::Vapaat, "Ahde (A1)");
        malli.txtNumero = "5"; // the number Mäki has: both keep it, in name order
        EXPECT_EQ(malli.cmdValmiisiin_Click(), Siirto::Siirretty);
        // A blank sorts before the digits, so " 3" leads the list; a stored number is shown
        // without trimming or padding.
        EXPECT_EQ(tekstit(malli.lstValmiit()),
                  (QStringList{" 3. Kari (K1)", "05. Ahde (A1)", "05. Mäki (M1)", "x1. Suo (S1)"}));
        valitse(malli, Lista::Valmiit, "x1. Suo (S1)");
        EXPECT_TRUE(malli.cmdVapaisiin_Click());
        valitse(malli, Lista::Vapaat, "Poistuva (P1)");
        malli.txtNumero = "9";
        EXPECT_EQ(malli.cmdValmiisiin_Click(), Siirto::Siirretty);
        // Another program deletes a parcel before the store.
        auto poisto = db().prepare("DELETE FROM LOHKOT WHERE keyLohko = ?1");
        poisto.bind(1, poistuva);
        poisto.execute();
        return true;
    });
    // The update for the deleted Poistuva finds no row. That does not count as a failure, and the
    // parcel is not brought back.
    EXPECT_EQ(tulos, std::optional<bool>(true));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("|").toStdString();
    EXPECT_EQ(tallennettu(ahde), QVariant("05"));
    EXPECT_EQ(tallennettu(maki), QVariant("05"));
    EXPECT_EQ(tallennettu(suo), QVariant("")) << "moved back: stored empty";
    EXPECT_EQ(tallennettu(kari), QVariant(" 3")) << "not changed, not written";
    EXPECT_EQ(count("SELECT count(*) AS n FROM LOHKOT"), 4);
    // The caller's own record of the current parcel, matched by keyLohko, has to follow the
    // database, or it would go on holding "x1".
    EXPECT_EQ(nykyinen.sNumeroListassa, "");
}

TEST_F(ListanJarjestysTest, ACancelOrAFailedStoreLeavesEveryNumberAsItWas)
{
    const qint32 ahde = lohko("Ahde", "A1", std::nullopt);
    const qint32 maki = lohko("Mäki", "M1", QString("05"));
    const qint32 suo = lohko("Suo", "S1", QString("07"));
    // Ahde is the only free line, so it moves without being selected. Its 01 then leads Mäki's 05
    // and Suo's 07, which the renumbering turns into 02 and 03, so all three records have
    // something to store.
    const auto muuta = [&](ListanJarjestysMalli& malli) {
        malli.txtNumero = "1";
        EXPECT_EQ(malli.cmdValmiisiin_Click(), Siirto::Siirretty);
        EXPECT_TRUE(malli.cmdNumeroi_Click()); // 01, 02, 03
    };
    LohkoTietue nykyinen;
    nykyinen.keyLohko = suo;
    nykyinen.sNumeroListassa = "07";

    // A cancel gives nullopt while the failed store below gives false, so a caller can tell the
    // two apart.
    EXPECT_EQ(ListanJarjestysMalli::AsetaJarjestys(plan, nykyinen,
                                                   [&](ListanJarjestysMalli& malli) {
                                                       muuta(malli);
                                                       return false;
                                                   }),
              std::nullopt);

    // The trigger refuses just the update of Suo. Ahde and Mäki could be written, so finding their
    // old numbers afterwards proves that the store is undone as a whole.
    db().execute("CREATE TRIGGER vika BEFORE UPDATE ON LOHKOT WHEN NEW.keyLohko = " + QString::number(suo) +
                 " BEGIN SELECT RAISE(ABORT, 'kokeiltu vika'); END");
    EXPECT_EQ(ListanJarjestysMalli::AsetaJarjestys(plan, nykyinen,
                                                   [&](ListanJarjestysMalli& malli) {
                                                       muuta(malli);
                                                       return true;
                                                   }),
              std::optional<bool>(false));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith(diskError)) << boxes.messages[0].text.toStdString();
    EXPECT_EQ(tallennettu(ahde), QVariant());
    EXPECT_EQ(tallennettu(maki), QVariant("05"));
    EXPECT_EQ(tallennettu(suo), QVariant("07"));
    EXPECT_EQ(nykyinen.sNumeroListassa, "07");
}

} // namespace
