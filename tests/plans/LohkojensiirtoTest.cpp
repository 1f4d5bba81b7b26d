/*
 * Checks how SiirraLohkot carries an old plan over into a new plan file: parcels with samples and
 * ledger values, map links, notes, manure types, balance entries and crop history. The fixture
 * fills the old plan in plan, copies a template to uusi, and plays the user through boxes for
 * message boxes and ikkunat for the other dialogs. The tests run the transfer and read the new
 * plan back with the plan's read functions. For stops and failures they compare snapshots from
 * before and after, so a snapshot has to be taken after the last change the test itself makes.
 */
#include "plans/Lohkojensiirto.h"
#include "SkriptatutSiirtoikkunat.h"
#include "plandb/KartanAvaimet.h"
#include "plandb/Kierrot.h"
#include "plandb/KirjanpidonPerustiedot.h"
#include "plandb/Kirjanpito.h"
#include "plandb/Kirjoitussuoja.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tasetiedot.h"
#include "plandb/Tasevienti.h"
#include "plandb/Tila.h"
#include "plans/Lahdesuunnitelma.h"
#include "support/RecordingPresenter.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;
using common::Answer;
using plans::MistaLannoiteLuetaan;

QByteArray tavut(const QString& polku)
{
    // The whole file is compared, so a change outside the tables that a test reads shows as well.
    QFile tiedosto(polku);
    EXPECT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    return tiedosto.readAll();
}

class LohkojensiirtoTest : public testing_support::PlanFixture {
protected:
    LohkojensiirtoTest() : uusi(folder.copyTemplate("uusi.s10"))
    {
        // The old plan is for 2026, from which the transfer derives 2027 for the new one.
        EXPECT_TRUE(TallennaTilatiedot(plan, "Mäkelä", "123456789", 2, 3, "2026"));
        EXPECT_TRUE(TallennaSuunnittelutapa(plan, "Tarkennettu", false, 1, 2));
    }

    // A parcel of the old plan with one sample, its ledger's carried texts and
    // the carried values of its own row.
    qint32 vanhaLohko(const QString& nimi, const std::array<QVariant, 5>& siirtyvat, bool suunniteltu = false)
    {
        // The name serves as the base parcel's identifier as well, which is why messages call the
        // parcel "Koti Koti".
        const qint32 avain = lisaaLohko(nimi, "1234567890", nimi, 2);
        auto set = samples(1);
        EXPECT_TRUE(TallennaLohkonNaytteet(plan, avain, set));
        // The parcel's own row gets 5 to 9, so a test can tell figures kept from this row from
        // figures read from the ledger. A planned parcel also points to row 77 of VILJA, a link
        // that must not follow it to the new plan.
        db().prepare("UPDATE LOHKOT SET edVuodenN = 5, edVuodenP = 6, edVuodenK = 7, edVuodenYmpN = 8, "
                     "edVuodenYmpP = 9, fKeyTamaVuosi = ?2, tauluTamaVuosi = ?3, fKeyKalSu = ?2 WHERE keyLohko = ?1")
            .bind(1, avain)
            .bind(2, suunniteltu ? 77 : 0)
            .bind(3, suunniteltu ? "VILJA" : "UUSI ")
            .execute();
        // A column name cannot be bound as a parameter, so it is put into the text from this fixed
        // list, in the order of siirtyvat. The update needs the parcel's ledger row to be there
        // already.
        const char* sarakkeet[] = {"siirtyvaN", "siirtyvaP", "siirtyvaK", "siirtyvaYmpN", "siirtyvaYmpP"};
        for (int i = 0; i < 5; ++i)
            db().prepare(QString("UPDATE KIRJANPITO SET %1 = ?1 WHERE fKeyLohko = ?2").arg(sarakkeet[i]))
                .bind(1, siirtyvat[i])
                .bind(2, avain)
                .execute();
        return avain;
    }

    bool siirra(bool lannat = false)
    {
        // The source is built anew for each call, so a run starts from the old plan as the test
        // has left it. The call also fills tilanNimi and vuosi, which the tests check afterwards.
        return plans::SiirraLohkot(plans::Lahdesuunnitelma10(plan), uusi, lannat, ikkunat, tilanNimi, vuosi);
    }

    QList<LohkoTietue> uudetLohkot()
    {
        QList<qint32> avaimet;
        // Parcels come in the order in which the keys are read. Tests rely on this when they pair
        // avaimet[i] with lohkot[i].
        EXPECT_TRUE(LueLohkoavaimet(uusi, avaimet));
        QList<LohkoTietue> lohkot;
        for (const qint32 avain : avaimet) {
            LohkoTietue lohko;
            EXPECT_TRUE(LueLohko(uusi, avain, lohko));
            lohkot << lohko;
        }
        return lohkot;
    }

    static std::array<qint16, 5> arvot(const LohkoTietue& l)
    {
        // The same order as the ledger columns in vanhaLohko, so expected figures can be read
        // against the texts given there.
        return {l.edVuodenN, l.edVuodenP, l.edVuodenK, l.edVuodenYmpN, l.edVuodenYmpP};
    }

