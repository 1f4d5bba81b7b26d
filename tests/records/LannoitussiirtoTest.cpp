// The planned manure and fertilisers of a parcel copied into its ledger rows.
#include "records/Lannoitussiirto.h"

#include "common/Clock.h"
#include "records/SiirtoFixture.h"
#include "support/Levitys.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

using A = common::Answer;
using records::KirjanpitosivutMalli;
using records::Lannoitekirjaus;
using S = testing_support::SiirtoFixture::Suunnitelma;
using testing_support::levitys;

// Adds to SiirtoFixture a ready cereal plan and a way to read the manure page as text. The tests
// share one path: suunnittele() sets up the plan, aseta() puts old values on the ledger page,
// boxes is given the answers in the order of the questions, and a basSUUNNITELMA call copies from
// lahde() into malli. What the call left behind is then read with kentta(), lannoiterivit() or a
// whole tilanne() snapshot.
class LannoitussiirtoTest : public testing_support::SiirtoFixture {
protected:
    // A cereal plan with Y-lannos 300 kg/ha and the given spreadings.
    void viljaLannoin(std::initializer_list<testing_support::LevityksenTiedot> lannat, bool syysvilja = false)
    {
        suunnittele("VILJA", [&](S& s) {
            // The flag is a number, not a bool: -1 stands for true and 0 for false.
            s.vilja.syysvilja = syysvilja ? -1 : 0;
            s.vilja.txtKasvilaji = "Ohra";
            s.vilja.lanNimi0 = "Y-lannos";
            s.vilja.lanKg = 300;
            s.vilja.lanInd = 1;
            // The balance is reckoned against these needs. 300 kg/ha of Y-lannos gives 81 kg N and
            // 9 kg P, so needs of 100 and 10 leave -19 and -1.
            s.vilja.tarveEuN = 100;
            s.vilja.tarveEuP = 10;
            s.vilja.tarveK = 20;
            s.lannat = testing_support::levitykset(lannat);
        });
    }

    // Rows 1..6 of the manure page as name, time, N utilisation and amount.
    QStringList lantarivit() const
    {
        QStringList rivit;
        for (int i = 1; i <= KirjanpitosivutMalli::Lantarivit; ++i) {
            // The date is joined in as a fifth part, so an empty row reads as four bars, "||||".
            // The row number goes into the column name, because the spreadings of a parcel lie
            // side by side in one ledger row, as in txtLanta2Nimi.
            const auto k = [&](const char* kentta) { return kentta_(KirjanpitosivutMalli::lantasarake(i, kentta)); };
            rivit << QStringList{k("Nimi"), k("Levitysajankohta"), k("Nhyvaksikaytto"), k("MaaraHa"), k("Pvm")}.join(
                '|');
        }
        return rivit;
    }
    // Needed because the lambda in lantarivit() has a parameter called kentta, which hides the
    // fixture's function of that name.
    QString kentta_(const QString& sarake) const { return kentta(sarake); }
};

// Name, date, kg/ha, kg for the parcel, key, then N, P and K in kg/ha. The parcel is 2.5 ha, so
// 300 kg/ha makes 750 kg. The nutrients follow the amount: 200 kg/ha of the same product gives 54,
// 6 and 10.
const Lannoitekirjaus Y300{"Y-lannos", "", "300", "750", "1", "81", "9", "15"};

