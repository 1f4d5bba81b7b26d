/*
 * Checks a percentage calculator and the editor of the user's own nutrient-content rows. The
 * calculator turns each key into a result text, and accepting it parses that text into the number
 * handed on. The editor enters its edit state through lisaa or korjaa and works on the texts in
 * m.k. Its hyvaksy then either stores the row in the plan file and leaves the edit state, or shows
 * a message and stays in it. Stored rows are read back from the file instead of from the model,
 * and messages are taken from the recording presenter.
 */
#include "records/KayttajanOmatMalli.h"
#include "common/KeyFilters.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tasetiedot.h"
#include "records/Pitoisuuslaskin.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace basTaselaskenta;

// Keys typed one after the other into a calculator's box, as the box grows.
QStringList kirjoita(Pitoisuuslaskin& laskin, const QString& merkit)
{
    // One result is kept per key, so the callers can check the steps in between as well as the
    // end.
    QStringList tulokset;
    for (const QChar merkki : merkit) {
        // The key is offered before the box changes, so nappain has to work out txtTulos from the
        // text as it will be. Its return value is the key to let through, possibly another one
        // than was typed, and 0 means that the box stays as it is. The branches below then do what
        // the box would do.
        const int paastetty = laskin.nappain(merkki.unicode());
        if (paastetty == PERUS::Askelpalautin)
            laskin.syote.chop(1);
        else if (paastetty != 0)
            laskin.syote += QChar(paastetty);
        tulokset << laskin.txtTulos;
    }
    return tulokset;
}

TEST(Pitoisuuslaskin, TheResultFollowsEachKey)
{
    const QChar bs(PERUS::Askelpalautin);
    // The nitrogen figures fit a division by 6.25 with one decimal: 1 gives 0.16 and shows "0,2",
    // 12 gives 1.92 and shows "1,9", 15 gives 2.4. Dry matter is 100 less the figure, so 14 gives
    // 86 and 120 gives -20. A backspace empties the result until the next key although "1" is
    // still in the box, and a letter empties it too.
    const struct {
        bool typpi;
        QString merkit;
        QStringList tulokset;
    } tapaukset[] = {
        {true, "12", {"0,2", "1,9"}},
        {true, QString("12") + bs + "5", {"0,2", "1,9", "", "2,4"}},
        {true, "1.5", {"0,2", "0,2", "0,2"}}, // a point comes as a comma: "1," then "1,5"
        {true, "1x", {"0,2", ""}},
        {false, "14", {"99", "86"}},
        {false, "120", {"99", "88", "-20"}},
    };
    for (const auto& t : tapaukset) {
        auto laskin = t.typpi ? Pitoisuuslaskin::NProsentti(0) : Pitoisuuslaskin::KuivaAine();
        EXPECT_EQ(kirjoita(laskin, t.merkit), t.tulokset) << t.merkit.toStdString();
    }
    auto laskin = Pitoisuuslaskin::NProsentti(0);
    kirjoita(laskin, "1.5");
    EXPECT_EQ(laskin.syote, "1,5");
}

TEST(Pitoisuuslaskin, AcceptingHandsOnTheResult)
{
    // The calculators are not handed this object; it has to exist before hyvaksy is called so that
    // the messages are recorded in it.
    testing_support::RecordingPresenter boxes;
    // A starting figure fills the box and the result at once, yet tulos() stays 0 until the result
    // is accepted.
    auto typpi = Pitoisuuslaskin::NProsentti(12);
    EXPECT_EQ(typpi.syote, "12");
    EXPECT_EQ(typpi.txtTulos, "1,9");
    EXPECT_EQ(typpi.tulos(), 0);
    ASSERT_TRUE(typpi.hyvaksy());
    // The accepted number is the rounded one on show, 1.9 and not 1.92.
    EXPECT_DOUBLE_EQ(typpi.tulos(), 1.9);

    // 700 gives 112, which is over the limit of 100.
    auto liikaa = Pitoisuuslaskin::NProsentti(700);
    EXPECT_FALSE(liikaa.hyvaksy());
    EXPECT_EQ(boxes.texts(), QStringList{"Typpi % ei voi olla 100 suurempi."});
    // A text that is no number is refused with a different message, and after two refusals the
    // result is still 0.
    liikaa.txtTulos = "abc";
    EXPECT_FALSE(liikaa.hyvaksy());
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.messages[1].text.contains("Laske N%"));
    EXPECT_EQ(liikaa.tulos(), 0);

    auto kuiva = Pitoisuuslaskin::KuivaAine();
    kirjoita(kuiva, "120");
    ASSERT_TRUE(kuiva.hyvaksy()); // a negative dry matter is the calculator's to give
    EXPECT_DOUBLE_EQ(kuiva.tulos(), -20);
    // The limit is checked against the result text at the time of accepting, so setting that text
    // directly reaches it as well.
    kuiva.txtTulos = "101";
    EXPECT_FALSE(kuiva.hyvaksy());
    EXPECT_EQ(boxes.messages.last().text, "Kuiva-aine ei voi olla 100% suurempi.");
    // Rejecting also wipes the -20 that was accepted earlier.
    kuiva.hylkaa();
    EXPECT_EQ(kuiva.tulos(), 0);
}

