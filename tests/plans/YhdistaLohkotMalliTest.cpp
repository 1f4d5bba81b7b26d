// Merging two parcels: the dialog's model, and the merge as one commit of the plan window's model.
#include "plans/YhdistaLohkotMalli.h"

#include "plandb/Kirjanpito.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plans/LannoitusMalli.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;
using plans::YhdistaLohkotMalli;

// Told when the combined sample list does not hold exactly one main sample. The tests reach it
// with two, one brought along by each parcel, although the text speaks of a missing one.
const QString PaanayteTeksti = "Päänäyte puuttuu. Valitse näytelistasta yksi lohkolle tulevista näytteistä ja käytä "
                               "sitten painiketta \"Tee päänäyte\". Valitse päänäytteeksi näyte, jonka maalaji "
                               "edustaa parhaiten koko lohkoa.";
// Told when the chosen lines leave out the main sample, which includes choosing no line.
const QString RistiTeksti = "Päänäytteen (merkitty \"#\") on kuuluttava niihin näytteisiin, jotka muodostavan "
                            "yhdistetyn lohkon näytteet.";
const QString TyppiTeksti = "Typellä siirtyvä voi olla vain 0 tai plus- merkkinen (=karjanlannan jäännöstyppi)";
// Asked when a balance box differs from the computed mean; the answer No stops the accepting.
const QString KysymysTeksti = "Annettu ravinteiden tase on erilainen kuin ohjelman laskema (pinta-aloilla painotettu "
                              "keskiarvo). Onko oikein.";

// Stores real parcels in the plan file and opens the dialog's model on them, so that the tests go
// through the same reading as the program. The key returned by lohko() is what the model and the
// later database checks work with.
class YhdistaLohkotTest : public testing_support::PlanFixture {
protected:
    // An unplanned parcel whose five carried-over values are all `siirtyva`
    // (stored with the sign turned), with `naytteita` samples, the first the main one.
    qint32 lohko(const QString& nimi, float ala, qint16 siirtyva = 0, int naytteita = 1,
                 const QString& numero = QString())
    {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        // The name is stored at a fixed width of 20 characters; the merged parcel's name is
        // expected padded in the same way.
        l.Lohko = nimi.leftJustified(20);
        l.perLohTunnus = "PL-" + nimi;
        l.kasvuLohTunnus = "K";
        l.sNumeroListassa = numero;
        l.Pala = ala;
        // The file holds a carried-over value with the opposite sign of the box: siirtyva 4 is
        // stored as -4 and shown as "+4". The expected edVuoden values further down follow the
        // same rule.
        l.edVuodenN = l.edVuodenP = l.edVuodenK = l.edVuodenYmpN = l.edVuodenYmpP = qint16(-siirtyva);
        qint32 avain = 0;
        EXPECT_TRUE(LisaaLohko(plan, l, avain));
        // With naytteita 0 the parcel is left without samples, a state in which the model refuses
        // to open.
        if (naytteita > 0) {
            clsColLohkonNaytteet n = samples(naytteita);
            EXPECT_TRUE(TallennaLohkonNaytteet(plan, avain, n));
        }
        return avain;
    }

    QStringList rivit() const
    {
        // Collects the list lines in their order on screen, since that order gives the indices
        // that teePaanayte and TarkistaYhdistaminen take.
        QStringList tekstit;
        for (const auto& r : malli.naytelista())
            tekstit << r.teksti;
        return tekstit;
    }

    qint64 rivejaLohkolla(const QString& taulu, const QString& sarake, qint32 avain) const
    {
        // The table and column names become part of the SQL text because SQL cannot bind
        // identifiers. They are filled in by one arg call and the key by the next.
        return count(QString("SELECT count(*) AS n FROM %1 WHERE %2 = %3").arg(taulu, sarake).arg(avain));
    }

    YhdistaLohkotMalli malli;
};

