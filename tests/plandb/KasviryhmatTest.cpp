/*
 * Checks that the crop groups NURMI, MUUT and MARJA, and in part VILJA, store, read back and
 * delete their plans through the same calls, and that the plan-wide readers gather fertiliser use
 * and nitrogen refinements from them. Values are set in the global state, stored through the
 * references that stored() collects, and for the most part read back into the same records.
 * Parcels are added first, since a plan is stored for a parcel key. The last test compares the
 * table of group traits with the table descriptors, without a database.
 */
#include "plandb/Kasviryhmat.h"
#include "PlanFixture.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/Suunnitelmanlukijat.h"
#include "plandb/Tables.h"

#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

class KasviryhmatTest : public testing_support::PlanFixture {
protected:
    // The mark kasvuLohTunnus is the first letter of the name, so the use list shows the parcel as
    // "Vilja, V".
    qint32 addParcel(const QString& name, float area)
    {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = name;
        l.kasvuLohTunnus = name.left(1);
        l.Pala = area;
        qint32 key = 0;
        EXPECT_TRUE(LisaaLohko(plan, l, key));
        return key;
    }

    // The result refers to the records of the global state and does not copy them: values set
    // later are stored, and a read changes the state itself.
    Kasvisuunnitelmat stored() { return state().kasvisuunnitelmat(); }
};

