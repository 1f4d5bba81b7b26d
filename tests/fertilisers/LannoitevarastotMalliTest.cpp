#include "fertilisers/LannoitevarastotMalli.h"
#include "common/NumberRules.h"
#include "fertilisers/Varastolaskenta.h"
#include "fertilisers/Varastoluvut.h"
#include "fertilisers/Varastomaarat.h"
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

// Start, used and left by one rule in the window's row and box and in the stock
// lists: a start with decimals keeps them, the use is whole, and left = start −
// used as shown, with the start's decimals and never below 0.
TEST_F(LannoitevarastotMalliTest, StartUsedAndLeftShowByOneRuleWhereverTheyShow)
{
    const struct {
        float aloitusvarasto;
        qint16 kaytetty;
        const char *alussa, *jaljella;
    } tapaukset[] = {
        {1000, 600, "1000", "400"},
        {1000, 1000, "1000", "0"},
        {1000, 1500, "1000", "0"},
        {1888.6f, 1000, "1888,6", "888,6"},
        {1888.6f, 1888, "1888,6", "0,6"},
        {1888.6f, 2000, "1888,6", "0"},
        // The start and what is left of it in different binary ranges.
        {1197.1f, 1100, "1197,1", "97,1"},
        {0.25f, 0, "0,25", "0,25"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(::testing::Message() << t.aloitusvarasto << " less " << t.kaytetty);
        // 1 ha at the used kg/ha.
        suunnitelma.LannoiteTaulukko[1] = lannoite("Y1", t.aloitusvarasto);
        suunnitelma.ViljaYhteenveto[1].Pala = 1;
        suunnitelma.ViljaYhteenveto[1].lanKg = t.kaytetty;
        LANNOITA::PaivitaVarastot(suunnitelma);
        const QString kaytetty = QString::number(t.kaytetty);
        const LANNOITA::Varastoluvut luvut =
            LANNOITA::LaskeVarastoluvut(t.aloitusvarasto, suunnitelma.LannoiteTaulukko[1].kaytetty);
        EXPECT_EQ(QStringList({luvut.alussa, luvut.kaytetty, luvut.jaljella}),
                  QStringList({t.alussa, kaytetty, t.jaljella}));
        // The figures shown add up: what of the start is used and what is left.
        const auto luku = [](const QString& teksti) { return common::Val(QString(teksti).replace(u',', u'.')); };
        EXPECT_DOUBLE_EQ(luku(luvut.varastosta) + luku(luvut.jaljella), luku(luvut.alussa));
        EXPECT_EQ(luku(luvut.varastosta), std::min(luku(luvut.alussa), double(t.kaytetty)));

        VarastoMalli malli(suunnitelma);
        EXPECT_EQ(malli.rivit()[malli.rivinPaikka(1)].sarakkeet,
                  QStringList({"Y1", QString(t.alussa) + " kg", kaytetty + " kg", QString(t.jaljella) + " kg"}));
        EXPECT_EQ(malli.valitse(1), (Luvut{t.alussa, kaytetty, t.jaljella}));
        // The figure the box shows, set again, changes nothing.
        malli.kirjoitettu();
        ASSERT_TRUE(malli.aseta(1, t.alussa));
        EXPECT_EQ(malli.lannoitteet()[1], suunnitelma.LannoiteTaulukko[1]);

        const bool jaljella = QString(t.jaljella) != "0";
        const QString lista = QString("Y1 (20-2-6) : ") + t.jaljella + " kg";
        EXPECT_EQ(suunnitelma.Varastolista.contains(lista), jaljella)
            << suunnitelma.Varastolista.join('|').toStdString();
        const LANNOITA::Varastolistaus varastot = LANNOITA::Lannoitevarastot(suunnitelma.LannoiteTaulukko);
        EXPECT_EQ(!varastot.rivit.isEmpty() && varastot.rivit[0].lannoite == 1 &&
                      varastot.rivit[0].maara == QString(" ") + t.jaljella + " kg",
                  jaljella);
    }
}

// The start stock is whole kilograms: a decimal mark is told, so that the
// digits after it are not glued onto the kilograms, and the rule refuses it
// pasted too.
TEST_F(LannoitevarastotMalliTest, ADecimalMarkInTheStartStockIsToldNotGlued)
{
    for (const int merkki : {int(u','), int(u'.')}) {
        boxes.messages.clear();
        EXPECT_EQ(VarastoMalli::AloitusvarastonNappain({"800", false}, merkki), 0);
        EXPECT_EQ(boxes.texts(), QStringList{VarastoMalli::KokonaisinaKiloina});
    }
    EXPECT_EQ(VarastoMalli::AloitusvarastonNappain({"800", false}, u'5'), u'5');
    EXPECT_FALSE(VarastoMalli::AloitusvarastonSaanto().hyvaksyy("800,5"));
    EXPECT_FALSE(VarastoMalli::AloitusvarastonSaanto().hyvaksyy("300001"));
    EXPECT_TRUE(VarastoMalli::AloitusvarastonSaanto().hyvaksyy("300000"));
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