// The carried-over values of the merged parcel are the area-weighted means,
// rounded half up; two parcels without area cannot be weighed.
TEST_F(YhdistaLohkotTest, TheBalancesAreTheAreaWeightedMeans)
{
    // laatikko is the text expected in the three boxes, tase the number expected in the five
    // balances behind them.
    struct Tapaus {
        float ala1;
        qint16 arvo1;
        float ala2;
        qint16 arvo2;
        QString laatikko;
        qint32 tase;
    };
    // 2 ha at +10 and 1 ha at -20 give (20 - 20) / 3 = 0, shown without a sign. Equal areas with
    // 15 and 16 give 15.5 and so +16, while -15.5 goes up to -15. With no area the boxes show "?"
    // and the numbers stay 0.
    const Tapaus tapaukset[] = {
        {2.0f, 10, 1.0f, -20, "0", 0},
        {1.0f, 15, 1.0f, 16, "+16", 16},
        {1.0f, -15, 1.0f, -16, "-15", -15},
        {0.0f, 5, 0.0f, 7, "?", 0},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.laatikko.toStdString());
        boxes.messages.clear();
        // A new model for each case keeps the figures of the previous one out; the message
        // recorder is shared and is therefore emptied by hand.
        YhdistaLohkotMalli m;
        ASSERT_TRUE(m.avaa(plan, lohko("A", t.ala1, t.arvo1), lohko("B", t.ala2, t.arvo2)));
        EXPECT_EQ(m.txtSiirtyvat, (std::array<QString, 3>{t.laatikko, t.laatikko, t.laatikko}));
        for (const qint32 tase : {m.pubTaseN, m.pubTaseP, m.pubTaseK, m.pubTaseYmpN, m.pubTaseYmpP})
            EXPECT_EQ(tase, t.tase);
        if (t.laatikko == "?") {
            ASSERT_EQ(boxes.messages.size(), 1);
            EXPECT_TRUE(boxes.messages[0].text.contains("lomakkeella 'frmYhdistaLohkot'"));
            EXPECT_TRUE(boxes.messages[0].text.endsWith("\nVirhe laskettaessa ravinteiden taseita."));
        } else {
            EXPECT_TRUE(boxes.messages.isEmpty());
        }
    }
}

