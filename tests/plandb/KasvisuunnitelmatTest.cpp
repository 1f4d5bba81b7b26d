/*
 * Checks how a parcel's crop plan is stored, read, replaced and deleted together with its
 * children: manure spreadings, seed and crop-protection rows. TallennaLohkonSuunnitelma writes the
 * plan under a new key, removes the parcel's old plan and repoints the parcel; the tests then look
 * at the tables with SQL or read back through the program's readers. Several tests break something
 * on purpose, such as an insert, the disk or a key at its limit, and demand that the file stays as
 * it was. The fixture's records are passed by reference, so a test can change a member and store
 * again.
 */
#include "plandb/Kasvisuunnitelmat.h"
#include "PlanFixture.h"
#include "plandb/Kasvinsuojelu.h"
#include "plandb/Lannat.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanValues.h"
#include "plandb/Siemen.h"
#include "plandb/Suunnitelmanluku.h"
#include "plandb/Vilja.h"
#include "support/FaultyDisk.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

// The figures agree with each other: 30 of manure at 3.5 N gives 105 in all, and 70 per cent of
// that is 73.5. The occasion and the type vary, so a test can tell spreadings apart. A new object
// is made for each call, because clsColLanta holds shared pointers.
std::shared_ptr<clsLanta> spreading(qint16 occasion, qint16 type)
{
    auto l = std::make_shared<clsLanta>();
    l->milleLevityskerralle = occasion;
    l->keyLantalaji = type;
    l->levitystapa = 2;
    l->maara = 30;
    l->setLantanimi("Naudan lietelanta");
    l->pitoisuusN = 3.5f;
    l->hyvKayttoN = 70;
    l->saantiN = 73.5f;
    l->saantiEuN = 52;
    l->seurVuodenN = -5;
    l->maaranIlmoitustapa = -1;
    l->saantiKokonaisN = 105;
    return l;
}

// Sets name, dose and unit; the references to plan and parcel are left for the store to fill in.
std::shared_ptr<clsKasvinsuojelutietue> protection(const QString& name, double dose)
{
    auto k = std::make_shared<clsKasvinsuojelutietue>();
    k->sAineenNimi = name;
    k->dKayttomaaraPerHa = dose;
    k->sMaaranYksikko = "l";
    return k;
}

class KasvisuunnitelmatTest : public testing_support::PlanFixture {
protected:
    // The same record is added twice: two parcels with equal contents, told apart by the key each
    // call gives. Both start without a crop plan, marked by the word "UUSI " with its blank.
    KasvisuunnitelmatTest()
    {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = "Pelto";
        l.Pala = 4.5f;
        EXPECT_TRUE(LisaaLohko(plan, l, parcel));
        EXPECT_TRUE(LisaaLohko(plan, l, otherParcel));
    }

    // A cereal plan with every member set, two spreadings, seed and two crop-protection rows.
    void fillPlan()
    {
        // Starts from a blank record, so a member set by an earlier step does not linger.
        vilja = {};
        vilja.dPeltotaseP = 1.25;
        vilja.dPeltotaseN = -2.5;
        vilja.iNTarkennuksenTyyppi = 2;
        vilja.dNAnalyysi = 14.75;
        vilja.sNAnalyysinSelite = "N-mittaus 'kesäkuu'";
        vilja.iNtarkennusKg = -10;
        // Padded to the 100 characters the file returns, so that the whole record can be compared
        // after reading.
        vilja.sallitutLan = QString("* *").leftJustified(100);
        vilja.syysvilja = -1;
        vilja.alue = 1;
        vilja.KasviList = 6;
        vilja.txtKasvilaji = "Syysvehnä";
        vilja.Esikasvi = 3;
        vilja.txtEsikasvi = "Runsas olkisato kynnetty";
        // A value other than 0 lets the spreadings be stored; with 0 the plan gets none, whatever
        // lannat holds. siemenenKaytto decides the same for the seed.
        vilja.lannanKaytto = 2;
        vilja.lblLanta = "Naudan lietelanta 30 t/ha";
        vilja.lantaN = 52;
        vilja.voimaperaisyys = 6000;
        vilja.lanInd = 3;
        vilja.lanKg = 350.5f;
        vilja.syysvilInd = 7;
        vilja.syysvilKg = 120;
        vilja.siemenenKaytto = 1;
        vilja.BLanNimi = "Booraksi";
        vilja.BLanKg = 10;
        vilja.dHiventenN = 0.5;
        vilja.lajikenimi = "Lajike A";
        vilja.edVuodenN = 15;
        vilja.edVuodenEuP = -4;
        vilja.seurVuodenN = 7;
        vilja.seurVuodenEuP = -3;
        vilja.lanNimi0 = "AN27  27-0-1";
        vilja.lanNimi1 = "Ei lannoitetta";
        vilja.tarveN = 160;
        vilja.saantiLanN = 95;
        vilja.txtMuistilappu = "Muistiin »";
        vilja.txtVoimaperaisyys = "6t";
        vilja.txtEuSeliteN = QString(240, u'n');
        // One character more than the first column takes: 60 go to sKasvinsuojelu and the last to
        // sKasvinsuojelu2, and the reader joins them.
        vilja.sKasvinsuojelu = QString(61, u'k');
        vilja.bLannan15kgP = true;
        vilja.sLajikkeenMaalaji = "Savimaat";
        vilja.sLajikkeenAlue = "K-Suomi";
        // Emptied first, since adding would otherwise pile up on spreadings from a constructor or
        // an earlier call.
        lannat.PoistaKaikkiLannat();
        lannat.LisaaLanta(spreading(1, 14));
        lannat.LisaaLanta(spreading(2, 13));
        siemen = {};
        siemen.lajike0 = QString("Kevätvehnä A").leftJustified(40);
        siemen.kylvotiheys = 600;
        siemen.kgHa0 = 220.5f;
        suojaus = {protection("Aine A", 1.5), protection("Aine B", 0.25)};
    }

    // Holds references to the members below, not copies. A test can therefore call it once, change
    // vilja or suojaus and store the same object again, and a read through it overwrites the
    // members.
    Kasvisuunnitelmat records() { return {vilja, nurmi, muut, marja, {lannat, siemen, suojaus}}; }

    qint32 parcel = 0;
    qint32 otherParcel = 0;
    ViljaTietue vilja;
    NurmiTietue nurmi;
    MuutTietue muut;
    MarjaTietue marja;
    clsColLanta lannat;
    SiemenTietue siemen;
    Kasvinsuojelurivit suojaus;
};

