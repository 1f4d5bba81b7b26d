// The manure-type editor over a fresh plan.
#include "manure/MuutaLantaMalli.h"
#include "plandb/Lannat.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Lantalajit.h"
#include "plandb/PlanFixture.h"
#include "plandb/bas10Versio.h"
#include "plandb/clsColLanta.h"

#include <gtest/gtest.h>

namespace {

using Tila = MuutaLantaMalli::Tila;
using common::Answer;

const QString KaikkiKentat =
    "Kaikissa kentissä on oltava hyväksyttävä arvo. Päivitä kentät tai paina Hylkää-painiketta.";
const QString PKysymys = "Ymp. tuen mukainen P:n hyväksikäyttö on 85%, turkiseläinten lannalla 40%. \n\n"
                         "Onko antamasi luku oikein?";

class MuutaLantaMalliTest : public testing_support::PlanFixture {
protected:
    // Counts every row, the "-" row included, so it serves for comparing before and after rather
    // than as the number of types listed.
    qint64 rivit() const { return count("SELECT count(*) AS n FROM lantalajit"); }

    // Reads the row from the plan past the model, so a test sees what was really stored. A failed
    // read is reported, and the record is returned all the same.
    LantalajiTietue luettu(qint32 avain) const
    {
        LantalajiTietue laji;
        EXPECT_TRUE(basTIEDOSTOT::LueLantalaji(plan, avain, laji));
        return laji;
    }

    // The row named "-" holds the next free key as its own key. It is 101 in a fresh plan and
    // grows by one with each added type.
    qint64 viivanAvain() const { return count("SELECT keyLantalaji AS n FROM lantalajit WHERE nimi = '-'"); }

    // Gives the position in the model's list, which is what Valitse takes, not the key. The list
    // is read again after a stored change, so look the position up anew each time. A missing name
    // gives -1.
    int paikka(const QString& nimi) const
    {
        for (int i = 0; i < malli.lista().size(); ++i) {
            if (malli.lista()[i].nimi == nimi)
                return i;
        }
        return -1;
    }

    // Fields that pass every check of "Hyväksy".
    void taytaKelvolliset(const QString& nimi)
    {
        // The volume weight, the P usability, the unit and the date are left as they are. Call
        // this after Lisaa, which sets 1000 and 85, or the check of every field may fail on what
        // was there before.
        malli.kentat.nimi = nimi;
        // Both the decimal comma and the point are accepted. The total N of 4,25 is above the
        // soluble 2,5, so no question about them comes up.
        malli.kentat.pitoisuus = {"2,5", "0.6", "3", "4,25"};
        malli.kentat.kaPros = "9";
    }

    // A spreading of the type on a parcel: the type is then in use.
    void kaytaLajia(qint16 avain)
    {
        clsColLanta lannat;
        auto lanta = std::make_shared<clsLanta>();
        lanta->keyLantalaji = avain;
        lannat.LisaaLanta(lanta);
        qint32 viimeinen = 0;
        // An ASSERT in a helper ends only the helper, not the test that called it. The test using
        // this therefore checks afterwards that the type counts as used.
        ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonLannat(plan, lisaaLohko("Pelto", "1", "1", 2), 1, lannat, viimeinen));
    }

    MuutaLantaMalli malli;
};

