// The crop, the previous crop, the seed and the caller's tillage into the sowing page.
#include "records/Kylvosiirto.h"

#include "records/SiirtoFixture.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

using A = common::Answer;
using basSUUNNITELMA::Kylvomerkinnat;
using S = testing_support::SiirtoFixture::Suunnitelma;

// The base supplies what the tests share: the plan set by suunnittele, the page fields behind
// aseta and kentta, and the recorded message boxes.
class KylvosiirtoTest : public testing_support::SiirtoFixture {};

// The second seed's 12.5 and 31.25 are there for the rounding: the page is expected to show 13 and
// 31.
void siemenet(S& s)
{
    s.siemen.lajike0 = "Tuukka";
    s.siemen.kgHa0 = 20;
    s.siemen.yhteensa0 = 50;
    s.siemen.lajike1 = "Jalo";
    s.siemen.kgHa1 = 12.5f;
    s.siemen.yhteensa1 = 31.25f;
}

// Setting siemenenKaytto to 1 goes together with filling the seeds; the cases that expect seed
// names on the page do both.
void ohra(S& s)
{
    s.vilja.txtKasvilaji = "Ohra";
    s.vilja.txtEsikasvi = "Kaura";
    s.vilja.siemenenKaytto = 1;
    siemenet(s);
}