TEST_F(KasvisuunnitelmatTest, StoredPlanReadsBackWithItsChildren)
{
    fillPlan();
    auto s = records();
    // The crop tables are empty, so the plan gets key 1. The spreadings get 1 and 2 and the seed
    // 1.
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));

    ViljaTietue readVilja;
    clsColLanta readLannat;
    SiemenTietue readSiemen;
    Kasvinsuojelurivit readSuojaus;
    NurmiTietue readNurmi;
    MuutTietue readMuut;
    MarjaTietue readMarja;
    Kasvisuunnitelmat read{readVilja, readNurmi, readMuut, readMarja, {readLannat, readSiemen, readSuojaus}};
    LohkoTietue lohko;
    ASSERT_TRUE(LueLohkoJaSuunnitelma("UUSI ", plan, parcel, lohko, read));
    EXPECT_EQ(lohko.tauluTamaVuosi, "VILJA");
    EXPECT_EQ(lohko.fKeyTamaVuosi, 1);
    EXPECT_EQ(lohko.fKeyVilja, 1);

    // The stored row has its keys and its year word from the store; the expected record gets them
    // by hand. fKeyLanta is the key of the last spreading, 2.
    ViljaTietue expected = vilja;
    expected.keyVilja = 1;
    expected.fKeyLohko = parcel;
    expected.mikaVuosi = "UUSI ";
    expected.fKeyLanta = 2;
    expected.fKeySiemen = 1;
    EXPECT_EQ(readVilja, expected);
    EXPECT_EQ(count("SELECT count(*) AS n FROM VILJA WHERE sKasvinsuojelu2 = 'k'"), 1);

    ASSERT_EQ(readLannat.LevityskertojenLkm(), 2);
    EXPECT_EQ(readLannat.LevityskertojenLkm(2), 1);
    // Numbered from 1. A copy is taken so that its keys can be cleared and the rest compared with
    // a fresh spreading; the read object stays as it is.
    clsLanta first = *readLannat.HaeLanta(1);
    EXPECT_EQ(first.keyLanta, 1);
    EXPECT_EQ(first.fKeySuunnitelma, 1);
    first.keyLanta = 0;
    first.fKeyLohko = 0;
    first.fKeySuunnitelma = 0;
    EXPECT_EQ(first, *spreading(1, 14));
    SiemenTietue expectedSeed = siemen;
    expectedSeed.keySiemen = 1;
    expectedSeed.fKeyLohko = parcel;
    expectedSeed.mikaVuosi = "UUSI ";
    EXPECT_EQ(readSiemen, expectedSeed);
    ASSERT_EQ(readSuojaus.size(), 2);
    EXPECT_EQ(readSuojaus[1]->sAineenNimi, "Aine B");
    EXPECT_EQ(readSuojaus[1]->sSuunnitelmanViitetaulu, "VILJA");
    EXPECT_EQ(readSuojaus[1]->lLohkonViiteavain, parcel);
    EXPECT_TRUE(boxes.messages.isEmpty());

    double area = 0;
    Siirtyvat next{}, previous{};
    ASSERT_TRUE(LueSuunnitelmanSeuraavaVuosi(plan, parcel, lohko, read, area, next));
    ASSERT_TRUE(LueSuunnitelmanEdellinenVuosi(plan, parcel, lohko, read, area, previous));
    EXPECT_DOUBLE_EQ(area, 4.5);
    // The carried figures have their sign turned: seurVuodenN 7 gives -7 and seurVuodenEuP -3
    // gives 3 for the next year; edVuodenN 15 and edVuodenEuP -4 give -15 and 4 for the previous.
    EXPECT_EQ(next, (Siirtyvat{-7, 0, 0, 0, 3}));
    EXPECT_EQ(previous, (Siirtyvat{-15, 0, 0, 0, 4}));
}

TEST_F(KasvisuunnitelmatTest, StoringAgainReplacesTheOldPlanAndKeysGrow)
{
    fillPlan();
    auto s = records();
    // Keys 1 and 2 go to the two parcels. The third store takes 3, one above the largest, and
    // removes plan 1, which leaves 2 as the smallest key.
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", otherParcel, s));
    vilja.lannanKaytto = 0; // the re-stored plan has no manure and no seed
    vilja.siemenenKaytto = 0;
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));

    EXPECT_EQ(count("SELECT count(*) AS n FROM VILJA"), 2);
    EXPECT_EQ(count("SELECT min(keyVilja) AS n FROM VILJA"), 2);
    EXPECT_EQ(count(QString("SELECT count(*) AS n FROM LANTA WHERE fKeyLohko = %1").arg(parcel)), 0);
    EXPECT_EQ(count("SELECT count(*) AS n FROM SIEMEN"), 1);
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbKASVINSUOJELU WHERE fd_lSuunnitelmanViiteavain = 1"), 0);
    // Crop-protection rows do not depend on lannanKaytto or siemenenKaytto: both are stored again
    // under the new key.
    EXPECT_EQ(count("SELECT count(*) AS n FROM tbKASVINSUOJELU WHERE fd_lSuunnitelmanViiteavain = 3"), 2);
    EXPECT_EQ(count(QString("SELECT fKeyTamaVuosi AS n FROM LOHKOT WHERE keyLohko = %1").arg(parcel)), 3);

    ViljaTietue readVilja;
    clsColLanta readLannat;
    // Left over on purpose: the reader must empty the spreadings and the seed when the plan has
    // none.
    readLannat.LisaaLanta(spreading(1, 1));
    SiemenTietue readSiemen;
    readSiemen.kgHa0 = 5;
    Kasvinsuojelurivit readSuojaus;
    SuunnitelmanLapset children{readLannat, readSiemen, readSuojaus};
    ASSERT_TRUE(LueVilja(plan, 3, readVilja, children));
    EXPECT_EQ(readVilja.fKeyLanta, 0);
    EXPECT_EQ(readLannat.LevityskertojenLkm(), 0);
    EXPECT_EQ(readSiemen, SiemenTietue{});
    EXPECT_FALSE(LueVilja(plan, 1, readVilja, children));
}

TEST_F(KasvisuunnitelmatTest, OldPlanOfAnotherTableWithTheSameKeyKeepsTheNewSpreadings)
{
    // The parcel's old plan: key 1 in another crop table, with one spreading under key 1.
    db().prepare("INSERT INTO MUUT (keyMuut, fKeyLohko, lannanKaytto, fKeySiemen, siemenenKaytto) "
                 "VALUES (1, ?1, 1, 0, 0)")
        .bind(1, parcel)
        .execute();
    db().prepare("INSERT INTO LANTA (keyLanta, fKeyLohko, fKeySuunnitelma, keyLantalaji, milleLevityskerralle, "
                 "levitystapa, maara, lantanimi, pitoisuusN, pitoisuusP, pitoisuusK, hyvKayttoN, hyvKayttoP, "
                 "hyvKayttoK, saantiN, saantiP, saantiK, saantiEuN, saantiEuP, seurVuodenN, seurVuodenEuN, tilPaino, "
                 "maaranIlmoitustapa, saantiKokonaisN) VALUES (1, ?1, 1, 9, 1, 1, 1, 'vanha', 0, 0, 0, 0, 0, 0, 0, 0, "
                 "0, 0, 0, 0, 0, 0, 0, 0)")
        .bind(1, parcel)
        .execute();
    db().prepare("UPDATE LOHKOT SET tauluTamaVuosi = 'MUUT ', fKeyTamaVuosi = 1, fKeyMuut = 1 WHERE keyLohko = ?1")
        .bind(1, parcel)
        .execute();

    // MUUT already uses key 1, so the cereal plan gets 2. Had it taken 1, its spreadings and those
    // of the old plan would share fKeySuunnitelma 1.
    fillPlan();
    auto s = records();
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));
    EXPECT_EQ(count("SELECT count(*) AS n FROM MUUT"), 0);
    // The new plan's key is above every crop table's, so its spreadings are its alone.
    EXPECT_EQ(count("SELECT count(*) AS n FROM LANTA WHERE fKeySuunnitelma = 2"), 2);
    EXPECT_EQ(count("SELECT count(*) AS n FROM LANTA WHERE keyLantalaji = 9"), 0);
    // The old table's own pointer column keeps its value when another table takes over;
    // tauluTamaVuosi and fKeyTamaVuosi tell which plan is current.
    EXPECT_EQ(count(QString("SELECT fKeyMuut AS n FROM LOHKOT WHERE keyLohko = %1").arg(parcel)), 1);
    EXPECT_EQ(count(QString("SELECT fKeyVilja AS n FROM LOHKOT WHERE keyLohko = %1").arg(parcel)), 2);
}

