#include "plandb/Naytteet.h"
#include "PlanFixture.h"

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
    QString* classes[] = {&full->naytpH, &full->naytCa, &full->naytP,  &full->naytK,  &full->naytMg,
                          &full->naytCu, &full->naytB,  &full->naytMn, &full->naytZn, &full->naytS};
    QString* values[] = {&full->naytpHarvo, &full->naytCaPit, &full->naytPPit,  &full->naytKPit,  &full->naytMgPit,
                         &full->naytCuPit,  &full->naytBPit,  &full->naytMnPit, &full->naytZnPit, &full->naytSPit};
    for (int i = 0; i < 10; ++i) {
        *classes[i] = "Luokka " + QString::number(i);
        *values[i] = QString::number(i * 11);
    }
    full->sNaytetietojenPvm = "31.12.2025 iltapäivä";
    written.LisaaNayte(sample(5));
    written.LisaaNayte(full);
    written.LisaaNayte(sample(1, true));
    ASSERT_TRUE(TallennaLohkonNaytteet(plan, 9, written));
    EXPECT_EQ(full->naytFkeyLohko, 9); // the objects in the set take the key

    clsColLohkonNaytteet read;
    ASSERT_TRUE(LueLohkonNaytteet(plan, 9, read));
    ASSERT_EQ(read.naytteidenLkm(), 3);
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

TEST_F(NaytteetTest, EmptySetsAndMissingRows)
{
    clsColLohkonNaytteet empty;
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
    db().execute("UPDATE NAYTTEET SET MKerPaks = NULL WHERE nroLohkolla = 2");
    clsColLohkonNaytteet read;
    EXPECT_FALSE(LueLohkonNaytteet(plan, 4, read));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Virhe nro.  94."));
    EXPECT_EQ(read.naytteidenLkm(), 1); // what was read before the failure stays
}

} // namespace