TEST_F(YhdistaLohkotTest, OpeningShowsBothParcelsAndTheirSamplesTogether)
{
    // Two samples in the first parcel and one in the second give three list lines, so a line's
    // index differs from its sample number.
    const qint32 a = lohko("Ahde", 2.5f, 0, 2);
    const qint32 b = lohko("Rantapelto", 1.25f, 0, 1);
    // The second parcel gets a liming year but just a blank for the trace nutrients; a blank must
    // read as "Ei merkintää", the same as no entry.
    ASSERT_TRUE(TallennaKalkitusvuodet(plan, b, "2019", " ", "", ""));
    ASSERT_TRUE(malli.avaa(plan, a, b));

    EXPECT_EQ(malli.vaihtoehto(0), "Ahde;2,500 ha");
    EXPECT_EQ(malli.vaihtoehto(1), "Rantapelto;1,250 ha");
    EXPECT_EQ(malli.txtUusiNimi, "Ahde");
    // Only the base identifier is taken over from the first parcel. The second box opens empty
    // although the stored parcel has "K" there.
    EXPECT_EQ(malli.txtTunnus, (std::array<QString, 2>{"PL-Ahde", ""}));
    EXPECT_EQ(malli.valittuLohko, 0);
    EXPECT_EQ(rivit(), (QStringList{"Lohkolta 1: # 1.  Kartalla nro:1", "Lohkolta 1:    2.  Kartalla nro:2",
                                    "Lohkolta 2: # 1.  Kartalla nro:1"}));
    // The second parcel's sample numbers are raised by 1000000, so its sample 1 becomes 1000001
    // and cannot be mixed up with sample 1 of the first parcel in the shared list.
    EXPECT_EQ(malli.naytelista()[2].jarjestysNro, 1000001);
    EXPECT_EQ(malli.naytteet(0).naytteidenLkm(), 2);
    EXPECT_EQ(malli.naytteet(1).LueNayteIndeksilla(1)->naytNroLohkolla, 1000001);
    // The program's sample set was read twice and holds the second parcel's.
    ASSERT_EQ(state().colLohkonNaytteet.naytteidenLkm(), 1);
    // The raised number belongs to the model's own copy; the program's set still has the number as
    // stored in the file.
    EXPECT_EQ(state().colLohkonNaytteet.LueNayteIndeksilla(1)->naytNroLohkolla, 1);
    EXPECT_EQ(malli.lohkot()[1].kalkittu, "2019");
    EXPECT_EQ(malli.lohkot()[1].hivenet, "Ei merkintää");
    EXPECT_TRUE(malli.historiatiedot(1).startsWith("Lohkon kirjanpidossa on seuraavat historiamerkinnät:\r\n"
                                                   "Kalkittu viimeksi: 2019\r\nHivenlannoitus viimeksi : "
                                                   "Ei merkintää\r\n\r\nVAIN valitun"));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// A parcel whose samples cannot be read, or one that is gone, opens no dialog.
TEST_F(YhdistaLohkotTest, AParcelThatCannotBeReadOpensNothing)
{
    const qint32 a = lohko("Ahde", 1);
    const qint32 tyhja = lohko("Tyhja", 1, 0, 0);
    EXPECT_FALSE(malli.avaa(plan, a, tyhja));
    EXPECT_FALSE(boxes.messages.isEmpty());
    // Emptied so that the next check proves a message of its own for the missing key 999.
    boxes.messages.clear();
    EXPECT_FALSE(malli.avaa(plan, a, 999));
    EXPECT_FALSE(boxes.messages.isEmpty());
}

// The balance boxes take a signed whole number; the nitrogen box never a negative one.
TEST_F(YhdistaLohkotTest, BalanceBoxesTakeSignedNumbersAndNitrogenNoMinus)
{
    // otetaan tells whether the key goes into the box; typpiviesti whether a refusal also brings
    // the nitrogen message and not just a beep.
    struct Tapaus {
        int laatikko;
        QString teksti;
        char16_t nappain;
        bool otetaan;
        bool typpiviesti;
    };
    // Box 0 is nitrogen. It takes a lone "-", but a digit after it is refused with the message,
    // whereas box 1 accepts the same "-5". A sign is refused after another sign or after a digit.
    // Backspace (8) passes even when the nitrogen text is already negative, so a wrong entry can
    // be erased.
    const Tapaus tapaukset[] = {
        {0, "", u'-', true, false},   {0, "-", u'5', false, true},   {0, "", u'+', true, false},
        {0, "+", u'5', true, false},  {0, "12", u'a', false, false}, {1, "-", u'5', true, false},
        {1, "-", u'-', false, false}, {2, "5", u'+', false, false},  {0, "-5", 8, true, false},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE((t.teksti + QChar(t.nappain)).toStdString());
        boxes.messages.clear();
        boxes.beeps = 0;
        // The result is the key to be inserted, or 0 when it is to be swallowed.
        const int tulos = malli.siirtyvaNappain(t.laatikko, t.teksti, t.nappain);
        EXPECT_EQ(tulos, t.otetaan ? int(t.nappain) : 0);
        EXPECT_EQ(boxes.beeps, t.otetaan ? 0 : 1);
        EXPECT_EQ(boxes.texts(), t.typpiviesti ? QStringList{TyppiTeksti} : QStringList{});
    }
    // Leaving a box puts its text into the signed form: "5" gets its plus, and a lone sign or an
    // empty box becomes "0".
    malli.txtSiirtyvat = {"5", "-", ""};
    for (int i = 0; i < 3; ++i)
        malli.poistuSiirtyvasta(i);
    EXPECT_EQ(malli.txtSiirtyvat, (std::array<QString, 3>{"+5", "0", "0"}));
}

// "Hyväksy" checks in order: names, one main sample, changed balances, a chosen main sample.
TEST_F(YhdistaLohkotTest, AcceptingChecksInOrder)
{
    // Equal areas with +4 and +8 give a mean of +6. The list has two lines, index 0 from the first
    // parcel and 1 from the second, both marked as main samples.
    ASSERT_TRUE(malli.avaa(plan, lohko("Ahde", 1, 4), lohko("Pelto", 1, 8)));
    const QList<int> kaikki{0, 1};

    malli.txtUusiNimi = "  ";
    EXPECT_FALSE(malli.TarkistaYhdistaminen(kaikki));
    // Both boxes are blank now, yet this second call adds just the identifier's message, so the
    // identifier is checked ahead of the name.
    malli.txtTunnus[0] = " ";
    EXPECT_FALSE(malli.TarkistaYhdistaminen(kaikki));
    EXPECT_EQ(boxes.texts(), (QStringList{"Anna lohkolle nimi.", "Anna peruslohkon tunnus."}));
    malli.txtUusiNimi = "Yhdistetty";
    malli.txtTunnus[0] = "PL";

    // Both main samples came along.
    boxes.messages.clear();
    EXPECT_FALSE(malli.TarkistaYhdistaminen(kaikki));
    EXPECT_EQ(boxes.texts(), QStringList{PaanayteTeksti});
    ASSERT_TRUE(malli.teePaanayte(1));
    EXPECT_EQ(malli.yhdistetyt().MontakoPaanaytetta(), 1);
    EXPECT_EQ(malli.naytelista()[1].teksti, "Lohkolta 2: # 1.  Kartalla nro:1");

    // A changed box asks, No as default; "Laske" brings the computed values back.
    boxes.messages.clear();
    // The computed value is +6, so one changed box is enough to bring the question.
    malli.txtSiirtyvat[2] = "+9";
    boxes.answer(common::Answer::No);
    EXPECT_FALSE(malli.TarkistaYhdistaminen(kaikki));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, KysymysTeksti);
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
    // Computing again gives (4 + 8) / 2 = 6 in the three boxes. The balances then match, and the
    // later calls get past that question.
    malli.LaskeSiirtyvatRavinteet();
    EXPECT_EQ(malli.txtSiirtyvat, (std::array<QString, 3>{"+6", "+6", "+6"}));

    // No line chosen, or none with the main sample.
    boxes.messages.clear();
    EXPECT_FALSE(malli.TarkistaYhdistaminen({}));
    EXPECT_FALSE(malli.TarkistaYhdistaminen({0}));
    EXPECT_EQ(boxes.texts(), (QStringList{RistiTeksti, RistiTeksti}));

    boxes.messages.clear();
    boxes.answer(common::Answer::No);
    EXPECT_FALSE(malli.TarkistaYhdistaminen(kaikki));
    // Both calls get as far as the closing question, which explains the two messages. The No stops
    // the first one; the second is accepted and its question lists just the chosen line.
    EXPECT_TRUE(malli.TarkistaYhdistaminen({1}));
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(boxes.messages[1].text, "Olet valinnut yhdistettävälle lohkolle seuraavat näytteet: \r\n"
                                      "Lohkolta 2: # 1.  Kartalla nro:1\r\n\r\nOnko oikein?");
}