// A parcel whose last-year grass plan and current cereal plan share key 1 in
// their two tables, each with its spreadings, seed and crop protection, as a
// file carried over or written elsewhere can have them.
class KaksiSuunnitelmaaSamallaAvaimella : public KasvisuunnitelmatTest {
protected:
    // Stores the grass plan, moves it to last year, then stores the cereal plan and rewrites its
    // key. Two stores alone cannot give this state, as a new key is taken above both tables.
    KaksiSuunnitelmaaSamallaAvaimella()
    {
        nurmi.txtKasvilaji = "Timotei";
        nurmi.lannanKaytto = 1;
        nurmi.siemenenKaytto = 1;
        lannat.LisaaLanta(spreading(1, 5));
        lannat.HaeLanta(1)->setLantanimi("Sian lietelanta");
        siemen.lajike0 = QString("Timotei A").leftJustified(40);
        suojaus = {protection("Nurmen aine", 2)};
        auto s = records();
        EXPECT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "NURMI", parcel, s));
        // Last year's pointer takes the grass plan and the current one is cleared; otherwise the
        // next store would replace the grass plan as the parcel's old one.
        db().execute(
            "UPDATE LOHKOT SET tauluEdVuosi = 'NURMI', fKeyEdVuosi = 1, tauluTamaVuosi = 'UUSI ', fKeyTamaVuosi = 0");

        fillPlan();
        auto v = records();
        EXPECT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, v));
        // The cereal plan was stored under key 2. Its own row, its spreadings, its crop-protection
        // rows and the parcel's pointers are moved to 1 together, so the references still agree.
        for (const char* sql :
             {"UPDATE VILJA SET keyVilja = 1", "UPDATE LANTA SET fKeySuunnitelma = 1 WHERE fKeySuunnitelma = 2",
              "UPDATE tbKASVINSUOJELU SET fd_lSuunnitelmanViiteavain = 1 WHERE fd_sSuunnitelmanViitetaulu = 'VILJA'",
              "UPDATE LOHKOT SET fKeyTamaVuosi = 1, fKeyVilja = 1"})
            db().execute(sql);
        // One spreading of grass and two of cereal now lie under plan key 1.
        EXPECT_EQ(count("SELECT count(*) AS n FROM LANTA WHERE fKeySuunnitelma = 1"), 3);
    }

    // Every column of the rows, quoted as the engine holds them.
    QStringList rivit(const QString& taulu, const QString& ehto) const
    {
        QStringList sarakkeet;
        // quote gives a Null as the text NULL, while a bare Null would make the whole joined row
        // Null. It also keeps a text 1 apart from a number 1.
        for (const QString& sarake : db().columns(taulu))
            sarakkeet << "quote(\"" + sarake + "\")";
        auto kysely = db().prepare("SELECT " + sarakkeet.join(" || '|' || ") + " AS r FROM " + taulu + " WHERE " +
                                   ehto + " ORDER BY rowid");
        QStringList tulos;
        while (kysely.next())
            tulos << kysely.text("r");
        return tulos;
    }

    // The plan's own rows and those of its children.
    QList<QStringList> suunnitelmanRivit(const QString& taulu) const
    {
        // Spreadings and seed are picked by their own keys, because the plan key 1 is the same for
        // both plans. The grass plan was stored first and has spreading 1 and seed 1; the cereal
        // plan has spreadings 2 and 3 and seed 2.
        const bool nurmen = taulu == "NURMI";
        return {rivit(taulu, "1"), rivit("LANTA", nurmen ? "keyLanta = 1" : "keyLanta IN (2, 3)"),
                rivit("SIEMEN", nurmen ? "keySiemen = 1" : "keySiemen = 2"),
                rivit("tbKASVINSUOJELU", "fd_sSuunnitelmanViitetaulu = '" + taulu + "'")};
    }

    // Gives names alone, which are enough to tell the two plans' spreadings apart. HaeLanta counts
    // from 1, so the loop runs to the count itself.
    QStringList luetutLannat(const clsColLanta& luetut) const
    {
        QStringList nimet;
        for (int i = 1; i <= luetut.LevityskertojenLkm(); ++i)
            nimet << luetut.HaeLanta(i)->lantanimi().trimmed();
        return nimet;
    }
};

