/*
 * Checks the dialog model in which one nitrogen refinement is entered: an option, a soil analysis
 * and the reduction that follows from them. Aloita presets the fields from the caller's values,
 * the user's edits and Laske change them, Hyvaksy checks them or Hylkaa drops them, and Lopeta
 * finally copies them back. Lopeta must come last, since its result tells the caller whether an
 * accepted entry differs from what was there before. The static label functions are checked
 * separately, without the fixture.
 */
#include "crops/NTarkennusMalli.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using NTarkennus = NTarkennusMalli;
using Tarkennus = NTarkennusMalli::Tarkennus;

class NTarkennusMalliTest : public testing_support::GlobalStateFixture {
protected:
    NTarkennus malli;
};

struct LaskeTapaus {
    int vaihtoehto;
    QString analyysi;
    QString vahennys;
};

TEST_F(NTarkennusMalliTest, LaskeGivesTheOfficialReduction)
{
    // The reduction is the part of the analysis above 20, as a whole negative number: 35 gives
    // -15, and 20.6 is 0.6 over and gives -1. At 20 or below it is 0, as it is for option 0 and
    // for text that is no number. Point and comma both work as the decimal sign.
    const LaskeTapaus tapaukset[] = {
        {1, "35", "-15"}, {1, "20", "0"},   {1, "20.6", "-1"}, {1, "20,6", "-1"},
        {1, "12", "0"},   {3, "35", "-15"}, {0, "35", "0"},    {1, "abc", "0"},
    };
    for (const auto& t : tapaukset) {
        NTarkennus m;
        m.Aloita({}, false);
        m.ValitseVaihtoehto(t.vaihtoehto);
        m.MuutaAnalyysi(t.analyysi);
        m.Laske();
        EXPECT_EQ(m.txtNvahennys(), t.vahennys) << t.vaihtoehto << " " << t.analyysi.toStdString();
    }
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(NTarkennusMalliTest, LaskeTellsWhatIsMissing)
{
    // Type 7 matches no option, so the dialog opens with none chosen.
    malli.Aloita({7, 0, 0}, false);
    malli.Laske(); // no option: nothing
    EXPECT_TRUE(boxes.messages.isEmpty());
    malli.ValitseVaihtoehto(1);
    malli.MuutaAnalyysi("  ");
    malli.Laske();
    // Choosing option 2 fills in the fixed reduction of -20 and empties the analysis, so Laske has
    // nothing to work from and leaves the -20 alone.
    malli.ValitseVaihtoehto(2);
    EXPECT_EQ(malli.txtNvahennys(), "-20");
    EXPECT_EQ(malli.txtAnalyysi(), "");
    malli.Laske();
    EXPECT_EQ(boxes.texts(), (QStringList{NTarkennus::AnnaAnalyysi, NTarkennus::EiVoidaLaskea}));
    EXPECT_EQ(malli.txtNvahennys(), "-20");
}

struct HyvaksyTapaus {
    int vaihtoehto;
    QString analyysi;
    QString vahennys;
    // Also decides the expected return value and the accepted flag, so a row cannot expect both a
    // message and an acceptance.
    QString viesti; // empty: accepted
};

TEST_F(NTarkennusMalliTest, HyvaksyChecksTheReduction)
{
    const HyvaksyTapaus tapaukset[] = {
        {1, "35", "-15", ""},
        {1, "35", "-10", NTarkennus::EriVahennys},
        {1, "35", "15", NTarkennus::EriVahennys},
        {1, "35", " ", NTarkennus::LaskeVahennys},
        {3, "35", "-15", ""},
        {2, "", "-20", ""},
        {2, "", "-10", NTarkennus::Vahennys20},
        {0, "", "", ""},
    };
    for (const auto& t : tapaukset) {
        boxes.messages.clear();
        NTarkennus m;
        m.Aloita({}, false);
        m.ValitseVaihtoehto(t.vaihtoehto);
        m.MuutaAnalyysi(t.analyysi);
        // The reduction is typed after the option is chosen, because choosing option 2 writes -20
        // over the field and would hide the -10 of the row that must be refused.
        m.MuutaNvahennys(t.vahennys);
        EXPECT_EQ(m.Hyvaksy(), t.viesti.isEmpty()) << t.vaihtoehto << " " << t.vahennys.toStdString();
        EXPECT_EQ(m.hyvaksytty(), t.viesti.isEmpty());
        EXPECT_EQ(boxes.texts(), t.viesti.isEmpty() ? QStringList{} : QStringList{t.viesti});
    }
    NTarkennus ilman;
    ilman.Aloita({9, 0, 0}, false);
    EXPECT_FALSE(ilman.Hyvaksy());
}

TEST_F(NTarkennusMalliTest, EntryPointsPresetAndAnswer)
{
    // Cancelled: false, the arguments kept.
    Tarkennus t{1, -15, 35};
    malli.Aloita(t, false);
    EXPECT_EQ(malli.vaihtoehto(), 1);
    EXPECT_EQ(malli.txtNvahennys(), "-15");
    EXPECT_EQ(malli.txtAnalyysi(), "35");
    // The edit before the cancel matters: without it the arguments would stay the same even if
    // Lopeta copied the fields back.
    malli.ValitseVaihtoehto(0);
    malli.Hylkaa();
    EXPECT_FALSE(malli.Lopeta(t));
    EXPECT_EQ(t, (Tarkennus{1, -15, 35}));

    // Accepted unchanged: false.
    malli.Aloita(t, false);
    ASSERT_TRUE(malli.Hyvaksy());
    EXPECT_FALSE(malli.Lopeta(t));

    // Type 1 with 30 kg to option 0: true with 0, 0, 0.
    Tarkennus kolmekymmenta{1, -10, 30};
    malli.Aloita(kolmekymmenta, false);
    malli.ValitseVaihtoehto(0);
    ASSERT_TRUE(malli.Hyvaksy());
    EXPECT_TRUE(malli.Lopeta(kolmekymmenta));
    EXPECT_EQ(kolmekymmenta, Tarkennus{});

    // Option 2 accepted: the reduction and the empty analysis come back.
    Tarkennus kaksi{0, 0, 0};
    malli.Aloita(kaksi, false);
    EXPECT_EQ(malli.txtNvahennys(), "0");
    malli.ValitseVaihtoehto(2);
    ASSERT_TRUE(malli.Hyvaksy());
    EXPECT_TRUE(malli.Lopeta(kaksi));
    // The emptied analysis field comes back as 0, not as the figure last typed.
    EXPECT_EQ(kaksi, (Tarkennus{2, -20, 0}));
}

TEST_F(NTarkennusMalliTest, BerriesChooseOnlyTheFirstTwoOptionsAndAStrangeTypePresetsNothing)
{
    malli.Aloita({2, -20, 0}, true);
    EXPECT_FALSE(malli.vaihtoehtoKaytossa(2));
    EXPECT_FALSE(malli.vaihtoehtoKaytossa(3));
    malli.ValitseVaihtoehto(1);
    // Option 3 is disabled for berries, so this call is ignored and the earlier choice of 1
    // stands.
    malli.ValitseVaihtoehto(3);
    EXPECT_EQ(malli.vaihtoehto(), 1);

    NTarkennus m;
    m.Aloita({7, -5, 25}, false);
    EXPECT_TRUE(m.vaihtoehtoKaytossa(3));
    EXPECT_EQ(m.vaihtoehto(), -1);
    EXPECT_EQ(m.txtNvahennys(), "");
    EXPECT_EQ(m.txtAnalyysi(), "");
    Tarkennus t{7, -5, 25};
    EXPECT_FALSE(m.Hyvaksy());
    EXPECT_FALSE(m.Lopeta(t));
    EXPECT_EQ(t, (Tarkennus{7, -5, 25}));
}

TEST(AsetaTarkennuskentat, WritesTheLabels)
{
    // The sign of the stored kilos does not matter; both are written as a reduction.
    for (const qint16 kg : {qint16(15), qint16(-15)}) {
        const Tarkennuskentat k = NTarkennusMalli::AsetaTarkennuskentat(1, kg, 35);
        EXPECT_EQ(k.lblEuNtarkennus, "-15");
        EXPECT_EQ(k.lblNtarkennus, "-15");
    }
    const Tarkennuskentat myohassa = NTarkennusMalli::AsetaTarkennuskentat(3, -1, 20.6);
    // The analysis appears twice: with a point in the field that is read back, and with a comma in
    // the sentence for the user.
    EXPECT_EQ(myohassa, (Tarkennuskentat{"3", "-1", "-1", "20.6", "analyysi 20,6 kg/ha, oli myöhässä", true}));
    EXPECT_EQ(NTarkennusMalli::AsetaTarkennuskentat(2, -20, 0),
              (Tarkennuskentat{"2", "-20", "-20", "0", "analyysi ei ole käytettävissä", true}));
    EXPECT_EQ(NTarkennusMalli::AsetaTarkennuskentat(0, 0, 0), (Tarkennuskentat{"0", "0", "0", "0", "", false}));
    // Reading the labels gives back the type, the kilos and the analysis they were written from,
    // so the labels can serve as the form's store.
    EXPECT_EQ(NTarkennusMalli::LueTarkennuskentat(myohassa), (NTarkennusMalli::Tarkennus{3, -1, 20.6}));
}

} // namespace
