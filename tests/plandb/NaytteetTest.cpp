/*
 * Checks how a parcel's soil samples are stored, read back, replaced and deleted as a set. A set
 * holds shared pointers to samples, and storing it under a parcel's key writes that key into the
 * same objects. A sample that was read also remembers its row, so a later replacement can leave
 * untouched columns as the file has them. The tests change rows with SQL between the calls to make
 * the Nulls and odd values older programs leave, then compare the rows and the message boxes.
 */
#include "plandb/Naytteet.h"
#include "PlanFixture.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

class NaytteetTest : public testing_support::PlanFixture {};

TEST_F(NaytteetTest, EveryColumnRoundTripsInTableOrder)
{
    clsColLohkonNaytteet written;
    auto full = std::make_shared<clsViljavuusnayte>();
    full->naytNroLohkolla = 2;
    full->naytOnPaanayte = true;
    full->naytNumero = "N7";
    full->naytTunniste = "Ojan 'varsi'";
    full->naytmKerPaks = 22;
    full->naytMultavuus = "mm, multava";
    full->naytMaalaji = "Ct, saraturve";
    full->naytMaalEtuliite = "Hietainen";
    full->naytJankonMaalaji = "HsS, hiesusavi";
    full->naytJankonpH = 5.75;
    // The place in the arrays makes the value: zinc is at place 8, so its class is "Luokka 8" and
    // its figure 88. Both arrays must keep the same order of nutrients.
    QString* classes[] = {&full->naytpH, &full->naytCa, &full->naytP,  &full->naytK,  &full->naytMg,
                          &full->naytCu, &full->naytB,  &full->naytMn, &full->naytZn, &full->naytS};
    QString* values[] = {&full->naytpHarvo, &full->naytCaPit, &full->naytPPit,  &full->naytKPit,  &full->naytMgPit,
                         &full->naytCuPit,  &full->naytBPit,  &full->naytMnPit, &full->naytZnPit, &full->naytSPit};
    for (int i = 0; i < 10; ++i) {
        *classes[i] = "Luokka " + QString::number(i);
        *values[i] = QString::number(i * 11);
    }
    full->sNaytetietojenPvm = "31.12.2025 iltapäivä";
    // The numbers go in as 5, 2 and 1, so a read that sorted by number would return them the other
    // way round. The order of adding is what must come back.
    written.LisaaNayte(sample(5));
    written.LisaaNayte(full);
    written.LisaaNayte(sample(1, true));
    ASSERT_TRUE(TallennaLohkonNaytteet(plan, 9, written));
    EXPECT_EQ(full->naytFkeyLohko, 9); // the objects in the set take the key

    clsColLohkonNaytteet read;
    ASSERT_TRUE(LueLohkonNaytteet(plan, 9, read));
    ASSERT_EQ(read.naytteidenLkm(), 3);
    // The index of the set starts from 1.
    EXPECT_EQ(read.LueNayteIndeksilla(1)->naytNroLohkolla, 5);
    EXPECT_EQ(read.LueNayteIndeksilla(3)->naytNroLohkolla, 1);
    const auto r = read.LueNayteIndeksilla(2);
    EXPECT_EQ(r->naytFkeyLohko, 9);
    EXPECT_TRUE(r->naytOnPaanayte);
    EXPECT_EQ(r->naytNumero, "N7");
    EXPECT_EQ(r->naytTunniste, "Ojan 'varsi'");
    EXPECT_EQ(r->naytmKerPaks, 22);
    EXPECT_EQ(r->naytMultavuus, "mm, multava");
    EXPECT_EQ(r->naytMaalaji, "Ct, saraturve");
    EXPECT_EQ(r->naytMaalEtuliite, "Hietainen");
    EXPECT_EQ(r->naytJankonMaalaji, "HsS, hiesusavi");
    EXPECT_DOUBLE_EQ(r->naytJankonpH, 5.75);
    EXPECT_EQ(r->naytS, "Luokka 9");
    EXPECT_EQ(r->naytpH, "Luokka 0");
    EXPECT_EQ(r->naytZnPit, "88");
    EXPECT_EQ(r->sNaytetietojenPvm, "31.12.2025");
}