TEST_F(KaksiSuunnitelmaaSamallaAvaimella, EachPlanReadsOnlyItsOwnSpreadings)
{
    const QStringList viljan{"Naudan lietelanta", "Naudan lietelanta"};
    ViljaTietue v;
    NurmiTietue n;
    MuutTietue m;
    MarjaTietue ma;
    clsColLanta luetut;
    SiemenTietue si;
    Kasvinsuojelurivit su;
    Kasvisuunnitelmat luettu{v, n, m, ma, {luetut, si, su}};
    LohkoTietue lohko;
    ASSERT_TRUE(LueLohkoJaSuunnitelma("UUSI ", plan, parcel, lohko, luettu));
    EXPECT_EQ(luetutLannat(luetut), viljan);
    // The same key 1, but another table: both reads go into one set, and the earlier plan's names
    // must be gone from it.
    ASSERT_TRUE(LueKasvinSuunnitelma(plan, "NURMI", 1, luettu));
    EXPECT_EQ(luetutLannat(luetut), QStringList{"Sian lietelanta"});

    // The reader that opens a whole plan tells them apart the same way.
    plandb::Suunnitelmanluku koko(db());
    ASSERT_TRUE(koko.lueKasvinSuunnitelma("VILJA", 1, luettu));
    EXPECT_EQ(luetutLannat(luetut), viljan);
    ASSERT_TRUE(koko.lueKasvinSuunnitelma("NURMI", 1, luettu));
    EXPECT_EQ(luetutLannat(luetut), QStringList{"Sian lietelanta"});
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KaksiSuunnitelmaaSamallaAvaimella, StoringOrDeletingOnePlanLeavesTheOthersRowsByteForByte)
{
    struct Tapaus {
        const char* nimi;
        const char* toinen; // the plan whose rows must stay
        std::function<bool()> tee;
    };
    const std::vector<Tapaus> tapaukset{
        {"storing the cereal plan anew", "NURMI",
         [&] {
             auto s = records();
             return TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s);
         }},
        {"deleting the cereal plan", "NURMI", [&] { return PoistaKasvinSuunnitelma(plan, "VILJA", 1, parcel); }},
        {"deleting the grass plan", "VILJA", [&] { return PoistaKasvinSuunnitelma(plan, "NURMI", 1, parcel); }},
    };
    // Copied once before the cases, so that each starts from the two plans and not from what the
    // previous case left.
    const QString alku = folder.path("alku.db");
    ASSERT_TRUE(QFile::copy(plan, alku));
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // QFile::copy does not overwrite, so the plan file has to go first.
        QFile::remove(plan);
        ASSERT_TRUE(QFile::copy(alku, plan));
        const auto ennen = suunnitelmanRivit(t.toinen);
        ASSERT_TRUE(t.tee());
        EXPECT_EQ(suunnitelmanRivit(t.toinen), ennen);
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KaksiSuunnitelmaaSamallaAvaimella, ANewPlanGetsAKeyAboveEveryCropTable)
{
    auto s = records();
    // The largest key of both tables is 1, so the new plan gets 2. Its spreadings are stored under
    // 2 as well, and the one left under 1 is the grass plan's.
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));
    EXPECT_EQ(count(QString("SELECT fKeyTamaVuosi AS n FROM LOHKOT WHERE keyLohko = %1").arg(parcel)), 2);
    EXPECT_EQ(count("SELECT count(*) AS n FROM LANTA WHERE fKeySuunnitelma = 2"), 2);
    EXPECT_EQ(count("SELECT count(*) AS n FROM LANTA WHERE fKeySuunnitelma = 1"), 1);
}

TEST_F(KasvisuunnitelmatTest, AFailedStoreLeavesTheOldPlanIntactAndReferenced)
{
    fillPlan();
    auto s = records();
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));
    vilja.txtKasvilaji = "Ei tallennu";
    // Whichever child's writer fails, the store fails whole: also the crop-protection rows'.
    for (const char* child : {"LANTA", "SIEMEN", "tbKASVINSUOJELU"}) {
        SCOPED_TRACE(child);
        boxes.messages.clear();
        // The insert into one child table is made to fail while the others work. RAISE(ABORT)
        // undoes that one statement; rows written before it must be taken back by the store
        // itself.
        db().execute(QString("CREATE TRIGGER vika BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'kokeiltu vika'); END")
                         .arg(child));
        EXPECT_FALSE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));
        // Dropped before the next turn, which makes a trigger with the same name.
        db().execute("DROP TRIGGER vika");
        // Told once, by the writer that failed, naming the file.
        ASSERT_EQ(boxes.texts().size(), 1) << boxes.texts().join('|').toStdString();
        EXPECT_TRUE(boxes.texts()[0].startsWith("Levyvirhe.")) << boxes.texts()[0].toStdString();
        EXPECT_TRUE(boxes.texts()[0].contains("Tiedosto: " + plan)) << boxes.texts()[0].toStdString();
        EXPECT_EQ(count("SELECT count(*) AS n FROM VILJA"), 1);
        EXPECT_EQ(count("SELECT count(*) AS n FROM LANTA"), 2);
        EXPECT_EQ(count("SELECT count(*) AS n FROM SIEMEN"), 1);
        EXPECT_EQ(count("SELECT count(*) AS n FROM tbKASVINSUOJELU"), 2);
        EXPECT_EQ(count(QString("SELECT fKeyTamaVuosi AS n FROM LOHKOT WHERE keyLohko = %1").arg(parcel)), 1);
    }
    boxes.messages.clear();

    // A word that names no crop table is a failed store.
    EXPECT_FALSE(TallennaLohkonSuunnitelma("UUSI ", plan, "KAALI", parcel, s));
    EXPECT_FALSE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", 999, s)); // no such parcel
    EXPECT_EQ(boxes.messages.size(), 2);
}

// A store over the parcel's old plan, of a cereal plan with spreadings, seed and
// crop-protection rows, on a disk that fails once: at whichever write, sync or
// truncate of the journal or of the plan file, failing or full, the store is
// refused and told about, and the plan reads back as it was, table by table,
// both through the connection the store used and opened afresh.
TEST_F(KasvisuunnitelmatTest, AStoreOnAFailingDiskLeavesThePlanAsItWas)
{
    fillPlan();
    auto s = records();
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));
    vilja.txtKasvilaji = "Kevätvehnä";
    // One crop-protection row more than stored and another crop name, so a store that went half
    // through would show in the content.
    suojaus << protection("Aine C", 3);
    const QString before = testing_support::databaseContent(plan);
    const QByteArray bytes = folder.read("suunnitelma.s10");
    const auto restore = [&] {
        // Idle connections are closed before the file is rewritten beneath them. A journal left
        // behind has to go too, as SQLite could play it back into the restored file.
        platform::db::Database::closeIdle();
        QFile::remove(plan + "-journal");
        QFile out(plan);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    };

    testing_support::FaultyDisk disk;
    using File = testing_support::FaultyDisk::File;
    using Fault = testing_support::FaultyDisk::Fault;
    for (const File file : {File::Journal, File::Database}) {
        // Operation 0 makes nothing fail and just counts: the store succeeds, and operations()
        // tells how many points of failure the loops below have to visit. This store also changes
        // the plan, so each turn begins with restore().
        disk.failAt(file, 0);
        ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));
        const int operations = disk.operations();
        ASSERT_GT(operations, 2);
        // Each counted operation is tried with both faults, so the early steps of the store are
        // covered as well as its commit.
        for (const Fault fault : {Fault::Io, Fault::Full}) {
            for (int nth = 1; nth <= operations; ++nth) {
                SCOPED_TRACE(testing::Message() << (file == File::Journal ? "journal" : "plan file") << ", "
                                                << (fault == Fault::Io ? "EIO" : "ENOSPC") << ", operation " << nth);
                restore();
                boxes.messages.clear();
                disk.failAt(file, nth, fault);
                EXPECT_FALSE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));
                // Shows that the fault was in fact met; without this a store refused for another
                // reason would pass.
                EXPECT_TRUE(disk.failed());
                // Healed before the content is read, so the fault cannot disturb the comparison.
                disk.heal();
                // Told once, by the write that failed or by the store's commit, naming the file.
                ASSERT_EQ(boxes.texts().size(), 1) << boxes.texts().join('|').toStdString();
                EXPECT_TRUE(boxes.texts()[0].startsWith("Levyvirhe")) << boxes.texts()[0].toStdString();
                EXPECT_TRUE(boxes.texts()[0].contains(plan)) << boxes.texts()[0].toStdString();
                EXPECT_EQ(testing_support::databaseContent(plan), before); // the store's connection
                EXPECT_EQ(testing_support::databaseContent(plan), before); // a fresh one
            }
        }
    }
    restore();
}