    // Balance entries of two years and two own analyses in the old plan, under
    // keys that a copy keeping them would show.
    void vanhatTaseet()
    {
        // avain is 0 for each save, so each becomes a row of its own. Deleting key 1 below leaves
        // keys 2 and 3 in both tables, which a copy that numbers its rows afresh turns into 1 and
        // 2.
        for (const qint16 vuosi : {2024, 2025, 2025}) {
            qint32 avain = 0;
            EXPECT_TRUE(basTaselaskenta::TallennaTasetapahtuma(plan, avain, testing_support::tasevienti(vuosi, "1")));
        }
        for (const char* kasvi : {"Ohra", "Kaura", "Ruis"}) {
            qint32 avain = 0;
            EXPECT_TRUE(
                basTaselaskenta::TallennaKasvinRavinnepitoisuus(plan, avain, testing_support::omaPitoisuus(kasvi)));
        }
        db().execute("DELETE FROM tbTaseet WHERE fd_lAvain = 1");
        db().execute("DELETE FROM tbTaseNimikkeet WHERE fd_lAvain = 1");
    }

    QList<qint32> uudetTaseavaimet()
    {
        QList<clsTaseTulosalkio> tapahtumat;
        EXPECT_TRUE(basTaselaskenta::LueTasetiedot(uusi, 0, tapahtumat));
        QList<qint32> avaimet;
        for (const auto& t : tapahtumat)
            avaimet << t.lAvain;
        return avaimet;
    }

    QStringList uudetAnalyysit()
    {
        // The key is put in front of the name, so a single comparison checks the new numbering and
        // the names together.
        QList<clsTaseSadonPitoisuusAlkio> rivit;
        EXPECT_TRUE(basTaselaskenta::LueKasvienRavinnepitoisuudet(uusi, true, rivit, false));
        QStringList kasvit;
        for (const auto& r : rivit)
            kasvit << QString("%1 %2").arg(r.lAvain).arg(r.sKasvinNimi);
        return kasvit;
    }

    // Path of the new plan. A test that needs another clean run points it to a fresh template, so
    // that parcels of the earlier run are not counted.
    QString uusi;
    QString tilanNimi;
    QString vuosi;
    // Answers the dialogs that are not message boxes: a test sets the answers before the transfer
    // and reads afterwards how many times a question came up.
    testing_support::SkriptatutSiirtoikkunat ikkunat;
};

// A carried figure is the ledger's text with its sign turned, rounded to a whole number with
// halves going to the even one: "7,5" gives -8 and "6,5" gives -6. Point and comma both work as
// the decimal mark, while Null, blanks and "x" give 0.
TEST_F(LohkojensiirtoTest, CarriedNutrientsFromTheLedger)
{
    const QVariant tyhja = QString();
    struct Case {
        const char* nimi;
        std::array<QVariant, 5> tekstit;
        bool suunniteltu;
        QList<Answer> vastaukset;
        std::array<qint16, 5> odotetut;
        int viesteja;
    };
    // The first question comes when both Ymp texts are blank, and No lets the transfer go on; one
    // filled text is enough to avoid it. When all five are blank a second follows: Yes keeps the
    // parcel row's 5 to 9 and No gives zeros. A planned parcel gets two messages as well, but ends
    // in zeros with no second answer scripted.
    const Case cases[] = {
        {"N vain", {"12", tyhja, "  ", tyhja, tyhja}, false, {Answer::No}, {-12, 0, 0, 0, 0}, 1},
        {"desimaalit", {"", "-7.5", "7,5", "x", "6,5"}, false, {}, {0, 8, -8, 0, -6}, 0},
        {"Null luetaan tyhjana", {QVariant(), "3", tyhja, tyhja, "1"}, false, {}, {0, -3, 0, 0, -1}, 0},
        {"tyhjat, Kyllä pitää vanhat",
         {tyhja, tyhja, tyhja, tyhja, tyhja},
         false,
         {Answer::No, Answer::Yes},
         {5, 6, 7, 8, 9},
         2},
        {"tyhjat, Ei nollaa", {tyhja, tyhja, tyhja, tyhja, tyhja}, false, {Answer::No, Answer::No}, {0, 0, 0, 0, 0}, 2},
        {"tyhjat suunnitellulla", {tyhja, tyhja, tyhja, tyhja, tyhja}, true, {Answer::No}, {0, 0, 0, 0, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nimi);
        // The cases share one old plan, so the previous parcel with its ledger and samples is
        // cleared first. The new plan is a fresh file instead, numbered by the case's position in
        // the table.
        db().execute("DELETE FROM LOHKOT");
        db().execute("DELETE FROM KIRJANPITO");
        db().execute("DELETE FROM NAYTTEET");
        uusi = folder.copyTemplate(QString("uusi%1.s10").arg(&c - cases));
        boxes.messages.clear();
        vanhaLohko("Koti", c.tekstit, c.suunniteltu);
        for (const Answer vastaus : c.vastaukset)
            boxes.answer(vastaus);
        ASSERT_TRUE(siirra()) << boxes.texts().join('\n').toStdString();
        EXPECT_EQ(boxes.messages.size(), c.viesteja) << boxes.texts().join('\n').toStdString();
        const auto lohkot = uudetLohkot();
        ASSERT_EQ(lohkot.size(), 1);
        EXPECT_EQ(arvot(lohkot[0]), c.odotetut);
        // The new parcel has to start unplanned, also in the last case, where the old one had 77
        // and VILJA.
        EXPECT_EQ(lohkot[0].fKeyTamaVuosi, 0);
        EXPECT_EQ(lohkot[0].fKeyKalSu, 0);
        EXPECT_EQ(lohkot[0].tauluTamaVuosi, "UUSI ");
    }
}

TEST_F(LohkojensiirtoTest, QuestionTextsTellTheParcel)
{
    const QVariant tyhja = QString();
    // The blanks around the name check that the messages use its trimmed form.
    vanhaLohko(" Koti ", {tyhja, tyhja, tyhja, tyhja, tyhja});
    // This No answers whether to stop, so it is needed to reach the second question at all.
    boxes.answer(Answer::No);
    boxes.answer(Answer::No);
    ASSERT_TRUE(siirra());
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(boxes.messages[0].text,
              "Lohkolla   \"Koti Koti\" kirjanpidosta puuttuu ymp.tuen ravinnetase (N tai P). Siirtyvät ravinteet "
              "luetaan AINA kirjanpidosta. Kysymyksessä voi olla virhe.\nKeskeytetäänkö uuden suunnitelman luominen.");
    EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNo);
    // Unanswered, the new plan is not made: it is stored in one transaction.
    EXPECT_EQ(boxes.messages[0].unattended, common::Answer::Yes);
    EXPECT_TRUE(boxes.messages[1].text.startsWith("Lohkolla  \"Koti Koti\" ei ole kirjapidossa siirtyviä "
                                                  "ravinteita.\nLuetaanko"));
    // The text itself speaks of buttons, so the names in it have to agree with the ones the box
    // really shows.
    EXPECT_EQ(testing_support::buttonsNamedIn(boxes.messages[1].text), (QStringList{"Kyllä", "Ei"}));
    EXPECT_TRUE(testing_support::namesOnlyItsButtons(boxes.messages[1]));
    // Unanswered, the carried nutrients stay as the old parcel had them, not written over with zeros.
    EXPECT_EQ(boxes.messages[1].unattended, common::Answer::Yes);
}