// A sample read from the file keeps its own row's Nulls and digits, found by
// the row it was read from, whatever was deleted, added or moved before it; a
// sample made anew takes none of another row's.
TEST_F(NaytteetTest, AKeptSampleKeepsItsOwnRowAfterADeleteAnInsertOrAReorder)
{
    clsColLohkonNaytteet alussa;
    alussa.LisaaNayte(sample(1, true));
    alussa.LisaaNayte(sample(2));
    ASSERT_TRUE(TallennaLohkonNaytteet(plan, 9, alussa));
    // What an older program left: a date column it did not know, Null in one
    // sample and filled in the other.
    db().execute("UPDATE NAYTTEET SET txtNaytteenPvm = NULL WHERE nroLohkolla = 2");
    db().execute("UPDATE NAYTTEET SET txtNaytteenPvm = '01.06.2024' WHERE nroLohkolla = 1");
    // Gives a sample's row by column name, Nulls included, or an empty hash where the parcel has
    // no sample of that number.
    const auto rivi = [&](qint64 nro) {
        auto r = db().prepare("SELECT * FROM NAYTTEET WHERE fKeyLohko = 9 AND nroLohkolla = ?1");
        r.bind(1, nro);
        QVariantHash sarakkeet;
        if (r.next()) {
            for (int c = 0; c < r.columnCount(); ++c)
                sarakkeet.insert(r.columnName(c), r.valueAt(c));
        }
        return sarakkeet;
    };
    // The raw row as it is before any store; in each case below it must come out the same, column
    // for column.
    const QVariantHash toinen = rivi(2);
    ASSERT_TRUE(toinen.value("txtNaytteenPvm").isNull());
    // Idle connections are closed before the file is copied or replaced, so that none of them
    // holds on to the old file.
    platform::db::Database::closeIdle();
    const QString alku = folder.path("naytteet.s10");
    ASSERT_TRUE(QFile::copy(plan, alku));

    using Naytteet = std::vector<std::shared_ptr<clsViljavuusnayte>>;
    auto uusi = sample(3);
    const struct {
        const char* mika;
        std::function<Naytteet(const Naytteet& luetut)> muuta;
    } tapaukset[] = {
        {"the first deleted", [](const Naytteet& l) { return Naytteet{l[1]}; }},
        {"a new one before them",
         [&](const Naytteet& l) {
             return Naytteet{uusi, l[0], l[1]};
         }},
        {"the two in the other order",
         [](const Naytteet& l) {
             return Naytteet{l[1], l[0]};
         }},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        platform::db::Database::closeIdle();
        // QFile::copy does not write over an existing file, so the changed plan is removed before
        // the starting state is put back.
        QFile::remove(plan);
        ASSERT_TRUE(QFile::copy(alku, plan));
        clsColLohkonNaytteet luetut;
        ASSERT_TRUE(LueLohkonNaytteet(plan, 9, luetut));
        ASSERT_EQ(luetut.naytteidenLkm(), 2);
        clsColLohkonNaytteet tallennettavat;
        // The very objects that were read are stored again, not copies of their fields, since it
        // is through them that a sample is tied to its row.
        for (const auto& n : t.muuta({luetut.LueNayteIndeksilla(1), luetut.LueNayteIndeksilla(2)}))
            tallennettavat.LisaaNayte(n);
        ASSERT_TRUE(KorvaaLohkonNaytteet(plan, 9, tallennettavat));
        EXPECT_EQ(rivi(2), toinen);
        const QVariantHash lisatty = rivi(3);
        // Sample 3 exists in the second case alone; in the others the hash is empty and there is
        // nothing to check.
        if (!lisatty.isEmpty()) {
            EXPECT_FALSE(lisatty.value("txtNaytteenPvm").isNull()) << "its own date, no other row's Null";
        }
    }
}

TEST_F(NaytteetTest, EmptySetsAndMissingRows)
{
    clsColLohkonNaytteet empty;
    // Storing an empty set and deleting from a parcel without samples both succeed in silence,
    // whereas reading such a parcel further down is a failure.
    EXPECT_TRUE(TallennaLohkonNaytteet(plan, 3, empty));
    EXPECT_EQ(count("SELECT count(*) AS n FROM NAYTTEET"), 0);
    EXPECT_TRUE(PoistaLohkonNaytteet(plan, 3));
    EXPECT_TRUE(boxes.messages.isEmpty());

    // A parcel without samples cannot be read: the box names the file, the
    // parcel (by its key where it has no row of its own) and what it lacks.
    const qint32 alho = lisaaLohko("Alho", "1234567890", "7", 2);
    const struct {
        qint32 avain;
        const char* lohko;
    } tapaukset[] = {{3, "3"}, {alho, "Alho 7"}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.lohko);
        boxes.messages.clear();
        EXPECT_FALSE(LueLohkonNaytteet(plan, t.avain, empty));
        EXPECT_EQ(boxes.texts(),
                  QStringList{"Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " + plan +
                              "\rVirhe nro.  3021. \"Lohkon näytteitä ei löydy: NAYTTEET, lohko " + t.lohko + ".\" "});
    }
}

TEST_F(NaytteetTest, NullInARequiredColumnFailsOnce)
{
    auto set = samples(2);
    ASSERT_TRUE(TallennaLohkonNaytteet(plan, 4, set));
    // The second sample is the one spoilt, so the read fails after the first has already gone into
    // the set. A caller must not take a set that is not empty for a successful read.
    db().execute("UPDATE NAYTTEET SET MKerPaks = NULL WHERE nroLohkolla = 2");
    clsColLohkonNaytteet read;
    EXPECT_FALSE(LueLohkonNaytteet(plan, 4, read));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Virhe nro.  94."));
    EXPECT_EQ(read.naytteidenLkm(), 1); // what was read before the failure stays
}

} // namespace
