/*
 * Checks three helpers: the test for whether a parcel is planned, the sum of the plant-cover area
 * and the lines of a parcel's sample list. The first two open the plan by its path, so rows
 * changed through db() are what they read. Message boxes are collected in boxes, which lets both
 * their wording and their absence be compared.
 */
#include "plans/Suunnitelmalaskelmat.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace basSUUNNITELMA;

const QString levyvirhe = "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.";

using SuunnitelmalaskelmatTest = testing_support::PlanFixture;

TEST_F(SuunnitelmalaskelmatTest, PlanTestGuardsPlannedParcels)
{
    const qint32 avain = lisaaLohko("Pelto", "1", "1", 1.0f);
    const QString poistettava = "suunnitelma. Suunnitelma on ensin poistettava.";
    const struct {
        qint32 lannoitus, kalkitus;
        qint16 laji;
        bool vastaus;
        QString viesti;
    } cases[] = {
        {0, 0, Molemmat, false, ""},
        {5, 0, Molemmat, true, "Lohkolla on seuraavat suunnitelmat:  lannoitus.\r Suunnitelma on ensin poistettava."},
        {5, 8, Molemmat, true,
         "Lohkolla on seuraavat suunnitelmat:  lannoitus kalkitus.\r Suunnitelma on ensin poistettava."},
        {0, 8, Lannoitus, false, ""},
        {5, 0, Lannoitus, true, "Lohkolla on  lannoitus" + poistettava},
        {5, 0, Kalkitus, false, ""},
        {0, 8, Kalkitus, true, "Lohkolla on  kalkitus" + poistettava},
        {5, 8, 3, false, ""},
    };
    for (const auto& c : cases) {
        // No WHERE is needed, as the test has added a single parcel. Both keys are set in each
        // round, so no case inherits the one before it.
        db().execute(QString("UPDATE LOHKOT SET fKeyTamaVuosi = %1, fKeyKalSu = %2").arg(c.lannoitus).arg(c.kalkitus));
        boxes.messages.clear();
        EXPECT_EQ(OnkoLohkollaSuunnitelmia(plan, avain, c.laji, true), c.vastaus) << c.viesti.toStdString();
        EXPECT_EQ(boxes.texts().join(""), c.viesti);
        // The last argument decides only whether a box tells of the plan; the answer must be the
        // same without it.
        boxes.messages.clear();
        EXPECT_EQ(OnkoLohkollaSuunnitelmia(plan, avain, c.laji, false), c.vastaus);
        EXPECT_TRUE(boxes.messages.isEmpty());
    }
    // A parcel that cannot be found is treated as planned.
    EXPECT_TRUE(OnkoLohkollaSuunnitelmia(plan, 42, Molemmat, false));
    // A failed read shows its box even when the caller asked for silence.
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith(levyvirhe));
}

TEST_F(SuunnitelmalaskelmatTest, PlantCoverAreaCountsEachMarkedParcelOnce)
{
    const qint32 a = lisaaLohko("A", "1", "1", 1.25f);
    lisaaLohko("B", "1", "2", 2.0f);
    EXPECT_EQ(LaskeKasvipeitteinenAla(plan), 0.0);
    db().execute(QString("UPDATE KIRJANPITO SET chkKasvipeite = 1 WHERE fKeyLohko = %1").arg(a));
    db().execute(QString("INSERT INTO KIRJANPITO (fKeyLohko, chkKasvipeite) VALUES (%1, 1)").arg(a));
    // Parcel A has two marked ledger rows by now; adding its area once per row would give 2.5.
    EXPECT_DOUBLE_EQ(LaskeKasvipeitteinenAla(plan), 1.25);
    // A failed read gives -1, because 0 is a valid area.
    EXPECT_EQ(LaskeKasvipeitteinenAla(folder.path("puuttuu.s10")), -1.0);
}

TEST_F(SuunnitelmalaskelmatTest, SampleListLines)
{
    clsColLohkonNaytteet naytteet;
    auto paa = sample(1, true);
    auto toinen = sample(2);
    toinen->naytNumero = "  ";
    auto kymmenes = sample(10);
    naytteet.LisaaNayte(toinen);
    naytteet.LisaaNayte(paa);
    naytteet.LisaaNayte(kymmenes);
    const QList<LohkolistanRivi> rivit = NaytelistanRivit(naytteet);
    ASSERT_EQ(rivit.size(), 3);
    // Lines keep the order of adding (2, 1, 10). A sample number of blanks shows as "?", and the
    // sample made with true gets "# ".
    EXPECT_EQ(rivit[0].teksti, "   2.  Kartalla nro:?");
    EXPECT_EQ(rivit[0].keyLohko, 2);
    EXPECT_EQ(rivit[1].teksti, "# 1.  Kartalla nro:1");
    EXPECT_EQ(rivit[2].teksti, "   10.  Kartalla nro:10");
}

} // namespace
