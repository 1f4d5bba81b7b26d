// The ledger page's year: the nutrients brought, the balance against the
// parcel's own stored plan and what goes on to next year.
#include "records/Vuodentase.h"

#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Kirjanpito.h"
#include "plandb/PlanFixture.h"
#include "platform/db/RowCursor.h"
#include "records/KirjanpitosivutMalli.h"
#include "records/SallitutRavinnemaarat.h"

#include <QMap>
#include <functional>
#include <gtest/gtest.h>

namespace {

using basSUUNNITELMA::SallitutRavinnemaarat;
using records::KirjanpitosivutMalli;

// Each test goes through the same steps: lohko stores a parcel with its ledger rows and possibly a
// plan, laske opens the page model on those rows and computes the year, and kentat turns a short
// list into the map to compare with. The plan database and the message boxes come from the base
// fixture, so they are shared by all the cases inside one test.
class VuodentaseTest : public testing_support::PlanFixture {
protected:
    using Tayta = std::function<void(GLOBAL::State&)>;

    // A parcel with its ledger rows and, unless the word is "UUSI ", a stored plan
    // of that group filled by `tayta`. The records are reset afterwards.
    qint32 lohko(const QString& sana, const Tayta& tayta = {})
    {
        const qint32 avain = lisaaLohko("Lohko", "P1", "K1", 2.0f);
        EXPECT_TRUE(basTIEDOSTOT::LisaaKirjanpitorivit(plan, avain));
        // "UUSI " skips the save, which gives a parcel whose ledger rows exist while no plan can
        // be found for it.
        if (sana != "UUSI ") {
            GLOBAL::State& s = state();
            EXPECT_TRUE(basTIEDOSTOT::LueLohko(plan, avain, s.LohkoTietue));
            if (tayta)
                tayta(s);
            Kasvisuunnitelmat suunnitelmat = s.kasvisuunnitelmat();
            EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, sana, avain, suunnitelmat));
        }
        // With the records cleared, a later computation has to get the plan from the database;
        // figures left in memory by `tayta` cannot make a test pass.
        GLOBAL::reset();
        return avain;
    }

    // A cereal that needs 120 N, 15 P and 40 K. With nothing brought these show up as the balances
    // -120, -15 and -40, so changing them changes the expected figures of several tests.
    static void vilja(GLOBAL::State& s)
    {
        s.ViljaTietue.txtKasvilaji = "Ohra";
        s.ViljaTietue.tarveEuN = 120;
        s.ViljaTietue.tarveEuP = 15;
        s.ViljaTietue.tarveK = 40;
    }

    struct Tulos {
        bool ok = false;
        QString viesti;
        QMap<QString, QString> kentat;
    };

    // The page's fields before, the computation, and the yearly fields after.
    Tulos laske(qint32 avain, const QMap<QString, QString>& ennen)
    {
        platform::db::RowCursor kirjanpito{plan, "KIRJANPITO"};
        platform::db::RowCursor kirjanpito_2{plan, "KIRJANPITO_2"};
        // Both cursors have to stand on the parcel's row before the page model is built on them,
        // as the page's fields are divided between the two tables.
        EXPECT_TRUE(kirjanpito.seek("fKeyLohko", avain));
        EXPECT_TRUE(kirjanpito_2.seek("fKeyLohko", avain));
        KirjanpitosivutMalli sivut{kirjanpito, kirjanpito_2};
        // Old figures are planted so that a field the computation skips can be told from one it
        // clears. When the sums are refused, "+99" has to become empty and "12" has to become "0".
        sivut.aseta("txtVuodenTaseN", "+99");
        sivut.aseta("siirtyvaYmpN", "12");
        // These come after the planted figures, so a case that names the same field replaces the
        // planted text.
        for (auto i = ennen.begin(); i != ennen.end(); ++i)
            sivut.aseta(i.key(), i.value());
        Tulos t;
        t.ok = records::LaskeVuodenTase(sivut, t.viesti);
        for (const char* k : {"yhtN", "yhtP", "yhtK", "txtVuodenTaseN", "txtVuodenTaseP", "txtVuodenTaseK",
                              "siirtyvaYmpN", "siirtyvaYmpP", "siirtyvaK"})
            t.kentat[k] = sivut.teksti(k);
        return t;
    }

    // Pairs the texts with the yearly fields by position: three sums, three balances, three
    // carry-overs, each in the order N, P, K. The names must be the ones laske reads, or the maps
    // differ. A list that is too short gives empty texts for the rest, since value(i) does not
    // fail past the end.
    static QMap<QString, QString> kentat(const QStringList& arvot)
    {
        const QStringList nimet{"yhtN",           "yhtP",         "yhtK",         "txtVuodenTaseN", "txtVuodenTaseP",
                                "txtVuodenTaseK", "siirtyvaYmpN", "siirtyvaYmpP", "siirtyvaK"};
        QMap<QString, QString> m;
        for (qsizetype i = 0; i < nimet.size(); ++i)
            m[nimet[i]] = arvot.value(i);
        return m;
    }
};

