#include "crops/Siemenkohta.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using Seuraus = Siemenkohta::Seuraus;

// Builds a record with padded names and totals of twice the rate. Fields not set here keep their
// defaults, so two records made from the same arguments compare equal.
SiemenTietue siemen(const QString& lajike0, float kgHa0, const QString& lajike1, float kgHa1)
{
    SiemenTietue s;
    s.lajike0 = lajike0.leftJustified(40);
    s.kgHa0 = kgHa0;
    s.yhteensa0 = kgHa0 * 2;
    s.lajike1 = lajike1.leftJustified(40);
    s.kgHa1 = kgHa1;
    s.yhteensa1 = kgHa1 * 2;
    return s;
}

// A seed dialog that records how it was called and answers as told.
struct Dialogi {
    // Copies of what the dialog was given. The preset arrives as a pointer, and null means there
    // is none, so it is kept as an optional value that stays valid after the call.
    struct Kutsu {
        QString lohko;
        float ala = 0;
        QString kasvi;
        SiemenTietue saatu;
        std::optional<SiemenTietue> esiasetus;
    };
    QList<Kutsu> kutsut;
    bool hyvaksy = true;
    SiemenTietue tulos = siemen("Annabell", 223.25f, "Timotei", 12.5f);

    Siemenkohta::Siemendialogi operator()()
    {
        // The function holds a pointer to this object, which therefore has to outlive it. Answers
        // are read at call time, so a test can change hyvaksy or tulos between calls.
        return [this](const QString& lohko, float ala, const QString& kasvi, SiemenTietue& s,
                      const SiemenTietue* esiasetus) {
            // Recorded before the answer is written into s; the other way round saatu would show
            // the dialog's result instead of the record it received.
            kutsut << Kutsu{lohko, ala, kasvi, s, esiasetus ? std::optional(*esiasetus) : std::nullopt};
            if (hyvaksy)
                s = tulos;
            return hyvaksy;
        };
    }
};

class SiemenkohtaTest : public testing_support::GlobalStateFixture {
protected:
    // Parcel name and area are fixed, while the crop and whether one is chosen can vary. Note that
    // Valitse takes the crop flag before the crop name, the reverse of this helper.
    Seuraus valitse(bool valittu, const QString& kasvi = "Ohra", bool kasviValittu = true)
    {
        return kohta.Valitse(valittu, kasviValittu, kasvi, "Kotipelto", 2.5f, tietue, dialogi());
    }

    Siemenkohta kohta;
    // Starts with an old seed in it, so that a cleared record can be told from one that was not
    // touched.
    SiemenTietue tietue = siemen("vanha", 1, "", 0);
    Dialogi dialogi;
};

// Names are trimmed and rates use a decimal comma without needless zeros. The separator belongs to
// the second line, which is why a plan with only that line starts with " / ".
TEST(Siemenkohta, TheLabelShowsEachNamedLineWithItsRate)
{
    struct Tapaus {
        SiemenTietue siemen;
        QString seloste;
    };
    const Tapaus tapaukset[] = {
        {siemen(" Annabell", 223.25f, "Timotei ", 12.5f), "Annabell, 223,25 kg/ha / Timotei, 12,5 kg/ha"},
        {siemen("Annabell", 240, "", 0), "Annabell, 240 kg/ha"},
        {siemen("", 0, "Timotei", 0.5f), " / Timotei, 0,5 kg/ha"},
        {siemen("", 0, "", 0), ""},
    };
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(Siemenkohta::Seloste(t.siemen), t.seloste);
}

