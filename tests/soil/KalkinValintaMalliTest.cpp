/*
 * Runs the liming window's model through the choices a user makes: open a parcel, choose a crop or
 * target pH, choose a lime type, adjust the amount or the total, and accept into a KalkitusTietue.
 * Each test edits the shared parcel record first and then opens the model on it, because opening
 * is what hands the record over. Results are read from the model's text fields, its focus request
 * and the recorded message boxes. The last test puts the same kind of parcel through
 * KalkkiArvioMalli, which tells the need for lime without working out an amount.
 */
#include "soil/KalkinValintaMalli.h"
#include "soil/KalkkiArvioMalli.h"
#include "support/GlobalStateFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using common::Answer;

// The liming window's model over a parcel of 2.5 ha on "HtS, hietasavi",
// "m, multava", with the built-in lime types (the shared database is missing).
class KalkinValintaMalliTest : public testing_support::GlobalStateFixture {
protected:
    KalkinValintaMalliTest()
    {
        // The trailing blanks are deliberate input: the window must show the name without them.
        lohko.Lohko = "Kotipelto           ";
        lohko.Pala = 2.5f;
        lohko.Maalaji = "HtS, hietasavi";
        lohko.Multavuus = "m, multava";
        lohko.MaalEtuliite = "-";
        lohko.pH = "Välttävä";
        lohko.pHarvo = "5.8";
        lohko.Mg = "Hyvä";
    }

    // Opens the one shared model again on lohko and lajit as they are now, so changes to either
    // must come before this call. EXPECT is used because ASSERT cannot stand in a function that
    // returns a value.
    KalkinValintaMalli& avaa()
    {
        malli.Lataa("/ei/ole/yhta10.db", lajit);
        EXPECT_TRUE(malli.Avaa(lohko));
        return malli;
    }

    // A type's place in this list is the number that ValitseKalkkilaji takes and kalkkilaji()
    // gives. Place 0, the dash, means that no lime is chosen. The second value is the factor that
    // the need is multiplied by.
    QList<KalkkilajiTietue> lajit{{"-", 1},
                                  {"Kalkkikivijauhe", 1},
                                  {"Dolomiitti, Mg-pitoinen kalk.", 1},
                                  {"Muu, määrä 1,0 * Caj", 1},
                                  {"Muu, määrä 1,5 * Caj", 1.5f},
                                  {"Muu, määrä 2 * Caj", 2}};
    LohkoTietue lohko;
    KalkinValintaMalli malli;
};

TEST_F(KalkinValintaMalliTest, CerealsOnSiltyClayGiveTheTargetAmountTotalAndEstimate)
{
    KalkinValintaMalli& m = avaa();
    EXPECT_EQ(m.lblNimi, "Kotipelto");
    EXPECT_EQ(m.lblPala, "2.50");
    EXPECT_EQ(m.txtArvioituPH, " ?");
    EXPECT_EQ(m.kalkkilajit().size(), 6);

    m.ValitseKasvi(0);
    EXPECT_EQ(m.txtTavoitepH, " 6.4");
    EXPECT_EQ(m.kalkkilaji(), 1) << "calcium lime while Mg is good";
    // 6.4 - 5.8 made single stays 0.6: 5 * 0.6 / 0.4 gives 8, not 7.
    EXPECT_EQ(m.txtTha, " 8");
    // 8 t/ha on 2.5 ha makes 20 t. The total comes from the rounded amount: the unrounded 7.5
    // would give 18.75.
    EXPECT_EQ(m.txtYhteensa, " 20");
    EXPECT_EQ(m.txtArvioituPH, " 6.4");
    EXPECT_FALSE(m.lblEiKalkitusta);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    KalkitusTietue tietue;
    // The keys are set beforehand to show that Hyvaksy fills in the liming figures but leaves the
    // record's identity alone.
    tietue.keyKalkki = 5;
    tietue.fKeyLohko = 3;
    ASSERT_TRUE(m.Hyvaksy(tietue));
    EXPECT_EQ(tietue.keyKalkki, 5);
    EXPECT_EQ(tietue.fKeyLohko, 3);
    EXPECT_EQ(tietue.kasvi, 0);
    EXPECT_EQ(tietue.txtKasvi, "Vilja, nurmi ym.");
    EXPECT_FLOAT_EQ(tietue.tavoitePh, 6.4f);
    EXPECT_EQ(tietue.txtKalkkilaji, "Kalkkikivijauhe");
    EXPECT_FLOAT_EQ(tietue.tHa, 8);
    EXPECT_FLOAT_EQ(tietue.yhteensa, 20);
    EXPECT_TRUE(boxes.messages.isEmpty()) << "8 t/ha is within the largest dose of 9";
}