// A carried figure past the rule of its ledger box (typed in another program,
// or before the rule) is told as typing it would be, naming the parcel, and no
// plan is made.
TEST_F(LohkojensiirtoTest, ACarriedFigurePastItsLedgerBoxIsToldAndNothingIsMade)
{
    struct Case {
        std::array<QVariant, 5> tekstit;
        QString viesti;
    };
    const QVariant tyhja = QString();
    // Both figures would fit in 16 bits, so it is the box's own limit that stops them: 9999 for
    // the third figure and 999 for the fourth. The other texts are chosen so that the question
    // about blank Ymp texts stays away.
    const Case cases[] = {
        {{"1", "2", "12000", "4", "5"},
         "Ruudun \"SIIRTYY: K-tase, lohko Koti Koti\" arvo \"12000\" ei kelpaa: suurin sallittu lukuarvo on 9999."},
        {{tyhja, tyhja, tyhja, "1000", "5"},
         "Ruudun \"SIIRTYY: N, lohko Koti Koti\" arvo \"1000\" ei kelpaa: suurin sallittu lukuarvo on 999."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viesti.toStdString());
        db().execute("DELETE FROM LOHKOT");
        db().execute("DELETE FROM KIRJANPITO");
        db().execute("DELETE FROM NAYTTEET");
        vanhaLohko("Koti", c.tekstit);
        // The two cases use the same new plan, which works because neither may leave anything in
        // it.
        const QString uusiEnnen = testing_support::databaseContent(uusi);
        boxes.messages.clear();
        EXPECT_FALSE(siirra());
        EXPECT_EQ(boxes.texts(), QStringList{c.viesti});
        EXPECT_EQ(testing_support::databaseContent(uusi), uusiEnnen);
    }
}