TEST_F(MuutaLantaMalliTest, ListsThePlansTypesNewestFirstAndShowsTheFirst)
{
    // A plan made from an older template named its reserved row "-" too.
    db().execute("UPDATE lantalajit SET nimi = '-' WHERE keyLantalaji = 0");
    ASSERT_TRUE(malli.Avaa(plan));
    // Two rows are now named "-", the reserved key 0 and the one with the next free key. Neither
    // is listed, which leaves the 14 types.
    ASSERT_EQ(malli.lista().size(), 14);
    EXPECT_EQ(malli.lista().first(), (basTIEDOSTOT::LantalajinNimi{14, "Naudan lietelanta"}));
    EXPECT_EQ(malli.lista().last().keyLantalaji, 1);
    EXPECT_EQ(paikka("-"), -1);
    // The next key comes from the "-" row with key 101 and not from the one with key 0, though the
    // names are the same.
    EXPECT_EQ(malli.seuraavaVapaaAvain(), 101);
    EXPECT_EQ(malli.valittu(), 0);
    EXPECT_EQ(malli.naytettyAvain(), 14);
    EXPECT_EQ(malli.tila(), Tila::Selaus);

    MuutaLantaMalli::Kentat liete;
    liete.nimi = "Naudan lietelanta";
    liete.pitoisuus = {"1,8", "0,7", "2,8", "3,3"};
    liete.kgPerTonni = false;
    liete.tilPaino = "1000";
    liete.pHyvaksikaytto = "85";
    liete.kaPros = "8,1";
    // Compares every field at once, so the ones not set above, such as the sample date, must be at
    // their defaults.
    EXPECT_EQ(malli.kentat, liete);
    EXPECT_EQ(malli.taulukonN(), "1,8");
    // The table value is separate from the type's own content, which is 0,7 for P in the same row.
    EXPECT_EQ(malli.taulukonP(), "0,5");

    // The table values go by the exact name; others are not known.
    ASSERT_TRUE(malli.Valitse(paikka("Sian kuivikelanta")));
    EXPECT_TRUE(malli.kentat.kgPerTonni);
    EXPECT_EQ(malli.kentat.tilPaino, "800");
    EXPECT_EQ(std::pair(malli.taulukonN(), malli.taulukonP()), std::pair(QString("1,5"), QString("2,5")));
    ASSERT_TRUE(malli.Valitse(paikka("Naudan lietelanta, laimea")));
    EXPECT_EQ(std::pair(malli.taulukonN(), malli.taulukonP()), std::pair(QString("?"), QString("?")));
    EXPECT_EQ(MuutaLantaMalli::Taulukkoarvot("Minkin kuivikelanta"), std::pair(QString("2,4"), QString("9,5")));
    EXPECT_EQ(MuutaLantaMalli::Taulukkoarvot("minkin kuivikelanta").first, "?");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(MuutaLantaMalliTest, ANewTypeTakesTheDashKeyWhichGrowsByOne)
{
    ASSERT_TRUE(malli.Avaa(plan));
    // Starts the addition from another row than the first, to show that the boxes open with the
    // defaults and not with the figures of the selected type.
    ASSERT_TRUE(malli.Valitse(3));
    ASSERT_TRUE(malli.Lisaa());
    EXPECT_EQ(malli.tila(), Tila::Lisays);
    EXPECT_EQ(malli.naytettyAvain(), 0);
    MuutaLantaMalli::Kentat uusi;
    uusi.tilPaino = "1000";
    uusi.pHyvaksikaytto = "85";
    EXPECT_EQ(malli.kentat, uusi);

    taytaKelvolliset("Oma liete");
    // Accepting stores the weight as typed. Worked out from the dry matter of 9 it would be 1000.
    malli.kentat.tilPaino = "950";
    // Spaces around the date and the text after it are dropped, so "12.10.2026" alone is stored.
    ASSERT_TRUE(malli.KorjaaPvm("  12.10.2026 klo 9  "));
    ASSERT_TRUE(malli.Hyvaksy());
    EXPECT_EQ(malli.tila(), Tila::Selaus);
    // The new type was stored with key 101, which the "-" row held, and that row moved on to 102.
    EXPECT_EQ(viivanAvain(), 102);
    EXPECT_EQ(malli.seuraavaVapaaAvain(), 102);
    // The newest type heads the list and is shown.
    EXPECT_EQ(malli.lista().first(), (basTIEDOSTOT::LantalajinNimi{101, "Oma liete"}));
    EXPECT_EQ(malli.valittu(), 0);
    EXPECT_EQ(malli.kentat.nimi, "Oma liete");

    const LantalajiTietue tallennettu = luettu(101);
    EXPECT_FLOAT_EQ(tallennettu.NPit, 2.5f);
    EXPECT_FLOAT_EQ(tallennettu.PPit, 0.6f);
    EXPECT_FLOAT_EQ(tallennettu.KPit, 3);
    EXPECT_FLOAT_EQ(tallennettu.KokonaisN, 4.25f);
    EXPECT_FLOAT_EQ(tallennettu.kgM3, 950);
    EXPECT_FALSE(tallennettu.pitOnKgPerTonni);
    EXPECT_EQ(tallennettu.PnHyvaksikayttoPros, 85);
    EXPECT_FLOAT_EQ(tallennettu.kaPros, 9);
    EXPECT_EQ(tallennettu.txtPaivamaara, "12.10.2026");
    EXPECT_EQ(tallennettu.aloitusvarastoM3 + tallennettu.varastoM3 + tallennettu.kaytettyM3, 0);

    // A second addition without opening the plan again shows that the model itself has moved on to
    // key 102.
    ASSERT_TRUE(malli.Lisaa());
    taytaKelvolliset("Toinen");
    ASSERT_TRUE(malli.Hyvaksy());
    EXPECT_EQ(malli.lista().first().keyLantalaji, 102);
    EXPECT_EQ(viivanAvain(), 103);

    // The plan's types read as the manure window lists them: "-" first, then the newest.
    LantalajiTaulukkoTyyppi lajit;
    // The reader puts the "-" row at element 0, so the types to show begin at element 1.
    ASSERT_TRUE(basTIEDOSTOT::LueLantalajit(plan, lajit));
    EXPECT_EQ(lajit[0].nimi, "-");
    EXPECT_EQ(lajit[1].nimi, "Toinen");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(MuutaLantaMalliTest, AFailedKeyRaiseLeavesNoRow)
{
    ASSERT_TRUE(malli.Avaa(plan));
    // Meanwhile the "-" row has gone (or never was there).
    db().execute("DELETE FROM lantalajit WHERE nimi = '-'");
    // Counted after the deletion, so the comparison below shows only what the addition left
    // behind.
    const qint64 ennen = rivit();
    ASSERT_TRUE(malli.Lisaa());
    taytaKelvolliset("Ei tule");
    // The model still holds key 101 from the opening, so the addition fails because there is no
    // "-" row whose key could be raised. The new row must not stay without that raise, or its key
    // would be given out again.
    EXPECT_FALSE(malli.Hyvaksy());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan."));
    EXPECT_EQ(rivit(), ennen);
    // A failed write ends the addition and shows the first type again. A refused field, in
    // contrast, keeps the addition open.
    EXPECT_EQ(malli.tila(), Tila::Selaus);
    EXPECT_EQ(malli.valittu(), 0);
    EXPECT_EQ(malli.kentat.nimi, "Naudan lietelanta");

    // A table without the "-" row gives no next key at all.
    ASSERT_TRUE(malli.Avaa(plan));
    EXPECT_EQ(malli.seuraavaVapaaAvain(), 0);
    ASSERT_TRUE(malli.Lisaa());
    taytaKelvolliset("Ei tule");
    EXPECT_FALSE(malli.Hyvaksy());
    EXPECT_EQ(rivit(), ennen);
}

TEST_F(MuutaLantaMalliTest, DryMatterSetsTheVolumeWeight)
{
    // The expected weights fit 1000 less 30 for each whole percent above 15, and never under 400.
    // So 15.4 rounds to 15 and gives 1000, 15.5 rounds to 16 and gives 970, and 30 gives 1000 - 15
    // * 30 = 550. At 45 the sum would be 100, so 400 is given.
    const struct {
        double kuivaAine;
        int tilavuuspaino;
    } tapaukset[] = {{0.5, 1000}, {10, 1000}, {15, 1000}, {15.4, 1000}, {15.5, 970},
                     {25, 700},   {30, 550},  {45, 400},  {60, 400}};
    for (const auto& t : tapaukset)
        EXPECT_EQ(MuutaLantaMalli::TilavuuspainoKuivaAineesta(t.kuivaAine), t.tilavuuspaino) << t.kuivaAine;

    ASSERT_TRUE(malli.Avaa(plan));
    ASSERT_TRUE(malli.Lisaa());
    // Both ends of the range, 0,5 and 45, are accepted.
    for (const char* kelpaa : {"30", "10", "0,5", "45"}) {
        malli.kentat.kaPros = kelpaa;
        EXPECT_TRUE(malli.PoistuKuivaAineesta()) << kelpaa;
    }
    // The last value of the loop was 45, which gives 400. Typing 30 again sets a known 550 for the
    // refused values to leave alone.
    malli.kentat.kaPros = "30";
    ASSERT_TRUE(malli.PoistuKuivaAineesta());
    EXPECT_EQ(malli.kentat.tilPaino, "550");
    EXPECT_TRUE(boxes.messages.isEmpty());

    for (const char* hylatty : {"0.4", "45,1", "0", "abc", ""}) {
        malli.kentat.kaPros = hylatty;
        EXPECT_FALSE(malli.PoistuKuivaAineesta()) << hylatty;
        // A refused dry matter must not touch the volume weight, whether it is out of range,
        // unreadable or empty.
        EXPECT_EQ(malli.kentat.tilPaino, "550") << hylatty;
    }
    EXPECT_EQ(boxes.texts(), QStringList(5, "Kuiva-aineprosentin on oltava välillä  0,5- 45 %"));
    EXPECT_EQ(boxes.beeps, 5);
}

// Passing through the dry matter box of a type being changed leaves the
// volume weight the type has; a dry matter typed anew works it out.
TEST_F(MuutaLantaMalliTest, AnUnchangedDryMatterLeavesTheTypesVolumeWeight)
{
    // A dry matter of 10 would give a weight of 1000, so the stored 800 shows whether it was
    // worked out again.
    db().execute("UPDATE lantalajit SET kgM3 = 800, kaPros = 10 WHERE keyLantalaji = 14");
    ASSERT_TRUE(malli.Avaa(plan));
    ASSERT_TRUE(malli.Muuta());
    ASSERT_EQ(malli.kentat.tilPaino, "800");
    ASSERT_TRUE(malli.PoistuKuivaAineesta());
    EXPECT_EQ(malli.kentat.tilPaino, "800");
    malli.kentat.kaPros = "30";
    ASSERT_TRUE(malli.PoistuKuivaAineesta());
    EXPECT_EQ(malli.kentat.tilPaino, "550");
    // The dry matter is still 30 as when the box was last left, though the stored one is 10. The
    // comparison is therefore with the value last worked out and not only with the stored one.
    malli.kentat.tilPaino = "600";
    ASSERT_TRUE(malli.PoistuKuivaAineesta());
    EXPECT_EQ(malli.kentat.tilPaino, "600") << "a weight typed after the dry matter stays";
    malli.Hylkaa();
    // A new change must compare with the stored 10 again. If the 30 of the dropped change were
    // remembered, 10 would look newly typed and the weight would become 1000.
    ASSERT_TRUE(malli.Muuta());
    ASSERT_TRUE(malli.PoistuKuivaAineesta());
    EXPECT_EQ(malli.kentat.tilPaino, "800");
}

TEST_F(MuutaLantaMalliTest, ContentAndVolumeWeightAsTheBoxIsLeft)
{
    const QString perTonni = "Lannan ravinnepitoisuuden on oltava välillä >0 ja <30 kg/t.";
    const QString perKuutio = "Lannan ravinnepitoisuuden on oltava  >0  ja <25 kg/m3.";
    const struct {
        const char* teksti;
        bool kgPerTonni;
        bool kelpaa;
        // The text "m3" or "t" picks which of the two range messages is expected.
        const char* viesti; // nullptr: none; "" a beep alone
    } tapaukset[] = {
        {"", false, true, nullptr}, {"25", false, true, nullptr}, {"0,2", false, true, nullptr},
        {"0", false, false, "m3"},  {"25.5", false, false, "m3"}, {"30", true, true, nullptr},
        {"0", true, false, "t"},    {"30.5", true, false, "t"},   {"25,5", true, true, nullptr},
        {"abc", false, false, ""},  {"1,2,3", true, false, ""},
    };
    ASSERT_TRUE(malli.Avaa(plan));
    ASSERT_TRUE(malli.Lisaa());
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.teksti);
        boxes.messages.clear();
        boxes.beeps = 0;
        malli.kentat.kgPerTonni = t.kgPerTonni;
        // The K box is used because leaving either of the N boxes may also ask about total N
        // against soluble N.
        malli.kentat.pitoisuus[MuutaLantaMalli::K] = t.teksti;
        // An empty result lets the user leave the box. Otherwise the result is the box to go back
        // to.
        EXPECT_EQ(malli.PoistuPitoisuudesta(MuutaLantaMalli::K),
                  t.kelpaa ? std::nullopt : std::optional<int>(MuutaLantaMalli::K));
        QStringList odotettu;
        if (t.viesti && *t.viesti)
            odotettu << (QString(t.viesti) == "t" ? perTonni : perKuutio);
        EXPECT_EQ(boxes.texts(), odotettu);
        // Only a text that cannot be read as a number beeps. A number out of range gets its
        // message without a beep.
        EXPECT_EQ(boxes.beeps, t.viesti && !*t.viesti ? 1 : 0);
    }

    boxes.messages.clear();
    const struct {
        const char* teksti;
        bool kelpaa;
    } painot[] = {{"300", true}, {"1200", true}, {"299", false}, {"1201", false}, {"x", false}, {"", false}};
    for (const auto& t : painot) {
        malli.kentat.tilPaino = t.teksti;
        EXPECT_EQ(malli.PoistuTilavuuspainosta(), t.kelpaa) << t.teksti;
    }
    // Four weights are refused but only 299 and 1201 bring the message. The unreadable and the
    // empty one are refused without a text.
    EXPECT_EQ(boxes.texts(), QStringList(2, "Lannan tilavuuspainon on oltava välillä 300 - 1200 kg/m3."));
}