TEST_F(KalkinValintaMalliTest, AmountIsTheNeedTimesTheFactorAndSmallOnesMayBeRaisedToFour)
{
    // The pH is 6.0 and the target 6.4 in each case. On the clay the need of 5 times the factor
    // 1.5 rounds from 7.5 to 8, which raises no question. On the moraine the amount is 2, below
    // the limit of 4, so the user is asked: No keeps 2 and Yes makes it 4.
    const struct {
        const char* maalaji;
        const char* multavuus;
        int laji;
        Answer vastaus;
        const char* maara;
        int kysymyksia;
    } tapaukset[] = {
        {"HtS, hietasavi", "m, multava", 4, Answer::No, " 8", 0}, // need 5 × 1.5 = 7.5
        {"HkMr, hiekkamoreeni", "vm, vähämultainen", 1, Answer::No, " 2", 1},
        {"HkMr, hiekkamoreeni", "vm, vähämultainen", 1, Answer::Yes, " 4", 1},
    };
    for (const auto& t : tapaukset) {
        boxes.messages.clear();
        if (t.kysymyksia)
            boxes.answer(t.vastaus);
        lohko.Maalaji = t.maalaji;
        lohko.Multavuus = t.multavuus;
        lohko.pHarvo = "6.0";
        lohko.pH = "Tyydyttävä";
        KalkinValintaMalli& m = avaa();
        // The target is given directly, without choosing a crop.
        m.MuutaTavoite("6.4");
        m.ValitseKalkkilaji(t.laji);
        EXPECT_EQ(m.txtTha, t.maara) << t.maalaji;
        // The count covers both the target and the lime type, so one small amount must not be
        // asked about twice.
        ASSERT_EQ(boxes.messages.size(), t.kysymyksia) << boxes.texts().join("\n").toStdString();
        if (t.kysymyksia) {
            EXPECT_EQ(boxes.messages[0].text, "Laskennallinen kalkintarve on alle 4 t/ha. Levityksen kannalta se on "
                                              "liian pieni määrä. Korjataanko 4 tonniin?");
        }
    }
}

