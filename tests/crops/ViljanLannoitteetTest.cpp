/*
 * Plays the choice of fertilisers and seed for a cereal parcel through ViljaMalli and checks
 * labels, messages, stocks and the global state. The fixture fills that state first, then puts
 * lambdas in place of the two fertiliser dialogs; they give the answer a test has left in vastaus
 * or maara. A test picks a crop, sets the amounts to give and prepares the answers before it ticks
 * the box, because ticking runs the choice at once. Recorded limits and messages pile up during a
 * test, so they are cleared before a step whose own entries are counted.
 */
#include "common/NumberRules.h"
#include "crops/ViljaMalli.h"
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

using common::Answer;

// A cereal parcel with a catalogue of an NPK fertiliser and a straight N one;
// the choice dialog answers as the test says and tells the limits it was given.
class ViljanLannoitteetTest : public testing_support::GlobalStateFixture {
protected:
    // An answer of the choice dialog: one fertiliser with its kg/ha, and a second pair for the
    // spring dose of a winter crop. The second pair stays 0 when a single dose is chosen.
    struct Vastaus {
        qint16 lannoite = 0;
        float kgHa = 0;
        qint16 kevat = 0;
        float kevatKg = 0;
    };

    ViljanLannoitteetTest()
    {
        shell::TaytaNimiluettelot(state());
        shell::AsetaTaulukot(state());
        LohkoTietue& lohko = state().LohkoTietue;
        lohko.keyLohko = 7;
        lohko.Lohko = "Pelto";
        lohko.Pala = 2;
        lohko.Maalaji = "HsS, hiesusavi";
        state().TilanPerustiedot = {LohkoTietue{}};
        clsViljavuusnayte nayte;
        nayte.naytMaalaji = "HsS, hiesusavi";
        nayte.naytP = "Tyydyttävä";
        nayte.naytK = "Tyydyttävä";
        state().colLohkonNaytteet.LisaaNayteArvoina(nayte);
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        // Row 0 stays blank because index 0 in the chosen slots means no fertiliser, so the two
        // products sit at 1 and 2.
        t.resize(3);
        t[1].nimi = "Y-lannos";
        // The padding must not reach the labels, which are expected to read "YL 120" with a single
        // blank.
        t[1].lyhenne = "YL  ";
        t[1].NPK = "20-3-9";
        t[1].n = 20;
        t[1].p = 3;
        t[1].k = 9;
        t[2].nimi = "Oulunsalpietari";
        t[2].lyhenne = "OS";
        t[2].NPK = "27-0-0";
        t[2].n = 27;
        malli.dialogit.lannoitteenValinta = [this](qint32 euN, qint32 euP, qint32 euSyysN) {
            rajat << QList<qint32>{euN, euP, euSyysN};
            // The request has to be copied here, as the answer below goes into the same record and
            // overwrites the needs.
            pyynnot << state().LannoitustarveTietue;
            // An empty vastaus plays a cancelled dialog; the limits and the request are noted even
            // then.
            if (!vastaus)
                return false;
            LannoitustarveTietue& t = state().LannoitustarveTietue;
            // The answer travels back in the fields of the need: tarveN takes the fertiliser's
            // index and tarveP its kg/ha, so Vastaus{1, 150} leaves 1 in tarveN and 150 in tarveP.
            t.tarveN = vastaus->lannoite;
            t.tarveP = vastaus->kgHa;
            t.kevatN = vastaus->kevat;
            t.kevatKg = vastaus->kevatKg;
            return true;
        };
        malli.dialogit.maaraaLannoite = [this] { return maara; };
        // The reset comes last, when the name lists, the parcel, the catalogue and the dialogs are
        // in place.
        malli.Nollaa(0);
    }

    // The name must match the crop list exactly, since indexOf gives -1 for an unknown one and
    // that would be passed on as the crop.
    void valitse(const QString& kasvi) { malli.ValitseKasvi(qint16(state().Viljakasvit.indexOf(kasvi))); }
    // The amounts to give: spring N, P, K, autumn N.
    void annettavat(const QString& n, const QString& p, const QString& k, const QString& syysN = "0")
    {
        malli.MuutaSumma(0, n);
        malli.MuutaSumma(1, p);
        malli.MuutaSumma(2, k);
        malli.MuutaTotNsyys(syysN);
    }
    // Slot 0 holds the autumn fertiliser of a winter crop or the main one of a spring crop; slot 1
    // holds the spring dose or the supplementary fertiliser.
    std::array<qint16, 2> paikat() { return {state().ValitutLannoitteet[0], state().ValitutLannoitteet[1]}; }

