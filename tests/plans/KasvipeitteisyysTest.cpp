/*
 * Checks the message that tells how much of a plan's listed area is marked as plant-covered, and
 * its share of the whole. The marks are read from ledger rows in the plan file, while the areas
 * come from a map the caller passes in, so each test sets up both sides itself. A callback that
 * saves the ledger is passed too, and its calls are counted.
 */
#include "plans/Kasvipeitteisyys.h"
#include "plandb/PlanFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using testing_support::PlanFixture;

class KasvipeitteisyysTest : public PlanFixture {
protected:
    // Inserts a new row on every call and never updates one, so a repeated call gives the parcel
    // several marked rows.
    void merkitse(qint32 avain) const
    {
        auto lisays = db().prepare("INSERT INTO KIRJANPITO (fKeyLohko, chkKasvipeite) VALUES (:avain, -1)");
        lisays.bind(":avain", avain);
        lisays.execute();
    }

    // The list's areas by key, as the plan window keeps them.
    QMap<QString, float> alat;
    int tallennettu = 0;

    void nayta()
    {
        plans::Kasvipeitteisyys::Nayta(plan, alat, [this] { ++tallennettu; });
    }
};

TEST_F(KasvipeitteisyysTest, TellsTheMarkedAreaAndItsShareOfTheList)
{
    const qint32 a = lisaaLohko("A", "1", "1", 1.5f);
    const qint32 b = lisaaLohko("B", "1", "2", 2.0f);
    const qint32 c = lisaaLohko("C", "2", "1", 4.0f);
    const qint32 d = lisaaLohko("D", "2", "2", 2.5f);
    // The areas add up to 10 ha, the divisor of the share.
    for (const qint32 avain : {a, b, c, d})
        alat.insert(QString::number(avain), avain == a ? 1.5f : avain == b ? 2.0f : avain == c ? 4.0f : 2.5f);

    nayta();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Lohkoista on merkitty kasvipeitteisiksi 0,00 ha.\nSe on kokonaisalasta 0,0 %.");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Information);

    // B is marked on two ledger rows and counts once.
    merkitse(a);
    merkitse(b);
    merkitse(b);
    boxes.messages.clear();
    nayta();
    ASSERT_EQ(boxes.messages.size(), 1);
    // 1.5 + 2.0 = 3.5 ha of 10 ha; counting B twice would give 5.5 ha and 55,0 %.
    EXPECT_EQ(boxes.messages[0].text, "Lohkoista on merkitty kasvipeitteisiksi 3,50 ha.\nSe on kokonaisalasta 35,0 %.");
    EXPECT_EQ(tallennettu, 2) << "the ledger pages are saved first";
}

TEST_F(KasvipeitteisyysTest, NothingHappensWithoutAreaAndAFailedReadShowsNoShare)
{
    alat = {{"1", 0.0f}, {"2", 0.0f}};
    nayta();
    alat.clear();
    nayta();
    EXPECT_TRUE(boxes.messages.isEmpty());
    // With a total of zero the call returns before the save callback, so no division by zero
    // arises.
    EXPECT_EQ(tallennettu, 0);

    // A plan that cannot be read: its disk error, and no share.
    alat = {{"1", 2.0f}};
    plan = folder.path("puuttuu.s10");
    nayta();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe.")) << boxes.messages[0].text.toStdString();
}

TEST_F(KasvipeitteisyysTest, AFailureWhileSavingTheLedgerShowsTheProgramError)
{
    alat = {{"1", 2.0f}};
    // The exception must end in a message box and not reach the caller.
    plans::Kasvipeitteisyys::Nayta(plan, alat, [] { throw std::runtime_error("rikki"); });
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("Käsittele ohjaimia")) << boxes.messages[0].text.toStdString();
}

} // namespace
