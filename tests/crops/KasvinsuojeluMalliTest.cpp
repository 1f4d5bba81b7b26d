/*
 * Drives two dialog models without opening a window: one edits a list of substance rows together
 * with a text, the other edits a single substance. The list model is opened with Aloita, changed
 * through commands, closed with Hyvaksy or Hylkaa, and read with Lopeta, which tells by its return
 * value whether the caller's rows and text were replaced. Its row dialog is a callback, so a
 * script can stand in for it. Questions and error messages go to the fixture's boxes, where a test
 * sets the reply beforehand and then checks the recorded texts.
 */
#include "crops/KasvinsuojeluMalli.h"
#include "crops/KasvinsuojelutapahtumaMalli.h"
#include "support/GlobalStateFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Malli = KasvinsuojeluMalli;
using Aine = KasvinsuojeluMalli::Aine;

std::shared_ptr<clsKasvinsuojelutietue> rivi(const QString& nimi, double maara, const QString& yksikko)
{
    auto r = std::make_shared<clsKasvinsuojelutietue>();
    r->sAineenNimi = nimi;
    r->dKayttomaaraPerHa = maara;
    r->sMaaranYksikko = yksikko;
    r->lAvain = 7;
    r->sSuunnitelmanViitetaulu = "VILJA";
    return r;
}

// The row dialog as a script: each call takes the next answer.
struct Rividialogi {
    // One answer is used up per call, so a test must supply as many as the model will ask for;
    // takeFirst has no valid result on an empty list. A nullopt stands for a cancelled dialog.
    QList<std::optional<Aine>> vastaukset;
    // The starting values the model offered, in call order, which show what a correction was
    // opened with.
    QList<Aine> kysytyt;

    // The callback captures this object by pointer, so the script must outlive each use of it.
    Malli::Tapahtuma tapahtuma()
    {
        return [this](const QString& taulu, const Aine& alku) {
            EXPECT_EQ(taulu, "VILJA");
            kysytyt << alku;
            return vastaukset.takeFirst();
        };
    }
};

class KasvinsuojeluMalliTest : public testing_support::GlobalStateFixture {
protected:
    KasvinsuojeluMalliTest()
    {
        // The remembered choice is shared by the model objects and outlives them, so it is reset
        // here; otherwise one test's accepted choice would preselect an entry in the next.
        Malli::muistettuEdellinen() = 0;
        rivit = {rivi("A", 0.5, "l"), rivi("B", 2, "kg")};
        malli.Aloita("VILJA", rivit, "vanha teksti", {});
    }

    Kasvinsuojelurivit rivit;
    Malli malli;
};

TEST_F(KasvinsuojeluMalliTest, ListsAndSumsTheRowsWithTheDecimalComma)
{
    EXPECT_EQ(malli.lista(), (QList<Malli::Listarivi>{{"1", "A", "0,5 l/ha"}, {"2", "B", "2 kg/ha"}}));
    EXPECT_EQ(malli.Yhteenveto(), "A 0,5 l/ha, B 2 kg/ha");
    // Replaces the opening text "vanha teksti" with the summary, which is what lets Hyvaksy pass
    // without a question.
    malli.SiirraSelitteeksi();
    EXPECT_EQ(malli.teksti(), "A 0,5 l/ha, B 2 kg/ha");
    // The text equals the summary: no question.
    EXPECT_TRUE(malli.Hyvaksy());
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KasvinsuojeluMalliTest, HylkaaKeepsTheCallersRowsAfterAddingAndCorrecting)
{
    // The answers are taken in order: "C" goes to Lisaa, which appends it, and "A2" to Korjaa,
    // which replaces row 0 in place.
    Rividialogi dialogi{{Aine{"C", 1, "g"}, Aine{"A2", 0.75, "l"}}, {}};
    malli.Lisaa(dialogi.tapahtuma());
    malli.Korjaa(0, dialogi.tapahtuma());
    EXPECT_EQ(dialogi.kysytyt.last().nimi, "A");
    EXPECT_EQ(malli.Yhteenveto(), "A2 0,75 l/ha, B 2 kg/ha, C 1 g/ha");
    malli.Hylkaa();
    QString teksti = "vanha teksti";
    Kasvinsuojelurivit kutsujan = rivit;
    EXPECT_FALSE(malli.Lopeta(kutsujan, teksti));
    EXPECT_EQ(kutsujan, rivit);
    // Comparing the lists compares shared pointers only, so a row edited in place would still look
    // equal. The fields are checked as well to show that the model worked on its own copies.
    EXPECT_EQ(rivit[0]->sAineenNimi, "A");
    EXPECT_EQ(rivit[0]->dKayttomaaraPerHa, 0.5);
    EXPECT_EQ(teksti, "vanha teksti");
}