    ViljaMalli malli;
    std::optional<Vastaus> vastaus;
    std::optional<LANNOITA::Lannoitevalinta> maara;
    QList<QList<qint32>> rajat;
    QList<LannoitustarveTietue> pyynnot;
};

TEST_F(ViljanLannoitteetTest, AWinterCropChoosesBothDosesOrOnlyTheOneNeeded)
{
    valitse("Syysvehnä");
    ASSERT_TRUE(malli.syysvilja());

    // Both doses: the autumn one is asked first, with the autumn aid limit.
    annettavat("90", "15", "30", "30");
    vastaus = Vastaus{1, 150, 2, 300};
    malli.AsetaLannoite(true);
    ASSERT_EQ(pyynnot.size(), 1);
    EXPECT_EQ(pyynnot[0].kasvityyppi.trimmed(), "syysvilja");
    // In a winter crop's request tarveN is the autumn need, here 30, and the spring need of 90
    // goes in kevatN.
    EXPECT_EQ(pyynnot[0].tarveN, 30);
    EXPECT_EQ(pyynnot[0].kevatN, 90);
    // The order differs from that of a spring crop: here label 2 comes first and label 0 last,
    // while for barley the first limit is worked out from label 0.
    EXPECT_EQ(rajat[0], (QList<qint32>{qint32(common::Val(malli.lblEu(2))), qint32(common::Val(malli.lblEu(1))),
                                       qint32(common::Val(malli.lblEu(0)))}));
    EXPECT_EQ(paikat(), (std::array<qint16, 2>{1, 2}));
    EXPECT_EQ(malli.lblLannoite(), "Y-lannos 20-3-9, 150 /  OS 300 kg/ha");

    // "Ei" of a winter crop empties both.
    malli.EiLannoitetta(0);
    EXPECT_EQ(paikat(), (std::array<qint16, 2>{0, 0}));
    EXPECT_EQ(malli.lblLannoite(), "Ei väkilannoitetta");
    // The box stays ticked, because going without fertiliser is also a choice that has been made.
    EXPECT_TRUE(malli.chkLannoite());

    struct Tapaus {
        const char* nimi;
        const char* kevatN;
        const char* syysN;
        const char* P;
        const char* alku;
        const char* loppu;
        std::array<qint16, 2> paikat;
    };
    // P and K are 0 in both cases, so one of the two doses has nothing to give. The dose left out
    // is written as "Ei väkilan." on its own side of the slash.
    const Tapaus tapaukset[] = {
        {"only autumn", "0", "30", "0", "YL 120", "/ Ei väkilan.", {1, 0}},
        {"only spring", "40", "0", "0", "Ei väkilan./ YL 120", "YL 120", {0, 1}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The step before left the box ticked, so it is unticked to let the next tick start the
        // choice from the beginning.
        malli.AsetaLannoite(false);
        annettavat(t.kevatN, t.P, "0", t.syysN);
        rajat.clear();
        boxes.messages.clear();
        boxes.answer(Answer::Yes);
        // The answer names a single fertiliser and the model finds its slot from the dose that is
        // needed: the same answer ends in slot 0 for autumn and in slot 1 for spring.
        vastaus = Vastaus{1, 120};
        malli.AsetaLannoite(true);
        EXPECT_EQ(boxes.texts(),
                  QStringList{"Kevät- tai syyslannoituksessa on ravinteiden tarve 0.\nValitaan vain toinen lannoite."});
        EXPECT_EQ(boxes.messages.value(0).unattended, Answer::No);
        // A choice of one dose passes 0 for the three limits, unlike the label figures of the
        // choice for both doses.
        EXPECT_EQ(rajat, (QList<QList<qint32>>{{0, 0, 0}}));
        EXPECT_TRUE(malli.lblLannoite().startsWith(t.alku)) << malli.lblLannoite().toStdString();
        EXPECT_TRUE(malli.lblLannoite().endsWith(t.loppu)) << malli.lblLannoite().toStdString();
        EXPECT_EQ(paikat(), t.paikat);
        EXPECT_EQ(malli.otaKohde(), ViljaMalli::Kohde::Hyvaksy);
    }

    // Nothing at all to give: Yes leaves the fertiliser out without recomputing.
    malli.AsetaLannoite(false);
    annettavat("0", "0", "0", "0");
    // Taken after the amounts are set but before ticking, so an unchanged value shows that the Yes
    // answer left the carry-over alone.
    const QString seurP = malli.luvut().txtSeurVuodenP;
    boxes.messages.clear();
    boxes.answer(Answer::Yes);
    rajat.clear();
    malli.AsetaLannoite(true);
    EXPECT_EQ(boxes.texts(), QStringList{"Onko kaikkien ravinteiden tarve 0 ?"});
    // With no one there the box is unticked again.
    EXPECT_EQ(boxes.messages.value(0).unattended, Answer::No);
    EXPECT_TRUE(rajat.isEmpty());
    EXPECT_TRUE(malli.chkLannoite());
    EXPECT_EQ(malli.lblLannoite(), "Ei väkilannoitetta");
    EXPECT_EQ(paikat(), (std::array<qint16, 2>{0, 0}));
    EXPECT_EQ(malli.luvut().txtSeurVuodenP, seurP);
}

TEST_F(ViljanLannoitteetTest, ASmallNeedIsAskedAboutOnlyForASpringCrop)
{
    for (const char* kasvi : {"Ohra", "Syysvehnä"}) {
        SCOPED_TRACE(kasvi);
        valitse(kasvi);
        // Barley is asked in spite of the autumn need of 10, which does not count for a spring
        // crop. Winter wheat with the same figures goes straight to the dialog.
        annettavat("4", "2", "5", "10");
        boxes.messages.clear();
        rajat.clear();
        boxes.answer(Answer::Yes);
        vastaus = Vastaus{1, 20, 2, 20};
        malli.AsetaLannoite(true);
        const bool kevat = QString(kasvi) == "Ohra";
        EXPECT_EQ(boxes.texts().contains("Ravinnetarve on merkityksettömän pieni. Jätetäänkö lannoite valitsematta?"),
                  kevat);
        // With no one there the fertiliser is left unchosen rather than the choice opened.
        for (const common::Message& m : boxes.messages) {
            if (m.text.startsWith("Ravinnetarve on merkityksettömän pieni.")) {
                EXPECT_EQ(m.unattended, Answer::Yes);
            }
        }
        EXPECT_EQ(rajat.size(), kevat ? 0 : 1);
        malli.AsetaLannoite(false);
    }
}

TEST_F(ViljanLannoitteetTest, TheSupplementaryFertiliserFirstLowersTheAmountsAndTheLimits)
{
    valitse("Ohra");
    annettavat("80", "10", "20");
    // Read before the supplementary fertiliser is set, because the expected limit is worked out
    // from this figure.
    const double euN = common::Val(malli.lblEu(0));
    maara = LANNOITA::Lannoitevalinta{2, 100};
    malli.Aseta2Lannoite(true);
    EXPECT_TRUE(malli.chk2Lannoite());
    EXPECT_EQ(malli.lblLannoite2(), "Oulunsalpietari 27-0-0, 100 kg/ha");
    // 100 kg/ha of a 27-0-0 product brings 27 kg N, so 80 becomes 53 while P stays at 10.
    EXPECT_EQ(malli.Tot(0), "53");
    EXPECT_EQ(malli.Tot(1), "10");

    vastaus = Vastaus{1, 200};
    malli.AsetaLannoite(true);
    ASSERT_EQ(rajat.size(), 1);
    EXPECT_EQ(rajat[0][0], qint32(std::max(0.0, common::Int(euN - 27 + 0.5))));
    EXPECT_EQ(paikat(), (std::array<qint16, 2>{1, 2}));

    // A winter crop refuses it.
    valitse("Syysruis");
    boxes.messages.clear();
    // An answer is ready, so the refusal cannot come from a cancelled dialog.
    maara = LANNOITA::Lannoitevalinta{2, 100};
    malli.Aseta2Lannoite(true);
    EXPECT_EQ(boxes.texts(), QStringList{"Täydennyslannoite voidaan valita vain kevätviljoille."});
    EXPECT_FALSE(malli.chk2Lannoite());
}

TEST_F(ViljanLannoitteetTest, TheStocksGiveBackTheStoredPlanAndStayWithinTheStartStock)
{
    LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
    t[1].aloitusvarasto = 500;
    t[2].aloitusvarasto = 1000;
    // The stored plan sits at index 1 behind an empty row. It uses 100 kg/ha on 2 ha, which is 200
    // kg of fertiliser 1.
    state().ViljaYhteenveto = {{}, {}};
    state().ViljaYhteenveto[1].Pala = 2;
    state().ViljaYhteenveto[1].lanInd = 1;
    state().ViljaYhteenveto[1].lanKg = 100;
    // The entry carries the fixture's parcel key 7 and plan 1, and the next line marks it as the
    // plan being edited, which is why its 200 kg are given back.
    state().SuunnitelmaHakemisto = {{}, {7, plandb::Kasviryhma::Vilja, 1, {}}};
    state().SuunnitelmaaKorjataan = 1;
    state().ViljaTietue.lanInd = 1;
    state().ViljaTietue.lanKg = 100;

    valitse("Ohra");
    annettavat("100", "20", "30");
    vastaus = Vastaus{1, 400};
    malli.AsetaLannoite(true);
    // 500 − 200 used + 200 given back − 800 taken: held at 0.
    EXPECT_EQ(t[1].varasto, 0);
    EXPECT_EQ(t[2].varasto, 1000);
    malli.AsetaLannoite(false);
    // Without the new dose the stock is 500 − 200 + 200, which is the start stock again.
    EXPECT_EQ(t[1].varasto, 500);
}

TEST_F(ViljanLannoitteetTest, AcceptingWithoutAFertiliserOrWithTheChoiceStarting)
{
    valitse("Ohra");
    annettavat("100", "20", "30");
    boxes.answer(Answer::No);
    EXPECT_TRUE(malli.OK());
    EXPECT_EQ(boxes.texts(), QStringList{"Valitsetko väkilannoitteen?"});
    // No takes the plan: with no one there the choice starts instead.
    EXPECT_EQ(boxes.messages.value(0).unattended, Answer::Yes);
    EXPECT_EQ(state().ViljaTietue.lanNimi0.trimmed(), "Ei lannoitetta");
    EXPECT_EQ(state().LomakeHyvaksytty, -1);

    // Yes brings the fertiliser page forward, starts the choice and keeps the form open.
    malli.AsetaLannoite(false);
    // Accepting set this to -1, so it is put back to 0 before the second round.
    state().LomakeHyvaksytty = 0;
    boxes.messages.clear();
    boxes.answer(Answer::Yes);
    vastaus = Vastaus{1, 300};
    EXPECT_FALSE(malli.OK());
    EXPECT_EQ(malli.otaValilehti(), 1);
    // rajat is not cleared in this test, so a single entry also shows that the No answer opened no
    // choice.
    EXPECT_EQ(rajat.size(), 1);
    EXPECT_TRUE(malli.chkLannoite());
}

TEST_F(ViljanLannoitteetTest, AFertiliserWithPEndsTheExceptionWithTheCerealsWords)
{
    malli.mbTilallaLannan15KgP = true;
    valitse("Ohra");
    malli.AsetaLannanPPoikkeus(10);
    ASSERT_TRUE(malli.mbLannan15kgPKaytossa());
    auto lanta = std::make_shared<clsLanta>();
    lanta->saantiEuP = 5;
    lanta->saantiP = 5;
    state().colLohkonLannat.LisaaLanta(lanta);
    malli.NaytaLannanRavinteet();
    annettavat("100", "0", "30");
    // Fertiliser 1 is 20-3-9, so 300 kg/ha brings 9 kg P. That ends the exception even though the
    // P amount to give is 0.
    vastaus = Vastaus{1, 300};
    boxes.messages.clear();
    malli.AsetaLannoite(true);
    EXPECT_EQ(boxes.texts(),
              QStringList{"Koska lannoite sisältää fosforia, ei lohkolla ei voida käyttää lannan 15kg P poikkeusta."});
    EXPECT_FALSE(malli.mbLannan15kgPKaytossa());
}

TEST_F(ViljanLannoitteetTest, ASeedPlanIsOfferedAgainForTheSameCropAndVariety)
{
    valitse("Ohra");
    QList<bool> esiasetettu;
    // Plays the seed dialog: it accepts the same two seeds at each call and notes whether an
    // earlier plan came along as a preset.
    const auto dialogi = [&](const QString&, float, const QString&, SiemenTietue& siemen,
                             const SiemenTietue* esiasetus) {
        esiasetettu << (esiasetus != nullptr);
        siemen.lajike0 = "Vilde";
        siemen.kgHa0 = 200;
        siemen.lajike1 = "Timotei";
        siemen.kgHa1 = 12;
        return true;
    };
    malli.ValitseSiemen(true, dialogi);
    // Two blanks between the seeds of an accepted plan.
    EXPECT_EQ(malli.lblSiemen(), "Vilde, 200 kg/ha  Timotei, 12 kg/ha");
    // Unticking does not open the dialog: of the five calls in this test the two with false add
    // nothing to esiasetettu.
    malli.ValitseSiemen(false, dialogi);
    malli.ValitseSiemen(true, dialogi);
    // A change of crop drops the offer, so the plan made for Ohra is not handed over for Kaura.
    valitse("Kaura");
    malli.ValitseSiemen(false, dialogi);
    malli.ValitseSiemen(true, dialogi);
    EXPECT_EQ(esiasetettu, (QList<bool>{false, true, false}));
}

} // namespace