TEST_F(LohkojensiirtoTest, ParcelsGoOverWithSamplesLedgerValuesAndTheirFirstLink)
{
    // A is planned and gets ledger texts and links, B loses its ledger row, and C is plain.
    // Differences between neighbours show whether each parcel is given its own rows.
    const qint32 a = vanhaLohko("A", {"1", "2", "3", "4", "5"}, true);
    const qint32 b = vanhaLohko("B", {"1", "2", "3", "4", "5"});
    const qint32 c = vanhaLohko("C", {"1", "2", "3", "4", "5"});
    db().prepare("DELETE FROM KIRJANPITO WHERE fKeyLohko = ?1").bind(1, b).execute();
    db().prepare("UPDATE KIRJANPITO SET txtKalkittuVuonna = '2019', txtHivViimeksi = '2021', txtSuojakaista = '3', "
                 "chkPiennar = -1, sTasauksenAlVuosi = '2024', sMPanoTamaVuosi = 'Ojat', sMPanoEdVuosi = 'vanha' "
                 "WHERE fKeyLohko = ?1")
        .bind(1, a)
        .execute();
    // A is linked to two maps, and 999 is not a parcel of this plan. A's first link and C's go
    // over, while the other two are dropped; the old plan is still left with no links at all.
    ASSERT_TRUE(TallennaKartanAvaimet(plan, {{0, "/kartat/Tila.map", a, "F0000001"},
                                             {0, "/kartat/Tila.map", 999, "F0000002"},
                                             {0, "/kartat/Toinen.map", a, "F0000003"},
                                             {0, "/kartat/Tila.map", c, "F0000004"}}));
    // The new plan holds a parcel already: the carried ones are keyed above it.
    LohkoTietue olemassa;
    olemassa.tauluTamaVuosi = "UUSI ";
    qint32 olemassaAvain = 0;
    ASSERT_TRUE(LisaaLohko(uusi, olemassa, olemassaAvain));

    ASSERT_TRUE(siirra()) << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(ikkunat.liitoskysymyksia, 1);
    // B's missing ledger row raises no question: the one message is about the map.
    ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join('\n').toStdString();
    EXPECT_TRUE(boxes.messages[0].text.startsWith("1)  Kartta on siirretty uuden suunnitelman käyttöön."));
    EXPECT_EQ(boxes.messages[0].helpContext, 5510);
    EXPECT_EQ(tilanNimi, "Mäkelä");
    EXPECT_EQ(vuosi, "2027");

    QList<qint32> avaimet;
    ASSERT_TRUE(LueLohkoavaimet(uusi, avaimet));
    ASSERT_EQ(avaimet.size(), 4);
    EXPECT_EQ(avaimet[0], olemassaAvain);
    const auto lohkot = uudetLohkot();
    EXPECT_EQ(lohkot[1].Lohko.trimmed(), "A");
    EXPECT_EQ(lohkot[2].Lohko.trimmed(), "B");
    EXPECT_EQ(lohkot[3].Lohko.trimmed(), "C");
    EXPECT_EQ(avaimet[2], avaimet[1] + 1);
    EXPECT_EQ(avaimet[3], avaimet[2] + 1);
    EXPECT_GT(avaimet[1], avaimet[0]);
    EXPECT_EQ(arvot(lohkot[1]), (std::array<qint16, 5>{-1, -2, -3, -4, -5}));
    // Without a ledger row the figures become zeros; the 5 to 9 of the parcel's own row are not
    // used in their place.
    EXPECT_EQ(arvot(lohkot[2]), (std::array<qint16, 5>{0, 0, 0, 0, 0}));

    KirjanpidonPerustiedot kirjanpito;
    bool onRivi = false;
    ASSERT_TRUE(LueKirjanpidonPerustiedot(uusi, avaimet[1], Tasausvuosi::Mukana, kirjanpito, onRivi));
    EXPECT_EQ(kirjanpito.txtKalkittuVuonna, "2019");
    EXPECT_EQ(kirjanpito.txtHivViimeksi, "2021");
    EXPECT_EQ(kirjanpito.txtSuojakaista, "3");
    EXPECT_TRUE(kirjanpito.chkPiennar);
    EXPECT_EQ(kirjanpito.sTasauksenAlVuosi, "2024");
    // Notes move on by a year: "Ojat" becomes the note of the previous year, the new year's own
    // note starts empty, and the older "vanha" falls away.
    EXPECT_EQ(kirjanpito.sMPanoTamaVuosi, "");
    QString kalkittu, hivenet, tama, edellinen;
    ASSERT_TRUE(LueKalkitusvuodet(uusi, avaimet[1], kalkittu, hivenet, tama, edellinen));
    EXPECT_EQ(edellinen, "Ojat");
    ASSERT_TRUE(LueKalkitusvuodet(uusi, avaimet[2], kalkittu, hivenet, tama, edellinen));
    EXPECT_EQ(kalkittu, "");
    EXPECT_EQ(edellinen, "");

    // Starts from 1, because the parcel at 0 was in the new plan beforehand and is no part of the
    // transfer.
    for (int i = 1; i < 4; ++i) {
        clsColLohkonNaytteet naytteet;
        ASSERT_TRUE(LueLohkonNaytteet(uusi, avaimet[i], naytteet));
        EXPECT_EQ(naytteet.naytteidenLkm(), 1);
    }

    QList<clsKartanAvaimet> uudet, vanhat;
    ASSERT_TRUE(LueKartanAvaimet(uusi, uudet));
    ASSERT_EQ(uudet.size(), 2);
    // A link has to carry its parcel's new key. Under the old key it could land on another parcel,
    // as the keys have shifted.
    EXPECT_EQ(uudet[0].lFKeyLohko, avaimet[1]);
    EXPECT_EQ(uudet[0].sFKeyPolygon, "F0000001");
    EXPECT_EQ(uudet[1].lFKeyLohko, avaimet[3]);
    ASSERT_TRUE(LueKartanAvaimet(plan, vanhat));
    EXPECT_TRUE(vanhat.isEmpty());
}