TEST_F(KylvosiirtoTest, SowingPageFromThePlan)
{
    using Kentat = QMap<QString, QString>;
    // Fields not named in ennen start out blank, and only those named in jalkeen are checked
    // afterwards. The answers in vastaukset are used in the order of the questions, and tulos is
    // the return value of the transfer.
    struct Tapaus {
        const char* nimi;
        const char* sana;
        std::function<void(S&)> tayta;
        Kentat ennen;
        Kylvomerkinnat merkinnat;
        bool alaKysy;
        QList<A> vastaukset;
        bool tulos;
        Kentat jalkeen;
        QStringList viestit;
    };
    const Kentat seemenetJaKasvit{{"kasvilaji", "Ohra"}, {"esikasvi", "Kaura"}, {"lajike1", "Tuukka"},
                                  {"lajike1KgHa", "20"}, {"lajike1Yht", "50"},  {"lajike2", "Jalo"},
                                  {"lajike2KgHa", "13"}, {"lajike2Yht", "31"}};
    // These tillage and date entries stand on the page beforehand and must survive a call whose
    // Kylvomerkinnat is empty, so they are merged into kaikki as part of the expected result.
    const Kentat muut{{"perusmuokkaus", "Kyntö"},   {"perusmuokkausPvm", "1.10.2025"}, {"kylvomuokkaus", "Äestys"},
                      {"kylvomuokPvm", "2.5.2026"}, {"kylvoPvm1", "3.5.2026"},         {"kylvoPvm2", ""}};
    const QString L2 = "Ahde  3. ";
    Kentat kaikki = seemenetJaKasvit;
    kaikki.insert(muut);
    // Only the second sowing date is given, and the plan used with it names no seed, which brings
    // up the question about a nameless seed.
    Kylvomerkinnat siemen2;
    siemen2.siemen2Pvm = "20.5.2026";
    // Both the tillage and its date differ from what that row's page holds, so two separate
    // questions are expected.
    Kylvomerkinnat perus;
    perus.perusmuokkaus = "Kultivointi";
    perus.perusmuokkausPvm = "2.10.2025";
    // A blank page field is filled without asking; a question comes up only where an existing
    // entry would change. Seed figures are compared as numbers, so "20 kg" equals the plan's 20
    // and its text is left standing. What No does depends on the question: for the crop it ends
    // the transfer with false, while for the date of a nameless seed it only leaves the date out
    // and the result stays true.
    const QList<Tapaus> tapaukset{
        {"a pasture's crop in lower case after its production form, no previous crop",
         "NURMI",
         [](S& s) {
             // Form 1 puts "Laidun, " before the crop, which is written in lower case. The
             // previous crop "Vehnä" is emptied, since this plan gives none.
             s.nurmi.optTuotantomuoto = 1;
             s.nurmi.txtKasvilaji = "Timotei-Nurminata";
             s.nurmi.siemenenKaytto = 1;
             siemenet(s);
         },
         {{"esikasvi", "Vehnä"}},
         {},
         true,
         {},
         true,
         {{"kasvilaji", "Laidun, timotei-nurminata"}, {"esikasvi", ""}, {"lajike1", "Tuukka"}, {"lajike2", "Jalo"}},
         {}},
        {"production form 7 has no prefix",
         "NURMI",
         [](S& s) {
             // The crop is still put in lower case, so "Timotei" becomes "timotei" even without a
             // prefix.
             s.nurmi.optTuotantomuoto = 7;
             s.nurmi.txtKasvilaji = "Timotei";
         },
         {},
         {},
         true,
         {},
         true,
         {{"kasvilaji", "timotei"}},
         {}},
        {"empty texts change only the crops and the seed rows", "VILJA", ohra, muut, {}, false, {}, true, kaikki, {}},
        {"a berry plan names its crop, without previous crop",
         "MARJA",
         [](S& s) { s.marja.txtKasvinNimi = "Mansikka"; },
         {{"esikasvi", "Ohra"}},
         {},
         true,
         {},
         true,
         {{"kasvilaji", "Mansikka"}, {"esikasvi", ""}, {"lajike1", ""}, {"lajike1KgHa", ""}},
         {}},
        {"a plan without a crop name empties the crops when not asking",
         "VILJA",
         [](S&) {},
         {{"kasvilaji", "Ohra"}, {"esikasvi", "Kaura"}},
         {},
         true,
         {},
         true,
         {{"kasvilaji", ""}, {"esikasvi", ""}},
         {}},
        {"a trailing blank of the plan's crop is asked about; No leaves the rest",
         "VILJA",
         [](S& s) {
             // The crop is overwritten after ohra has run, as the other order would lose the
             // trailing blanks. Page and plan are compared untrimmed, so "Ohra" and "Ohra  " count
             // as different.
             ohra(s);
             s.vilja.txtKasvilaji = "Ohra  ";
         },
         {{"kasvilaji", "Ohra"}, {"esikasvi", "Vehnä"}},
         {},
         false,
         {A::No},
         false,
         {{"kasvilaji", "Ohra"}, {"esikasvi", "Vehnä"}, {"lajike1", ""}},
         {L2 + "Kirjanpitoon jo merkitty viljelykasvi on eri kuin suunnitelmassa. Saako sen muuttaa?"}},
        {"without a seed plan both seed rows are emptied",
         "VILJA",
         [](S& s) { s.vilja.txtKasvilaji = "Ohra"; },
         {{"lajike1", "Vanha"}, {"lajike1KgHa", "10"}, {"lajike1Yht", "25"}},
         {},
         false,
         {A::Yes},
         true,
         {{"lajike1", ""}, {"lajike1KgHa", ""}, {"lajike1Yht", ""}},
         {L2 + " 1. siemenen kirjanpidossa on merkintöjä. Saako ne muuttaa?"}},
        {"equal seed figures by their leading number ask nothing",
         "VILJA",
         ohra,
         {{"lajike1", "Tuukka"},
          {"lajike1KgHa", "20 kg"},
          {"lajike1Yht", "50"},
          {"lajike2", "Jalo"},
          {"lajike2KgHa", "13"},
          {"lajike2Yht", "31"}},
         {},
         false,
         {},
         true,
         {{"lajike1KgHa", "20 kg"}, {"lajike2KgHa", "13"}},
         {}},
        {"a sowing date on a nameless seed row asks even with asking off",
         "VILJA",
         [](S& s) { s.vilja.txtKasvilaji = "Ohra"; },
         {},
         siemen2,
         true,
         {A::No},
         true,
         {{"kylvoPvm2", ""}},
         {L2 + "Kylvösiemenellä ei ole nimeä, mutta sille ollaan merkitsemässä päivämäärää. Onko oikein?"}},
        {"another tillage and its date are replaced after asking",
         "VILJA",
         ohra,
         {{"perusmuokkaus", "Kyntö"}, {"perusmuokkausPvm", "1.10.2025"}},
         perus,
         false,
         {A::Yes, A::Yes},
         true,
         {{"perusmuokkaus", "Kultivointi"}, {"perusmuokkausPvm", "2.10.2025"}},
         {L2 + "Perusmuokkauksen kohdalla on jo merkintä: \r\nKyntö\r\nSaako sen muuttaa merkinnäksi:\r\nKultivointi?",
          L2 + "Perusmuokkaukseen on jo merkitty päivämäärä 1.10.2025. Saako sen muuttaa päivämääräksi 2.10.2025?"}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        suunnittele(t.sana, t.tayta);
        // Each listed field is set, with an empty text where ennen has no entry, so nothing
        // written by the row before can raise a question in this one.
        for (const char* k :
             {"kasvilaji", "esikasvi", "perusmuokkaus", "perusmuokkausPvm", "kylvomuokkaus", "kylvomuokPvm", "lajike1",
              "lajike1KgHa", "lajike1Yht", "lajike2", "lajike2KgHa", "lajike2Yht", "kylvoPvm1", "kylvoPvm2"})
            aseta(k, t.ennen.value(k));
        boxes.messages.clear();
        // Answers are queued before the transfer, because its questions are put while it runs.
        for (A a : t.vastaukset)
            boxes.answer(a);
        EXPECT_EQ(basSUUNNITELMA::SiirraKylvotiedotKirjanpitoon(malli, lahde(), true, t.merkinnat, t.alaKysy), t.tulos);
        for (auto i = t.jalkeen.cbegin(); i != t.jalkeen.cend(); ++i)
            EXPECT_EQ(kentta(i.key()), i.value()) << i.key().toStdString();
        // Comparing the full list checks the number and order of the questions too: the tillage is
        // asked about before its date.
        EXPECT_EQ(boxes.texts(), t.viestit);
    }
}

// The seed boxes take whole kilograms: the plan's figures come rounded half up,
// never cut as texts, a figure past its box is told and left out, and a page
// that holds what the plan gives is not asked about again.
TEST_F(KylvosiirtoTest, SeedFiguresComeInTheWholeKilogramsTheirBoxesTake)
{
    struct Tapaus {
        const char* nimi;
        float kgHa;
        float yhteensa;
        QString sivunKgHa;
        QString sivunYht;
        QStringList viestit;
    };
    // A half goes up: 182.5 gives 183 and 1234.5 gives 1235. Rate and total are rounded
    // separately, so 3.7 and 7.4 become 4 and 7. A figure over its limit leaves only its own box
    // empty: the rate 12000 exceeds 9999, yet the total 30000 is still written.
    const QList<Tapaus> tapaukset{
        {"182.5 kg/ha and 1234.5 kg", 182.5f, 1234.5f, "183", "1235", {}},
        {"7.4 kg, as the seed dialog gives a small total", 3.7f, 7.4f, "4", "7", {}},
        {"a total of seven digits",
         200,
         1.2e6f,
         "200",
         "",
         {"Ruudun \"Kylvösiemen I yhteensä\" arvo \"1200000\" ei kelpaa: suurin sallittu lukuarvo on 999999."}},
        {"a rate of five digits",
         12000,
         30000,
         "",
         "30000",
         {"Ruudun \"Kylvösiemen I ha:lle\" arvo \"12000\" ei kelpaa: suurin sallittu lukuarvo on 9999."}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        suunnittele("VILJA", [&](S& s) {
            s.vilja.txtKasvilaji = "Ohra";
            s.vilja.siemenenKaytto = 1;
            s.siemen.lajike0 = "Tuukka";
            s.siemen.kgHa0 = t.kgHa;
            s.siemen.yhteensa0 = t.yhteensa;
        });
        // Asking is on in the call below, so figures left from the previous row would add a
        // question to the expected messages.
        for (const char* k : {"lajike1", "lajike1KgHa", "lajike1Yht"})
            aseta(k, QString());
        boxes.messages.clear();
        // The result is true even when a figure was too large and has been left out.
        EXPECT_TRUE(basSUUNNITELMA::SiirraKylvotiedotKirjanpitoon(malli, lahde(), true, {}, false));
        EXPECT_EQ(kentta("lajike1KgHa"), t.sivunKgHa);
        EXPECT_EQ(kentta("lajike1Yht"), t.sivunYht);
        EXPECT_EQ(boxes.texts(), t.viestit);
    }
    // The same plan again finds the page as it would write it.
    boxes.messages.clear();
    // The figures are replaced after ohra has filled in both seeds, so the second seed keeps its
    // own values.
    suunnittele("VILJA", [](S& s) {
        ohra(s);
        s.siemen.kgHa0 = 182.5f;
        s.siemen.yhteensa0 = 1234.5f;
    });
    ASSERT_TRUE(basSUUNNITELMA::SiirraKylvotiedotKirjanpitoon(malli, lahde(), true, {}, true));
    EXPECT_EQ(kentta("lajike1KgHa"), "183");
    // With asking on, the plan's 182.5 has to be compared in its rounded form with the "183" on
    // the page; compared raw, it would differ and raise a question. The messages are not cleared
    // between the two calls, so the check below covers both.
    ASSERT_TRUE(basSUUNNITELMA::SiirraKylvotiedotKirjanpitoon(malli, lahde(), true, {}, false));
    EXPECT_EQ(boxes.texts(), QStringList{}) << "nothing differs from the plan";
}

TEST_F(KylvosiirtoTest, UsualTillageForCerealsAndOtherCrops)
{
    // The table names are five characters wide, and "MUUT " and "UUSI " carry a trailing blank
    // that belongs to the value.
    for (const auto& [sana, sopii] :
         {std::pair{"VILJA", true}, {"MUUT ", true}, {"NURMI", false}, {"MARJA", false}, {"UUSI ", false}}) {
        // A new record for each name has only tauluTamaVuosi set, so the differing answers come
        // from that field alone.
        LohkoTietue l;
        l.tauluTamaVuosi = sana;
        EXPECT_EQ(basSUUNNITELMA::TavanomainenMuokkausSopii(l), sopii) << sana;
    }
}

} // namespace