class KayttajanOmatMalliTest : public testing_support::PlanFixture {
protected:
    // Opens the plan in its starting state. The entry for all plant groups is given to the model
    // but is not among the groups it offers for a row.
    void avaa()
    {
        ASSERT_TRUE(m.PaivitaKayttajanRivit({KaikkiKasviryhmat, "Viljat", "Nurmet"}, plan));
        EXPECT_EQ(m.ryhmat(), (QStringList{"Viljat", "Nurmet"}));
        EXPECT_FALSE(m.muokkaustila());
        EXPECT_FALSE(m.muutettu());
    }

    // Sets every field of the edit form as text, the way a user would leave it, without any
    // checking.
    void tayta(const QString& ryhma, const QString& nimi, const QString& ka, const QString& valk, const QString& n,
               const QString& p)
    {
        m.k.cmbKasviryhma = ryhma;
        m.k.txtNimi = nimi;
        m.k.txtKuivaAine = ka;
        m.k.txtValkAine = valk;
        m.k.txtNPros = n;
        m.k.txtPPros = p;
    }

    // Reads the plan file anew, so a row that merely sits in the model's list does not pass for a
    // stored one.
    QList<clsTaseSadonPitoisuusAlkio> tallennetut() const
    {
        QList<clsTaseSadonPitoisuusAlkio> rivit;
        EXPECT_TRUE(LueKasvienRavinnepitoisuudet(plan, true, rivit, true));
        return rivit;
    }

    KayttajanOmatMalli m;
};

TEST_F(KayttajanOmatMalliTest, AddsCorrectsAndDeletesOwnRows)
{
    avaa();
    m.lisaa();
    EXPECT_TRUE(m.muokkaustila());
    // A decimal point and a decimal comma are both read as decimals, and the empty protein is
    // stored as 0.
    tayta("Viljat", "Oma ohra", "85,5", "", "1.7", "0,38");
    m.hyvaksy();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
    EXPECT_FALSE(m.muokkaustila());
    EXPECT_TRUE(m.muutettu());
    auto rivit = tallennetut();
    ASSERT_EQ(rivit.size(), 1);
    EXPECT_EQ(rivit[0].dValkPros, 0); // no protein given
    EXPECT_DOUBLE_EQ(rivit[0].dNPros, 1.7);

    m.lisaa();
    // The group name is 60 characters long and is stored cut to 50, without a message.
    tayta(QString(60, 'R'), "Oma kaura", "86", "11", "1,8", "0,4");
    m.hyvaksy();
    ASSERT_EQ(m.lista().size(), 2);
    EXPECT_EQ(m.valittuRivi(), 1); // the saved row's line
    EXPECT_EQ(m.k.txtNimi, "Oma kaura");
    EXPECT_EQ(tallennetut()[1].sKasviryhma, QString(50, 'R'));

    // Correcting keeps the stored key.
    m.valitseRivi(0);
    m.korjaa();
    EXPECT_EQ(m.tila(), 0);
    m.k.txtPPros = "0,41";
    m.hyvaksy();
    rivit = tallennetut();
    ASSERT_EQ(rivit.size(), 2);
    EXPECT_EQ(rivit[0].lAvain, 1000001);
    EXPECT_DOUBLE_EQ(rivit[0].dPPros, 0.41);
    EXPECT_EQ(m.valittuRivi(), 0);

    // Deleting asks; afterwards the first line is chosen, and at the end the fields are empty.
    boxes.answer(common::Answer::No);
    m.poista(1);
    EXPECT_EQ(tallennetut().size(), 2);
    EXPECT_EQ(boxes.messages.last().text, "Poistatko rivin Oma kaura");
    boxes.answer(common::Answer::Yes);
    m.poista(0);
    ASSERT_EQ(m.lista().size(), 1);
    EXPECT_EQ(m.valittuRivi(), 0);
    EXPECT_EQ(m.k.txtNimi, "Oma kaura");
    boxes.answer(common::Answer::Yes);
    m.poista(0);
    EXPECT_TRUE(m.lista().isEmpty());
    EXPECT_EQ(m.k, Pitoisuuskentat{});
    EXPECT_TRUE(tallennetut().isEmpty());
}