// The readers bind every key as a 32-bit number. A plan whose largest key of a
// table stands at 2147483647 opens; a row the program would add above it, under
// a key it counts itself or one the engine's counter gives, is refused by name
// before anything is written, and the plan still opens.
TEST_F(KasvisuunnitelmatTest, AKeyPastItsRangeIsRefusedByNameBeforeAnythingIsWritten)
{
    fillPlan();
    {
        auto s = records();
        ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));
    }
    const QString alku = folder.path("alku.s10");
    // Closed before the file is copied or swapped, so that no idle connection works on the old
    // one.
    platform::db::Database::closeIdle();
    ASSERT_TRUE(QFile::copy(plan, alku));
    // The largest signed 32-bit number; one more is 2147483648, the key the message must name.
    const QString raja = "2147483647";
    const auto lisaaLohko = [&] {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = "Uusi";
        qint32 avain = 0;
        return LisaaLohko(plan, l, avain);
    };
    // A case moves the largest key of a table to the limit with muutokset, then lisaa adds a row
    // above it; taulu and sarake are what the message must name. Rows that refer to the moved
    // parcel or seed are moved with it. Adding a parcel also writes the ledger, so the same call
    // serves the case of the counter.
    const struct {
        const char* mika;
        QStringList muutokset;
        std::function<bool()> lisaa;
        QString taulu, sarake;
    } tapaukset[] = {
        {"a parcel's key",
         {"UPDATE KIRJANPITO SET fKeyLohko = " + raja + QString(" WHERE fKeyLohko = %1").arg(otherParcel),
          "UPDATE KIRJANPITO_2 SET fKeyLohko = " + raja + QString(" WHERE fKeyLohko = %1").arg(otherParcel),
          "UPDATE LOHKOT SET keyLohko = " + raja + QString(" WHERE keyLohko = %1").arg(otherParcel)},
         lisaaLohko,
         "LOHKOT",
         "keyLohko"},
        {"the ledger's counter",
         {"UPDATE KIRJANPITO_2 SET keyKirjanpito_2 = " + raja + " WHERE rowid = (SELECT max(rowid) FROM KIRJANPITO_2)"},
         lisaaLohko,
         "KIRJANPITO_2",
         "keyKirjanpito_2"},
        {"a crop plan's key",
         {"UPDATE VILJA SET keyVilja = " + raja, "UPDATE LOHKOT SET fKeyTamaVuosi = " + raja + ", fKeyVilja = " + raja +
                                                     QString(" WHERE keyLohko = %1").arg(parcel)},
         [&] {
             // Stored for the other parcel, which has no plan yet: the first plan stays, and its
             // key counts as the largest.
             auto s = records();
             return TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", otherParcel, s);
         },
         "VILJA",
         "keyVilja"},
        {"a seed row's key",
         {"UPDATE SIEMEN SET keySiemen = " + raja, "UPDATE VILJA SET fKeySiemen = " + raja},
         [&] {
             auto s = records();
             return TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", otherParcel, s);
         },
         "SIEMEN",
         "keySiemen"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        platform::db::Database::closeIdle();
        QFile::remove(plan);
        ASSERT_TRUE(QFile::copy(alku, plan));
        for (const QString& sql : t.muutokset)
            db().execute(sql);
        platform::db::Database::closeIdle();
        // A key at the limit itself is still usable; the refusal must come from the next one.
        ASSERT_TRUE(plandb::planValuesUsable(plan)) << "the plan opens";
        const QString ennen = testing_support::databaseContent(plan);
        boxes.messages.clear();

        EXPECT_FALSE(t.lisaa());
        ASSERT_EQ(boxes.texts().size(), 1) << boxes.texts().join('|').toStdString();
        EXPECT_TRUE(boxes.texts()[0].contains(QString("Taulun %1 sarakkeeseen %2 tulisi avain 2147483648, joka ei "
                                                      "mahdu ohjelman lukualueelle")
                                                  .arg(t.taulu, t.sarake)))
            << boxes.texts()[0].toStdString();
        EXPECT_TRUE(boxes.texts()[0].contains(plan)) << boxes.texts()[0].toStdString();
        platform::db::Database::closeIdle();
        // Compared with the state after muutokset. In the seed case this means that no plan row is
        // left behind either.
        EXPECT_EQ(testing_support::databaseContent(plan), ennen) << "nothing is written";
        EXPECT_TRUE(plandb::planValuesUsable(plan)) << "and the plan still opens";
    }
}

