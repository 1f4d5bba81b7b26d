/*
 * Checks how a new plan gets its rotation history from an old one: the old plan's rotation rows
 * are carried over, and the parcels in its ledger get entries for the old plan's year. Tests fill
 * the old plan through vanhaLohko, aseta or plain SQL and then call muodosta, which copies a
 * template and runs MuodostaHistoriatapahtumat from the old plan into the copy. The readers
 * peruslohkot and kierrot open the file named by uusi, so they must come after muodosta and show
 * its last run only. The old plan is kept between runs of one test, so each run sees the changes
 * made before it.
 */
#include "records/Historiansiirto.h"
#include "plandb/Kierrot.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace {

using records::Historiasiirrot;

// The old plan is the fixture's plan; each run makes the history of a fresh new plan.
class HistoriansiirtoTest : public testing_support::PlanFixture {
protected:
    // The last argument is the year the ledger's entries carry as sVuosi. EXPECT is used because
    // an ASSERT returns from its function and cannot stand in a constructor.
    HistoriansiirtoTest() { EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Mäkelä", "1", 2, 3, "2026")); }

    // A parcel of the old plan with its ledger columns set.
    qint32 vanhaLohko(const QString& nimi, const QString& peruslohko, const QString& kasvulohko, float ala,
                      const QMap<QString, QVariant>& kirjanpito = {}, const QMap<QString, QVariant>& toinen = {})
    {
        // The parcel has to come first: aseta only updates, so the ledger rows for this key must
        // exist by then.
        const qint32 avain = lisaaLohko(nimi, peruslohko, kasvulohko, ala);
        aseta("KIRJANPITO", avain, kirjanpito);
        aseta("KIRJANPITO_2", avain, toinen);
        return avain;
    }

    // Table and column names cannot be bound as SQL parameters, so they are put into the text,
    // while the values are bound and keep their type, Null included. A key without a row changes
    // nothing and raises no error.
    void aseta(const QString& taulu, qint32 avain, const QMap<QString, QVariant>& arvot)
    {
        for (auto i = arvot.cbegin(); i != arvot.cend(); ++i)
            db().prepare(QString("UPDATE %1 SET %2 = ?1 WHERE fKeyLohko = ?2").arg(taulu, i.key()))
                .bind(1, i.value())
                .bind(2, avain)
                .execute();
    }

    // Each call counts uusia up and so gets a file name of its own: the first run writes
    // uusi1.s10, the second uusi2.s10. No run can then see entries left by an earlier one.
    bool muodosta(const Historiasiirrot& siirrot = {})
    {
        uusi = folder.copyTemplate(QString("uusi%1.s10").arg(++uusia));
        records::Lannoitusmuistio10 muistio;
        return records::MuodostaHistoriatapahtumat(plan, uusi, siirrot, muistio);
    }

    // Base parcels in the order of their row ids, which the tests rely on when they use index 0
    // and 1.
    QList<KiertolohkoRivi> peruslohkot() const
    {
        QList<KiertolohkoRivi> lohkot;
        auto rivi = platform::db::Database::open(uusi).prepare("SELECT * FROM KIERTOLOHKOT ORDER BY rowid");
        while (rivi.next())
            lohkot << KiertolohkoRivi{rivi.int32("lAvain"), rivi.text("sPeruslohkonTunnus"),
                                      rivi.text("sPeruslohkonNimi")};
        return lohkot;
    }

    // Reads the entries one base parcel at a time, so they come grouped in the order of
    // peruslohkot and not in the order they were written. An entry whose base parcel is missing
    // would not show up here.
    QList<KiertoRivi> kierrot() const
    {
        QList<KiertoRivi> kaikki;
        for (const KiertolohkoRivi& lohko : peruslohkot()) {
            QList<KiertoRivi> rivit;
            EXPECT_TRUE(basTIEDOSTOT::LueKierrot(uusi, "testi", lohko.lAvain, rivit));
            kaikki << rivit;
        }
        return kaikki;
    }

    // Path of the plan made by the latest muodosta call.
    QString uusi;
    int uusia = 0;
};

TEST_F(HistoriansiirtoTest, GrowingParcelsOfABaseParcelGiveOneBaseParcelAndAnEntryEach)
{
    // The three Kotipelto parcels write the same id with blanks in different places; with the
    // blanks removed each is 123456, so they must share one base parcel. The figures mix a decimal
    // comma and a decimal point, and both have to be read.
    vanhaLohko("Kotipelto", "123 456", "A", 1.5f,
               {{"kasvilaji", "Ohra "},
                {"siirtyvaYmpN", "12"},
                {"siirtyvaYmpP", "-7,5"},
                {"siirtyvaK", "3.25"},
                {"sPTasaus", " Alkaa "}});
    vanhaLohko("Kotipelto", "123456", "B", 2.0f, {{"kasvilaji", ""}, {"siirtyvaYmpP", QVariant()}});
    vanhaLohko("Kotipelto", " 123 456", "C", 0.5f, {{"kasvilaji", "Kaura"}});
    vanhaLohko("Niitty", "999", "A", 3.0f);

    ASSERT_TRUE(muodosta());
    const auto lohkot = peruslohkot();
    ASSERT_EQ(lohkot.size(), 2);
    EXPECT_EQ(lohkot[0].sPeruslohkonTunnus, "123456") << "stored without blanks";
    EXPECT_EQ(lohkot[0].sPeruslohkonNimi, "Kotipelto");
    EXPECT_EQ(lohkot[1].sPeruslohkonTunnus, "999");

    const auto rivit = kierrot();
    ASSERT_EQ(rivit.size(), 4);
    const struct {
        QString kasvulohko;
        double ala;
        QString kasvi;
        double n, p, k;
        QString tasaus;
    } odotetut[] = {
        {"A", 1.5, "Ohra", 12, -7.5, 3.25, "Alkaa"},
        {"B", 2.0, "??", 0, 0, 0, ""},
        {"C", 0.5, "Kaura", 0, 0, 0, ""},
        {"A", 3.0, "??", 0, 0, 0, ""},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& o = odotetut[i];
        EXPECT_EQ(rivit[i].lFKeyPeruslohko, lohkot[i < 3 ? 0 : 1].lAvain) << i;
        EXPECT_EQ(rivit[i].sAlkionTyyppi, "T") << i;
        EXPECT_EQ(rivit[i].sVuosi, "2026") << i;
        EXPECT_EQ(rivit[i].sKasvulohkonTunnus, o.kasvulohko) << i;
        EXPECT_DOUBLE_EQ(rivit[i].dKasvulohkonAla, o.ala) << i;
        EXPECT_EQ(rivit[i].sKasvi, o.kasvi) << i;
        EXPECT_DOUBLE_EQ(rivit[i].dNTase, o.n) << i;
        EXPECT_DOUBLE_EQ(rivit[i].dPTase, o.p) << i << ": the decimal comma, the sign kept";
        EXPECT_DOUBLE_EQ(rivit[i].dKTase, o.k) << i;
        EXPECT_EQ(rivit[i].sPTasaus, o.tasaus) << i;
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(HistoriansiirtoTest, TheOldRotationGoesOverUnderNewKeysAndTheLedgerFindsItsBaseParcels)
{
    // New keys: the new plan's rotation starts with rows of its own.
    auto vanha = db();
    // The id and the name have blanks around them here, and the ledger's parcel below writes the
    // id as 123 456. They match only if blanks are removed on both sides before comparing.
    vanha.execute("INSERT INTO KIERTOLOHKOT (lAvain, sPeruslohkonTunnus, sPeruslohkonNimi) VALUES "
                  "(40, ' 123456 ', ' Kotipelto '), (41, '777', 'Mäki')");
    // Key 99 has no base parcel, so of these three entries two go over; the ledger adds one for
    // 2026, which makes the three expected below. The entry of key 41 is written first but read
    // last, as its base parcel is the second.
    vanha.execute("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvulohkonTunnus, sKasvi, dNTase, "
                  "sMuistiinpano, sPTasaus) VALUES (41, 'S', '2027', 'A', 'Vehnä', 5, 'muistio', 'Kesken'), "
                  "(40, 'T', '2024', 'B', 'Ohra', 0, '', NULL), (99, 'T', '2023', 'A', 'Orpo', 0, '', '')");
    vanhaLohko("Kotipelto", "123 456", "A", 1.0f);

    ASSERT_TRUE(muodosta());
    const auto lohkot = peruslohkot();
    ASSERT_EQ(lohkot.size(), 2) << "the ledger's parcel finds the old base parcel";
    EXPECT_EQ(lohkot[0].sPeruslohkonTunnus, "123456");
    EXPECT_EQ(lohkot[0].sPeruslohkonNimi, "Kotipelto");
    EXPECT_NE(lohkot[0].lAvain, 40);

    const auto rivit = kierrot();
    ASSERT_EQ(rivit.size(), 3) << "the entry of a base parcel the old plan lacks is dropped";
    EXPECT_EQ(rivit[0].sVuosi, "2024");
    EXPECT_EQ(rivit[0].lFKeyPeruslohko, lohkot[0].lAvain);
    EXPECT_EQ(rivit[1].sAlkionTyyppi, "T");
    EXPECT_EQ(rivit[1].sVuosi, "2026");
    EXPECT_EQ(rivit[1].lFKeyPeruslohko, lohkot[0].lAvain);
    EXPECT_EQ(rivit[2].lFKeyPeruslohko, lohkot[1].lAvain);
    EXPECT_EQ(rivit[2].sKasvi, "Vehnä");
    EXPECT_DOUBLE_EQ(rivit[2].dNTase, 5);
    EXPECT_EQ(rivit[2].sMuistiinpano, "muistio");
    EXPECT_EQ(rivit[2].sPTasaus, "Kesken");
}

// A history longer than the writes it goes in: every entry over, in the old
// order, each cut or emptied as one entry alone is.
TEST_F(HistoriansiirtoTest, ALongRotationGoesOverWholeAndInOrder)
{
    auto vanha = db();
    vanha.execute("INSERT INTO KIERTOLOHKOT (lAvain, sPeruslohkonTunnus, sPeruslohkonNimi) VALUES "
                  "(7, '100', 'Eka'), (8, '200', 'Toka')");
    // The years run from 1900 to 2022, so each entry has its own four-character year, and a lost
    // or swapped entry shows at its index.
    const int kiertoja = 123;
    for (int i = 0; i < kiertoja; ++i)
        vanha
            .prepare("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvi, dKasvulohkonAla, "
                     "sMuistiinpano) VALUES (?1, 'T', ?2, ?3, ?4, ?5)")
            .bind(1, i % 3 == 0 ? 8 : 7)
            .bind(2, QString::number(1900 + i))
            .bind(3, i == 60 ? QVariant() : QVariant(QString("Kasvi %1 jonka nimi on pitkä").arg(i)))
            .bind(4, i == 61 ? QVariant() : QVariant(i * 0.5))
            .bind(5, QString(i, u'm'))
            .execute();

    ASSERT_TRUE(muodosta());
    // Read straight from the table by key, because kierrot groups the entries by base parcel and
    // would hide the order in which they were written.
    auto rivi = platform::db::Database::open(uusi).prepare("SELECT * FROM KIERROT ORDER BY lAvain");
    QList<KiertoRivi> rivit;
    while (rivi.next())
        rivit << plandb::lueKiertoRivi(rivi);
    // The ledger's entries, if any, come after.
    ASSERT_GE(rivit.size(), kiertoja);
    const auto lohkot = peruslohkot();
    for (int i = 0; i < kiertoja; ++i) {
        EXPECT_EQ(rivit[i].sVuosi, QString::number(1900 + i).left(4)) << i;
        EXPECT_EQ(rivit[i].lFKeyPeruslohko, lohkot[i % 3 == 0 ? 1 : 0].lAvain) << i;
        EXPECT_EQ(rivit[i].sKasvi, i == 60 ? QString("") : QString("Kasvi %1 jonka nimi on pitkä").arg(i).left(20))
            << i;
        EXPECT_DOUBLE_EQ(rivit[i].dKasvulohkonAla, i == 61 ? 0 : i * 0.5) << i;
        EXPECT_EQ(rivit[i].sMuistiinpano.size(), i) << i;
    }
}

// A text goes over as one entry alone is stored, whatever the engine holds in
// its column: counted in characters, not bytes, and a number read as its text.
TEST_F(HistoriansiirtoTest, AnEntrysTextsAreCutInCharactersWhateverTheyHold)
{
    db().execute("INSERT INTO KIERTOLOHKOT (lAvain, sPeruslohkonTunnus, sPeruslohkonNimi) VALUES (7, '100', 'Eka')");
    // What goes into the old plan, then what is expected in the new one. The type keeps one
    // character and the crop twenty, so the number 12 is read as the text 12 and cut to 1, while
    // 12345 fits whole.
    const struct {
        QVariant tyyppi;
        QVariant kasvi;
        QString tyyppina;
        QString kasvina;
    } cases[] = {
        {"T", QString(20, u'ä'), "T", QString(20, u'ä')}, // 40 bytes, 20 characters: whole
        {"S", QString(21, u'ä'), "S", QString(20, u'ä')}, // one character too many
        {12, 12345, "1", "12345"},                        // numbers where texts belong
        {QVariant(), 1.5, "", "1.5"},                     // Null and a real
        {"Tx", QString("Ohra") + QChar(0) + "x", "T", QString("Ohra") + QChar(0) + "x"}, // an embedded zero
    };
    auto lisays = db().prepare("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvi) "
                               "VALUES (7, ?1, ?2, ?3)");
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // The prepared statement is used again for each case and has to be reset before new values
        // can be bound to it.
        lisays.reset();
        lisays.bind(1, cases[i].tyyppi).bind(2, QString::number(2000 + i)).bind(3, cases[i].kasvi).execute();
    }
    ASSERT_TRUE(muodosta());
    const QList<KiertoRivi> rivit = kierrot();
    ASSERT_EQ(rivit.size(), qsizetype(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        // The year, 2000 plus the index, marks the case, so the check does not depend on the order
        // in which the entries are read.
        const auto rivi = std::find_if(rivit.begin(), rivit.end(),
                                       [&](const KiertoRivi& r) { return r.sVuosi == QString::number(2000 + i); });
        ASSERT_NE(rivi, rivit.end());
        EXPECT_EQ(rivi->sAlkionTyyppi, cases[i].tyyppina);
        EXPECT_EQ(rivi->sKasvi, cases[i].kasvina);
    }
}

// Plans of older versions: no rotation tables, or entries without the levelling
// mark, and no farm row.
TEST_F(HistoriansiirtoTest, OlderLayoutsAndAPlanWithoutAFarmRow)
{
    vanhaLohko("Kotipelto", "123", "A", 1.0f, {{"sPTasaus", "Loppuu"}});
    // The year comes from the farm row; without it the ledger's entry still goes over, with a
    // question mark as its year.
    db().execute("DELETE FROM TILA");
    db().execute("DROP TABLE KIERROT");
    db().execute("DROP TABLE KIERTOLOHKOT");
    ASSERT_TRUE(muodosta());
    ASSERT_EQ(peruslohkot().size(), 1);
    ASSERT_EQ(kierrot().size(), 1);
    EXPECT_EQ(kierrot()[0].sVuosi, "?");

    db().execute(
        "CREATE TABLE KIERTOLOHKOT (lAvain INTEGER PRIMARY KEY, sPeruslohkonTunnus TEXT, sPeruslohkonNimi TEXT)");
    // The rotation table again, this time without the sPTasaus column. Reading it must not fail:
    // the carried entry gets an empty mark, while the ledger's entry still has its own, Loppuu.
    db().execute("CREATE TABLE KIERROT (lAvain INTEGER PRIMARY KEY, lFKeyPeruslohko INTEGER, sAlkionTyyppi TEXT, "
                 "sVuosi TEXT, sKasvulohkonTunnus TEXT, dKasvulohkonAla REAL, sKasvi TEXT, dPTase REAL, dNTase REAL, "
                 "dKTase REAL, sMuistiinpano TEXT, sNurmenPerustVuosi TEXT, sSyksynLantamerkinta TEXT)");
    db().execute("INSERT INTO KIERTOLOHKOT VALUES (1, '555', 'Vanha')");
    db().execute("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi) VALUES (1, 'T', '2020')");
    // Base parcel 555 and its entry come from the rotation, and 123 from the ledger. Rotation rows
    // go in first, so the entry for 2020 is at index 0.
    ASSERT_TRUE(muodosta());
    const auto rivit = kierrot();
    ASSERT_EQ(rivit.size(), 2);
    EXPECT_EQ(rivit[0].sVuosi, "2020");
    EXPECT_EQ(rivit[0].sPTasaus, "");
    EXPECT_EQ(rivit[1].sPTasaus, "Loppuu");
}

TEST_F(HistoriansiirtoTest, TheMemoTakesTheLedgerDataAsked)
{
    vanhaLohko("Kotipelto", "123", "A", 1.0f,
               {{"lajike1", " Kustaa "},
                {"lajike1KgHa", "200"},
                {"lajike2", ""},
                {"txtHivenet", "Boori"},
                {"txtKalkitus", " Kalkkikivi 5 t/ha"}},
               {{"txtLannoite1Nimi", "Y-lannos"},
                {"txtLannoite1KgHa", "300 "},
                {"txtLannoite3Nimi", "Kalkkisalpietari"},
                {"txtLannoite3KgHa", "  "},
                {"txtLannoite4Nimi", "  "},
                {"txtLanta1Nimi", "Naudan liete"},
                {"txtLanta1MaaraHa", ""},
                {"txtLanta2Nimi", "Sian liete"},
                {"txtLanta2MaaraHa", "  "},
                {"txtLanta3Nimi", "Kuivalanta"},
                {"txtLanta3MaaraHa", "20"}});
    const QString lajike = "Kustaa, 200 kg/ha\r\n";
    // The number is that of the ledger column and not a running count: with nothing in slot 2 the
    // third fertilizer is still 3. An amount of blanks leaves the amount out, and a name of blanks
    // drops the whole line.
    const QString lannoitteet = "1. Y-lannos, 300 kg/ha\r\n3. Kalkkisalpietari\r\n";
    // Manure treats an amount of blanks differently from fertilizer: the unit stays and the
    // trimmed amount leaves two blanks before m3/ha. The manure lines carry no numbers.
    const QString lannat = "Naudan liete\r\nSian liete,  m3/ha\r\nKuivalanta, 20 m3/ha\r\n";
    const QString hivenet = "Boori\r\n";
    const QString kalkitus = "Kalkkikivi 5 t/ha\r\n";
    // The flags stand in the order variety, fertilizers, manures, trace elements, liming. Each of
    // the first four is tried alone, and with all five set the parts follow one another in that
    // same order.
    const struct {
        Historiasiirrot siirrot;
        QString muistio;
    } cases[] = {
        {{}, ""},
        {{false, false, false, true, false}, hivenet},
        {{true, false, false, false, false}, lajike},
        {{false, true, false, false, false}, lannoitteet},
        {{false, false, true, false, false}, lannat},
        {{true, true, true, true, true}, lajike + lannoitteet + lannat + hivenet + kalkitus},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(muodosta(c.siirrot));
        ASSERT_EQ(kierrot().size(), 1);
        EXPECT_EQ(kierrot()[0].sMuistiinpano, c.muistio) << c.muistio.toStdString();
    }

    // The autumn manure goes in front, even of an empty memo.
    aseta("KIRJANPITO", 1, {{"sSyksynLanta", " Naudan liete 30 m3 "}});
    ASSERT_TRUE(muodosta());
    EXPECT_EQ(kierrot()[0].sSyksynLantamerkinta, "Naudan liete 30 m3");
    EXPECT_EQ(kierrot()[0].sMuistiinpano, "LANTAA SYKSYLLÄ: Naudan liete 30 m3\r\n\r\n");
    ASSERT_TRUE(muodosta({false, false, false, true, false}));
    // Put together as the manure line and a line break, the memo as it was with its own break, and
    // one more break at the end. With no memo asked for, the middle part is missing and two breaks
    // are left, as above.
    EXPECT_EQ(kierrot()[0].sMuistiinpano, "LANTAA SYKSYLLÄ: Naudan liete 30 m3\r\nBoori\r\n\r\n");

    // The memo is cut to what the table keeps.
    aseta("KIRJANPITO", 1, {{"txtHivenet", QString(300, u'x')}});
    ASSERT_TRUE(muodosta({false, false, false, true, false}));
    EXPECT_EQ(kierrot()[0].sMuistiinpano.size(), 250);
}

TEST_F(HistoriansiirtoTest, AParcelWithoutItsSecondLedgerRowStopsTheStepAndEarlierEntriesStay)
{
    vanhaLohko("Eka", "1", "A", 1.0f);
    const qint32 toka = vanhaLohko("Toka", "2", "A", 1.0f);
    vanhaLohko("Kolmas", "3", "A", 1.0f);
    // The parcel in the middle loses its row, so the test shows both sides of the stop: what was
    // written before it stays in the new plan, and Kolmas after it gets no entry.
    db().prepare("DELETE FROM KIRJANPITO_2 WHERE fKeyLohko = ?1").bind(1, toka).execute();
    // A ledger row whose parcel is gone makes no entry.
    db().execute("INSERT INTO KIRJANPITO (fKeyLohko) VALUES (500)");
    db().execute("INSERT INTO KIRJANPITO_2 (fKeyLohko) VALUES (500)");

    EXPECT_FALSE(muodosta());
    EXPECT_EQ(boxes.texts(), QStringList{"Kirjanpitotaulun lannoiteosaa ei löydy. Muistiinpanoja ei voida siirtää."});
    ASSERT_EQ(kierrot().size(), 1);
    EXPECT_EQ(peruslohkot()[0].sPeruslohkonNimi, "Eka");
}

TEST_F(HistoriansiirtoTest, AGrassParcelTakesItsEstablishmentYear)
{
    const qint32 nurmi = vanhaLohko("Nurmi", "1", "A", 1.0f);
    const qint32 vilja = vanhaLohko("Vilja", "2", "A", 1.0f);
    db().execute("INSERT INTO NURMI (keyNurmi, sPerustVuosi) VALUES (7, '2023')");
    // Both parcels point at key 7 and differ only in the table named, so the year must be looked
    // up only when that table is NURMI. Going by the key alone would give the grain parcel 2023 as
    // well.
    for (const qint32 avain : {nurmi, vilja})
        db().prepare("UPDATE LOHKOT SET tauluTamaVuosi = ?2, fKeyTamaVuosi = 7 WHERE keyLohko = ?1")
            .bind(1, avain)
            .bind(2, avain == nurmi ? "NURMI" : "VILJA")
            .execute();
    ASSERT_TRUE(muodosta());
    ASSERT_EQ(kierrot().size(), 2);
    EXPECT_EQ(kierrot()[0].sNurmenPerustVuosi, "2023");
    EXPECT_EQ(kierrot()[1].sNurmenPerustVuosi, "");
}

TEST_F(HistoriansiirtoTest, LongIdsAndTextsAreCutAsTheTablesKeepThem)
{
    // Twenty-five digits, of which the table keeps 20. Were the second parcel's whole id compared
    // with the stored, shortened one, it would not match and a second base parcel would appear.
    const QString pitka = "1234567890123456789012345";
    vanhaLohko("Pitkä", pitka, "A", 1.0f);
    vanhaLohko("Pitkä", pitka, "B", 1.0f);
    ASSERT_TRUE(muodosta());
    ASSERT_EQ(peruslohkot().size(), 1) << "the second growing parcel finds the base parcel by its whole id";
    EXPECT_EQ(peruslohkot()[0].sPeruslohkonTunnus, pitka.left(20));
    EXPECT_EQ(kierrot().size(), 2);

    // Saves one entry directly, without the ledger, to show that the cutting belongs to the save
    // itself: TT becomes T, 20277 becomes 2027, AB becomes A and 25 letters become 20.
    KiertoRivi rivi;
    rivi.lFKeyPeruslohko = peruslohkot()[0].lAvain;
    rivi.sAlkionTyyppi = "TT";
    rivi.sVuosi = "20277";
    rivi.sKasvulohkonTunnus = "AB";
    rivi.sKasvi = QString(25, u'k');
    rivi.sPTasaus = " Ei tasausta";
    // Receives the new row's key as text; the check below compares it with the key read back from
    // the table.
    QString avain;
    ASSERT_TRUE(basTIEDOSTOT::TallennaKiertotapahtuma(uusi, rivi, avain));
    const auto rivit = kierrot();
    ASSERT_EQ(rivit.size(), 3);
    EXPECT_EQ(QString::number(rivit[2].lAvain), avain);
    EXPECT_EQ(rivit[2].sAlkionTyyppi, "T");
    EXPECT_EQ(rivit[2].sVuosi, "2027");
    EXPECT_EQ(rivit[2].sKasvulohkonTunnus, "A");
    EXPECT_EQ(rivit[2].sKasvi, QString(20, u'k'));
    // The leading blank stays, whereas a mark coming from the ledger is trimmed first, as the
    // first test shows with Alkaa.
    EXPECT_EQ(rivit[2].sPTasaus, " Ei tasausta") << "cut, not trimmed";
}

} // namespace