TEST_F(KayttajanOmatMalliTest, AcceptingChecksTheFieldsInOrder)
{
    avaa();
    // Nothing is chosen in the list yet, so correcting is refused before the edit state is
    // entered.
    m.korjaa();
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse korjattava rivi listasta."});
    EXPECT_FALSE(m.muokkaustila());

    m.lisaa();
    // The first field that fails decides the message, and no other is shown. The third row lacks
    // dry matter, nitrogen and phosphorus, but just the dry matter is asked for. A lone comma does
    // not count as a figure.
    const struct {
        QString ryhma, nimi, ka, n, p, viesti;
    } tapaukset[] = {
        {" ", "Ohra", "86", "1,8", "0,4", "Anna kasviryhmän nimi."},
        {"Viljat", " ", "86", "1,8", "0,4", "Anna kasvin nimi."},
        {"Viljat", "Ohra", "", "", "", "Anna kuiva-aineen %-määrä."},
        {"Viljat", "Ohra", "86", "", "", "Anna typen %-määrä."},
        {"Viljat", "Ohra", "86", "1,8", ",", "Anna fosforin %-määrä."},
    };
    for (const auto& t : tapaukset) {
        boxes.messages.clear();
        tayta(t.ryhma, t.nimi, t.ka, "abc", t.n, t.p);
        m.hyvaksy();
        EXPECT_EQ(boxes.texts(), QStringList{t.viesti});
        EXPECT_TRUE(m.muokkaustila()) << t.viesti.toStdString();
        // An unreadable protein becomes "0" between the dry-matter and the nitrogen check. The
        // messages for group, name and dry matter start with "Anna k" and come before that point,
        // so "abc" is still there; those for nitrogen and phosphorus come after it.
        EXPECT_EQ(m.k.txtValkAine, t.viesti.startsWith("Anna k") ? "abc" : "0") << t.viesti.toStdString();
    }
    EXPECT_TRUE(tallennetut().isEmpty());

    // The calculators' results: only above 0 taken.
    m.k.txtKuivaAine = "86";
    m.asetaKuivaAine(-20);
    m.asetaNPros(0);
    EXPECT_EQ(m.k.txtKuivaAine, "86");
    m.asetaKuivaAine(87.5);
    m.asetaNPros(1.9);
    EXPECT_EQ(m.k.txtKuivaAine, "87,5");
    EXPECT_EQ(m.k.txtNPros, "1,9");
    m.k.txtValkAine = "12,5";
    EXPECT_DOUBLE_EQ(m.valkuainen(), 12.5);

    // Rejecting leaves the edit state and empties the fields, so nothing of the refused row is
    // carried into the next one.
    m.hylkaa();
    EXPECT_FALSE(m.muokkaustila());
    EXPECT_EQ(m.k, Pitoisuuskentat{});
}