// A spreading the plan window read from the file keeps its own row's digits,
// found by its key, whatever was deleted, added or moved before it; a new one
// takes none of another row's. The untouched row is read whole, every column
// but the keys a store gives anew.
TEST_F(KasvisuunnitelmatTest, AKeptSpreadingKeepsItsOwnRowAfterADeleteAnInsertOrAReorder)
{
    fillPlan();
    // The spreadings of fillPlan share one name; the two made here have different ones, because
    // rows are looked up by name below.
    lannat.PoistaKaikkiLannat();
    auto naudan = spreading(1, 14);
    naudan->maara = 20;
    auto sian = spreading(1, 13);
    sian->setLantanimi("Sian lietelanta");
    sian->maara = 10;
    sian->pitoisuusP = 1.3f;
    sian->saantiN = 30;
    lannat.LisaaLanta(naudan);
    lannat.LisaaLanta(sian);
    {
        auto s = records();
        ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));
    }
    // The digits an older program wrote, more than a single holds.
    db().execute("UPDATE LANTA SET pitoisuusP = 1.3000000001, saantiN = 30.0000000003 WHERE rtrim(lantanimi) = "
                 "'Sian lietelanta'");
    platform::db::Database::closeIdle();
    const QString alku = folder.path("lannat.s10");
    ASSERT_TRUE(QFile::copy(plan, alku));
    // The spreading's row, by its name, without the keys a store gives anew.
    const auto rivi = [&](const QString& nimi) {
        auto r = db().prepare("SELECT * FROM LANTA WHERE rtrim(lantanimi) = ?1");
        r.bind(1, nimi);
        QVariantHash sarakkeet;
        // With no such row the result is an empty hash, which the end of the test uses to see
        // whether the case added Kananlanta.
        if (r.next()) {
            for (int c = 0; c < r.columnCount(); ++c)
                sarakkeet.insert(r.columnName(c), r.valueAt(c));
        }
        sarakkeet.remove("keyLanta");
        sarakkeet.remove("fKeySuunnitelma");
        return sarakkeet;
    };
    const QVariantHash sianRivi = rivi("Sian lietelanta");
    const QVariantHash naudanRivi = rivi("Naudan lietelanta");
    // Checks that the update was made: the value must have more digits than the float 1.3f can
    // give back.
    ASSERT_EQ(sianRivi.value("pitoisuusP").toDouble(), 1.3000000001);

    // Its figures equal those of the Sian row once rounded, 1.3 and 30. A store that looked for
    // the old digits by value or by place could give it 1.3000000001.
    auto kananlanta = spreading(1, 15);
    kananlanta->setLantanimi("Kananlanta");
    kananlanta->pitoisuusP = 1.3f;
    kananlanta->saantiN = 30;
    using Lannat = std::vector<clsColLanta::Lanta>;
    // muuta returns the set to store; it passes on the objects that were read, which carry their
    // keys. naudanJaa tells whether the Naudan row should still be there.
    const struct {
        const char* mika;
        std::function<Lannat(const Lannat& luetut)> muuta; // the set read: Naudan, then Sian
        bool naudanJaa;
    } tapaukset[] = {
        {"the first deleted", [](const Lannat& l) { return Lannat{l[1]}; }, false},
        {"a new one before them",
         [&](const Lannat& l) {
             return Lannat{kananlanta, l[0], l[1]};
         },
         true},
        {"the two in the other order",
         [](const Lannat& l) {
             return Lannat{l[1], l[0]};
         },
         true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        platform::db::Database::closeIdle();
        QFile::remove(plan);
        ASSERT_TRUE(QFile::copy(alku, plan));
        // The plan as the plan window reads it, its spreadings with their keys.
        ViljaTietue luettu;
        clsColLanta luetutLannat;
        SiemenTietue luettuSiemen;
        Kasvinsuojelurivit luettuSuojaus;
        SuunnitelmanLapset lapset{luetutLannat, luettuSiemen, luettuSuojaus};
        ASSERT_TRUE(LueVilja(
            plan, qint32(count(QString("SELECT fKeyTamaVuosi AS n FROM LOHKOT WHERE keyLohko = %1").arg(parcel))),
            luettu, lapset));
        ASSERT_EQ(luetutLannat.LevityskertojenLkm(), 2);
        const Lannat luetut{luetutLannat.HaeLanta(1), luetutLannat.HaeLanta(2)};
        ASSERT_EQ(luetut[1]->lantanimi().trimmed(), "Sian lietelanta");
        // The fixture's members take over what was read, since records() refers to them. The store
        // then sees the keyLanta of each kept spreading.
        vilja = luettu;
        lannat.PoistaKaikkiLannat();
        for (const auto& l : t.muuta(luetut))
            lannat.LisaaLanta(l);
        siemen = luettuSiemen;
        suojaus = luettuSuojaus;
        auto s = records();
        ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));

        EXPECT_EQ(rivi("Sian lietelanta"), sianRivi);
        if (t.naudanJaa) {
            EXPECT_EQ(rivi("Naudan lietelanta"), naudanRivi);
        }
        const QVariantHash uusi = rivi("Kananlanta");
        if (!uusi.isEmpty()) {
            // The float 1.3f is about 1.29999995 as a double, yet the file gets 1.3: the store
            // writes the short decimal.
            EXPECT_EQ(uusi.value("pitoisuusP").toDouble(), 1.3) << "its own figure, as shown, no other row's digits";
            EXPECT_EQ(uusi.value("saantiN").toDouble(), 30.0);
        }
    }
}

TEST_F(KasvisuunnitelmatTest, DeletingAPlanRemovesItsChildren)
{
    fillPlan();
    auto s = records();
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));
    // "UUSI " names no crop table: the call returns false without a box, unlike the delete of a
    // missing plan below.
    EXPECT_FALSE(PoistaKasvinSuunnitelma(plan, "UUSI ", 1, parcel));
    EXPECT_TRUE(boxes.messages.isEmpty());
    ASSERT_TRUE(PoistaKasvinSuunnitelma(plan, "VILJA", 1, parcel));
    for (const char* table : {"VILJA", "LANTA", "SIEMEN", "tbKASVINSUOJELU"})
        EXPECT_EQ(count(QString("SELECT count(*) AS n FROM %1").arg(table)), 0) << table;
    EXPECT_FALSE(PoistaKasvinSuunnitelma(plan, "VILJA", 1, parcel)); // gone: reported
    EXPECT_EQ(boxes.messages.size(), 1);

    // The parcel's delete takes its plan along.
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", otherParcel, s));
    ASSERT_TRUE(PoistaLohko(plan, otherParcel));
    for (const char* table : {"VILJA", "LANTA", "SIEMEN", "tbKASVINSUOJELU"})
        EXPECT_EQ(count(QString("SELECT count(*) AS n FROM %1").arg(table)), 0) << table;
}

// A parcel whose plan key names another parcel's plan row (a key rounded from a
// fraction, or shared) never deletes that plan, neither by itself nor by a store
// that replaces it: the other parcel's rows stay byte for byte.
TEST_F(KasvisuunnitelmatTest, AParcelNeverDeletesAnotherParcelsPlan)
{
    fillPlan();
    auto s = records();
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", otherParcel, s));
    const qint64 toisen = count(QString("SELECT keyVilja AS n FROM VILJA WHERE fKeyLohko = %1").arg(otherParcel));
    // The parcel now claims the other parcel's row, while the row's own fKeyLohko still names its
    // owner.
    db().prepare("UPDATE LOHKOT SET tauluTamaVuosi = 'VILJA', fKeyTamaVuosi = ?1, fKeyVilja = ?1 WHERE keyLohko = ?2")
        .bind(1, toisen)
        .bind(2, parcel)
        .execute();
    const QString ennen = testing_support::databaseContent(plan);
    const QString viesti = QString("Taulun VILJA rivi %1 on toisen lohkon suunnitelma").arg(toisen);

    EXPECT_FALSE(PoistaKasvinSuunnitelma(plan, "VILJA", qint32(toisen), parcel));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains(viesti)) << boxes.messages[0].text.toStdString();
    EXPECT_EQ(testing_support::databaseContent(plan), ennen);

    boxes.messages.clear();
    // The store would have to remove the old VILJA plan that the parcel points to. It is refused
    // as a whole, so no NURMI row stays either.
    EXPECT_FALSE(TallennaLohkonSuunnitelma("UUSI ", plan, "NURMI", parcel, s));
    EXPECT_FALSE(boxes.messages.isEmpty());
    EXPECT_EQ(testing_support::databaseContent(plan), ennen);

    // Its own plan the other parcel deletes as ever.
    boxes.messages.clear();
    EXPECT_TRUE(PoistaKasvinSuunnitelma(plan, "VILJA", qint32(toisen), otherParcel));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(KasvisuunnitelmatTest, APointerAtAMissingPlanAndOlderRows)
{
    fillPlan();
    auto s = records();
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));
    // Columns set to Null as in a row from before they existed. sKasvinsuojelu keeps its 60
    // characters and loses the 61st, which was in the second column.
    db().execute("UPDATE VILJA SET sKasvinsuojelu2 = NULL, bLannan15kgP = NULL, sLajikkeenMaalaji = NULL, "
                 "sLajikkeenAlue = NULL, dPeltotaseN = NULL");
    ViljaTietue readVilja;
    clsColLanta readLannat;
    SiemenTietue readSiemen;
    Kasvinsuojelurivit readSuojaus;
    NurmiTietue readNurmi;
    MuutTietue readMuut;
    MarjaTietue readMarja;
    Kasvisuunnitelmat read{readVilja, readNurmi, readMuut, readMarja, {readLannat, readSiemen, readSuojaus}};
    LohkoTietue lohko;
    ASSERT_TRUE(LueLohkoJaSuunnitelma("UUSI ", plan, parcel, lohko, read));
    EXPECT_EQ(readVilja.sKasvinsuojelu, QString(60, u'k'));
    EXPECT_FALSE(readVilja.bLannan15kgP);
    EXPECT_EQ(readVilja.sLajikkeenMaalaji, "");
    EXPECT_EQ(readVilja.dPeltotaseN, 0);

    // A parcel pointing at a plan row that is not there: told naming the file.
    db().execute("DELETE FROM VILJA");
    EXPECT_FALSE(LueLohkoJaSuunnitelma("UUSI ", plan, parcel, lohko, read));
    EXPECT_EQ(boxes.texts(),
              QStringList{"Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " + plan});
    // Storing over it still works: the missing old plan is told about and the parcel repointed.
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", parcel, s));
    // One box from the failed read and one from the store, which goes on in spite of the missing
    // row.
    EXPECT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(count("SELECT count(*) AS n FROM VILJA"), 1);
    EXPECT_EQ(count(QString("SELECT fKeyTamaVuosi AS n FROM LOHKOT WHERE keyLohko = %1").arg(parcel)), 1);
}