TEST_F(KasvinsuojeluMalliTest, HyvaksyAsksWhenTheTextDiffersAndHandsBackNewRows)
{
    // The text "vanha teksti" differs from the summary "A 0,5 l/ha, B 2 kg/ha", so acceptance asks
    // first. A No leaves the model open, and Hyvaksy can be called again.
    boxes.answer(common::Answer::No);
    EXPECT_FALSE(malli.Hyvaksy());
    ASSERT_EQ(boxes.texts(), QStringList{Malli::EriSelite});
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
    boxes.answer(common::Answer::Yes);
    EXPECT_TRUE(malli.Hyvaksy());
    Kasvinsuojelurivit kutsujan = rivit;
    QString teksti;
    ASSERT_TRUE(malli.Lopeta(kutsujan, teksti));
    ASSERT_EQ(kutsujan.size(), 2);
    // The rows handed back are new objects with equal contents.
    EXPECT_NE(kutsujan[0], rivit[0]);
    EXPECT_EQ(*kutsujan[0], *rivit[0]);
    EXPECT_EQ(teksti, "vanha teksti");

    // Without rows nothing is asked, whatever the text.
    boxes.messages.clear();
    Malli tyhja;
    tyhja.Aloita("VILJA", {}, "mitä tahansa", {});
    EXPECT_TRUE(tyhja.Hyvaksy());
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KasvinsuojeluMalliTest, RowCommandsWithoutARowAndTheDeleteQuestion)
{
    // The script starts without answers, so Korjaa(-1) has to report the missing row before it
    // calls the dialog.
    Rividialogi dialogi;
    malli.Korjaa(-1, dialogi.tapahtuma());
    malli.Poista(-1);
    boxes.answer(common::Answer::No);
    // Row indexes start at 0 but the question counts from 1: index 1 is asked about as "rivin 2".
    malli.Poista(1);
    EXPECT_EQ(malli.rivit().size(), 2);
    boxes.answer(common::Answer::Yes);
    malli.Poista(0);
    EXPECT_EQ(boxes.texts(), (QStringList{Malli::ValitseKorjattava, Malli::ValitsePoistettava,
                                          "Haluako poistaa listasta rivin 2.", "Haluako poistaa listasta rivin 1."}));
    EXPECT_EQ(malli.Yhteenveto(), "B 2 kg/ha");
    // A cancelled row dialog adds nothing.
    dialogi.vastaukset = {std::nullopt};
    malli.Lisaa(dialogi.tapahtuma());
    EXPECT_EQ(malli.rivit().size(), 1);
}

TEST_F(KasvinsuojeluMalliTest, EarlierEntriesAndTheTextLimit)
{
    Malli m;
    // 161 characters go in and 160 remain, so the cut falls exactly one past the limit.
    m.Aloita("VILJA", {}, QString(161, u'x'), {});
    EXPECT_EQ(m.teksti().size(), 160);
    m.Listasta();
    m.SiirraSelitteeksi();
    EXPECT_EQ(boxes.texts(), (QStringList{Malli::EiEdellisia, Malli::EiTapahtumia}));

    // One earlier entry is copied even when not chosen.
    m.Aloita("VILJA", {}, "", {"Yksi"});
    m.ValitseEdellinen(-1);
    m.Listasta();
    EXPECT_EQ(m.teksti(), "Yksi");

    // The entry chosen at an acceptance is chosen again in the next showing.
    m.Aloita("VILJA", {}, "", {"Eka", "Toka", "Kolmas"});
    EXPECT_EQ(m.edellinen(), 0);
    m.ValitseEdellinen(2);
    m.Listasta();
    EXPECT_EQ(m.teksti(), "Kolmas");
    ASSERT_TRUE(m.Hyvaksy());
    m.Aloita("VILJA", {}, "", {"Eka", "Toka", "Kolmas"});
    EXPECT_EQ(m.edellinen(), 2);
    // With several entries and none chosen, the model asks for a choice instead of taking the
    // first, unlike the single entry above.
    m.ValitseEdellinen(-1);
    m.Listasta();
    EXPECT_EQ(boxes.texts().last(), Malli::ValitseMerkinta);
}

TEST(KasvinsuojeluTekstit, DistinctTextsComparedTrimmedInCapitals)
{
    // The first two texts both become "ROUNDUP 3 L/HA" when trimmed and capitalised, so only the
    // first is kept, with its own spacing and case. The empty text is dropped.
    EXPECT_EQ(Kasvinsuojelu::ErilaisetTekstit({" Roundup 3 l/ha", "ROUNDUP 3 L/HA ", "", "Muu"}),
              (QStringList{" Roundup 3 l/ha", "Muu"}));
}

class KasvinsuojelutapahtumaMalliTest : public testing_support::GlobalStateFixture {
protected:
    KasvinsuojelutapahtumaMalli malli;
};

TEST_F(KasvinsuojelutapahtumaMalliTest, UnitsPreselectAndAZeroAmountLeavesTheBoxEmpty)
{
    const std::pair<QString, int> tapaukset[] = {{"g", 2}, {"kg", 0}, {"l", 1}, {"", -1}};
    for (const auto& [yksikko, valinta] : tapaukset) {
        malli.Aloita({}, {"A", 0, yksikko});
        EXPECT_EQ(malli.yksikko(), valinta) << yksikko.toStdString();
        EXPECT_EQ(malli.txtMaara(), "");
    }
    // The last round left both the amount and the unit unset. Only the amount is reported, so
    // checking stops at the first failure and the amount comes before the unit.
    EXPECT_FALSE(malli.Hyvaksy());
    EXPECT_EQ(boxes.texts(), QStringList{KasvinsuojelutapahtumaMalli::AnnaMaara});
}