TEST_F(MuutaLantaMalliTest, TotalNBelowSolubleNIsKeptOnlyAfterYes)
{
    const QString kysymys = "Lannan kokonaistyppi ei voi olla pienempi kuin liukoinen typpi. "
                            "Hyväksytkö kuitenkin antamasi luvut?";
    ASSERT_TRUE(malli.Avaa(plan));
    ASSERT_TRUE(malli.Lisaa());
    malli.kentat.pitoisuus[MuutaLantaMalli::LiukoinenN] = "3";
    // The total of 2,5 is below the soluble 3, which is the case that is asked about.
    malli.kentat.pitoisuus[MuutaLantaMalli::KokonaisN] = "2,5";
    // The answer has to be given before the call, as the question is asked and answered inside it.
    boxes.answer(Answer::No);
    EXPECT_EQ(malli.PoistuPitoisuudesta(MuutaLantaMalli::KokonaisN), std::optional<int>(MuutaLantaMalli::KokonaisN));
    // Leaving the soluble N box asks the same and sends the user to the total.
    boxes.answer(Answer::No);
    EXPECT_EQ(malli.PoistuPitoisuudesta(MuutaLantaMalli::LiukoinenN), std::optional<int>(MuutaLantaMalli::KokonaisN));
    boxes.answer(Answer::Yes);
    EXPECT_EQ(malli.PoistuPitoisuudesta(MuutaLantaMalli::KokonaisN), std::nullopt);
    EXPECT_EQ(boxes.texts(), QStringList(3, kysymys));
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    // With nobody there to answer, the question counts as answered No, so the doubtful figures are
    // not accepted.
    EXPECT_EQ(boxes.messages[0].unattended, Answer::No);
    // P and K boxes, and an equal or larger total, ask nothing.
    malli.kentat.pitoisuus[MuutaLantaMalli::P] = "1";
    EXPECT_EQ(malli.PoistuPitoisuudesta(MuutaLantaMalli::P), std::nullopt);
    malli.kentat.pitoisuus[MuutaLantaMalli::KokonaisN] = "3";
    EXPECT_EQ(malli.PoistuPitoisuudesta(MuutaLantaMalli::KokonaisN), std::nullopt);
    // The count is still that of the three earlier questions, so the P box and the equal total
    // added none.
    EXPECT_EQ(boxes.messages.size(), 3);
}