// The merged area goes to the parcel's area box, and "Laske" may fill the three
// boxes with a mean past their rule: "Hyväksy" tells such a figure as typing it
// would, and asks nothing further.
TEST_F(YhdistaLohkotTest, AFigurePastItsBoxIsToldAtAccepting)
{
    struct Tapaus {
        float ala1, ala2;
        qint16 siirtyva;
        QString viesti;
    };
    // 60000 + 50000 = 110000 has few enough characters but is over the largest value. 12345.5 +
    // 1.25 = 12346.75 is small enough but has 8 characters where 7 fit. Two parcels at 12000 have
    // the mean 12000, over the 9999 of the nitrogen box.
    const Tapaus tapaukset[] = {
        {60000, 50000, 4, "Ruudun \"Lohkon pinta-ala\" arvo \"110000\" ei kelpaa: suurin sallittu lukuarvo on 99999."},
        {12345.5f, 1.25f, 4,
         "Ruudun \"Lohkon pinta-ala\" arvo \"12346.75\" ei kelpaa: ruutuun mahtuu enintään 7 merkkiä."},
        {2, 1, 12000,
         "Ruudun \"Siirtyvät ravinteet, kg/ha, N\" arvo \"+12000\" ei kelpaa: suurin sallittu lukuarvo on 9999."},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.viesti.toStdString());
        YhdistaLohkotMalli m;
        ASSERT_TRUE(m.avaa(plan, lohko("Ahde", t.ala1, t.siirtyva), lohko("Pelto", t.ala2, t.siirtyva)));
        m.txtUusiNimi = "Yhdistetty";
        m.txtTunnus[0] = "PL";
        // The main sample is settled and chosen, so the earlier checks pass. The single message
        // then shows that the question about the samples was not reached.
        ASSERT_TRUE(m.teePaanayte(0));
        boxes.messages.clear();
        EXPECT_FALSE(m.TarkistaYhdistaminen({0}));
        EXPECT_EQ(boxes.texts(), QStringList{t.viesti});
    }
}