TEST_F(KasvinsuojelutapahtumaMalliTest, HyvaksyChecksNameAmountAndUnit)
{
    struct Tapaus {
        QString nimi;
        QString maara;
        int yksikko;
        // Empty when the input should be accepted.
        QString viesti;
    };
    // Both "0,5" and "0.5" are read as numbers, while "1,2,3" is refused. An apostrophe in the
    // name is allowed, but a name of spaces counts as missing.
    const Tapaus tapaukset[] = {
        {" ", "1", 0, KasvinsuojelutapahtumaMalli::AnnaNimi},
        {"A'B", "1,2,3", 0, KasvinsuojelutapahtumaMalli::AnnaMaara},
        {"A", "0,5", -1, KasvinsuojelutapahtumaMalli::ValitseYksikkoListasta},
        {"A'B", "0,5", 2, ""},
        {"A", "0.5", 1, ""},
    };
    for (const auto& t : tapaukset) {
        boxes.messages.clear();
        malli.Aloita({}, {});
        malli.MuutaNimi(t.nimi);
        malli.MuutaMaara(t.maara);
        malli.ValitseYksikko(t.yksikko);
        EXPECT_EQ(malli.Hyvaksy(), t.viesti.isEmpty()) << t.maara.toStdString();
        EXPECT_EQ(boxes.texts(), t.viesti.isEmpty() ? QStringList{} : QStringList{t.viesti});
    }
    // Holds the values of the last case, where "0.5" and unit index 1 give 0.5 and "l".
    const Aine tulos = malli.tulos();
    EXPECT_EQ(tulos.nimi, "A");
    EXPECT_EQ(tulos.maara, 0.5);
    EXPECT_EQ(tulos.yksikko, "l");
}

TEST_F(KasvinsuojelutapahtumaMalliTest, AnEarlierSubstanceFillsTheBoxes)
{
    malli.Aloita({rivi("Aine", 1.5, "g")}, {});
    EXPECT_EQ(malli.entisetAineet(), QStringList{"Aine 1,5 g/ha"});
    malli.ValitseEntinen(0);
    EXPECT_EQ(malli.txtNimi(), "Aine");
    EXPECT_EQ(malli.txtMaara(), "1,5");
    EXPECT_EQ(malli.yksikko(), 2);
    ASSERT_TRUE(malli.Hyvaksy());
    EXPECT_EQ(malli.tulos().yksikko, "g");
}

// The row's own amount, untouched, keeps every digit the plan holds and is
// taken as it is; one typed is read as typed; one an earlier substance fills
// is judged by the box's rule as a typed one.
TEST_F(KasvinsuojelutapahtumaMalliTest, TheRowsOwnAmountKeepsItsDigitsAndAnEarlierOneIsJudged)
{
    struct Tapaus {
        const char* nimi;
        double oma;
        double entinen;
        std::function<void(KasvinsuojelutapahtumaMalli&)> toimi;
        QString viesti;
        // Compared only when the input is accepted, so the 0 in the refused case is a filler.
        double maara;
    };
    // Edits the name alone, which leaves the amount box untouched.
    const auto nimiMuuttuu = [](KasvinsuojelutapahtumaMalli& m) { m.MuutaNimi("Uusi nimi"); };
    // The limit of 99999 depends on where the amount came from: 123456 passes as the row's own
    // untouched value but is refused when an earlier substance fills it in.
    const Tapaus tapaukset[] = {
        {"own amount of more digits than shown", 0.123456789012345, 1, nimiMuuttuu, "", 0.123456789012345},
        {"own amount past the box", 123456, 1, nimiMuuttuu, "", 123456},
        {"own amount typed anew", 0.123456789012345, 1, [](KasvinsuojelutapahtumaMalli& m) { m.MuutaMaara("0,5"); }, "",
         0.5},
        {"earlier amount within the box", 0.123456789012345, 1.25,
         [](KasvinsuojelutapahtumaMalli& m) { m.ValitseEntinen(0); }, "", 1.25},
        {"earlier amount past the box", 0.123456789012345, 123456,
         [](KasvinsuojelutapahtumaMalli& m) { m.ValitseEntinen(0); },
         "Ruudun \"Määrä\" arvo \"123456\" ei kelpaa: suurin sallittu lukuarvo on 99999.", 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        boxes.messages.clear();
        KasvinsuojelutapahtumaMalli m;
        m.Aloita({rivi("Entinen", t.entinen, "kg")}, {"Aine", t.oma, "l"});
        t.toimi(m);
        EXPECT_EQ(m.Hyvaksy(), t.viesti.isEmpty());
        EXPECT_EQ(boxes.texts(), t.viesti.isEmpty() ? QStringList{} : QStringList{t.viesti});
        if (m.hyvaksytty()) {
            EXPECT_EQ(m.tulos().maara, t.maara);
        }
    }
}

} // namespace