TEST_F(MuutaLantaMalliTest, AcceptingChecksEveryFieldAndAsksAboutPUsability)
{
    ASSERT_TRUE(malli.Avaa(plan));
    const qint64 ennen = rivit();
    ASSERT_TRUE(malli.Lisaa());
    // A name of spaces alone counts as empty.
    taytaKelvolliset("  ");
    EXPECT_FALSE(malli.Hyvaksy());
    // Filling the fields again mends the one spoiled before, so each refusal has a single cause.
    // The P usability is not among the filled fields, so its case comes last.
    taytaKelvolliset("Oma");
    malli.kentat.pitoisuus[MuutaLantaMalli::P] = "";
    EXPECT_FALSE(malli.Hyvaksy());
    taytaKelvolliset("Oma");
    malli.kentat.kaPros = "0";
    EXPECT_FALSE(malli.Hyvaksy());
    taytaKelvolliset("Oma");
    malli.kentat.pHyvaksikaytto = "";
    EXPECT_FALSE(malli.Hyvaksy());
    EXPECT_EQ(boxes.texts(), QStringList(4, KaikkiKentat));
    // After a refusal the addition stays open, so the user can correct the fields and accept
    // again.
    EXPECT_EQ(malli.tila(), Tila::Lisays);

    // A share other than 85 % is asked about; No keeps the addition open.
    boxes.messages.clear();
    // Replaces the empty share from the last refusal. The other fields are valid by now, so only
    // the question stands in the way.
    malli.kentat.pHyvaksikaytto = "40";
    boxes.answer(Answer::No);
    EXPECT_FALSE(malli.Hyvaksy());
    EXPECT_EQ(malli.tila(), Tila::Lisays);
    EXPECT_EQ(rivit(), ennen);
    boxes.answer(Answer::Yes);
    ASSERT_TRUE(malli.Hyvaksy());
    EXPECT_EQ(boxes.texts(), QStringList(2, PKysymys));
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, Answer::No);
    EXPECT_EQ(luettu(101).PnHyvaksikayttoPros, 40);

    // 85 % passes without a word.
    boxes.messages.clear();
    // A new addition starts from a share of 85 again, not from the 40 accepted last.
    ASSERT_TRUE(malli.Lisaa());
    taytaKelvolliset("Toinen");
    ASSERT_TRUE(malli.Hyvaksy());
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(MuutaLantaMalliTest, AUsedTypeIsNeitherChangedNorDeletedButItsDateChanges)
{
    // The spreading is stored before the editor opens, so the type is in use from the start.
    kaytaLajia(7);
    ASSERT_TRUE(bas10Versio::OnkoLantalajiKaytossa(plan, 7));
    EXPECT_FALSE(bas10Versio::OnkoLantalajiKaytossa(plan, 8));
    ASSERT_TRUE(malli.Avaa(plan));
    const int sika = paikka("Sian kuivikelanta");
    ASSERT_TRUE(malli.Valitse(sika));
    // Kept for comparing the whole row later, when only the date may differ.
    const LantalajiTietue ennen = luettu(7);

    EXPECT_FALSE(malli.Muuta());
    EXPECT_EQ(malli.tila(), Tila::Selaus);
    EXPECT_FALSE(malli.Poista());
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(boxes.texts()[0], "Tätä lantanimikettä on käytetty suunnitelmassa. Koska tietojen muuttaminen voisi "
                                "aiheuttaa ristiriidan kirjanpidon ja suunnitelmien välille, sitä ei sallita. \r\n\r\n"
                                "Jos muutos on välttämätön, poista lanta ensin kaikilta suunnitelluilta lohkoilta."
                                "\r\n\r\nNäytteen päivämäärä on muutettavissa erillisellä painikkeella.");
    EXPECT_EQ(boxes.texts()[1], "Koska tätä lantanimikettä on käytetty suunnitelmassa, sitä ei voi poistaa.");
    EXPECT_EQ(boxes.messages[1].icon, common::Icon::Information);

    // The date goes with the row when the user moves off it.
    EXPECT_FALSE(malli.KorjaaPvm(""));
    ASSERT_TRUE(malli.KorjaaPvm(" 01.06.2026 "));
    EXPECT_EQ(malli.kentat.naytteenPvm, "01.06.2026");
    // The new date is so far only in the model. The row in the plan is written when the selection
    // moves or the window closes.
    EXPECT_EQ(luettu(7).txtPaivamaara, "");
    ASSERT_TRUE(malli.Valitse(0));
    LantalajiTietue odotettu = ennen;
    odotettu.txtPaivamaara = "01.06.2026";
    EXPECT_EQ(luettu(7), odotettu);
    // The changed date updates the row in place. A second row with the same key would show here.
    EXPECT_EQ(count("SELECT count(*) AS n FROM lantalajit WHERE keyLantalaji = 7"), 1);

    // So does it when the window closes.
    ASSERT_TRUE(malli.Valitse(sika));
    ASSERT_TRUE(malli.KorjaaPvm("02.06.2026"));
    ASSERT_TRUE(malli.Sulje());
    EXPECT_EQ(luettu(7).txtPaivamaara, "02.06.2026");

    // A type whose use cannot be checked counts as used.
    boxes.messages.clear();
    // Without this table the check of use fails, which brings an error message first and then the
    // same refusal as for a type in use.
    db().execute("DROP TABLE LANTA");
    EXPECT_FALSE(malli.Muuta());
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Virhe ohjelman toiminnassa")) << boxes.texts()[0].toStdString();
    EXPECT_TRUE(boxes.texts()[1].startsWith("Tätä lantanimikettä on käytetty"));
}