TEST_F(VuodentaseTest, YearlyFiguresOfTheLedgerPage)
{
    const qint32 ohra = lohko("VILJA", vilja);
    const qint32 uusi = lohko("UUSI ");
    // Closes the message after the last faulty row, whichever of the two row kinds was refused.
    // The two texts below follow a row's number, so a row's line is made of its label, its number
    // and one of them.
    const QString virheet = "\r\n\r\nRavinteiden määrää ei lasketa. Korjaa virheet.";
    const QString eiNimea = ". Lannoitteella on N, P tai K-määrä, mutta nimi tai kilomäärä puuttuu.";
    const QString eiK = ". Lannoitteella on nimi ja kilomäärä, mutta N, P tai K-määrä puuttuu.";
    // What a refused sum leaves behind: no sums, balances or carry-overs, except that the nitrogen
    // carry-over is "0" even then.
    const QStringList tyhjat = {"", "", "", "", "", "", "0", "", ""};
    struct Tapaus {
        const char* nimi;
        qint32 lohko;
        QMap<QString, QString> rivit;
        bool ok;
        QString viesti;
        QStringList kentat;
    };
    // In the summed case K is 12,4 + 27,6 = 40, which meets the need of 40 and leaves a balance of
    // 0; comma and point are both read as the decimal mark. The nameless second row with 0,5 N is
    // let through there, while a nameless 5 is an error in a later case. P and K balances go on to
    // next year, as -15 and -40 do in the empty case, but nitrogen carries over 0 even from -120.
    // Without a plan the sums are still written, 67,5 as 68 and 7,4 as 7.
    const QList<Tapaus> tapaukset{
        {"all rows empty", ohra, {}, true, {}, {"0", "0", "0", "-120", "-15", "-40", "0", "-15", "-40"}},
        {"fertiliser and manure summed, unrounded into the balance",
         ohra,
         {{"txtLannoite1Nimi", "Y"},
          {"txtLannoite1KgHa", "250"},
          {"txtLannoite1KgHaN", "67,5"},
          {"txtLannoite1KgHaP", "7.5"},
          {"txtLannoite1KgHaK", "12,4"},
          {"txtLanta1Nimi", "Lietelanta"},
          {"txtLanta1MaaraHa", "20"},
          {"txtLanta1KgHaN", "52,5"},
          {"txtLanta1KgHaP", "7,5"},
          {"txtLanta1KgHaK", "27,6"},
          {"txtLannoite2KgHaN", "0,5"}},
         true,
         {},
         {"120", "15", "40", "0", "0", "0", "0", "0", "0"}},
        {"a name and an amount without K",
         ohra,
         {{"txtLannoite3Nimi", "Y"},
          {"txtLannoite3KgHa", "100"},
          {"txtLannoite3KgHaN", "27"},
          {"txtLannoite3KgHaP", "3"}},
         false,
         "Lannoitteiden ravinnelaskennassa oli virheitä.\r\nLannoitus nro 3" + eiK + virheet,
         tyhjat},
        {"two fertiliser errors; the manure rows are not checked",
         ohra,
         {{"txtLannoite1KgHaN", "5"}, {"txtLannoite4Nimi", "X"}, {"txtLannoite4KgHa", "1,5"}, {"txtLanta2KgHaK", "3"}},
         false,
         "Lannoitteiden ravinnelaskennassa oli virheitä.\r\nLannoitus nro 1" + eiNimea + "\r\nLannoitus nro 4" + eiK +
             virheet,
         tyhjat},
        {"a manure error",
         ohra,
         {{"txtLanta2KgHaK", "3"}},
         false,
         "Lannan ravinnelaskennassa oli virheitä.\r\nLannanlevitys nro 2. Levityskerrallan N, P tai K-määrä, mutta "
         "nimi "
         "tai kilomäärä puuttuu." +
             virheet,
         tyhjat},
        {"no plan keeps the sums",
         uusi,
         {{"txtLannoite1Nimi", "Y"},
          {"txtLannoite1KgHa", "250"},
          {"txtLannoite1KgHaN", "67,5"},
          {"txtLannoite1KgHaP", "7,4"},
          {"txtLannoite1KgHaK", "0"}},
         false,
         "Suurimpia sallittuja ravinnemääriä ei löydy suunnitelmasta. Taseita ei voida laskea.",
         {"68", "7", "0", "", "", "", "0", "", ""}},
    };
    // The cases share a parcel, so they count on laske keeping its edits in the page model. If
    // they reached the stored row, the faulty row 3 of one case would also be reported in the
    // next.
    for (const Tapaus& t : tapaukset) {
        const Tulos tulos = laske(t.lohko, t.rivit);
        EXPECT_EQ(tulos.ok, t.ok) << t.nimi;
        EXPECT_EQ(tulos.viesti, t.viesti) << t.nimi;
        EXPECT_EQ(tulos.kentat, kentat(t.kentat)) << t.nimi;
    }
    // Refusals come back through `viesti`; the computation itself must not open a box for them.
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

// A sum, balance or carry-over past its box's rule is told by the box's name
// and left empty, never cut into another figure; the figures that fit are written.
TEST_F(VuodentaseTest, AFigurePastItsBoxIsToldAndLeftOut)
{
    const qint32 ohra = lohko("VILJA", vilja);
    // A complete fertiliser row in which only K weighs anything. N and P are "0" and not empty,
    // because a row with a name and an amount is refused when one of its nutrients is missing.
    const auto kalirivi = [](const QString& kgHa, const QString& k) {
        return QMap<QString, QString>{{"txtLannoite1Nimi", "Kalisuola"},
                                      {"txtLannoite1KgHa", kgHa},
                                      {"txtLannoite1KgHaN", "0"},
                                      {"txtLannoite1KgHaP", "0"},
                                      {"txtLannoite1KgHaK", k}};
    };
    // The parts are the box's name, the refused figure and the rule it breaks; the next two lines
    // are the rules.
    const QString vika = "Ruudun \"%1\" arvo \"%2\" ei kelpaa: %3";
    const QString pituus = "ruutuun mahtuu enintään 4 merkkiä.";
    const QString raja = "suurin sallittu lukuarvo on 9999.";
    struct Tapaus {
        const char* nimi;
        QMap<QString, QString> rivit;
        QStringList kentat;
        QStringList viestit;
    };
    // 1250 brought less the 40 needed is +1210. With its sign that is five characters, so the
    // balance box shows it but the carry-over box, which takes four, stays empty. In the second
    // case the sum 12500 is over 9999 and so is the carry-over of 12500 - 40 = +12460. That figure
    // is also too long, yet only the number limit is told, so one figure gives one message.
    const QList<Tapaus> tapaukset{
        {"2500 kg/ha of 0-0-50: a K balance of five characters is not carried over",
         kalirivi("2500", "1250"),
         {"0", "0", "1250", "-120", "-15", "+1210", "0", "-15", ""},
         {vika.arg("SIIRTYY: K-tase", "+1210", pituus)}},
        {"25000 kg/ha: neither the sum nor the carry-over fits",
         kalirivi("25000", "12500"),
         {"0", "0", "", "-120", "-15", "+12460", "0", "-15", ""},
         {vika.arg("TOTEUTUNUT: K", "12500", raja), vika.arg("SIIRTYY: K-tase", "+12460", raja)}},
    };
    for (const Tapaus& t : tapaukset) {
        // The boxes gather messages through the whole test, so without this the second case would
        // also see the message of the first.
        boxes.messages.clear();
        const Tulos tulos = laske(ohra, t.rivit);
        // A figure that does not fit is no failure of the computation: the result is still true
        // with an empty message, and the user hears of it through the boxes alone.
        EXPECT_TRUE(tulos.ok) << t.nimi;
        EXPECT_EQ(tulos.viesti, "") << t.nimi;
        EXPECT_EQ(tulos.kentat, kentat(t.kentat)) << t.nimi;
        EXPECT_EQ(boxes.texts(), t.viestit) << t.nimi;
    }
}

// The largest amounts by the crop group's record, as each form stores it.
TEST_F(VuodentaseTest, AllowedAmountsOfEachGroupsStoredPlan)
{
    struct Tapaus {
        const char* nimi;
        QString sana;
        Tayta tayta;
        bool ok;
        std::array<double, 5> odotettu; // N, P, K, spring N, other N
    };
    // The winter cereal's N is the spring share and the rest together, 40 + 30 = 70, with both
    // parts given separately as well. With the manure-P exception P is built from four parts: 10 +
    // 1.5 + 3 + 2 = 16.5 for the cereal and 0.5 + 4 + 6 + 5 = 15.5 for the other crop, whose plain
    // need of 99 must not be used. The grass has 999 in a neighbouring field to show that N comes
    // from lblEuTarveYhtN.
    const QList<Tapaus> tapaukset{
        {"a spring cereal", "VILJA", vilja, true, {120, 15, 40, -1, -1}},
        {"a winter cereal",
         "VILJA",
         [](GLOBAL::State& s) {
             vilja(s);
             s.ViljaTietue.syysvilja = -1;
             s.ViljaTietue.tarveEuNsvKevat = 40;
             s.ViljaTietue.tarveEuN = 30;
         },
         true,
         {70, 15, 40, 40, 30}},
        {"a cereal with the manure-P exception",
         "VILJA",
         [](GLOBAL::State& s) {
             vilja(s);
             s.ViljaTietue.bLannan15kgP = true;
             s.ViljaTietue.lantaEuP = 10;
             s.ViljaTietue.dHiventenP = 1.5;
             s.ViljaTietue.saantiLanP = 3;
             s.ViljaTietue.seurVuodenEuP = 2;
         },
         true,
         {120, 16.5, 40, -1, -1}},
        {"a grass",
         "NURMI",
         [](GLOBAL::State& s) {
             s.NurmiTietue.txtKasvilaji = "Timotei";
             s.NurmiTietue.lblEuTarveYhtN = 210;
             s.NurmiTietue.lblEuTarveYhtP = 18;
             s.NurmiTietue.lblTarveYhtK = 90;
             s.NurmiTietue.lblTarveYhtN = 999;
         },
         true,
         {210, 18, 90, -1, -1}},
        {"an other crop with the manure-P exception",
         "MUUT ",
         [](GLOBAL::State& s) {
             s.MuutTietue.txtKasvilaji = "Peruna";
             s.MuutTietue.tarveEuN = 80;
             s.MuutTietue.tarveEuP = 99;
             s.MuutTietue.tarveK = 150;
             s.MuutTietue.bLannan15kgP = true;
             s.MuutTietue.dHiventenP = 0.5;
             s.MuutTietue.saantiLanP = 4;
             s.MuutTietue.lblEuLantaP = 6;
             s.MuutTietue.lblSeurVuodenEuP = 5;
         },
         true,
         {80, 15.5, 150, -1, -1}},
        {"a berry",
         "MARJA",
         [](GLOBAL::State& s) {
             s.MarjaTietue.txtKasvinNimi = "Mansikka";
             s.MarjaTietue.lblTarveYhtN = 60;
             s.MarjaTietue.lblTarveYhtP = 20;
             s.MarjaTietue.lblTarveYhtK = 100;
         },
         true,
         {60, 20, 100, -1, -1}},
        {"no plan", "UUSI ", {}, false, {-1, -1, -1, -1, -1}},
    };
    for (const Tapaus& t : tapaukset) {
        const qint32 avain = lohko(t.sana, t.tayta);
        // Starting from -1 separates an amount that was not given from a real 0. A parcel without
        // a plan must leave all five at -1.
        SallitutRavinnemaarat m{-1, -1, -1, -1, -1};
        EXPECT_EQ(basSUUNNITELMA::HaeSallitutRavinnemaarat(plan, avain, m), t.ok) << t.nimi;
        EXPECT_EQ((std::array<double, 5>{m.n, m.p, m.k, m.kevatN, m.muuN}), t.odotettu) << t.nimi;
    }

    // A crop-table word of no group.
    const qint32 outo = lohko("VILJA", vilja);
    // The word is changed straight in the table, after a valid cereal plan has been saved, so the
    // unknown group is the only thing that can make the lookup fail. It has to answer false
    // without a message box.
    auto sana = db().prepare("UPDATE LOHKOT SET tauluTamaVuosi = 'SIENI' WHERE keyLohko = ?1");
    sana.bind(1, outo);
    sana.execute();
    SallitutRavinnemaarat m;
    EXPECT_FALSE(basSUUNNITELMA::HaeSallitutRavinnemaarat(plan, outo, m));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
}

// The balance of a parcel is worked out against its own plan, whichever
// parcel's plan the program read last.
TEST_F(VuodentaseTest, EachParcelAgainstItsOwnPlan)
{
    const qint32 ohra = lohko("VILJA", vilja);
    const qint32 nurmi = lohko("NURMI", [](GLOBAL::State& s) {
        s.NurmiTietue.txtKasvilaji = "Timotei";
        s.NurmiTietue.lblEuTarveYhtN = 200;
        s.NurmiTietue.lblEuTarveYhtP = 20;
        s.NurmiTietue.lblTarveYhtK = 100;
    });
    // The cereal parcel read last into the program's records.
    GLOBAL::State& s = state();
    ASSERT_TRUE(basTIEDOSTOT::LueLohko(plan, ohra, s.LohkoTietue));
    Kasvisuunnitelmat nykyiset = s.kasvisuunnitelmat();
    ASSERT_TRUE(basTIEDOSTOT::LueKasvinSuunnitelma(plan, "VILJA", s.LohkoTietue.fKeyTamaVuosi, nykyiset));
    // A copy taken before the computations, to compare the live record with afterwards.
    const ViljaTietue luettu = s.ViljaTietue;

    // Nothing is brought, so the balance is the plan's N with a minus sign. If the cereal plan in
    // memory were used for the grass parcel, this would give -120.
    EXPECT_EQ(laske(nurmi, {}).kentat["txtVuodenTaseN"], "-200");
    EXPECT_EQ(laske(ohra, {}).kentat["txtVuodenTaseN"], "-120");
    EXPECT_EQ(s.LohkoTietue.keyLohko, ohra) << "the program's records stay as they were";
    EXPECT_EQ(s.ViljaTietue, luettu);
}

} // namespace

