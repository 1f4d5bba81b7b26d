#include "fertilisers/LannoitevarastotMalli.h"
#include "plandb/Lannoitteet.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using VarastoMalli = LannoitevarastotMalli;
using Varastorivi = VarastoMalli::Rivi;
using Luvut = VarastoMalli::Luvut;

LannoiteTietue lannoite(const char* nimi, float aloitusvarasto, float kaytetty = 0)
{
    LannoiteTietue l;
    l.nimi = nimi;
    l.NPK = "20-2-6";
    l.aloitusvarasto = aloitusvarasto;
    l.kaytetty = kaytetty;
    l.varasto = std::max(0.0f, aloitusvarasto - kaytetty);
    return l;
}

// An open plan with one cereal parcel: 2.5 ha of fertiliser 1 at 400 kg/ha,
// so the plan uses 1000 kg of it and nothing of the others.
class LannoitevarastotMalliTest : public testing_support::GlobalStateFixture {
protected:
    LannoitevarastotMalliTest()
    {
        suunnitelma.LannoiteTaulukko = {{}, lannoite("Y1   ", 1000, 1000), lannoite("Y2", 0), lannoite("Y3", 50)};
        suunnitelma.ViljaYhteenveto = {{}, {}};
        suunnitelma.ViljaYhteenveto[1].Pala = 2.5f;
        suunnitelma.ViljaYhteenveto[1].lanInd = 1;
        suunnitelma.ViljaYhteenveto[1].lanKg = 400;
        suunnitelma.SuunnitelmaHakemisto = {{}, {11, plandb::Kasviryhma::Vilja, 1, {}}};
    }

    static QList<qint16> jarjestys(const VarastoMalli& malli)
    {
        QList<qint16> lannoitteet;
        for (const Varastorivi& r : malli.rivit())
            lannoitteet << r.lannoite;
        return lannoitteet;
    }

    GLOBAL::AvoinSuunnitelma suunnitelma;
};

TEST_F(LannoitevarastotMalliTest, SettingStartStocksMovesRowsBetweenTheGroupsAndLeftNeverGoesBelowZero)
{
    VarastoMalli malli(suunnitelma);
    EXPECT_EQ(jarjestys(malli), (QList<qint16>{1, 3, 2}));
    EXPECT_EQ(malli.rivit().first(), (Varastorivi{1, {"Y1", "1000 kg", "1000 kg", "0 kg"}}));
    EXPECT_EQ(malli.valitse(3), (Luvut{"50", "0", "50"}));

    struct Tapaus {
        qint16 lannoite;
        QString teksti;
        QList<qint16> jarjestys;
        QStringList rivi;
        Luvut luvut;
    };
    const Tapaus tapaukset[] = {
        // 0 sends the fertiliser below every one with a start stock.
        {1, "0", {3, 1, 2}, {"Y1", "0 kg", "1000 kg", "0 kg"}, {"0", "1000", "0"}},
        // More used than there was: nothing is left.
        {1, "600", {1, 3, 2}, {"Y1", "600 kg", "1000 kg", "0 kg"}, {"600", "1000", "0"}},
        // A stock for one without: it joins the upper group in catalogue order.
        {2, "1500", {1, 2, 3}, {"Y2", "1500 kg", "0 kg", "1500 kg"}, {"1500", "0", "1500"}},
        {1, "1200", {1, 2, 3}, {"Y1", "1200 kg", "1000 kg", "200 kg"}, {"1200", "1000", "200"}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.teksti.toStdString());
        malli.kirjoitettu();
        EXPECT_TRUE(malli.aseta(t.lannoite, t.teksti));
        EXPECT_FALSE(malli.muokattu());
        EXPECT_EQ(jarjestys(malli), t.jarjestys);
        EXPECT_EQ(malli.rivit()[malli.rivinPaikka(t.lannoite)].sarakkeet, t.rivi);
        EXPECT_EQ(malli.luvut(), t.luvut);
    }
    // The plan's own catalogue waits for "Hyväksy".
    EXPECT_FLOAT_EQ(suunnitelma.LannoiteTaulukko[1].aloitusvarasto, 1000);
    EXPECT_FLOAT_EQ(suunnitelma.LannoiteTaulukko[2].aloitusvarasto, 0);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(LannoitevarastotMalliTest, HyvaksySetsAValueTypedButNotSetFirst)
{
    const struct {
        bool kirjoitettu;
        float aloitusvarasto;
    } tapaukset[] = {{true, 250}, {false, 1000}};
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kirjoitettu);
        VarastoMalli malli(suunnitelma);
        malli.valitse(1);
        if (t.kirjoitettu) {
            malli.kirjoitettu();
            EXPECT_EQ(malli.luvut().jaljella, VarastoMalli::Tuntematon);
        }
        malli.hyvaksy(1, "250");
        EXPECT_TRUE(malli.hyvaksytty());
        EXPECT_FALSE(malli.muokattu());
        EXPECT_FLOAT_EQ(malli.lannoitteet()[1].aloitusvarasto, t.aloitusvarasto);
    }
}