TEST_F(KasviryhmatTest, EachGroupStoresReadsAndDeletes)
{
    auto& s = state();
    s.NurmiTietue.KasviList = 2;
    s.NurmiTietue.optTuotantomuoto = 1;
    s.NurmiTietue.lan2Ruutu = 1;
    s.NurmiTietue.lan4Kerralle = 2;
    s.NurmiTietue.sPerustVuosi = "2024";
    s.NurmiTietue.bLannan30kgP = true;
    s.NurmiTietue.txtSeurVuodenN = 9;
    s.NurmiTietue.sKasvinsuojelu = "Nurmen torjunta";
    s.MuutTietue.lstKasvi = 3;
    // 55 characters for a column of 50; the read below gives 50.
    s.MuutTietue.txtKasvilaji = QString(55, u'P');
    s.MuutTietue.captPerunanSatotaso = "35 t/ha";
    s.MuutTietue.chkErikoislannoite = -110;
    s.MuutTietue.sallitutLannoitteet = "**";
    s.MuutTietue.txtEdVuodenKorjausK = 12;
    s.MarjaTietue.cmbKasvitIndeksi = 17;
    s.MarjaTietue.txtKasvinNimi = "Sipuli";
    s.MarjaTietue.iNTarkennuksenTyyppiKesa = 2;
    s.MarjaTietue.bKayttajanNPKTarve = true;
    s.MarjaTietue.lantaN = 25;
    s.MarjaTietue.txtEdVuodenKorjausP = -7;

    // The word is what the parcel row holds, five characters with the blank of "MUUT "; the table
    // name has no blank; the pointer is the parcel's column for that group.
    struct Case {
        const char* word;
        const char* table;
        const char* pointer;
    };
    const Case cases[] = {
        {"NURMI", "NURMI", "fKeyNurmi"}, {"MUUT ", "MUUT", "fKeyMuut"}, {"MARJA", "MARJA", "fKeyMarja"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const qint32 parcel = addParcel(c.table, 2);
        auto plans = stored();
        ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, c.word, parcel, plans));
        // Every turn ends by deleting its plan, so the crop tables are empty again and the next
        // plan gets key 1.
        EXPECT_EQ(count(QString("SELECT %1 AS n FROM LOHKOT WHERE keyLohko = %2").arg(c.pointer).arg(parcel)), 1);
        // The text in sKasvinsuojelu belongs to the plan's row; the separate table gets its rows
        // from the list of crop protection, which is empty here.
        EXPECT_EQ(count(QString("SELECT count(*) AS n FROM tbKASVINSUOJELU")), 0);

        // Local records, so that the plan is read without touching the state the next groups are
        // stored from.
        NurmiTietue nurmi;
        MuutTietue muut;
        MarjaTietue marja;
        ViljaTietue vilja;
        clsColLanta lannat;
        SiemenTietue siemen;
        Kasvinsuojelurivit suojaus;
        Kasvisuunnitelmat read{vilja, nurmi, muut, marja, {lannat, siemen, suojaus}};
        LohkoTietue lohko;
        ASSERT_TRUE(LueLohkoJaSuunnitelma("UUSI ", plan, parcel, lohko, read));
        EXPECT_EQ(lohko.tauluTamaVuosi, c.word);
        ASSERT_TRUE(PoistaKasvinSuunnitelma(plan, c.word, lohko.fKeyTamaVuosi, parcel));
        EXPECT_EQ(count(QString("SELECT count(*) AS n FROM %1").arg(c.table)), 0);
    }

    // What each group read back.
    const qint32 grass = addParcel("Nurmi 2", 1);
    const qint32 other = addParcel("Muut 2", 1);
    const qint32 berry = addParcel("Marja 2", 1);
    auto plans = stored();
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "NURMI", grass, plans));
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "MUUT ", other, plans));
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "MARJA", berry, plans));
    // Copies taken before the reset, which blanks the records the plans were stored from. What s
    // shows after the reads came from the file.
    const NurmiTietue grassWritten = s.NurmiTietue;
    const MuutTietue otherWritten = s.MuutTietue;
    const MarjaTietue berryWritten = s.MarjaTietue;
    GLOBAL::reset();
    auto fresh = stored();
    LohkoTietue lohko;
    ASSERT_TRUE(LueLohkoJaSuunnitelma("UUSI ", plan, grass, lohko, fresh));
    EXPECT_EQ(s.NurmiTietue.lan2Ruutu, 1);
    EXPECT_EQ(s.NurmiTietue.sPerustVuosi, "2024");
    EXPECT_TRUE(s.NurmiTietue.bLannan30kgP);
    EXPECT_EQ(s.NurmiTietue.sKasvinsuojelu, grassWritten.sKasvinsuojelu);
    ASSERT_TRUE(LueLohkoJaSuunnitelma("UUSI ", plan, other, lohko, fresh));
    EXPECT_EQ(s.MuutTietue.txtKasvilaji, QString(50, u'P'));
    EXPECT_EQ(s.MuutTietue.captPerunanSatotaso, "35 t/ha");
    EXPECT_EQ(s.MuutTietue.chkErikoislannoite, -110);
    // The two characters come back padded with blanks to the column's 100.
    EXPECT_EQ(s.MuutTietue.sallitutLannoitteet, otherWritten.sallitutLannoitteet.leftJustified(100));
    ASSERT_TRUE(LueLohkoJaSuunnitelma("UUSI ", plan, berry, lohko, fresh));
    EXPECT_EQ(s.MarjaTietue.cmbKasvitIndeksi, 17);
    EXPECT_TRUE(s.MarjaTietue.bKayttajanNPKTarve);
    // The berry members the old file had no column for come back as stored.
    EXPECT_EQ(s.MarjaTietue.lantaN, 25);
    EXPECT_EQ(s.MarjaTietue.txtEdVuodenKorjausP, -7);

    double area = 0;
    // The figures carried to another year come back with their sign turned: 9 gives -9, 12 gives
    // -12 and -7 gives 7. Places 0, 1 and 2 are N, P and K.
    Siirtyvat figures{};
    ASSERT_TRUE(LueSuunnitelmanSeuraavaVuosi(plan, grass, lohko, fresh, area, figures));
    EXPECT_EQ(figures[0], -9);
    ASSERT_TRUE(LueSuunnitelmanEdellinenVuosi(plan, other, lohko, fresh, area, figures));
    EXPECT_EQ(figures[2], -12);
    ASSERT_TRUE(LueSuunnitelmanEdellinenVuosi(plan, berry, lohko, fresh, area, figures));
    EXPECT_EQ(figures[1], 7);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KasviryhmatTest, OlderRowsReadTheirLaterColumnsAsDefaults)
{
    auto plans = stored();
    const qint32 grass = addParcel("Nurmi", 1);
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "NURMI", grass, plans));
    db().execute("UPDATE NURMI SET bLannan20kgP = NULL, bLannan30kgP = NULL, bRuutuLannanP = NULL, "
                 "bLannan15kgP = NULL, sKasvinsuojelu = NULL, sKasvinsuojelu2 = NULL");
    // Set to true first: false afterwards shows that a Null is read as false and not skipped.
    state().NurmiTietue.bLannan20kgP = true;
    LohkoTietue lohko;
    ASSERT_TRUE(LueLohkoJaSuunnitelma("UUSI ", plan, grass, lohko, plans));
    EXPECT_FALSE(state().NurmiTietue.bLannan20kgP);
    EXPECT_EQ(state().NurmiTietue.sKasvinsuojelu, "");

    const qint32 berry = addParcel("Marja", 1);
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "MARJA", berry, plans));
    db().execute("UPDATE MARJA SET bPerustettuMarja = NULL");
    EXPECT_FALSE(LueLohkoJaSuunnitelma("UUSI ", plan, berry, lohko, plans)); // read without a Null test
    EXPECT_EQ(boxes.messages.size(), 1);
}