TEST_F(LohkojensiirtoTest, LinksLeftInTheOldPlanOrUnreadable)
{
    const qint32 a = vanhaLohko("A", {"1", "2", "3", "4", "5"});
    ASSERT_TRUE(TallennaKartanAvaimet(plan, {{0, "/kartat/Tila.map", a, "F0000001"}}));
    ikkunat.liitokset = MistaLannoiteLuetaan::LiitoksetJatetaan;
    ASSERT_TRUE(siirra());
    EXPECT_EQ(boxes.texts(), QStringList{"Kartta on jätetty entisen suunnitelman käyttöön. Älä liitä samaa karttaa "
                                         "uuteen suunnitelmaan.\rOhje: paina F1"});
    EXPECT_EQ(boxes.messages[0].helpContext, 5510);
    QList<clsKartanAvaimet> liitokset;
    ASSERT_TRUE(LueKartanAvaimet(uusi, liitokset));
    EXPECT_TRUE(liitokset.isEmpty());

    // Links that cannot be read: the warning, and with them left where they are, no other message.
    uusi = folder.copyTemplate("uusi2.s10");
    // The renamed column makes reading the links fail, while the table and its row stay, so the
    // row can still be counted at the end.
    db().execute("ALTER TABLE KARTANAVAIMET RENAME COLUMN fKeyPolygon TO muu");
    // Taken after the rename, which changes the file itself.
    const QByteArray ennen = tavut(plan);
    boxes.messages.clear();
    ikkunat.liitokset = MistaLannoiteLuetaan::LiitoksetSiirretaan;
    ASSERT_TRUE(siirra());
    EXPECT_TRUE(boxes.texts().contains("Karttojen liitoksia ei pystytä lukemaan. Ne on muodostettava uudelleen."));
    EXPECT_EQ(boxes.messages.size(), 2) << boxes.texts().join('\n').toStdString();
    EXPECT_EQ(tavut(plan), ennen);
    EXPECT_EQ(count("SELECT count(*) AS n FROM KARTANAVAIMET"), 1);
}

TEST_F(LohkojensiirtoTest, MovedLinksStayInAHeldOldPlanAndAReadOnlyOneIsOnlyRead)
{
    const qint32 a = vanhaLohko("A", {"1", "2", "3", "4", "5"});
    ASSERT_TRUE(TallennaKartanAvaimet(plan, {{0, "/kartat/Tila.map", a, "F0000001"}}));
    {
        // The lock is held for the length of this block, as if the old plan were open elsewhere.
        // The links can then be copied to the new plan but not removed from the old one, and both
        // plans end up with the link.
        const auto toinen = plandb::PlanLock::take(plan);
        ASSERT_NE(toinen, nullptr);
        const QByteArray ennen = tavut(plan);
        ASSERT_TRUE(siirra());
        EXPECT_EQ(tavut(plan), ennen);
        // The message about the held plan comes first, and the transfer succeeds all the same.
        EXPECT_TRUE(boxes.texts().first().startsWith("Suunnitelma '")) << boxes.texts().join('\n').toStdString();
        EXPECT_EQ(count("SELECT count(*) AS n FROM KARTANAVAIMET"), 1);
        QList<clsKartanAvaimet> uudet;
        ASSERT_TRUE(LueKartanAvaimet(uusi, uudet));
        EXPECT_EQ(uudet.size(), 1);
    }

    uusi = folder.copyTemplate("uusi2.s10");
    // Without write permission the old plan can still serve as a source. The links are to stay
    // where they are in this run, so the transfer has nothing to write there.
    QFile(plan).setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadUser);
    const QByteArray ennen = tavut(plan);
    boxes.messages.clear();
    ikkunat.liitokset = MistaLannoiteLuetaan::LiitoksetJatetaan;
    ASSERT_TRUE(siirra());
    EXPECT_EQ(tavut(plan), ennen);
    EXPECT_EQ(uudetLohkot().size(), 1);
    // Write permission is given back so that the file does not stay read-only after the test.
    QFile(plan).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(LohkojensiirtoTest, StopsLeaveTheNewPlanAsItWasAndTheOldUntouched)
{
    const QVariant tyhja = QString();
    const qint32 a = vanhaLohko("A", {"1", "2", "3", "4", "5"});
    // 99999 is past 32767, the most a qint16 holds, so it cannot become the new parcel's figure.
    // The "1" in the last place keeps the question about blank Ymp texts away. Parcel A alone
    // could go over, so an unchanged new plan shows that nothing of it stays when B stops the
    // transfer.
    vanhaLohko("B", {"99999", tyhja, tyhja, tyhja, "1"});
    ASSERT_TRUE(TallennaKartanAvaimet(plan, {{0, "/kartat/Tila.map", a, "F0000001"}}));
    const QByteArray vanhaEnnen = tavut(plan);
    const QString uusiEnnen = testing_support::databaseContent(uusi);

    // A number beyond 16 bits.
    EXPECT_FALSE(siirra());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Uusi suunnitelma")) << boxes.texts()[0].toStdString();
    EXPECT_EQ(testing_support::databaseContent(uusi), uusiEnnen);
    EXPECT_EQ(tavut(plan), vanhaEnnen);

    // The map question refused: nothing more is asked.
    boxes.messages.clear();
    ikkunat.liitokset = MistaLannoiteLuetaan::LiitoksetHylatty;
    EXPECT_FALSE(siirra());
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(ikkunat.vuosikysymyksia, 0);

    // The manure types cannot be written after every parcel was: mode 1, the links stay.
    db().prepare("UPDATE KIRJANPITO SET siirtyvaN = '1' WHERE siirtyvaN = '99999'").execute();
    // The snapshots are taken again, because the old plan has just been corrected and the new one
    // is about to get a trigger. The earlier ones could differ through the test's own changes.
    const QByteArray vanhaKorjattu = tavut(plan);
    platform::db::Database::open(uusi).execute(
        "CREATE TRIGGER esto BEFORE INSERT ON lantalajit BEGIN SELECT RAISE(ABORT, 'esto'); END");
    const QString uusiTriggerilla = testing_support::databaseContent(uusi);
    // The user chooses to move the links, yet they must not leave the old plan before the new one
    // is stored: a failure this late has to find them still in place.
    ikkunat.liitokset = MistaLannoiteLuetaan::LiitoksetSiirretaan;
    boxes.messages.clear();
    EXPECT_FALSE(siirra(true));
    EXPECT_EQ(ikkunat.lantavaroituksia, 1);
    EXPECT_EQ(testing_support::databaseContent(uusi), uusiTriggerilla);
    EXPECT_EQ(tavut(plan), vanhaKorjattu);
}