// A corrected row keeps what the correction left alone: the digits of a
// figure the box shows fewer of, a note and a spare text left Null.
TEST_F(KayttajanOmatMalliTest, ACorrectionKeepsWhatItLeftAlone)
{
    // The row is written straight into the table because its figures have more digits than the
    // boxes show.
    db().execute("INSERT INTO tbTaseNimikkeet (fd_lAvain, fd_txtRyhma, fd_txtKasvi, fd_dKAinePros, fd_dValkPros, "
                 "fd_dNPros, fd_dPPros, fd_txtMuistiinpano, fd_txtVara) VALUES (5, 'Viljat', 'Ohra', "
                 "86.66666666666667, 11.456789012345678, 1.8333333333333333, 0.35000000000000003, NULL, NULL)");
    platform::db::Database::closeIdle();
    avaa();
    m.valitseRivi(0);
    // The box shows 15 significant digits. Storing this text again would lose the tail of the
    // figure, so an untouched field has to keep the number from the file.
    EXPECT_EQ(m.k.txtNPros, "1,83333333333333");
    m.korjaa();
    m.k.txtPPros = "0,41";
    m.hyvaksy();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
    // typeof tells a stored Null from an empty text, which reading the column as text might not.
    auto rivi = db().prepare("SELECT *, typeof(fd_txtMuistiinpano) AS muistiinpano, typeof(fd_txtVara) AS vara "
                             "FROM tbTaseNimikkeet WHERE fd_lAvain = 5");
    ASSERT_TRUE(rivi.next());
    // Compared exactly and not with a tolerance, because a small loss of digits is just what this
    // test looks for.
    EXPECT_EQ(rivi.real("fd_dKAinePros"), 86.66666666666667);
    EXPECT_EQ(rivi.real("fd_dValkPros"), 11.456789012345678);
    EXPECT_EQ(rivi.real("fd_dNPros"), 1.8333333333333333);
    EXPECT_EQ(rivi.real("fd_dPPros"), 0.41);
    EXPECT_EQ(rivi.text("muistiinpano"), "null");
    EXPECT_EQ(rivi.text("vara"), "null");
}

// A figure past its box's rule, from a calculator or however it came, is told
// by the box's caption as typing it would be, and nothing is stored.
TEST_F(KayttajanOmatMalliTest, AFigurePastItsBoxIsToldAndNotStored)
{
    avaa();
    // Each case spoils one field of an otherwise valid row. "99,99999999" is 11 characters, one
    // more than the box takes, while "12345678" is short enough but larger than the highest figure
    // allowed.
    const struct {
        std::function<void(KayttajanOmatMalli&)> tayta;
        QString viesti;
    } tapaukset[] = {
        {[](KayttajanOmatMalli& malli) { malli.asetaKuivaAine(99.99999999); },
         "Ruudun \"Kuiva-aine %\" arvo \"99,99999999\" ei kelpaa: ruutuun mahtuu enintään 10 merkkiä."},
        {[](KayttajanOmatMalli& malli) { malli.k.txtNPros = "12345678"; },
         "Ruudun \"N %\" arvo \"12345678\" ei kelpaa: suurin sallittu lukuarvo on 9999999."},
    };
    for (const auto& t : tapaukset) {
        m.lisaa();
        tayta("Viljat", "Oma ohra", "86", "11", "1,8", "0,4");
        t.tayta(m);
        boxes.messages.clear();
        m.hyvaksy();
        EXPECT_EQ(boxes.texts(), QStringList{t.viesti});
        EXPECT_TRUE(m.muokkaustila());
        // A refused row leaves the model in its edit state, so it is dropped before the next round
        // adds a new one.
        m.hylkaa();
    }
    EXPECT_TRUE(tallennetut().isEmpty());
}

TEST_F(KayttajanOmatMalliTest, AFileThatCannotBeReadIsTold)
{
    // No plan was created at this path, so the call returns false and gives a warning.
    EXPECT_FALSE(m.PaivitaKayttajanRivit({}, folder.path("puuttuu.s10")));
    ASSERT_FALSE(boxes.messages.isEmpty());
    EXPECT_EQ(boxes.messages.last().text, "Käyttäjän ravinnepitoisuuksille varattua tiedostoa ei voitu avata.");
    EXPECT_EQ(boxes.messages.last().icon, common::Icon::Warning);
}

} // namespace