TEST_F(KasviryhmatTest, PlanWideReaders)
{
    // One old row in each list, to see that the readers empty them even when the plan has nothing
    // to give.
    QList<clsLannoitteenKaytto> use{{1, 1, 1, "vanha", 0, 0, 0}};
    QList<clsNTarkennus> refinements{clsNTarkennus{}};
    ASSERT_TRUE(LueLannoitteidenKaytto(plan, use));
    ASSERT_TRUE(LueNTarkennukset(plan, refinements));
    EXPECT_TRUE(use.isEmpty());
    EXPECT_TRUE(refinements.isEmpty());

    auto& s = state();
    auto plans = stored();
    const qint32 cereal = addParcel("Vilja", 3);
    // Both slots hold fertiliser 5, so they join into one row: 3 ha times 400 kg is 1200 and 3
    // times 100 is 300, together 1500.
    s.ViljaTietue.lanInd = 5;
    s.ViljaTietue.lanKg = 400;
    s.ViljaTietue.syysvilInd = 5;
    s.ViljaTietue.syysvilKg = 100;
    s.ViljaTietue.iNTarkennuksenTyyppi = 1;
    s.ViljaTietue.iNtarkennusKg = -15;
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", cereal, plans));
    const qint32 grass = addParcel("Nurmi", 2);
    s.NurmiTietue.lan1Ind = 3;
    s.NurmiTietue.lan1Kg = 300;
    s.NurmiTietue.lan2Ind = 0; // no fertiliser in this slot
    s.NurmiTietue.lan2Kg = 250;
    s.NurmiTietue.lan3Ind = 4;
    s.NurmiTietue.lan3Kg = 0; // no amount
    s.NurmiTietue.lan4Ind = 6;
    s.NurmiTietue.lan4Kg = 100;
    // Occasion 2 puts the 2 times 100 = 200 kg in the second of the three part figures.
    s.NurmiTietue.lan4Kerralle = 2;
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "NURMI", grass, plans));
    const qint32 other = addParcel("Muu", 1);
    s.MuutTietue.lanInd = 6;
    s.MuutTietue.lanKg = 50;
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "MUUT ", other, plans));
    const qint32 berry = addParcel("Marja", 0.5f);
    s.MarjaTietue.lan4Ind = 7;
    s.MarjaTietue.lan4Kg = 200;
    // Occasion 0 belongs to no part figure: 0.5 ha times 200 = 100 kg counts in the total, and the
    // three parts stay 0.
    s.MarjaTietue.lan4Kerralle = 0;
    s.MarjaTietue.iNTarkennuksenTyyppiKesa = 3;
    s.MarjaTietue.iNtarkennusKgKesa = 10;
    s.MarjaTietue.sNAnalyysinSeliteKesa = "kesä";
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "MARJA", berry, plans));
    addParcel("Ei suunnitelmaa", 4);

    ASSERT_TRUE(LueLannoitteidenKaytto(plan, use));
    const QList<clsLannoitteenKaytto> expected{
        {cereal, 5, 1500, "Vilja, V", 1200, 300, 0}, {grass, 3, 600, "Nurmi, N", 600, 0, 0},
        {grass, 6, 200, "Nurmi, N", 0, 200, 0},      {other, 6, 50, "Muu, M", 50, 0, 0},
        {berry, 7, 100, "Marja, M", 0, 0, 0},
    };
    EXPECT_EQ(use, expected);

    ASSERT_TRUE(LueNTarkennukset(plan, refinements));
    ASSERT_EQ(refinements.size(), 2);
    EXPECT_EQ(refinements[0].lLohkonAvain, cereal);
    EXPECT_EQ(refinements[0].iNtarkennusKg, -15);
    EXPECT_EQ(refinements[1].lLohkonAvain, berry);
    // The summer refinement has fields of its own, so the common type stays 0 for the berry plan.
    EXPECT_EQ(refinements[1].iNTarkennuksenTyyppi, 0);
    EXPECT_EQ(refinements[1].iNtarkennusKgMarjatKesa, 10);
    EXPECT_EQ(refinements[1].sNAnalyysinSeliteMarjatKesa, "kesä");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace

namespace {

// The traits of each group agree with the table descriptors: the same table, a
// key that is the table's unique index, a pointer the parcel row has, and a
// record binding for every column but the crop-protection pair.
TEST(KasviryhmienPiirteet, EachGroupMatchesItsTable)
{
    using namespace plandb;
    ASSERT_EQ(Kasviryhmat.size(), 4u);
    for (const Kasviryhmanpiirteet& p : Kasviryhmat) {
        SCOPED_TRACE(p.sana);
        EXPECT_EQ(kasviryhmaSanasta(QLatin1String(p.sana)), p.ryhma);
        EXPECT_EQ(kasviryhmaTaulusta(QLatin1String(p.taulu)), p.ryhma);
        EXPECT_EQ(sanaKasviryhmasta(p.ryhma), QLatin1String(p.sana));
        EXPECT_EQ(QLatin1String(p.sana).size(), 5) << "the stored word is five characters";
        EXPECT_NE(tables::LOHKOT().column(QLatin1String(p.lohkonAvain)), nullptr);
        // Calls the lambda with the group's own type, so the body is compiled once per group and
        // can use its table binding.
        ryhmanMukaan(p.ryhma, [&](auto g) {
            EXPECT_EQ(g.ryhma, p.ryhma);
            const TableDescriptor& kuvaus = g.kuvaus();
            EXPECT_EQ(kuvaus.name, QLatin1String(p.taulu));
            ASSERT_FALSE(kuvaus.indexes.isEmpty());
            EXPECT_EQ(kuvaus.indexes[0].columns, QStringList{QLatin1String(p.avain)});
            EXPECT_TRUE(kuvaus.indexes[0].unique);
            EXPECT_EQ(g.taulu().table, kuvaus.name);
            EXPECT_EQ(g.taulu().keyColumn, QLatin1String(p.avain));
            QStringList sidotut;
            // The names are compared as lists, so the bindings must follow the column order of the
            // table too.
            for (const auto& kentta : g.taulu().fields)
                sidotut << kentta.column.name;
            QStringList sarakkeet = kuvaus.columnNames();
            // These two columns are outside the record binding. removeAll does nothing in a table
            // that lacks one of them.
            sarakkeet.removeAll("sKasvinsuojelu");
            sarakkeet.removeAll("sKasvinsuojelu2");
            EXPECT_EQ(sidotut, sarakkeet);
        });
    }
    // A word must match exactly: without its trailing blank "MUUT" names no group, and lower case
    // does not either.
    for (const QString muu : {"UUSI ", "", "MUUT", "vilja"})
        EXPECT_EQ(kasviryhmaSanasta(muu), std::nullopt) << muu.toStdString();
}

} // namespace