TEST_F(LannoitevarastotMalliTest, AFailedSetIsAProgramErrorAndLeavesTheRows)
{
    VarastoMalli malli(suunnitelma);
    const QList<Varastorivi> ennen = malli.rivit();
    malli.kirjoitettu();
    EXPECT_FALSE(malli.aseta(-1, "500"));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Virhe ohjelman toiminnassa lomakkeella 'Varastot'"))
        << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(malli.rivit(), ennen);
    EXPECT_FALSE(malli.muokattu());
}

// The same plan over a fresh plan file with the template's catalogue, whose
// start stocks are all 0.
class LannoitevarastojenTallennus : public LannoitevarastotMalliTest {
protected:
    LannoitevarastojenTallennus() : plan(folder.copyTemplate())
    {
        EXPECT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, suunnitelma.LannoiteTaulukko));
    }

    testing_support::TestFolder folder;
    QString plan;
};

TEST_F(LannoitevarastojenTallennus, AcceptedStocksGoIntoThePlanAndItsFile)
{
    VarastoMalli malli(suunnitelma);
    malli.kirjoitettu();
    malli.hyvaksy(1, "1500");
    ASSERT_TRUE(malli.tallenna(suunnitelma, plan));

    EXPECT_FLOAT_EQ(suunnitelma.LannoiteTaulukko[1].aloitusvarasto, 1500);
    EXPECT_FLOAT_EQ(suunnitelma.LannoiteTaulukko[1].kaytetty, 1000);
    EXPECT_FLOAT_EQ(suunnitelma.LannoiteTaulukko[1].varasto, 500);
    EXPECT_EQ(suunnitelma.Varastolista, QStringList{"Ammoniumnitraatti 27 (S, B, Se) (27-0-1) : 500 kg"});

    LannoiteTaulukkoTyyppi luettu;
    ASSERT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, luettu));
    EXPECT_EQ(luettu, suunnitelma.LannoiteTaulukko);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(LannoitevarastojenTallennus, AFailedWriteIsToldOnceAndTheStocksStayInMemory)
{
    const QString eiTietokanta = folder.write("teksti.s10", "ei tietokanta");
    for (const QString& polku : {folder.path("puuttuva/suunnitelma.s10"), eiTietokanta}) {
        SCOPED_TRACE(polku.toStdString());
        boxes.messages.clear();
        suunnitelma.LannoiteTaulukko[1].aloitusvarasto = 0;
        VarastoMalli malli(suunnitelma);
        malli.kirjoitettu();
        malli.hyvaksy(1, "1500");
        EXPECT_FALSE(malli.tallenna(suunnitelma, polku));
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe.")) << boxes.texts().join("\n").toStdString();
        EXPECT_FLOAT_EQ(suunnitelma.LannoiteTaulukko[1].aloitusvarasto, 1500);
        EXPECT_FLOAT_EQ(suunnitelma.LannoiteTaulukko[1].varasto, 500);
    }
    EXPECT_EQ(folder.read("teksti.s10"), QByteArray("ei tietokanta"));
}

} // namespace