// The second parcel kept: its key, with the names and ids of the boxes, the
// chosen samples renumbered and the soil data of the main one.
TEST_F(YhdistaLohkotTest, TheMergedParcelKeepsTheChosenKeyAndTheBoxes)
{
    // The area-weighted mean is (2 * 3 + 1 * 6) / 3 = 4. It differs from the figures put in the
    // boxes below, so that the two can be told apart in the result.
    const qint32 a = lohko("Ahde", 2, 3, 2);
    const qint32 b = lohko("Pelto", 1, 6, 2);
    ASSERT_TRUE(malli.avaa(plan, a, b));
    // Decides whose key survives: index 1 keeps the second parcel, and the first becomes the one
    // to be removed.
    malli.valittuLohko = 1;
    malli.txtUusiNimi = "Yhdistetty";
    malli.txtTunnus = {" 123 ", "B "};
    malli.txtSiirtyvat = {"+7", "-2", "+0"};
    ASSERT_TRUE(malli.teePaanayte(3));
    ASSERT_TRUE(malli.MuodostaYhdistettyLohko({1, 3}));

    EXPECT_EQ(malli.pubJaava, b);
    EXPECT_EQ(malli.pubPoistettava, a);
    EXPECT_DOUBLE_EQ(malli.pubUusiAla, 3.0);
    EXPECT_EQ(malli.pubTaseYmpN, 7);
    EXPECT_EQ(malli.pubTaseYmpP, -2);
    const LohkoTietue& l = state().LohkoTietue;
    EXPECT_EQ(l.keyLohko, b);
    EXPECT_EQ(l.Lohko, "Yhdistetty          ");
    EXPECT_EQ(l.perLohTunnus, "123");
    EXPECT_EQ(l.kasvuLohTunnus, "B");
    EXPECT_FLOAT_EQ(l.Pala, 3.0f);
    EXPECT_EQ(l.tauluTamaVuosi, "UUSI ");
    EXPECT_EQ(l.fKeyTamaVuosi, 0);
    // The boxes do not reach edVuodenN and edVuodenP, which keep the computed mean 4 with the sign
    // turned. The typed +7 and -2 go to the Ymp fields as -7 and 2, while potassium takes its
    // typed 0.
    EXPECT_EQ(l.edVuodenN, -4);
    EXPECT_EQ(l.edVuodenP, -4);
    EXPECT_EQ(l.edVuodenYmpN, -7);
    EXPECT_EQ(l.edVuodenYmpP, 2);
    EXPECT_EQ(l.edVuodenK, 0);
    EXPECT_EQ(l.Maalaji.trimmed(), "HtS, hietasavi");
    const clsColLohkonNaytteet& n = state().colLohkonNaytteet;
    ASSERT_EQ(n.naytteidenLkm(), 2);
    EXPECT_EQ(n.LueNayteIndeksilla(1)->naytNroLohkolla, 1);
    EXPECT_EQ(n.LueNayteIndeksilla(2)->naytNroLohkolla, 2);
    EXPECT_EQ(n.MikaOnPaanayte(), 2);
    EXPECT_EQ(n.LueNayteIndeksilla(2)->naytNumero, "2") << "parcel 2's second sample";
}

// Adds the plan window's model to the dialog's, so that a merge can be followed into the database,
// the map links and the parcel list.
class YhdistaminenTest : public YhdistaLohkotTest {
protected:
    YhdistaminenTest() { luo(); }

    // The three parcels in the plan: a third one numbered "07", parcel 1 numbered
    // "03" with its ledger's liming year, parcel 2 without a number.
    void luo()
    {
        // The number "07" differs from parcel 1's "03", which shows whether the merge picks up the
        // number of the parcel clicked last.
        kolmas = lohko("Kolmas", 1, 0, 1, "07");
        a = lohko("Ahde", 2, 4, 2, "03");
        b = lohko("Pelto", 1, 1, 1);
        EXPECT_TRUE(TallennaKalkitusvuodet(plan, a, "2018", "", "muistio", ""));
    }