TEST_F(MuutaLantaMalliTest, ADeliveredTypeKeepsItsNameAndIsNeverDeleted)
{
    ASSERT_TRUE(malli.Avaa(plan));
    const LantalajiTietue ennen = luettu(14);
    ASSERT_TRUE(malli.Muuta());
    EXPECT_FALSE(malli.nimiMuutettavissa());
    // Set straight into the field, past the name box that is locked. Accepting must still keep the
    // stored name while the new soluble N goes through.
    malli.kentat.nimi = "Uusi nimi";
    malli.kentat.pitoisuus[MuutaLantaMalli::LiukoinenN] = "2,1";
    ASSERT_TRUE(malli.Hyvaksy());
    EXPECT_EQ(malli.tila(), Tila::Selaus);
    LantalajiTietue odotettu = ennen;
    odotettu.NPit = 2.1f;
    // Comparing the whole record shows that nothing but the soluble N changed.
    EXPECT_EQ(luettu(14), odotettu);
    EXPECT_EQ(malli.kentat.nimi, "Naudan lietelanta");

    EXPECT_FALSE(malli.Poista());
    // The refusal is the only message, so a delivered type is refused without asking for a
    // confirmation.
    EXPECT_EQ(boxes.texts(), QStringList{"Listan alkuperäisiä lantanimiä ei voi poistaa."});
    EXPECT_EQ(luettu(14).nimi, "Naudan lietelanta");
}