// A plan of each crop table stored by an older program: the columns a later
// version added hold Null, an amount has more digits than a single holds.
struct VanhempiRivi {
    // Serves both as the word of the crop group and as a table name in SQL; the blank after "MUUT
    // " does no harm there.
    const char* taulu;
    const char* avain;
    // nullit and tarkka are pieces of an UPDATE's SET list, put together with a comma in the test.
    const char* nullit;
    const char* tarkka;
};

class KorjattuSuunnitelma : public KasvisuunnitelmatTest, public ::testing::WithParamInterface<VanhempiRivi> {
protected:
    // The plan's row as the file holds it, without the keys a store gives anew
    // (its own and its children's).
    QVariantHash tallennettu()
    {
        // Reads the first row, which is enough because the test keeps one plan in the table at a
        // time. A plan stored again gets new keys, so its own key and those of its children are
        // left out.
        const VanhempiRivi& r = GetParam();
        auto rivi = db().prepare(QString("SELECT * FROM %1").arg(r.taulu));
        EXPECT_TRUE(rivi.next());
        QVariantHash arvot = plandb::rowValues(rivi);
        for (const char* avain : {r.avain, "fKeyLanta", "fKeySiemen"})
            arvot.remove(avain);
        return arvot;
    }

    // The plan's spreadings and seed row as the file holds them, in table
    // order, without the keys a store gives anew.
    QList<QVariantHash> lapset()
    {
        // Spreadings come first and the seed last, so with two spreadings the seed is at index 2.
        // remove does nothing for a key the row does not have, so one list of names serves both
        // tables.
        QList<QVariantHash> rivit;
        for (const char* sql : {"SELECT * FROM LANTA ORDER BY rowid", "SELECT * FROM SIEMEN"}) {
            auto rivi = db().prepare(sql);
            while (rivi.next()) {
                QVariantHash arvot = plandb::rowValues(rivi);
                for (const char* avain : {"keyLanta", "fKeySuunnitelma", "keySiemen"})
                    arvot.remove(avain);
                rivit << arvot;
            }
        }
        return rivit;
    }

    // The parcel's plan read as the plan window reads it to correct it.
    Kasvisuunnitelmat luettu()
    {
        // Reads into the fixture's own members, since records() refers to them. Results of earlier
        // calls refer to the same members, so a new call drops their changes.
        Kasvisuunnitelmat s = records();
        LohkoTietue lohko;
        EXPECT_TRUE(LueLohkoJaSuunnitelma("UUSI ", plan, parcel, lohko, s));
        return s;
    }
};

TEST_P(KorjattuSuunnitelma, APlanStoredAgainKeepsTheNullsAndDigitsOfWhatItLeftAsItWas)
{
    const VanhempiRivi& r = GetParam();
    auto s = records();
    // With two spreadings and seed, whose figures have more digits than a
    // single holds as well.
    plandb::ryhmanMukaan(*plandb::kasviryhmaSanasta(r.taulu), [&](auto g) {
        // tietue picks the group's record out of s, so one body serves the four crop tables.
        g.tietue(s).lannanKaytto = 1;
        g.tietue(s).siemenenKaytto = 1;
    });
    lannat.LisaaLanta(spreading(1, 14));
    lannat.LisaaLanta(spreading(2, 13));
    siemen.tsp = 40;
    siemen.kylvotiheys = 600;
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, r.taulu, parcel, s));
    db().execute(QString("UPDATE %1 SET %2, %3").arg(r.taulu, r.nullit, r.tarkka));
    db().execute("UPDATE LANTA SET pitoisuusN = 1.8123456789, saantiKokonaisN = 66.000000001");
    db().execute("UPDATE SIEMEN SET tsp = 40.123456789");
    const QVariantHash ennen = tallennettu();
    const QList<QVariantHash> lapsetEnnen = lapset();
    // Two spreadings and one seed row; without them the comparisons of the children below would
    // prove nothing.
    ASSERT_EQ(lapsetEnnen.size(), 3);

    auto korjattava = luettu();
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, r.taulu, parcel, korjattava));
    // A Null is read as 0, false or an empty text, and a long figure is rounded to a float. The
    // comparison with the row before shows that a store of such unchanged values puts back the
    // Null and the digits, not the value as read.
    EXPECT_EQ(tallennettu(), ennen);
    EXPECT_EQ(lapset(), lapsetEnnen);

    // A figure of such a column the correction changed is written.
    auto muutettu = luettu();
    plandb::ryhmanMukaan(*plandb::kasviryhmaSanasta(r.taulu), [&](auto g) {
        auto& t = g.tietue(muutettu);
        // MARJA's record has no bLannan15kgP, so lantaP is changed there. The choice is made at
        // compile time, as the body would not compile for MARJA otherwise.
        if constexpr (requires { t.bLannan15kgP; })
            t.bLannan15kgP = true;
        else
            t.lantaP = 7;
    });
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, r.taulu, parcel, muutettu));
    const QVariantHash jalkeen = tallennettu();
    const char* sarake = jalkeen.contains("bLannan15kgP") ? "bLannan15kgP" : "lantaP";
    EXPECT_EQ(jalkeen.value(sarake).toInt(), QString(sarake) == "lantaP" ? 7 : -1);
    EXPECT_TRUE(jalkeen.value("sKasvinsuojelu2").isNull());
    EXPECT_EQ(lapset(), lapsetEnnen) << "the children kept as they were";

    // A child's figure the correction changed is written, the others kept.
    auto lapsiMuutettu = luettu();
    lapsiMuutettu.lapset.siemen.tsp = 45;
    ASSERT_TRUE(TallennaLohkonSuunnitelma("UUSI ", plan, r.taulu, parcel, lapsiMuutettu));
    QList<QVariantHash> odotetut = lapsetEnnen;
    // The changed figure alone gives up its old digits 40.123456789; the rest of the seed row and
    // the spreadings stay.
    odotetut[2]["tsp"] = 45.0;
    EXPECT_EQ(lapset(), odotetut);
}