TEST_F(LohkojensiirtoTest, WarningAnsweredYesStopsAndAnUnreadableParcelIsPassedOver)
{
    const QVariant tyhja = QString();
    // The blank Ymp texts bring up the question whether to stop, so the Yes below ends the
    // transfer instead of letting it go on.
    vanhaLohko("A", {"1", tyhja, tyhja, tyhja, tyhja});
    const QString uusiEnnen = testing_support::databaseContent(uusi);
    boxes.answer(Answer::Yes);
    EXPECT_FALSE(siirra());
    EXPECT_EQ(testing_support::databaseContent(uusi), uusiEnnen);

    // One filled Ymp text is enough to avoid the question in the second run. B is added after this
    // update and keeps its own figures.
    db().execute("UPDATE KIRJANPITO SET siirtyvaYmpP = '2'");
    const qint32 b = vanhaLohko("B", {"1", "2", "3", "4", "5"});
    // Null in Pala makes B unreadable for the transfer. That costs one message and this parcel,
    // while A still goes over.
    db().prepare("UPDATE LOHKOT SET Pala = NULL WHERE keyLohko = ?1").bind(1, b).execute();
    boxes.messages.clear();
    ASSERT_TRUE(siirra());
    const auto lohkot = uudetLohkot();
    ASSERT_EQ(lohkot.size(), 1);
    EXPECT_EQ(lohkot[0].Lohko.trimmed(), "A");
    EXPECT_EQ(boxes.messages.size(), 1) << boxes.texts().join('\n').toStdString();
}

TEST_F(LohkojensiirtoTest, PlanWithoutParcelsIsToldAndTheRestGoesOver)
{
    // The first text is this year's note and becomes the previous year's in the new plan; "Viime
    // vuonna" is dropped. The farm's own data goes over although there are no parcels.
    ASSERT_TRUE(TallennaTilanMuistiinpanot(plan, "Ensi vuonna", "Viime vuonna"));
    ASSERT_TRUE(siirra());
    EXPECT_EQ(boxes.texts(), QStringList{"Suunnitelmassa ei ole yhtään lohkoa."});
    // With no parcels there is nothing to link, so the map question is left out.
    EXPECT_EQ(ikkunat.liitoskysymyksia, 0);
    QString tama, edellinen;
    ASSERT_TRUE(LueTilanMuistiinpanot(uusi, tama, edellinen));
    EXPECT_EQ(tama, "");
    EXPECT_EQ(edellinen, "Ensi vuonna");
    EXPECT_EQ(tilanNimi, "Mäkelä");
}

TEST_F(LohkojensiirtoTest, BalanceEntriesAndOwnAnalysesGoOverUnderNewKeys)
{
    vanhatTaseet();
    // The new plan starts without two of its balance tables, so the transfer has to create them
    // before it can copy the entries.
    platform::db::Database::open(uusi).execute("DROP TABLE tbTaseet");
    platform::db::Database::open(uusi).execute("DROP TABLE tbTaseTuloste");
    ASSERT_TRUE(siirra());
    EXPECT_EQ(boxes.texts(), QStringList{"Suunnitelmassa ei ole yhtään lohkoa."});
    EXPECT_EQ(uudetTaseavaimet(), (QList<qint32>{1, 2}));
    EXPECT_TRUE(platform::db::Database::open(uusi).hasTable("tbTaseTuloste"));
    EXPECT_EQ(uudetAnalyysit(), (QStringList{"1 Kaura", "2 Ruis"}));
}