    void yhdista(plans::LannoitusMalli& lannoitus)
    {
        // The third parcel was clicked last, as after "Valitse".
        ASSERT_TRUE(lannoitus.valitseLohko(kolmas));
        ASSERT_TRUE(malli.avaa(plan, a, b));
        malli.txtUusiNimi = "Yhdistetty";
        ASSERT_TRUE(malli.teePaanayte(0));
        ASSERT_TRUE(malli.MuodostaYhdistettyLohko({0, 2}));
    }

    qint32 kolmas = 0, a = 0, b = 0;
};

// What a merge leaves in the file, table by table, with the links of none, one
// or both parcels; the kept parcel keeps its own listing number.
TEST_F(YhdistaminenTest, TheFileAfterAMerge)
{
    struct Tapaus {
        bool aLiitetty, bLiitetty;
    };
    for (const Tapaus t : {Tapaus{false, false}, Tapaus{false, true}, Tapaus{true, false}, Tapaus{true, true}}) {
        SCOPED_TRACE(testing::Message() << t.aLiitetty << t.bLiitetty);
        // Each case works in a file of its own, such as yhdista10.s10. The parcels made by the
        // constructor are in the earlier file, so luo() stores them again and renews the three
        // keys.
        plan = folder.copyTemplate(QString("yhdista%1%2.s10").arg(t.aLiitetty).arg(t.bLiitetty));
        luo();
        plans::LannoitusMalli lannoitus;
        ASSERT_TRUE(lannoitus.avaa(plan));
        if (t.aLiitetty) {
            ASSERT_TRUE(lannoitus.mcolKarttojenLiitokset.LisaaLiitos(a, folder.path("kartta.dbf"), "F0000001"));
        }
        if (t.bLiitetty) {
            ASSERT_TRUE(lannoitus.mcolKarttojenLiitokset.LisaaLiitos(b, folder.path("kartta.dbf"), "F0000002"));
        }
        ASSERT_TRUE(lannoitus.mcolKarttojenLiitokset.LisaaLiitos(kolmas, folder.path("kartta.dbf"), "F0000003"));
        // The links are in memory until saved; the row count of KARTANAVAIMET below needs them in
        // the file.
        ASSERT_TRUE(lannoitus.mcolKarttojenLiitokset.Tallenna(plan));
        yhdista(lannoitus);
        // The spies are attached after the preparations, so they count just the signals of the
        // merge: one parcel removed and one changed.
        QSignalSpy poistettu(&lannoitus.muutokset(), &GLOBAL::Muutokset::lohkoPoistettu);
        QSignalSpy muutettu(&lannoitus.muutokset(), &GLOBAL::Muutokset::lohkoMuutettu);
        boxes.messages.clear();

        ASSERT_TRUE(lannoitus.yhdistaLohkot(a, b));
        // The user is told to redraw the map only when at least one of the two parcels was linked
        // to it.
        const QStringList kartalta{"Poista entiset lohkot kartalta. Piirrä yhdistetty lohko niiden sijalle."};
        EXPECT_EQ(boxes.texts(), t.aLiitetty || t.bLiitetty ? kartalta : QStringList{});
        EXPECT_EQ(poistettu.count(), 1);
        EXPECT_EQ(muutettu.count(), 1);
        EXPECT_EQ(count("SELECT count(*) AS n FROM KARTANAVAIMET"), 1) << "the third parcel's link stays";
        EXPECT_FALSE(lannoitus.mcolKarttojenLiitokset.OnkoALohkoLiitetty(a));
        EXPECT_TRUE(lannoitus.mcolKarttojenLiitokset.OnkoALohkoLiitetty(kolmas));
        // The removed parcel must leave no rows behind. Its key is called keyLohko in its own
        // table and fKeyLohko in the tables that refer to it.
        for (const QString taulu : {"LOHKOT", "NAYTTEET", "KIRJANPITO", "KIRJANPITO_2"})
            EXPECT_EQ(rivejaLohkolla(taulu, taulu == "LOHKOT" ? "keyLohko" : "fKeyLohko", b), 0) << taulu.toStdString();
        EXPECT_EQ(rivejaLohkolla("KIRJANPITO", "fKeyLohko", a), 1);
        QString kalkittu, hivenet, muistio, edellinen;
        ASSERT_TRUE(LueKalkitusvuodet(plan, a, kalkittu, hivenet, muistio, edellinen));
        EXPECT_EQ(kalkittu, "2018") << "the kept ledger stays";
        LohkoTietue l;
        ASSERT_TRUE(LueLohko(plan, a, l));
        EXPECT_EQ(l.Lohko.trimmed(), "Yhdistetty");
        EXPECT_FLOAT_EQ(l.Pala, 3.0f);
        // (2 * 4 + 1 * 1) / 3 = 3, stored with the sign turned.
        EXPECT_EQ(l.edVuodenN, -3);
        EXPECT_EQ(l.sNumeroListassa, "03") << "its own number, not the third parcel's";
        clsColLohkonNaytteet n;
        ASSERT_TRUE(LueLohkonNaytteet(plan, a, n));
        ASSERT_EQ(n.naytteidenLkm(), 2);
        EXPECT_EQ(n.MikaOnPaanayte(), 1);
        EXPECT_EQ(n.LueNayteIndeksilla(2)->naytNroLohkolla, 2);
        EXPECT_EQ(rivejaLohkolla("LOHKOT", "keyLohko", kolmas), 1);
        ASSERT_EQ(lannoitus.lohkorivit().size(), 1) << "both old lines left; the window adds the new one";
        EXPECT_EQ(lannoitus.lohkorivit()[0].keyLohko, kolmas);
        lannoitus.sulje("", "");
    }
}