// One run for each crop table. nullit names columns of that table which an older row holds as
// Null, and tarkka puts 350.123456789 in an amount that the record rounds. The name of a run is
// trimmed, because gtest accepts letters, digits and underscores in it, and "MUUT " ends in a
// blank.
INSTANTIATE_TEST_SUITE_P(
    KasvienTaulut, KorjattuSuunnitelma,
    ::testing::Values(VanhempiRivi{"VILJA", "keyVilja",
                                   "dPeltotaseN = NULL, dPeltotaseP = NULL, bLannan15kgP = NULL, sLajikkeenMaalaji = "
                                   "NULL, sLajikkeenAlue = NULL, sKasvinsuojelu = NULL, sKasvinsuojelu2 = NULL",
                                   "lanKg = 350.123456789"},
                      VanhempiRivi{"NURMI", "keyNurmi",
                                   "dPeltotaseN = NULL, dPeltotaseP = NULL, bLannan15kgP = NULL, bLannan20kgP = NULL, "
                                   "bLannan30kgP = NULL, bRuutuLannanP = NULL, sKasvinsuojelu2 = NULL",
                                   "lan1Kg = 350.123456789"},
                      VanhempiRivi{
                          "MUUT ", "keyMuut",
                          "dPeltotaseN = NULL, dPeltotaseP = NULL, bLannan15kgP = NULL, sKasvinsuojelu2 = NULL",
                          "lanKg = 350.123456789"},
                      VanhempiRivi{"MARJA", "keyMarjat",
                                   "lantaN = NULL, lantaP = NULL, txtEdVuodenKorjausN = NULL, txtEdVuodenKorjausP = "
                                   "NULL, sKasvinsuojelu2 = NULL",
                                   "lan1Kg = 350.123456789"}),
    [](const ::testing::TestParamInfo<VanhempiRivi>& i) { return QString(i.param.taulu).trimmed().toStdString(); });

TEST_F(KasvisuunnitelmatTest, ChildRowRoutines)
{
    // Spreadings: keys follow the largest; an empty set writes nothing and gives 0.
    lannat.LisaaLanta(spreading(1, 1));
    lannat.LisaaLanta(spreading(1, 2));
    lannat.LisaaLanta(spreading(2, 3));
    qint32 last = -1;
    // Stored under plan key 5; last gets the key of the last row written, here 3.
    ASSERT_TRUE(TallennaLohkonLannat(plan, parcel, 5, lannat, last));
    EXPECT_EQ(last, 3);
    ASSERT_TRUE(TallennaLohkonLannat(plan, parcel, 6, clsColLanta(), last));
    EXPECT_EQ(last, 0);
    // A plan reads the spreadings under its own key; those of no stored plan nobody reads.
    db().execute(
        QString("INSERT INTO VILJA (keyVilja, fKeyLohko, lannanKaytto, fKeyLanta) VALUES (5, %1, 3, 3)").arg(parcel));
    clsColLanta read;
    ASSERT_TRUE(LueSuunnitelmanLannat(plan, "VILJA", 5, parcel, read));
    EXPECT_EQ(read.LevityskertojenLkm(), 3);
    // Plan key, table and parcel must agree. The reader may refuse or return an empty set; what it
    // must not do is hand over the three spreadings.
    EXPECT_FALSE(LueSuunnitelmanLannat(plan, "VILJA", 5, otherParcel, read) && read.LevityskertojenLkm() > 0);
    EXPECT_FALSE(LueSuunnitelmanLannat(plan, "NURMI", 5, parcel, read) && read.LevityskertojenLkm() > 0);

    // Seed: names fixed at 40 characters.
    SiemenTietue seed;
    seed.lajike0 = QString(45, u'L');
    seed.lajike1 = "Timotei";
    qint32 seedKey = 0;
    ASSERT_TRUE(TallennaSiemen("UUSI ", plan, parcel, seed, seedKey));
    SiemenTietue readSeed;
    ASSERT_TRUE(LueSiemen(plan, seedKey, readSeed));
    EXPECT_EQ(readSeed.lajike0, QString(40, u'L'));
    EXPECT_EQ(readSeed.lajike1, QString("Timotei").leftJustified(40));
    EXPECT_FALSE(LueSiemen(plan, 77, readSeed));

    // Crop-protection rows: a plan's rows are replaced, the substance list is distinct.
    ASSERT_TRUE(TallennaKasvinsuojelurivit(plan, parcel, "MUUT", 4, {protection("A", 1), protection("B", 2)}));
    ASSERT_TRUE(TallennaKasvinsuojelurivit(plan, parcel, "MUUT", 4, {protection("C", 3)}));
    // Name and dose together make a substance distinct: C with 3 is stored under plans 4 and 8 but
    // listed once, and C with 4 is another, which makes two.
    ASSERT_TRUE(TallennaKasvinsuojelurivit(plan, parcel, "MUUT", 8, {protection("C", 3), protection("C", 4)}));
    Kasvinsuojelurivit rows{protection("vanha", 1)};
    ASSERT_TRUE(LueKasvinsuojelurivit(plan, "MUUT", 4, rows));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]->sAineenNimi, "C");
    // Finding no rows is not a failure: the call returns true with an empty list.
    ASSERT_TRUE(LueKasvinsuojelurivit(plan, "VILJA", 4, rows));
    EXPECT_TRUE(rows.isEmpty());
    Kasvinsuojelurivit substances;
    ASSERT_TRUE(LueKasvinsuojeluaineet(plan, "MUUT", substances));
    EXPECT_EQ(substances.size(), 2);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST(Kasvinsuojelurivit, HandOverBetweenFormAndStore)
{
    Kasvinsuojelurivit form{protection("A", 1)};
    Kasvinsuojelurivit plan;
    // This call moves the rows over and empties the form's list; the one below shares the pointers
    // and leaves them in the plan's list too.
    ASSERT_TRUE(Global2::VarmistaKasvinsuojelurivit(form, plan));
    EXPECT_TRUE(form.isEmpty());
    ASSERT_EQ(plan.size(), 1);
    ASSERT_TRUE(Global2::PalautaKasvinsuojelurivit(form, plan));
    EXPECT_EQ(form[0].get(), plan[0].get()); // the same objects, not copies
}

} // namespace