TEST_F(LohkojensiirtoTest, AFailedBalanceCopyIsToldAndThePlanIsMade)
{
    vanhaLohko("A", {"1", "2", "3", "4", "5"});
    vanhatTaseet();
    // The trigger lets the first 2025 entry in and refuses the second, as the table then holds a
    // row. Finding the table empty afterwards proves that the first one was taken back as well.
    platform::db::Database::open(uusi).execute(
        "CREATE TRIGGER esto BEFORE INSERT ON tbTaseet WHEN NEW.fd_iVuosi = 2025 AND "
        "(SELECT count(*) FROM tbTaseet) > 0 BEGIN SELECT RAISE(ABORT, 'esto'); END");
    ASSERT_TRUE(siirra()) << boxes.texts().join('\n').toStdString();
    ASSERT_FALSE(boxes.messages.isEmpty());
    EXPECT_EQ(boxes.messages.last().text, "Tasetietoja ei saatu kopioitua.");
    EXPECT_EQ(boxes.messages.last().icon, common::Icon::Warning);
    EXPECT_TRUE(uudetTaseavaimet().isEmpty());
    EXPECT_EQ(uudetLohkot().size(), 1);
    // The own analyses are not undone with the balance entries: one part of the balance data can
    // fail without the other.
    EXPECT_EQ(uudetAnalyysit(), (QStringList{"1 Kaura", "2 Ruis"}));
    EXPECT_EQ(tilanNimi, "Mäkelä");
}

TEST_F(LohkojensiirtoTest, APlanOfAnotherProgramsLayoutGoesOverWithoutColumnsOfOurOwn)
{
    const QString vieras = folder.createForeignPlan();
    ikkunat.historiasiirrot = {false, true, true, false, false};
    // Called directly, because siirra() reads from plan and not from this file. The manure types
    // are asked for as well.
    ASSERT_TRUE(plans::SiirraLohkot(plans::Lahdesuunnitelma10(vieras), uusi, true, ikkunat, tilanNimi, vuosi))
        << boxes.texts().join('\n').toStdString();
    ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join('\n').toStdString();
    EXPECT_TRUE(boxes.messages[0].text.startsWith("1)  Kartta on siirretty"));
    EXPECT_EQ(tilanNimi, "Vieraan tila");
    // Only read: the old plan did not get our columns on the way.
    EXPECT_FALSE(platform::db::Database::open(vieras).hasColumn("MARJA", "lantaN"));

    const auto lohkot = uudetLohkot();
    ASSERT_EQ(lohkot.size(), 2);
    EXPECT_EQ(lohkot[0].Lohko.trimmed(), "Kotipelto");
    EXPECT_EQ(lohkot[0].perLohTunnus.trimmed(), "1234567890");
    EXPECT_FLOAT_EQ(lohkot[0].Pala, 2.5f);
    EXPECT_EQ(lohkot[0].PPit.trimmed(), "12");
    EXPECT_EQ(lohkot[1].Lohko.trimmed(), "Rantapelto");
    EXPECT_EQ(lohkot[1].kasvuLohTunnus.trimmed(), "2");
    EXPECT_EQ(arvot(lohkot[0]), (std::array<qint16, 5>{-12, 4, -20, -8, -2}));
    EXPECT_EQ(arvot(lohkot[1]), (std::array<qint16, 5>{0, -2, 5, 0, -1}));

    const struct {
        int lohko;
        QStringList tunnisteet;
    } naytteet[] = {{0, {"Itäpää", "Länsipää"}}, {1, {""}}};
    for (const auto& n : naytteet) {
        clsColLohkonNaytteet luetut;
        ASSERT_TRUE(LueLohkonNaytteet(uusi, lohkot[n.lohko].keyLohko, luetut));
        QStringList tunnisteet;
        // LueNayteIndeksilla counts from 1, so the loop includes the count itself. The sample at 1
        // has to be the main one.
        for (int i = 1; i <= luetut.naytteidenLkm(); ++i)
            tunnisteet << luetut.LueNayteIndeksilla(i)->naytTunniste;
        EXPECT_EQ(tunnisteet, n.tunnisteet);
        EXPECT_TRUE(luetut.LueNayteIndeksilla(1)->naytOnPaanayte);
    }
    clsColLohkonNaytteet kotipellon;
    ASSERT_TRUE(LueLohkonNaytteet(uusi, lohkot[0].keyLohko, kotipellon));
    EXPECT_EQ(kotipellon.LueNayteIndeksilla(2)->naytPPit, "7");

    KirjanpidonPerustiedot kirjanpito;
    bool onRivi = false;
    ASSERT_TRUE(LueKirjanpidonPerustiedot(uusi, lohkot[0].keyLohko, Tasausvuosi::Mukana, kirjanpito, onRivi));
    // Tells a missing row from one with empty fields; without this check the fields below would
    // prove nothing.
    ASSERT_TRUE(onRivi);
    EXPECT_EQ(kirjanpito.txtKalkittuVuonna, "2021");
    EXPECT_EQ(kirjanpito.txtHivViimeksi, "2023");
    EXPECT_EQ(kirjanpito.txtSuojakaista, "3");
    EXPECT_TRUE(kirjanpito.chkPiennar);
    EXPECT_EQ(kirjanpito.sTasauksenAlVuosi, "2024");
    QString kalkittu, hivenet, tama, edellinen;
    ASSERT_TRUE(LueKalkitusvuodet(uusi, lohkot[0].keyLohko, kalkittu, hivenet, tama, edellinen));
    EXPECT_EQ(tama, "");
    EXPECT_EQ(edellinen, "Salaojat korjattava");

    TilanTiedot tila;
    bool tilarivi = false;
    ASSERT_TRUE(LueTilatiedot(uusi, tila, tilarivi));
    ASSERT_TRUE(tilarivi);
    EXPECT_EQ(tila.nimi, "Vieraan tila");
    EXPECT_EQ(tila.tiltu, "987654321");
    EXPECT_EQ(tila.viljelyvyohyke, 3);
    EXPECT_EQ(tila.laidunvyohyke, 2);
    EXPECT_EQ(tila.suunnitteluvuosi, "2027");
    plans::Suunnittelutapa tapa;
    ASSERT_TRUE(LueSuunnittelutapa(uusi, tapa.tapa, tapa.kotielainlanta, tapa.vahennettyLannoitus,
                                   tapa.laajaperainenNurmituotanto));
    EXPECT_EQ(tapa.tapa, "Tarkennettu");
    EXPECT_TRUE(tapa.kotielainlanta);
    EXPECT_EQ(tapa.vahennettyLannoitus, 1);
    EXPECT_EQ(tapa.laajaperainenNurmituotanto, 2);
    ASSERT_TRUE(LueTilanMuistiinpanot(uusi, tama, edellinen));
    EXPECT_EQ(edellinen, "Kalkitse Rantapelto");

    LantalajiTaulukkoTyyppi lannat;
    ASSERT_TRUE(LueLantalajit(uusi, lannat));
    QStringList nimet;
    for (const LantalajiTietue& laji : lannat) {
        nimet << laji.nimi.trimmed();
        // The manure types go over but not their stock, so each type in the new plan starts with
        // an empty store.
        EXPECT_EQ(laji.varastoM3, 0) << laji.nimi.toStdString();
    }
    EXPECT_TRUE(nimet.contains("Naudan lietelanta")) << nimet.join(", ").toStdString();
    EXPECT_TRUE(nimet.contains("Oma kuivalanta")) << nimet.join(", ").toStdString();

    QList<clsKartanAvaimet> liitokset;
    ASSERT_TRUE(LueKartanAvaimet(uusi, liitokset));
    ASSERT_EQ(liitokset.size(), 1);
    EXPECT_EQ(liitokset[0].lFKeyLohko, lohkot[0].keyLohko);
    EXPECT_EQ(liitokset[0].sFKeyPolygon, "F0001234");
    EXPECT_EQ(liitokset[0].sKartanPolkunimi, "/kartat/Vieras.map");

    // The history: an entry per ledger row, its memo from the second ledger row.
    QList<KiertolohkoRivi> peruslohkot;
    ASSERT_TRUE(LueKiertolohkot(uusi, "testi", peruslohkot));
    QList<KiertoRivi> kierrot;
    // Entries hang under base parcels, so they are gathered from each of them before counting. The
    // memo is then looked for with contains, which leaves the order of the entries open.
    for (const KiertolohkoRivi& peruslohko : peruslohkot) {
        QList<KiertoRivi> rivit;
        ASSERT_TRUE(LueKierrot(uusi, "testi", peruslohko.lAvain, rivit));
        kierrot << rivit;
    }
    ASSERT_EQ(kierrot.size(), 2);
    QStringList muistiot;
    for (const KiertoRivi& kierto : kierrot)
        muistiot << kierto.sKasvi + ": " + kierto.sMuistiinpano;
    // Each fertiliser has its own line, and CRLF ends the last one too. Here the mineral
    // fertiliser is given in kg/ha and the slurry in m3/ha.
    EXPECT_TRUE(muistiot.contains("Kevätvehnä: 1. Y-lannos, 400 kg/ha\r\nNaudan liete, 25 m3/ha\r\n"))
        << muistiot.join(" | ").toStdString();
}

} // namespace