TEST_F(SiemenkohtaTest, AnAcceptedPlanIsShownAndPresetsTheSameCropLater)
{
    EXPECT_EQ(valitse(true), Seuraus::Valmis);
    ASSERT_EQ(dialogi.kutsut.size(), 1);
    // A reference into the list of calls: it has to be read before the next call appends to that
    // list.
    const Dialogi::Kutsu& ensimmainen = dialogi.kutsut[0];
    EXPECT_EQ(ensimmainen.lohko, "Kotipelto");
    EXPECT_EQ(ensimmainen.ala, 2.5f);
    EXPECT_EQ(ensimmainen.kasvi, "Ohra");
    EXPECT_EQ(ensimmainen.saatu, SiemenTietue{}) << "the dialog gets a cleared record";
    EXPECT_EQ(ensimmainen.esiasetus, std::nullopt);
    EXPECT_TRUE(kohta.chkSiemen());
    EXPECT_EQ(kohta.lblSiemen(), "Annabell, 223,25 kg/ha / Timotei, 12,5 kg/ha");
    EXPECT_EQ(tietue, dialogi.tulos);
    ASSERT_TRUE(kohta.mtMuistettuSiemen());
    EXPECT_EQ(kohta.mtMuistettuSiemen()->kasvi, "Ohra");

    // A new parcel: the remembered plan presets only the crop it was made for.
    kohta.Nollaa();
    EXPECT_FALSE(kohta.chkSiemen());
    EXPECT_EQ(kohta.lblSiemen(), "");
    // Copied, because tulos is replaced before the preset is compared.
    const SiemenTietue muistettu = dialogi.tulos;
    // Cancelled for Kaura, so the plan remembered for Ohra is not replaced. The next Ohra call is
    // preset with the first plan and accepts Harbinger, which the last call then gets as its
    // preset.
    dialogi.hyvaksy = false;
    valitse(true, "Kaura");
    dialogi.hyvaksy = true;
    dialogi.tulos = siemen("Harbinger", 230, "", 0);
    valitse(true, "Ohra");
    valitse(true, "Ohra");
    ASSERT_EQ(dialogi.kutsut.size(), 4);
    EXPECT_EQ(dialogi.kutsut[1].esiasetus, std::nullopt);
    EXPECT_EQ(dialogi.kutsut[2].esiasetus, muistettu);
    EXPECT_EQ(dialogi.kutsut[3].esiasetus, dialogi.tulos) << "the last accepted plan is remembered";
    EXPECT_EQ(kohta.lblSiemen(), "Harbinger, 230 kg/ha");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// The record is cleared before the dialog opens, so a cancelled dialog leaves it empty and does
// not bring the former seed back.
TEST_F(SiemenkohtaTest, ACancelledDialogLeavesTheBoxUncheckedAndKeepsTheRememberedPlan)
{
    valitse(true);
    dialogi.hyvaksy = false;
    EXPECT_EQ(valitse(true), Seuraus::Valmis);
    EXPECT_FALSE(kohta.chkSiemen());
    EXPECT_EQ(kohta.lblSiemen(), "");
    EXPECT_EQ(tietue, SiemenTietue{});
    ASSERT_TRUE(kohta.mtMuistettuSiemen());
    EXPECT_EQ(kohta.mtMuistettuSiemen()->siemen, dialogi.tulos);
}

TEST_F(SiemenkohtaTest, UncheckingClearsTheRecordAndTheLabel)
{
    valitse(true);
    EXPECT_EQ(valitse(false), Seuraus::Valmis);
    EXPECT_FALSE(kohta.chkSiemen());
    EXPECT_EQ(kohta.lblSiemen(), "");
    EXPECT_EQ(tietue, SiemenTietue{});
    // Still the one call from ticking the box: unticking does not open the dialog.
    EXPECT_EQ(dialogi.kutsut.size(), 1);
}

// The missing crop is noticed before anything is cleared, so here, unlike after a cancelled
// dialog, the record keeps its seed.
TEST_F(SiemenkohtaTest, WithoutACropTheUserIsToldAndTheFocusGoesToTheCropList)
{
    const SiemenTietue ennen = tietue;
    EXPECT_EQ(valitse(true, "", false), Seuraus::KohdistaKasviin);
    EXPECT_FALSE(kohta.chkSiemen());
    EXPECT_TRUE(dialogi.kutsut.isEmpty());
    EXPECT_EQ(tietue, ennen);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Valitse ensin viljelykasvi");
    EXPECT_EQ(boxes.messages[0].icon, common::Icon::Warning);
}

// The flag, not the content of the record, decides whether the seed is shown. Filling in a stored
// plan does not make it a preset for later plans.
TEST_F(SiemenkohtaTest, AStoredPlanShowsItsSeedOnlyWhenItUsesOne)
{
    const SiemenTietue tallennettu = siemen("Annabell", 240, "Timotei", 12);
    kohta.Tayta(true, tallennettu);
    EXPECT_TRUE(kohta.chkSiemen());
    EXPECT_EQ(kohta.lblSiemen(), "Annabell, 240 kg/ha / Timotei, 12 kg/ha");
    kohta.Tayta(false, tallennettu);
    EXPECT_FALSE(kohta.chkSiemen());
    EXPECT_EQ(kohta.lblSiemen(), "");
    EXPECT_FALSE(kohta.mtMuistettuSiemen()) << "only an accepted dialog is remembered";
}

} // namespace
