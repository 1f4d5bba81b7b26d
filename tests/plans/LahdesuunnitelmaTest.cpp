#include "plans/Lahdesuunnitelma.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"

#include <gtest/gtest.h>

namespace {

class LahdesuunnitelmaTest : public testing_support::PlanFixture {};

TEST_F(LahdesuunnitelmaTest, ThisVersionReadsParcelsSamplesLedgerAndManureTypes)
{
    const qint32 first = lisaaLohko("Koti", "1234567890", "A", 2.5f, 10);
    const qint32 second = lisaaLohko("Niitty", "1234567890", "B", 1);
    auto set = samples(2);
    ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, second, set));
    db().prepare("UPDATE KIRJANPITO SET sTasauksenAlVuosi = '2024', siirtyvaK = '7,5' WHERE fKeyLohko = ?1")
        .bind(1, second)
        .execute();

    const plans::Lahdesuunnitelma10 lahde(plan);
    EXPECT_EQ(lahde.tasausvuosi(), Tasausvuosi::Mukana);
    EXPECT_TRUE(lahde.siirretaankoTaseet());

    QList<qint32> avaimet;
    ASSERT_TRUE(lahde.lueLohkoavaimet(avaimet));
    EXPECT_EQ(avaimet, (QList<qint32>{first, second}));

    LohkoTietue lohko;
    ASSERT_TRUE(lahde.lueLohko(second, lohko));
    EXPECT_EQ(lohko.Lohko.trimmed(), "Niitty");
    clsColLohkonNaytteet naytteet;
    ASSERT_TRUE(lahde.lueNaytteet(second, naytteet));
    EXPECT_EQ(naytteet.naytteidenLkm(), 2);

    KirjanpidonPerustiedot kirjanpito;
    bool onRivi = false;
    ASSERT_TRUE(lahde.lueKirjanpito(second, kirjanpito, onRivi));
    EXPECT_TRUE(onRivi);
    EXPECT_EQ(kirjanpito.sTasauksenAlVuosi, "2024");
    EXPECT_EQ(kirjanpito.siirtyvat[2], "7,5");

    LantalajiTaulukkoTyyppi lannat;
    ASSERT_TRUE(lahde.lueLantalajit(lannat));
    EXPECT_FALSE(lannat.isEmpty());
    EXPECT_TRUE(boxes.messages.isEmpty());

    // A key without a parcel is a reported failure, which the carry-over passes over.
    EXPECT_FALSE(lahde.lueLohko(second + 100, lohko));
    EXPECT_EQ(boxes.messages.size(), 1);
}

} // namespace