TEST_F(KalkinValintaMalliTest, APhAtTheTargetNeedsNoLime)
{
    // A pH of 6.6 is already above the cereal target of 6.4, so the difference is negative. The
    // amount must be a plain zero with no lime type and no estimate, not a negative figure or the
    // question about small amounts.
    lohko.pHarvo = "6.6";
    lohko.pH = "Hyvä";
    KalkinValintaMalli& m = avaa();
    m.ValitseKasvi(0);
    EXPECT_EQ(m.txtTavoitepH, " 6.4");
    EXPECT_TRUE(m.lblEiKalkitusta);
    EXPECT_EQ(m.txtTha, "0");
    EXPECT_EQ(m.kalkkilaji(), 0);
    EXPECT_EQ(m.txtArvioituPH, " ?");
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(KalkinValintaMalliTest, CalciumToMagnesiumRatioProposesTheLimeType)
{
    // The ratio is calcium divided by magnesium: 1000/125 gives 8, which is suitable, and 700/100
    // gives 7, which has too much magnesium and so proposes type 1 instead of 2. With magnesium at
    // 0 there is no ratio to work out: the text stays empty and the magnesium class decides,
    // "Välttävä" giving type 2 and "Hyvä" type 1.
    const struct {
        const char* ca;
        const char* mg;
        const char* mgLuokka;
        const char* suhde;
        int laji;
    } tapaukset[] = {
        {"1000", "125", "Hyvä", "Ca/Mg-suhde on 8. Suhde on sopiva.", 2},
        {"700", "100", "Hyvä", "Ca/Mg-suhde on 7. Suhde on Mg- voittoinen.", 1},
        {"1400", "100", "Hyvä", "Ca/Mg-suhde on 14. Suhde on Ca- voittoinen.", 2},
        {"1000", "0", "Välttävä", "", 2},
        {"1000", "0", "Hyvä", "", 1},
    };
    for (const auto& t : tapaukset) {
        lohko.CaPit = t.ca;
        lohko.MgPit = t.mg;
        lohko.Mg = t.mgLuokka;
        KalkinValintaMalli& m = avaa();
        // The ratio text is ready once the parcel is open, while the lime type is proposed only
        // when a crop is chosen.
        EXPECT_EQ(m.lblCaPerMg, t.suhde);
        m.ValitseKasvi(0);
        EXPECT_EQ(m.kalkkilaji(), t.laji) << t.ca << "/" << t.mg << " " << t.mgLuokka;
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(KalkinValintaMalliTest, LargestSingleDoseDependsOnTheCropAndRoundsHalfToEven)
{
    // Replaces the fixture's list before opening, to get factors that put the limits on halves.
    lajit = {{"-", 1}, {"Kalkkikivijauhe", 1}, {"Kevyt", 1.25f}, {"Muu", 1.5f}};
    // The limit is the crop's largest dose times the lime type's factor. Crop 1 allows 6: times
    // 1.25 it is 7.5, which rounds to 8. Crop 2 allows 9: times 1.5 it is 13.5, which rounds to
    // 14.
    const struct {
        int kasvi, laji;
        const char* suurin;
        const char* kysymys;
    } tapaukset[] = {
        {1, 1, " 6",
         "Perunalla suurin suositeltu kerta-annos on  6 t/ha.\nMäärä on nyt 20 t/ha.\n"
         "Asetetaanko kalkkimääräksi  6 t/ha? "},
        {1, 2, " 8",
         "Perunalla suurin suositeltu kerta-annos on  8 t/ha.\nMäärä on nyt 20 t/ha.\n"
         "Asetetaanko kalkkimääräksi  8 t/ha? "},
        {2, 3, " 14",
         "Suurin suositeltu kerta-annos on  14 t/ha.\nMäärä on nyt 20 t/ha.\n"
         "Asetetaanko kalkkimääräksi  14 t/ha? "},
    };
    for (const auto& t : tapaukset) {
        KalkinValintaMalli& m = avaa();
        m.ValitseKasvi(t.kasvi);
        m.ValitseKalkkilaji(t.laji);
        m.NappainMaarassa();
        m.MuutaMaara("20");
        // Cleared only now, so that messages from the choices above do not count and the single
        // one left comes from Hyvaksy.
        boxes.messages.clear();
        boxes.answer(Answer::Yes);
        KalkitusTietue tietue;
        EXPECT_FALSE(m.Hyvaksy(tietue)) << "Yes changes the amount and keeps the window";
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_EQ(boxes.messages[0].text, t.kysymys);
        EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoCancel);
        EXPECT_EQ(boxes.messages[0].unattended, common::Answer::Cancel) << "No accepts the amount";
        EXPECT_EQ(m.txtTha, t.suurin);
        // The focus goes to the accept button, so the lowered amount can be accepted next.
        EXPECT_EQ(m.kohdistus(), KalkinValintaMalli::Kohdistus::Hyvaksy);
    }

    // Cancel goes back to the amount; No takes the amount as it is.
    KalkinValintaMalli& m = avaa();
    m.ValitseKasvi(0);
    // 12 is above the largest dose of 9 for this crop and lime type.
    m.MuutaMaara("12");
    boxes.answer(Answer::Cancel);
    KalkitusTietue tietue;
    EXPECT_FALSE(m.Hyvaksy(tietue));
    EXPECT_EQ(m.kohdistus(), KalkinValintaMalli::Kohdistus::Maara);
    boxes.answer(Answer::No);
    // The cancelled attempt left the amount at 12, so the same question is asked again and this
    // time answered No.
    ASSERT_TRUE(m.Hyvaksy(tietue));
    EXPECT_FLOAT_EQ(tietue.tHa, 12);
    EXPECT_FLOAT_EQ(tietue.yhteensa, 30);
}

TEST_F(KalkinValintaMalliTest, ZeroTotalIsAcceptedOnlyWhenTheUserAgrees)
{
    // No crop is chosen here, so nothing has been worked out and the total is zero.
    KalkinValintaMalli& m = avaa();
    KalkitusTietue tietue;
    boxes.answer(Answer::No);
    EXPECT_FALSE(m.Hyvaksy(tietue));
    EXPECT_EQ(m.kohdistus(), KalkinValintaMalli::Kohdistus::Yhteensa);
    boxes.answer(Answer::Yes);
    ASSERT_TRUE(m.Hyvaksy(tietue));
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(boxes.messages[1].text, "Lohkon kalkkimäärä on nolla. Siirretäänkö lohko suunnitelmaan?");
    // -1 with an empty name is how the record tells that no crop was chosen.
    EXPECT_EQ(tietue.kasvi, -1);
    EXPECT_EQ(tietue.txtKasvi, "");
    EXPECT_FLOAT_EQ(tietue.tHa, 0);
    EXPECT_FLOAT_EQ(tietue.yhteensa, 0);
}

// A figure the window works out is judged by its box's rule at acceptance, as
// one typed there: told by the box's caption with the focus sent to it, and
// nothing is accepted. The blank the program writes before a figure is none
// of it.
TEST_F(KalkinValintaMalliTest, AFigureWorkedOutPastItsBoxIsToldAtAcceptance)
{
    // laske runs after the crop has been chosen, when the amount is 8. A typed total of 999 on 2.5
    // ha gives 399.6, rounded to 400, past the box's 80. On 1500 ha the amount of 8 makes a total
    // of 12000, past 9999, while 150 ha makes 1200 and fits.
    const struct {
        const char* nimi;
        float pala;
        std::function<void(KalkinValintaMalli&)> laske;
        QString viesti;
        KalkinValintaMalli::Kohdistus kohdistus;
    } tapaukset[] = {
        {"the amount from a typed total", 2.5f,
         [](KalkinValintaMalli& m) {
             m.MuutaYhteensa("999");
             m.PoistuYhteensa();
         },
         "Ruudun \"t/ha\" arvo \"400\" ei kelpaa: suurin sallittu lukuarvo on 80.",
         KalkinValintaMalli::Kohdistus::Maara},
        {"the total of a very large parcel", 1500, [](KalkinValintaMalli&) {},
         "Ruudun \"Lohkolle yhteensä, t\" arvo \"12000\" ei kelpaa: suurin sallittu lukuarvo on 9999.",
         KalkinValintaMalli::Kohdistus::Yhteensa},
        {"the total of a large parcel fits", 150, [](KalkinValintaMalli&) {}, {}, KalkinValintaMalli::Kohdistus::Ei},
        {"figures that fit", 2.5f, [](KalkinValintaMalli&) {}, {}, KalkinValintaMalli::Kohdistus::Ei},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        lohko.Pala = t.pala;
        KalkinValintaMalli& m = avaa();
        m.ValitseKasvi(0);
        t.laske(m);
        boxes.messages.clear();
        KalkitusTietue tietue;
        // -1 cannot come from an accepted amount, so it shows whether a refusal wrote to the
        // record.
        tietue.tHa = -1;
        EXPECT_EQ(m.Hyvaksy(tietue), t.viesti.isEmpty());
        // 400 is also above the largest dose of 9, but the box's limit is judged first and its
        // message is the only one.
        EXPECT_EQ(boxes.texts(), t.viesti.isEmpty() ? QStringList{} : QStringList{t.viesti});
        EXPECT_EQ(m.kohdistus(), t.kohdistus);
        EXPECT_EQ(tietue.tHa, t.viesti.isEmpty() ? 8 : -1) << "the record as it was";
    }
}

TEST_F(KalkinValintaMalliTest, TheTotalLeftSetsTheAmountWithoutComingBack)
{
    KalkinValintaMalli& m = avaa();
    m.ValitseKasvi(0);
    m.MuutaYhteensa("31");
    m.PoistuYhteensa();
    // 31 divided by 2.5 is 12.4, which rounds to 12. Working the total out again would turn the
    // typed 31 into 30.
    EXPECT_EQ(m.txtTha, " 12");
    EXPECT_EQ(m.txtYhteensa, "31") << "the total is not recomputed from the amount";
    EXPECT_TRUE(m.kayttajanMuutos());
    m.MuutaMaara("10");
    // A change of the amount does work out the total: 10 × 2.5 is 25.
    EXPECT_EQ(m.txtYhteensa, " 25");
}

TEST_F(KalkinValintaMalliTest, ThePhIsCheckedAgainstItsClass)
{
    // A missing value is estimated from the middle of its class, here 6.9. A value of 0 with the
    // class "-" means that nothing was measured, so it is shown as a dash without a warning. A
    // value that disagrees with its class is kept and used. Without a soil type the two cannot be
    // compared, which is told as well.
    const struct {
        const char* arvo;
        const char* luokka;
        const char* maalaji;
        const char* multavuus;
        const char* naytetty;
        const char* varoitus;
    } tapaukset[] = {
        {"", "Hyvä", "HtS, hietasavi", "vm, vähämultainen", " 6.9",
         "pH:n lukuarvo puuttuu. Ohjelma arvioi pH- arvon luokan puoliväliin."},
        {"0", "-", "HtS, hietasavi", "m, multava", "-", nullptr},
        {"5.8", "Hyvä", "HtS, hietasavi", "m, multava", "5.8",
         "pH:n viljavuusluokka ei ole uuden (-94) luokituksen mukainen.\nOikea luokka on 'Välttävä'.\n"
         "Ohjelma käyttää laskennassa pH:n lukuarvoa."},
        {"5.8", "Välttävä", "-", "m, multava", "5.8",
         "Ohjelma ei pysty tarkastamaan pH-arvoa. Viljavuustiedot ovat mahdollisesti väärin."},
    };
    for (const auto& t : tapaukset) {
        boxes.messages.clear();
        lohko.pHarvo = t.arvo;
        lohko.pH = t.luokka;
        lohko.Maalaji = t.maalaji;
        lohko.Multavuus = t.multavuus;
        KalkinValintaMalli& m = avaa();
        EXPECT_EQ(m.lblpHArvo, t.naytetty) << t.arvo << " " << t.luokka;
        EXPECT_EQ(m.nayte().pH, t.luokka) << "the class is never changed";
        EXPECT_EQ(boxes.texts(), t.varoitus ? QStringList{t.varoitus} : QStringList{});
    }

    // No soil type, no target.
    boxes.messages.clear();
    // The last round left the soil type as "-", and this opening uses it again.
    KalkinValintaMalli& m = avaa();
    m.ValitseKasvi(1);
    // Opening has already warned that the pH cannot be checked, so only the last message belongs
    // to the choice of crop.
    EXPECT_EQ(boxes.texts().last(), "Puutteellisten lähtöarvojen takia ei tavoite-pH:ta voida laskea");
    EXPECT_EQ(m.txtTavoitepH, "");
    EXPECT_EQ(m.txtArvioituPH, " ?");
}

// Builds a set of samples that differ only in their pH value. They are added in the order of
// arvot, which is the order the models step through them.
clsColLohkonNaytteet naytteet(const QStringList& arvot)
{
    clsColLohkonNaytteet joukko;
    for (const QString& arvo : arvot) {
        auto nayte = std::make_shared<clsViljavuusnayte>();
        nayte->naytpHarvo = arvo;
        nayte->naytpH = "Tyydyttävä";
        nayte->naytMaalaji = "HtS, hietasavi";
        nayte->naytMultavuus = "m, multava";
        joukko.LisaaNayte(nayte);
    }
    return joukko;
}

TEST_F(KalkinValintaMalliTest, ChangingTheSampleRunsRoundTheParcelsSamples)
{
    KalkinValintaMalli& m = avaa();
    const clsColLohkonNaytteet kolme = naytteet({"6.1", "6.2", "6.3"});
    // The opened parcel is on none of the samples, so the first step lands on 1/3. The fourth step
    // wraps from the last sample back to the first.
    const struct {
        const char* nro;
        const char* pH;
    } askeleet[] = {{"1/3", "6.1"}, {"2/3", "6.2"}, {"3/3", "6.3"}, {"1/3", "6.1"}};
    for (const auto& a : askeleet) {
        ASSERT_TRUE(m.VaihdaNayte(kolme));
        EXPECT_EQ(m.lblNayteNro, a.nro);
        EXPECT_EQ(m.lblpHArvo, a.pH);
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    // A set of one is told to the user but still counts as a change, so the call succeeds and the
    // sample is shown.
    ASSERT_TRUE(m.VaihdaNayte(naytteet({"6.0"})));
    EXPECT_EQ(boxes.texts(), QStringList{"Lohkolla on vain yksi näyte."});
    EXPECT_EQ(m.lblNayteNro, "1/1");

    EXPECT_FALSE(m.VaihdaNayte(clsColLohkonNaytteet{}));
    EXPECT_EQ(m.lblNayteNro, "1/1") << "an empty set changes nothing";
}

TEST_F(KalkinValintaMalliTest, TheEstimateTellsWhichCropsWantLime)
{
    // The three answers belong to the three crop groups in order. The pH value stays at 5.8
    // through all rounds while the class changes, so the answers follow the class and not the
    // value. An unknown class "-" gives question marks instead of a No.
    const struct {
        const char* pH;
        QStringList tarve;
        const char* ca;
        const char* ca_teksti;
    } tapaukset[] = {
        {"Tyydyttävä", {" Kyllä", " Kyllä", " Ei"}, "Välttävä", "Kalsiumista on puutetta"},
        {"Hyvä", {" Kyllä", " Ei", " Ei"}, "Hyvä", "Ei tarvetta"},
        {"-", {"?", "?", "?"}, "-", "?"},
    };
    for (const auto& t : tapaukset) {
        lohko.pH = t.pH;
        lohko.Ca = t.ca;
        lohko.CaPit = "1000";
        lohko.MgPit = "125";
        KalkkiArvioMalli arvio;
        ASSERT_TRUE(arvio.Avaa(lohko));
        EXPECT_EQ((QStringList{arvio.lblOnkoTarvetta[0], arvio.lblOnkoTarvetta[1], arvio.lblOnkoTarvetta[2]}), t.tarve)
            << t.pH;
        EXPECT_EQ(arvio.lblCa, t.ca_teksti);
        EXPECT_EQ(arvio.lblMg, "Ei tarvetta");
        EXPECT_EQ(arvio.lblCaPerMg, "Ca/Mg-suhde on 8. Suhde on sopiva.");
        EXPECT_EQ(arvio.lblpHArvo, "5.8");
    }

    KalkkiArvioMalli arvio;
    ASSERT_TRUE(arvio.Avaa(lohko));
    ASSERT_TRUE(arvio.VaihdaNayte(naytteet({"", "6.2"})));
    EXPECT_EQ(arvio.lblNayteNro, "Näyte 1/2");
    // A missing value is shown here as a dash with no message, where KalkinValintaMalli estimates
    // one from the class and warns.
    EXPECT_EQ(arvio.lblpHArvo, "-");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