namespace {

TEST_F(LohkojensiirtoTest, AHistoryThatStopsIsToldAndThePlanIsMade)
{
    // The last figure is filled to keep the question about blank Ymp texts away, so that boxes
    // holds just the messages about the history.
    vanhaLohko("Eka", {QString("1"), QString(), QString(), QString(), QString("2")});
    const qint32 toka = vanhaLohko("Toka", {QString("1"), QString(), QString(), QString(), QString("2")});
    // Without its row in KIRJANPITO_2 the memo for Toka cannot be made. The history copy stops
    // there, after Eka's entry is done.
    db().prepare("DELETE FROM KIRJANPITO_2 WHERE fKeyLohko = ?1").bind(1, toka).execute();
    ikkunat.historiasiirrot = {true, false, false, false, false};

    ASSERT_TRUE(siirra());
    EXPECT_EQ(ikkunat.historiakysymyksia, 1);
    EXPECT_EQ(boxes.texts(), QStringList({"Kirjanpitotaulun lannoiteosaa ei löydy. Muistiinpanoja ei voida siirtää.",
                                          "Tarkasta kiertohistoria virheiden varalta."}));
    // The stopped history takes no parcels with it: Toka goes over too, although it gets no
    // history entry.
    EXPECT_EQ(uudetLohkot().size(), 2);
    QList<KiertolohkoRivi> peruslohkot;
    ASSERT_TRUE(LueKiertolohkot(uusi, "testi", peruslohkot));
    ASSERT_EQ(peruslohkot.size(), 1) << "the first parcel's entry stays";
}

} // namespace