// A failure at the rewrite of the kept parcel undoes the whole merge.
TEST_F(YhdistaminenTest, AFailedRewriteLeavesBothParcelsAndTheLinks)
{
    plans::LannoitusMalli lannoitus;
    ASSERT_TRUE(lannoitus.avaa(plan));
    ASSERT_TRUE(lannoitus.mcolKarttojenLiitokset.LisaaLiitos(a, folder.path("kartta.dbf"), "F0000001"));
    ASSERT_TRUE(lannoitus.mcolKarttojenLiitokset.LisaaLiitos(b, folder.path("kartta.dbf"), "F0000002"));
    ASSERT_TRUE(lannoitus.mcolKarttojenLiitokset.Tallenna(plan));
    yhdista(lannoitus);
    // The trigger stops an update of the kept parcel's row and nothing else. The removals that
    // belong to the merge are not blocked by it, so unchanged content means that they were undone.
    db().execute(QString("CREATE TRIGGER esta BEFORE UPDATE ON LOHKOT WHEN old.keyLohko = %1 "
                         "BEGIN SELECT RAISE(ABORT, 'levy täynnä'); END")
                     .arg(a));
    // Taken after the preparations and the trigger, so that any difference comes from the merge.
    const QString ennen = testing_support::databaseContent(plan);
    QSignalSpy poistettu(&lannoitus.muutokset(), &GLOBAL::Muutokset::lohkoPoistettu);
    boxes.messages.clear();

    EXPECT_FALSE(lannoitus.yhdistaLohkot(a, b));
    EXPECT_EQ(testing_support::databaseContent(plan), ennen);
    // The state in memory must stay in step with the file: links kept, three lines in the list and
    // no removal signalled.
    EXPECT_TRUE(lannoitus.mcolKarttojenLiitokset.OnkoALohkoLiitetty(a));
    EXPECT_TRUE(lannoitus.mcolKarttojenLiitokset.OnkoALohkoLiitetty(b));
    EXPECT_EQ(lannoitus.lohkorivit().size(), 3);
    EXPECT_EQ(poistettu.count(), 0);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe."));
    lannoitus.sulje("", "");
}

// The kept parcel deleted by another program while the dialog was open.
TEST_F(YhdistaminenTest, AKeptParcelDeletedMeanwhileIsADiskErrorAndNothingIsWritten)
{
    ASSERT_TRUE(malli.avaa(plan, a, b));
    malli.txtUusiNimi = "Yhdistetty";
    ASSERT_TRUE(malli.teePaanayte(0));
    // Deletes the row behind the model's back; the model still holds what it read at opening. The
    // content is recorded after this, so the comparison covers the failed merge alone.
    ASSERT_TRUE(PoistaLohko(plan, a));
    const QString ennen = testing_support::databaseContent(plan);
    EXPECT_FALSE(malli.MuodostaYhdistettyLohko({0}));
    EXPECT_EQ(testing_support::databaseContent(plan), ennen);
    EXPECT_FALSE(boxes.messages.isEmpty());
}

} // namespace