TEST_F(MuutaLantaMalliTest, AChangedTypeComesBackByItsNameAndCancellingRestoresIt)
{
    ASSERT_TRUE(malli.Avaa(plan));
    ASSERT_TRUE(malli.Lisaa());
    taytaKelvolliset("Oma");
    ASSERT_TRUE(malli.Hyvaksy());
    // A second type is added so that "Oma" is not the first in the list. Coming back to the first
    // row after the change would then be noticed.
    ASSERT_TRUE(malli.Lisaa());
    taytaKelvolliset("Uusin");
    ASSERT_TRUE(malli.Hyvaksy());

    ASSERT_TRUE(malli.Valitse(paikka("Oma")));
    ASSERT_TRUE(malli.Muuta());
    EXPECT_TRUE(malli.nimiMuutettavissa());
    // Longer than the 25 characters that are stored. The cut name ends in "yli ka", and the type
    // must be looked up by that after the list is read again, not by the text typed.
    malli.kentat.nimi = "Oma, jonka nimi on yli kaksikymmentäviisi merkkiä";
    malli.kentat.kgPerTonni = true;
    ASSERT_TRUE(malli.Hyvaksy());
    EXPECT_EQ(luettu(101).nimi, "Oma, jonka nimi on yli ka");
    EXPECT_TRUE(luettu(101).pitOnKgPerTonni);
    // The list is read again and the stored type comes up by its name.
    EXPECT_EQ(malli.valittu(), paikka("Oma, jonka nimi on yli ka"));
    EXPECT_EQ(malli.naytettyAvain(), 101);

    ASSERT_TRUE(malli.Muuta());
    malli.kentat.nimi = "Oma 2";
    ASSERT_TRUE(malli.Hyvaksy());
    EXPECT_EQ(malli.lista()[malli.valittu()].nimi, "Oma 2");
    EXPECT_EQ(malli.naytettyAvain(), 101);

    // "Hylkää" shows the stored type again; nothing is written.
    ASSERT_TRUE(malli.Muuta());
    // A value that passes the range check, so only the cancelling keeps it out of the plan.
    malli.kentat.kaPros = "44";
    malli.Hylkaa();
    EXPECT_EQ(malli.tila(), Tila::Selaus);
    EXPECT_EQ(malli.kentat.kaPros, "9");
    // Moving off a row can write it, so the dropped 44 must not be carried along here.
    ASSERT_TRUE(malli.Valitse(0));
    EXPECT_FLOAT_EQ(luettu(101).kaPros, 9);

    // A dropped addition shows the first type.
    ASSERT_TRUE(malli.Valitse(4));
    ASSERT_TRUE(malli.Lisaa());
    taytaKelvolliset("Ei tule");
    malli.Hylkaa();
    EXPECT_EQ(malli.valittu(), 0);
    EXPECT_EQ(malli.kentat.nimi, "Uusin");
    // Closing in the middle of a change drops it.
    ASSERT_TRUE(malli.Muuta());
    malli.kentat.kaPros = "20";
    // Closing writes a date waiting in the model, but fields of a change that has not been
    // accepted are not written.
    ASSERT_TRUE(malli.Sulje());
    EXPECT_FLOAT_EQ(luettu(102).kaPros, 9);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(MuutaLantaMalliTest, FiguresLeftAsTheyWereKeepEveryDigit)
{
    db().execute("UPDATE lantalajit SET NPit = 1.23456789, kaPros = 33.333333 WHERE keyLantalaji = 14");
    const LantalajiTietue ennen = luettu(14);
    ASSERT_TRUE(malli.Avaa(plan));
    // The box shows six decimals, fewer than the column was given.
    EXPECT_EQ(malli.kentat.pitoisuus[MuutaLantaMalli::LiukoinenN], "1,234568");
    // Changing the date makes the row be written, which is when figures taken back from the box
    // texts would lose their last digits.
    ASSERT_TRUE(malli.KorjaaPvm("03.03.2026"));
    ASSERT_TRUE(malli.Valitse(1));
    LantalajiTietue odotettu = ennen;
    odotettu.txtPaivamaara = "03.03.2026";
    // The record matches the one read before in everything but the date, so the untouched figures
    // were not rounded to what the boxes show.
    EXPECT_EQ(luettu(14), odotettu);
}

TEST_F(MuutaLantaMalliTest, DeletingAsksAndTheLastTypeStays)
{
    ASSERT_TRUE(malli.Avaa(plan));
    for (const char* nimi : {"Oma 1", "Oma 2"}) {
        ASSERT_TRUE(malli.Lisaa());
        taytaKelvolliset(nimi);
        ASSERT_TRUE(malli.Hyvaksy());
    }
    ASSERT_TRUE(malli.Valitse(paikka("Oma 1")));
    // Answering No leaves the type in the list, and the same deletion can then be tried again
    // without selecting it anew.
    boxes.answer(Answer::No);
    EXPECT_FALSE(malli.Poista());
    EXPECT_NE(paikka("Oma 1"), -1);
    boxes.answer(Answer::Yes);
    EXPECT_TRUE(malli.Poista());
    EXPECT_EQ(paikka("Oma 1"), -1);
    // The deleted row was second in the list, and the first type is shown after it.
    EXPECT_EQ(malli.valittu(), 0);
    EXPECT_EQ(boxes.texts(), QStringList(2, "Haluakot poistaa listasta valitun lantalajin?"));
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, Answer::No);
    EXPECT_EQ(count("SELECT count(*) AS n FROM lantalajit WHERE keyLantalaji = 101"), 0);

    // With the delivered types gone, the one type left cannot go either.
    db().execute("DELETE FROM lantalajit WHERE keyLantalaji BETWEEN 1 AND 100");
    ASSERT_TRUE(malli.Avaa(plan));
    // Only "Oma 2" is left to list. The "-" row does not count as a type.
    ASSERT_EQ(malli.lista().size(), 1);
    boxes.messages.clear();
    // The type left is the user's own and not in use, so it is refused only for being the last.
    // The refusal comes without the question.
    EXPECT_FALSE(malli.Poista());
    EXPECT_EQ(boxes.texts(), QStringList{"Viimeistä lantalajia ei voi poistaa."});
    EXPECT_EQ(malli.lista().size(), 1);
}

TEST_F(MuutaLantaMalliTest, AnUnreadableTableIsToldAndNothingOpens)
{
    // Dropped before the first opening, so reading the list is what fails, and it is told once.
    db().execute("DROP TABLE lantalajit");
    EXPECT_FALSE(malli.Avaa(plan));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe."));
}

} // namespace