// The work rows by crop group, the trace fertilisers after them and the
// figures of each written row.
TEST_F(LannoitussiirtoTest, FertiliserRowsByCropGroup)
{
    // rivit is keyed by row number from 1. A row that is not listed is compared with a default
    // Lannoitekirjaus, so a case also demands that the rows it leaves out are empty.
    struct Tapaus {
        const char* nimi;
        const char* sana;
        std::function<void(S&)> tayta;
        QMap<int, Lannoitekirjaus> rivit;
    };
    const QList<Tapaus> tapaukset{
        {"grass slots 2 and 3 and boron fill rows 2 to 4, row 1 stays empty",
         "NURMI",
         [](S& s) {
             // The slot number decides the row, so slots 2 and 3 go to rows 2 and 3 although slot
             // 1 is unused. The trace fertiliser has no slot of its own and takes the row after
             // the last one filled, here 4.
             s.nurmi.lan2Nimi = "Y-lannos";
             s.nurmi.lan2Kg = 200;
             s.nurmi.lan2Ind = 1;
             s.nurmi.lan3Nimi = "Salpietari";
             s.nurmi.lan3Kg = 100;
             s.nurmi.lan3Ind = 2;
             s.nurmi.BLanNimi = "Booraksi";
             s.nurmi.BLanKg = 2;
         },
         {{2, {"Y-lannos", "", "200", "500", "1", "54", "6", "10"}},
          {3, {"Salpietari", "", "100", "250", "2", "27", "0", "0"}},
          {4, {"Booraksi", "", "2", "5", "-3", "0", "0", "0"}}}},
        {"a winter cereal's second slot without fertiliser is that name alone",
         "VILJA",
         [](S& s) {
             s.vilja.syysvilja = -1;
             s.vilja.lanNimi0 = "Y-lannos";
             s.vilja.lanKg = 300;
             s.vilja.lanInd = 1;
             // The row carries the text with blank figures, not zeros. DateStamps shows that a row
             // with this text does not count as a fertiliser when a date is offered to it.
             s.vilja.lanNimi1 = "Ei väkilannoitetta";
         },
         {{1, Y300}, {2, {"Ei väkilannoitetta", "", "", "", "", "", "", ""}}}},
        {"a spring cereal without a second amount leaves its slot, a trace fertiliser takes row 2",
         "VILJA",
         [](S& s) {
             s.vilja.lanNimi0 = "Y-lannos";
             s.vilja.lanKg = 300;
             s.vilja.lanInd = 1;
             // A name and an index are not enough to fill the second slot of a spring cereal.
             // Kuparisulfaatti is left out too, having no amount. Booraksi therefore moves up to
             // row 2, and its 3 kg/ha on 2.5 ha, 7.5 kg, is rounded to 8.
             s.vilja.lanNimi1 = "Salpietari";
             s.vilja.syysvilInd = 2;
             s.vilja.BLanNimi = "Booraksi";
             s.vilja.BLanKg = 3;
             s.vilja.CuLanNimi = "Kuparisulfaatti";
         },
         {{1, Y300}, {2, {"Booraksi", "", "3", "8", "-3", "0", "0", "0"}}}},
        {"a berry plan with only slot 4 names its cut; the trace fertiliser follows",
         "MARJA",
         [](S& s) {
             // The cut number goes in front of the name as "2:lle ". Slot 4 keeps row 4 though
             // rows 1 to 3 are empty, and the trace fertiliser lands on row 5, its 12.5 kg for the
             // parcel rounded up to 13.
             s.marja.lan4Kerralle = 2;
             s.marja.lan4Nimi = "Salpietari";
             s.marja.lan4Kg = 100;
             s.marja.lan4Ind = 2;
             s.marja.MnLanNimi = "Hivenseos NPK";
             s.marja.MnLanKg = 5;
         },
         {{4, {"2:lle Salpietari", "", "100", "250", "2", "27", "0", "0"}},
          {5, {"Hivenseos NPK", "", "5", "13", "-9", "0,5", "0,1", "0,2"}}}},
        {"other crops without a second index fill row 1 only",
         "MUUT ",
         [](S& s) {
             s.muut.lanNimi = "Y-lannos";
             s.muut.lanKg = 300;
             s.muut.lanInd = 1;
             // lan2Ind is left unset, and without it neither the name nor the 50 kg/ha reaches row
             // 2.
             s.muut.lan2Nimi = "Salpietari";
             s.muut.lan2Kg = 50;
         },
         {{1, Y300}}},
        {"an unknown trace fertiliser: found ones 0, the unknown one none, the last row the plan's totals",
         "VILJA",
         [](S& s) {
             s.vilja.lanNimi0 = "Y-lannos";
             s.vilja.lanKg = 300;
             s.vilja.lanInd = 1;
             s.vilja.BLanNimi = "Booraksi";
             s.vilja.BLanKg = 2;
             // One name missing from the catalogue changes how the nutrients of the trace rows are
             // filled. The last row takes the plan's totals 1.5, 0.25 and 0.75 instead of the 0.5,
             // 0.1 and 0.2 that the same 5 kg/ha gives in the berry case. With 0 or blank on the
             // other trace rows, the page still sums to the plan's totals.
             s.vilja.CuLanNimi = "Tuntematon";
             s.vilja.CuLanKg = 3;
             // The catalogue is searched without regard to case, so the key -9 is found, but the
             // row shows the name as the plan spells it.
             s.vilja.MnLanNimi = "hivenseos npk";
             s.vilja.MnLanKg = 5;
             s.vilja.dHiventenN = 1.5;
             s.vilja.dHiventenP = 0.25;
             s.vilja.dHiventenK = 0.75;
         },
         {{1, Y300},
          {2, {"Booraksi", "", "2", "5", "-3", "0", "0", "0"}},
          {3, {"Tuntematon", "", "3", "8", "0", "", "", ""}},
          {4, {"hivenseos npk", "", "5", "13", "-9", "1,5", "0,25", "0,75"}}}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        suunnittele(t.sana, t.tayta);
        // Rows of an earlier copy go without asking, so every case starts from an empty page.
        for (int i = 1; i <= KirjanpitosivutMalli::Lannoiterivit; ++i)
            malli.TyhjennaLannoitteenKirjanpitomerkinnanSarake(i);
        // A date on an otherwise empty row must be gone after the copy, and it must not count as
        // an old entry: no question may appear, which the check of the boxes at the end of the
        // loop proves.
        aseta(KirjanpitosivutMalli::lannoitesarake(1, "Pvm"), "1.5.2026");
        boxes.messages.clear();

        EXPECT_TRUE(basSUUNNITELMA::SiirraLannoitteetKirjanpitoon(malli, lahde()));
        const records::Lannoitekirjaukset rivit = malli.lannoiterivit();
        for (int i = 1; i <= KirjanpitosivutMalli::Lannoiterivit; ++i)
            EXPECT_EQ(rivit[std::size_t(i - 1)], t.rivit.value(i)) << "row " << i;
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
    }
}

TEST_F(LannoitussiirtoTest, TraceFertiliserKeyByName)
{
    QList<clsHivenlannoite> hivenet(3);
    hivenet[0].sNimi = "Booraksi";
    hivenet[0].lAvainLevylla = 3;
    // This name and the next are equal once trimmed and compared without case. Their different
    // keys show that the first match wins.
    hivenet[1].sNimi = " BOORAKSI ";
    hivenet[1].lAvainLevylla = 4;
    hivenet[2].sNimi = "Sinkki";
    hivenet[2].lAvainLevylla = 7;
    // The key comes back negated, 3 as -3, which keeps trace fertilisers apart from the positive
    // keys of the ordinary ones on the same page. 0 means that no name matched.
    EXPECT_EQ(basSUUNNITELMA::HaeHivenlannoitteenAvain("  booraksi ", hivenet), -3);
    EXPECT_EQ(basSUUNNITELMA::HaeHivenlannoitteenAvain("Sinkki", hivenet), -7);
    EXPECT_EQ(basSUUNNITELMA::HaeHivenlannoitteenAvain("Mangaani", hivenet), 0);
    EXPECT_EQ(basSUUNNITELMA::HaeHivenlannoitteenAvain("", hivenet), 0);
}

// The manure rows: timing, unit and figures of each spreading, six at most, no date.
TEST_F(LannoitussiirtoTest, ManureRowsFromTheSpreadings)
{
    struct Tapaus {
        const char* nimi;
        bool muunnettu;
        bool syysvilja;
        // -1 is the autumn before, 0 gives no time at all, and both 1 and 2 count as spread for
        // the crop. The N utilisation goes with it: 75, 0 and 100 per cent.
        QList<qint16> ajankohdat;
        QStringList rivit;
    };
    const QString tyhja = "||||";
    const QList<Tapaus> tapaukset{
        {"three spreadings fill rows 1 to 3 and empty the rest, dates too",
         false,
         false,
         {-1, 0, 2},
         {"Naudan lietelanta|Ed. syksynä, N=75%|75|30|", "Naudan lietelanta||0|30|",
          "Naudan lietelanta|Sadolle N=100%|100|30|", tyhja, tyhja, tyhja}},
        {"seven spreadings write six",
         false,
         false,
         {1, 1, 1, 1, 1, 1, 1},
         QStringList(6, "Naudan lietelanta|Sadolle N=100%|100|30|")},
        {"autumn manure of a converted plan on a winter cereal counts for the crop",
         true,
         true,
         {-1},
         {"Naudan lietelanta|Sadolle N=100%|100|30|", tyhja, tyhja, tyhja, tyhja, tyhja}},
        {"autumn manure of a converted plan on a spring cereal stays autumn's",
         true,
         false,
         {-1},
         {"Naudan lietelanta|Ed. syksynä, N=75%|75|30|", tyhja, tyhja, tyhja, tyhja, tyhja}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Nothing in this test undoes muunnettu9sta(), so cases that need a plan which was not
        // converted must stand before the converted ones.
        if (t.muunnettu)
            muunnettu9sta();
        suunnittele("VILJA", [&](S& s) {
            s.vilja.syysvilja = t.syysvilja ? -1 : 0;
            for (qint16 ajankohta : t.ajankohdat) {
                // The default spreading is Naudan lietelanta at 30 per hectare, which the expected
                // rows rely on.
                clsColLanta::Lanta lanta = levitys({});
                lanta->milleLevityskerralle = ajankohta;
                s.lannat.LisaaLanta(lanta);
            }
        });
        // Each row gets a date, also those beyond the last spreading. The expected "||||" rows
        // then prove that the copy clears the whole page and not only the rows it fills.
        for (int i = 1; i <= KirjanpitosivutMalli::Lantarivit; ++i) {
            malli.TyhjennaLannanKirjanpitomerkinnanSarake(i);
            aseta(KirjanpitosivutMalli::lantasarake(i, "Pvm"), "1.5.2026");
        }
        EXPECT_TRUE(basSUUNNITELMA::SiirraLantaKirjanpitoon(malli, lahde()));
        EXPECT_EQ(lantarivit(), t.rivit);
    }

    // Every figure of one spreading in tonnes.
    suunnittele("VILJA", [](S& s) {
        // The true makes the amount tonnes instead of cubic metres, which shows in the unit
        // "t/ha".
        clsColLanta::Lanta lanta = levitys({"Kuivalanta", 12, true, 1, 4});
        lanta->milleLevityskerralle = 1;
        lanta->hyvKayttoP = 85;
        lanta->saantiEuN = 40;
        lanta->saantiEuP = 11;
        lanta->saantiK = 52.5f;
        s.lannat.LisaaLanta(lanta);
    });
    ASSERT_TRUE(basSUUNNITELMA::SiirraLantaKirjanpitoon(malli, lahde()));
    QStringList kentat;
    for (const char* k : {"Nimi", "Pvm", "MaaraHa", "MaaranYksikko", "Levitysajankohta", "Nhyvaksikaytto",
                          "Phyvaksikaytto", "AvainLevylla", "KgHaN", "KgHaP", "KgHaK", "M3Lohkolle"})
        kentat << kentta(KirjanpitosivutMalli::lantasarake(1, k));
    // M3Lohkolle holds the amount for the whole parcel even when it is in tonnes: 12 t/ha on 2.5
    // ha is 30. Fractions are written with a decimal comma, so 52.5 becomes "52,5".
    EXPECT_EQ(kentat, QStringList({"Kuivalanta", "", "12", "t/ha", "Sadolle N=100%", "100", "85", "4", "40", "11",
                                   "52,5", "30"}));
}

// The whole copy: manure, the year's figures emptied, fertilisers, the balance.
TEST_F(LannoitussiirtoTest, CopyAsksBeforeReplacingAndComputesTheBalance)
{
    viljaLannoin({{}, {"Kuivalanta", 10, true}});
    aseta(KirjanpitosivutMalli::lantasarake(1, "Nimi"), "Vanha lanta");
    aseta(KirjanpitosivutMalli::lannoitesarake(1, "Nimi"), "Vanha lannoite");
    // The old row has nutrients of its own so that the balance tells which row it was reckoned
    // from: 20 kg N here against 81 in the planned one.
    aseta(KirjanpitosivutMalli::lannoitesarake(1, "KgHa"), "100");
    aseta(KirjanpitosivutMalli::lannoitesarake(1, "KgHaN"), "20");
    aseta(KirjanpitosivutMalli::lannoitesarake(1, "KgHaP"), "2");
    aseta(KirjanpitosivutMalli::lannoitesarake(1, "KgHaK"), "4");
    aseta("sPTasaus", "P-tasaus alkaa");
    const KirjanpitosivutMalli::Tilanne ennen = malli.tilanne();

    // No to the manure question: the page as it was.
    boxes.answer(A::No);
    // The true asks for the copy, and the empty dates with row 0 are unused. A No to the manure
    // ends the whole run: only one box appears, so the fertiliser question is never reached.
    EXPECT_FALSE(basSUUNNITELMA::SiirraLannoitusKirjanpitoon(malli, lahde(), true, "", 0, "", 0));
    EXPECT_EQ(boxes.texts(),
              QStringList{"Ahde 3. Lannan kirjanpidossa on merkintöjä. Jos jatkat, ne tuhoutuvat. Jatkatko?"});
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
    // Both ledger rows are compared, since the P mark and the P carried over are in KIRJANPITO and
    // the spreadings in KIRJANPITO_2.
    EXPECT_EQ(malli.tilanne().kirjanpito, ennen.kirjanpito);
    EXPECT_EQ(malli.tilanne().kirjanpito_2, ennen.kirjanpito_2);

    // Yes to the manure, No to the fertilisers: the old fertiliser row stays and counts in the balance.
    boxes.messages.clear();
    boxes.answer(A::Yes);
    boxes.answer(A::No);
    // Declining the fertilisers alone is not a failure. The call goes on to the balance and
    // answers true.
    EXPECT_TRUE(basSUUNNITELMA::SiirraLannoitusKirjanpitoon(malli, lahde(), true, "", 0, "", 0));
    EXPECT_EQ(boxes.texts().value(1),
              "Ahde 3. Lannoitteen kirjanpidossa on entisiä merkintöjä. Jos jatkat, ne tuhoutuvat. Jatkatko?");
    EXPECT_EQ(kentta(KirjanpitosivutMalli::lannoitesarake(1, "Nimi")), "Vanha lannoite");
    EXPECT_EQ(kentta(KirjanpitosivutMalli::lantasarake(1, "Nimi")), "Naudan lietelanta");
    EXPECT_EQ(kentta(KirjanpitosivutMalli::lantasarake(2, "Nimi")), "Kuivalanta");
    EXPECT_EQ(kentta("yhtN"), "20");
    // The kept row's 20 kg N less the need of 100.
    EXPECT_EQ(kentta("txtVuodenTaseN"), "-80");

    // Yes to both: the planned fertiliser, the balance reckoned from it and the
    // P-equalisation mark cleared by the button's command.
    boxes.messages.clear();
    boxes.answer(A::Yes);
    boxes.answer(A::Yes);
    // The manure from the previous call and the old fertiliser row are both entries that would be
    // lost, so both questions come again.
    basSUUNNITELMA::HaeSuunnitelmasta(malli, lahde());
    EXPECT_EQ(boxes.messages.size(), 2) << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(malli.lannoiterivit()[0], Y300);
    EXPECT_EQ(kentta("yhtN"), "81");
    EXPECT_EQ(kentta("yhtP"), "9");
    // 81 - 100 for N and 9 - 10 for P. The P figure is also what goes on as siirtyvaYmpP.
    EXPECT_EQ(kentta("txtVuodenTaseN"), "-19");
    EXPECT_EQ(kentta("txtVuodenTaseP"), "-1");
    EXPECT_EQ(kentta("siirtyvaYmpP"), "-1");
    EXPECT_EQ(kentta("sPTasaus"), "");
    // Both rows are in the file.
    platform::db::RowCursor tiedostosta{plan, "KIRJANPITO_2"};
    // The row is read through a cursor on the plan file and not through malli, so a value that
    // stayed only in memory would fail here.
    ASSERT_TRUE(tiedostosta.seek("fKeyLohko", lohko));
    EXPECT_EQ(tiedostosta.value("txtLannoite1Nimi").toString(), "Y-lannos");
    EXPECT_EQ(tiedostosta.value("txtLanta2Nimi").toString(), "Kuivalanta");
}

// Date stamps on one manure row and one fertiliser row, without a copy.
// A parcel so large that an amount per parcel passes what the row dialog's box
// takes: the copy tells it, naming the box, and stops with the rows as they were.
TEST_F(LannoitussiirtoTest, AnAmountPastItsBoxIsToldAndNothingIsReplaced)
{
    viljaLannoin({{"Naudan lietelanta", 250}});
    aseta(KirjanpitosivutMalli::lantasarake(1, "Nimi"), "Vanha lanta");
    aseta(KirjanpitosivutMalli::lannoitesarake(1, "Nimi"), "Vanha lannoite");
    // On 5000 ha the 250 per hectare of manure becomes 1250000 and the 300 kg/ha of fertiliser
    // 1500000, both above the limit of 999999.
    state().LohkoTietue.Pala = 5000;
    const KirjanpitosivutMalli::Tilanne ennen = malli.tilanne();
    const struct {
        const char* nimi;
        std::function<bool()> siirto;
        QString viesti;
    } tapaukset[] = {
        {"manure", [&] { return basSUUNNITELMA::SiirraLantaKirjanpitoon(malli, lahde()); },
         "Ruudun \"/ lohko\" arvo \"1250000\" ei kelpaa: suurin sallittu lukuarvo on 999999."},
        {"fertiliser", [&] { return basSUUNNITELMA::SiirraLannoitteetKirjanpitoon(malli, lahde()); },
         "Ruudun \"kg/lohko\" arvo \"1500000\" ei kelpaa: suurin sallittu lukuarvo on 999999."},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        boxes.messages.clear();
        // An answer that one case did not use must not reply to a question of the next.
        boxes.clearAnswers();
        boxes.answer(A::Yes);
        EXPECT_FALSE(t.siirto());
        // The question about replacing the old rows is among the texts as well, hence contains()
        // and not equality.
        EXPECT_TRUE(boxes.texts().contains(t.viesti)) << boxes.texts().join('\n').toStdString();
        EXPECT_EQ(malli.tilanne().kirjanpito_2, ennen.kirjanpito_2);
    }

    // The parcel's own area lets both through.
    state().LohkoTietue.Pala = 2.5f;
    // Both refused copies left the old names on the page, so each copy asks once more.
    boxes.answer(A::Yes);
    boxes.answer(A::Yes);
    EXPECT_TRUE(basSUUNNITELMA::SiirraLantaKirjanpitoon(malli, lahde()));
    EXPECT_TRUE(basSUUNNITELMA::SiirraLannoitteetKirjanpitoon(malli, lahde()));
    // 250 per hectare on 2.5 ha.
    EXPECT_EQ(kentta(KirjanpitosivutMalli::lantasarake(1, "M3Lohkolle")), "625");
    EXPECT_EQ(malli.lannoiterivit()[0], Y300);
}

TEST_F(LannoitussiirtoTest, DateStamps)
{
    viljaLannoin({{}});
    // Fills row 1 of both pages. With a single spreading in the plan, manure row 2 stays empty,
    // which the refusal case below needs.
    basSUUNNITELMA::HaeSuunnitelmasta(malli, lahde());
    // The row has a name, yet the last case must be refused on it, because this text says that no
    // fertiliser was spread.
    aseta(KirjanpitosivutMalli::lannoitesarake(2, "Nimi"), "Ei väkilannoitetta");
    const QString lannanPvm = KirjanpitosivutMalli::lantasarake(1, "Pvm");
    const QString lannoitteenPvm = KirjanpitosivutMalli::lannoitesarake(1, "Pvm");
    struct Tapaus {
        const char* nimi;
        QString vanhaLanta, vanhaLannoite;
        QString lanta;
        int lantarivi;
        QString lannoite;
        int lannoiterivi;
        QList<A> vastaukset;
        bool tulos;
        QString lantaJalkeen, lannoiteJalkeen;
        QStringList viestit;
    };
    const QString eiLantaa =
        "Ahde 3. Antamallasi levityskerralla ei ole merkintää lannasta. Päivämäärää ei voi merkitä.";
    const QString eiLannoitetta =
        "Ahde 3. Antamallasi levityskerralla ei ole merkintää lannoitteesta. Päivämäärää ei voi merkitä.";
    // The manure date is handled first, and a No or a refusal there ends the call. In the No case
    // the fertiliser date 13.5.2026 would have been valid, but its row stays without one.
    const QList<Tapaus> tapaukset{
        {"dates on rows without one", "", "", "12.5.2026", 1, "13.5.2026", 1, {}, true, "12.5.2026", "13.5.2026", {}},
        {"the same dates ask nothing",
         "12.5.2026",
         "13.5.2026",
         "12.5.2026",
         1,
         "13.5.2026",
         1,
         {},
         true,
         "12.5.2026",
         "13.5.2026",
         {}},
        {"another manure date asked, No ends it",
         "1.5.2026",
         "",
         "12.5.2026",
         1,
         "13.5.2026",
         1,
         {A::No},
         false,
         "1.5.2026",
         "",
         {"Ahde 3. Lannan levityskerralla 1 on jo päivämäärä 1.5.2026\r\nKorvataanko se päivämäärällä 12.5.2026"}},
        {"another fertiliser date asked, Yes replaces it",
         "",
         "1.5.2026",
         "",
         0,
         "13.5.2026",
         1,
         {A::Yes},
         true,
         "",
         "13.5.2026",
         {"Ahde 3. Lannoitteen levityskerralla 1 on jo päivämäärä 1.5.2026\r\nKorvataanko se päivämäärällä "
          "13.5.2026"}},
        {"a 12-character date is cut to 10", "", "", "", 0, "13.05.2026 x", 1, {}, true, "", "13.05.2026", {}},
        {"an empty manure row is refused", "", "", "12.5.2026", 2, "13.5.2026", 1, {}, false, "", "", {eiLantaa}},
        {"a row without fertiliser is refused", "", "", "", 0, "13.5.2026", 2, {}, false, "", "", {eiLannoitetta}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The stamps of the previous case are still on the page, so both dates are set anew, also
        // when the case wants them empty.
        aseta(lannanPvm, t.vanhaLanta);
        aseta(lannoitteenPvm, t.vanhaLannoite);
        boxes.messages.clear();
        for (A vastaus : t.vastaukset)
            boxes.answer(vastaus);
        // The false leaves the copy out, so that only dates are written. An empty date with row 0
        // skips that half of the stamping.
        EXPECT_EQ(basSUUNNITELMA::SiirraLannoitusKirjanpitoon(malli, lahde(), false, t.lanta, t.lantarivi, t.lannoite,
                                                              t.lannoiterivi),
                  t.tulos);
        EXPECT_EQ(kentta(lannanPvm), t.lantaJalkeen);
        EXPECT_EQ(kentta(lannoitteenPvm), t.lannoiteJalkeen);
        EXPECT_EQ(boxes.texts(), t.viestit);
    }
}

// A failure part-way through a copy leaves the rows as they were before it.
TEST_F(LannoitussiirtoTest, FailureHalfWayPutsTheRowsBack)
{
    viljaLannoin({{}, {}});
    aseta(KirjanpitosivutMalli::lantasarake(1, "Nimi"), "Vanha lanta");
    aseta(KirjanpitosivutMalli::lantasarake(1, "MaaraHa"), "25");
    aseta(KirjanpitosivutMalli::lannoitesarake(1, "Nimi"), "Vanha lannoite");
    // One snapshot serves both halves of the test, because the failed manure copy must end in
    // exactly this state before the fertiliser copy begins.
    const KirjanpitosivutMalli::Tilanne ennen = malli.tilanne();

    // The fixture's hook throws while the manure copy is under way, after the Yes, when old values
    // may already have been overwritten.
    valivaihe = [] { throw std::runtime_error("Levy täynnä"); };
    boxes.answer(A::Yes);
    EXPECT_FALSE(basSUUNNITELMA::SiirraLantaKirjanpitoon(malli, lahde()));
    EXPECT_EQ(malli.tilanne().kirjanpito_2, ennen.kirjanpito_2);
    // The first box is the question about the old entries, the second the failure. The assertion
    // also guards the index 1 used below.
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.messages[1].text.contains("Ahde 3. Virhe kenttiä täytettäessä. Laadi lannan kirjanpito käsin."))
        << boxes.messages[1].text.toStdString();

    // A catalogue index past the catalogue fails the fertilisers after their rows were emptied.
    valivaihe = {};
    // The hook has been emptied, so only the index 7 can make the fertiliser copy fail.
    suunnittele("VILJA", [](S& s) {
        s.vilja.lanNimi0 = "Poistettu";
        s.vilja.lanKg = 100;
        s.vilja.lanInd = 7;
    });
    boxes.messages.clear();
    boxes.answer(A::Yes);
    EXPECT_FALSE(basSUUNNITELMA::SiirraLannoitteetKirjanpitoon(malli, lahde()));
    EXPECT_EQ(malli.tilanne().kirjanpito_2, ennen.kirjanpito_2);
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(boxes.messages[1].text.contains("Ahde 3. Virhe kenttiä täytettäessä. Ei voida hakea suunnitelmasta."))
        << boxes.messages[1].text.toStdString();
}

} // namespace