namespace {

// "Tee" on the page: the accepted rows, the year's figures and the write of
// both rows; a cancel changes nothing, and a file whose own rule refuses the
// eighth row's key is told so.
TEST_F(VuodentaseTest, AcceptedRowsAreComputedAndWrittenTogether)
{
    const qint32 ohra = lohko("VILJA", vilja);
    platform::db::RowCursor kirjanpito{plan, "KIRJANPITO"};
    platform::db::RowCursor kirjanpito_2{plan, "KIRJANPITO_2"};
    ASSERT_TRUE(kirjanpito.seek("fKeyLohko", ohra));
    ASSERT_TRUE(kirjanpito_2.seek("fKeyLohko", ohra));
    KirjanpitosivutMalli sivut{kirjanpito, kirjanpito_2};
    // Asks the database and not the page model, so it shows what was really written. A missing row
    // gives its own text and cannot be taken for an empty field. Table and column are put into the
    // statement as text because SQL cannot bind names as parameters.
    const auto tallessa = [&](const QString& taulu, const QString& sarake) {
        auto kysely = db().prepare(QString("SELECT %1 AS a FROM %2 WHERE fKeyLohko = ?1").arg(sarake, taulu));
        kysely.bind(1, ohra);
        return kysely.next() ? kysely.value("a").toString() : QString("(ei riviä)");
    };

    // The row is edited before the false answer, so the test shows that the edit is dropped and
    // not merely that nothing was entered.
    EXPECT_FALSE(sivut.cmdHaeLannoitteet_Click([](records::Lannoitekirjaukset& rivit) {
        rivit[0].nimi = "Peruttu";
        return false;
    }));
    EXPECT_EQ(sivut.teksti("txtLannoite1Nimi"), "");

    // Makes a chooser that fills rows 1 and 8, empties row 2 and accepts. The list counts from 0,
    // so rivit[7] is the eighth row, and its fifth value is the key that the trigger further down
    // looks at.
    const auto valitse = [](const QString& avain8) {
        return [avain8](records::Lannoitekirjaukset& rivit) {
            rivit[0] = {"Y", "1.5.26", "250", "500", "1", "67,5", "7,5", "12,5"};
            rivit[1] = {};
            rivit[7] = {"Oma", "", "10", "", avain8, "1", "0", "0"};
            return true;
        };
    };
    EXPECT_TRUE(sivut.cmdHaeLannoitteet_Click(valitse("")));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('\n').toStdString();
    // N is 67,5 + 1 = 68,5 against 120, a balance of -51,5 written as -52. P is 7,5 against 15, so
    // -7,5 goes on to next year as -8.
    EXPECT_EQ(tallessa("KIRJANPITO_2", "txtLannoite1KgHaN"), "67,5");
    EXPECT_EQ(tallessa("KIRJANPITO", "txtVuodenTaseN"), "-52");
    EXPECT_EQ(tallessa("KIRJANPITO", "siirtyvaYmpP"), "-8");

    // A row the sums refuse: the warning, and the rows are written all the same.
    EXPECT_TRUE(sivut.cmdHaeLannoitteet_Click([](records::Lannoitekirjaukset& rivit) {
        // Nitrogen without a name or an amount, which the sums refuse for row 2.
        rivit[1] = {"", "", "", "", "", "5", "", ""};
        return true;
    }));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Lannoitteiden ravinnelaskennassa oli virheitä.\r\nLannoitus nro 2"));
    EXPECT_EQ(tallessa("KIRJANPITO_2", "txtLannoite2KgHaN"), "5");
    // The refused sum empties the earlier figure, so no total is left in the file that disagrees
    // with the rows beside it.
    EXPECT_EQ(tallessa("KIRJANPITO", "yhtN"), "");
    boxes.messages.clear();

    // Stands in for a file with its own validation rule. It stops the update only when the eighth
    // key is not empty, so the error text carries the column's name and the fault lies in that row
    // alone.
    db().execute("CREATE TRIGGER avain8 BEFORE UPDATE OF txtLannoite8LanMtrIndeksiTaiHivKey ON KIRJANPITO_2 "
                 "WHEN NEW.txtLannoite8LanMtrIndeksiTaiHivKey <> '' BEGIN "
                 "SELECT RAISE(ABORT, 'txtLannoite8LanMtrIndeksiTaiHivKey: validation'); END");
    EXPECT_FALSE(sivut.cmdHaeLannoitteet_Click(valitse("-9")));
    // The general database error comes first, and after it the advice that names the row to
    // remove.
    ASSERT_EQ(boxes.messages.size(), 2) << boxes.texts().join('\n').toStdString();
    EXPECT_TRUE(boxes.messages[0].text.contains("'Päivitä lannoitekirjanpito'"));
    EXPECT_EQ(boxes.messages[1].text,
              "Tietokannassa olevan virheen takia tietoja ei voida päivittää. Poista lannoituskerta numero 8.");
    // The chooser emptied row 2 and gave valid sums, so a written KIRJANPITO_2 would have lost the
    // "5" and a written KIRJANPITO would have a figure in yhtN. Checking both shows that the two
    // rows are saved together or not at all.
    EXPECT_EQ(tallessa("KIRJANPITO_2", "txtLannoite2KgHaN"), "5") << "neither row was written";
    EXPECT_EQ(tallessa("KIRJANPITO", "yhtN"), "");
}

} // namespace
