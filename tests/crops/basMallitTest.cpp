/*
 * Exercises plan models: a filled crop form is saved as a model on one parcel and put on the form
 * of another. Most tests follow one path: lohko() sets the current parcel in the global state, a
 * form is cleared and filled, luo() makes the model through the window, toinenLohko() changes the
 * parcel, and NaytaMallit followed by Kayta applies the model. The results are read from the form,
 * from state() and from the messages gathered in boxes. As the state is shared, a parcel must be
 * set before its spreadings are added, and messages are cleared just before the step whose
 * messages are checked. Later tests call basMallit directly for making, deleting and listing.
 */
#include "crops/basMallit.h"
#include "Kasvilomakeaineisto.h"
#include "crops/MallitMalli.h"
#include "crops/MarjaMalli.h"
#include "crops/MuutMalli.h"
#include "crops/NurmiMalli.h"
#include "crops/SiemenMalli.h"
#include "crops/ViljaMalli.h"
#include "shell/Nimiluettelot.h"
#include "support/GlobalStateFixture.h"
#include "support/Levitys.h"

#include <functional>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using crops_tests::lannoite;
using crops_tests::nayte;
using plandb::Kasviryhma;
using testing_support::levitys;

// Positions in a form's own crop list, as given to ValitseKasvi. Ohra and Monivuotinen are both 1
// without clashing, since one is used on the cereal form and the other on the grass form.
const qint16 Ohra = 1;
const qint16 Monivuotinen = 1;
const qint16 PerustaminenSyksylla = 13;
const qint16 Ruokaperuna = 3;
const qint16 Herne = 9;

// Two parcels of one plan: "Pelto" of 2.5 ha on silt clay, where the models
// are made, and "Toinen" of 4 ha, where they are put. The farm is in the south
// (E-Suomi) unless a test moves it. Every fertiliser choice answers Y-lannos at
// 312.6 kg/ha.
class MallitTest : public testing_support::GlobalStateFixture {
protected:
    // The forms and the window are members, so they are already constructed when this body fills
    // the name lists and tables. Each test therefore starts a form with Nollaa or Tayta instead of
    // relying on what it held from construction.
    MallitTest()
    {
        shell::TaytaNimiluettelot(state());
        shell::AsetaTaulukot(state());
        // One farm record, which the tests reach as TilanPerustiedot[0] to move the farm to
        // another region through MKerPaks.
        state().TilanPerustiedot = {LohkoTietue{}};
        // The trailing blanks are deliberate: the model is expected to keep them in Lohko, while
        // the list text is expected to drop them.
        lohko(7, "Pelto   ", 2.5f, "HsS, hiesusavi");
        LannoiteTaulukkoTyyppi& t = state().LannoiteTaulukko;
        // Slot 0 stays blank, so the two fertilisers have the indexes 1 and 2. The tests read
        // index 0 in ValitutLannoitteet as nothing chosen.
        t.resize(3);
        lannoite(t[1], "Y-lannos", "20-3-9", 20, 3, 9);
        lannoite(t[2], "Oulunsalpietari", "27-0-0", 27, 0, 0);
        nayte("HsS, hiesusavi", "Tyydyttävä", "Tyydyttävä");
        for (KasvilomakeMalli* l : std::initializer_list<KasvilomakeMalli*>{&vilja, &muut, &nurmi}) {
            l->msSuunnittelutapa = "Tarkennettu";
            l->msSuunnitelmanVersio = "5";
            // The choice is answered through the need record, whatever the field names suggest:
            // tarveN carries the catalogue index, here 1 for Y-lannos, and tarveP the amount.
            // 312.6 shows up as 313 in the models, so a change from rounding to cutting off, which
            // would give 312, is caught.
            l->dialogit.lannoitteenValinta = [this](qint32, qint32, qint32) {
                state().LannoitustarveTietue.tarveN = 1;
                state().LannoitustarveTietue.tarveP = 312.6f;
                return true;
            };
        }
    }

    // Makes the given parcel the current one. Only the parcel record and the spreadings change;
    // the forms and the seed and fertiliser records keep what the previous parcel left in them.
    // Key 7 gives the identifiers "7" and "P7".
    void lohko(qint32 avain, const QString& nimi, float ala, const QString& maalaji)
    {
        LohkoTietue& l = state().LohkoTietue;
        l.keyLohko = avain;
        l.Lohko = nimi;
        l.kasvuLohTunnus = QString::number(avain);
        l.perLohTunnus = "P" + QString::number(avain);
        l.Pala = ala;
        l.Maalaji = maalaji;
        // The spreadings belong to the parcel being left, so they are dropped here. A test must
        // add its own after this call, or they are lost.
        state().colLohkonLannat.PoistaKaikkiLannat();
    }

    // The default soil equals the first parcel's, so a test that wants another soil group has to
    // pass the soil itself.
    void toinenLohko(const QString& maalaji = "HsS, hiesusavi") { lohko(8, "Toinen", 4.0f, maalaji); }

    // A spreading as the plan stores it, with its keys.
    static clsColLanta::Lanta tallennettuLevitys(qint16 maara)
    {
        clsColLanta::Lanta l = levitys({"Naudan lietelanta", maara});
        // The keys are given values other than zero so that a test can tell a copy whose keys were
        // cleared from one that carried them along.
        l->keyLanta = 11;
        l->fKeyLohko = 7;
        l->fKeySuunnitelma = 3;
        l->milleLevityskerralle = 1;
        return l;
    }

    // The seed dialog's answer: one variety at `kgHa`.
    static Siemenkohta::Siemendialogi siemendialogi(const QString& lajike, float kgHa)
    {
        // Captures by value, because the lambda is called after this function has returned and its
        // reference parameter may be gone by then.
        return [=](const QString&, float ala, const QString&, SiemenTietue& s, const SiemenTietue*) {
            // The name is padded with blanks to 40 characters, so code that builds texts from it
            // has to cope with the padding.
            s.lajike0 = lajike.leftJustified(40);
            s.kgHa0 = kgHa;
            // The total depends on the area the form passes in, so the same rate gives another
            // total on a parcel of another size. The tests use this to see whether a total was
            // worked out anew.
            s.yhteensa0 = float(SiemenMalli::LaskeSimentarveLohkolla(ala, kgHa));
            return true;
        };
    }

    // A row with all its keys and its table name set, which applying a model must clear. It is
    // returned as a shared pointer, so a model that stored the pointer instead of a copy would
    // change together with the form's row.
    static std::shared_ptr<clsKasvinsuojelutietue> kasvinsuojelurivi()
    {
        auto r = std::make_shared<clsKasvinsuojelutietue>();
        r->lAvain = 4;
        r->lLohkonViiteavain = 7;
        r->lSuunnitelmanViiteavain = 3;
        r->sSuunnitelmanViitetaulu = "VILJA";
        r->sAineenNimi = "Tilt";
        r->sMaaranYksikko = "l";
        r->dKayttomaaraPerHa = 0.5;
        return r;
    }

    // Makes a model of the form through the window.
    void luo(KasvilomakeMalli& lomake)
    {
        // This has to come before LuoUusi, which takes no arguments: the form and the area it
        // works with are those given here.
        ikkuna.NaytaMallit(lomake, true, state().LohkoTietue.Pala);
        ikkuna.LuoUusi();
    }

    // The three forms work on the same global state, and the one window serves whichever form the
    // latest NaytaMallit call named.
    ViljaMalli vilja;
    MuutMalli muut;
    NurmiMalli nurmi;
    MallitMalli ikkuna;
};

// --- Making and applying ----------------------------------------------------------------------

TEST_F(MallitTest, ACerealModelGoesToAParcelOfAnotherSoilGroupWithDeepCopies)
{
    vilja.Nollaa(0);
    vilja.ValitseKasvi(Ohra);
    // The spreading goes into the state first, and the form is then told of it by
    // TeeLannanLisaystoimet.
    state().colLohkonLannat.LisaaLanta(tallennettuLevitys(30));
    vilja.TeeLannanLisaystoimet();
    vilja.AsetaLannoite(true);
    vilja.ValitseSiemen(true, siemendialogi("Vilde", 200));
    vilja.mcolKasvinsuojelurivit << kasvinsuojelurivi();
    luo(vilja);
    ASSERT_EQ(state().ViljaMallit.size(), 1);
    // A reference into the list, valid only while no model is added or removed. The rest of this
    // test only applies the model, so it holds to the end.
    const ViljanMallitietue& malli = state().ViljaMallit[0];
    EXPECT_EQ(malli.lannoitteet.paikat[0].lannoite, 1);
    EXPECT_EQ(malli.lannoitteet.paikat[0].kgHa, 313);
    // A yes is held as -1 and a no as 0; a model made without spreadings is checked for 0 further
    // down.
    EXPECT_EQ(malli.lanta, -1);
    EXPECT_EQ(malli.Lohko, "Pelto   ");
    // The texts are saved now because the form is about to be overwritten; after applying, they
    // must come back unchanged.
    const QString lannoiteteksti = vilja.lblLannoite();
    const QString siementeksti = vilja.lblSiemen();

    // Another soil group: without a variety's N the fertiliser still comes, silently.
    toinenLohko("KHt, karkea hieta");
    // The target parcel gets a spreading of its own, different from the model's, to show that
    // applying replaces spreadings and does not add to them.
    state().colLohkonLannat.LisaaLanta(levitys({"Sian lietelanta", 20}));
    boxes.messages.clear();
    ikkuna.NaytaMallit(vilja, true, 4.0);
    // -1 stands for no row chosen in the list. It is enough here because there is just one model.
    ASSERT_TRUE(ikkuna.Kayta(-1));
    EXPECT_EQ(boxes.texts(), QStringList{});
    EXPECT_EQ(vilja.kasvi(), "Ohra");
    // The soil group is that of the target parcel, not the one the model was made on.
    EXPECT_EQ(vilja.miMaalajiryhma(), 1);
    EXPECT_TRUE(vilja.chkLannoite());
    EXPECT_EQ(vilja.lblLannoite(), lannoiteteksti);
    EXPECT_EQ(state().ValitutLannoitteet[0], 1);
    EXPECT_EQ(state().ValitutLannoitemaarat[0], 313.0f);
    EXPECT_EQ(vilja.lblSiemen(), siementeksti);
    EXPECT_EQ(state().SiemenTietue.kgHa0, 200.0f);
    // The rate of 200 kg/ha comes from the model but the total is worked out for 4 ha. The next
    // check makes sure that the totals for 4 and 2.5 ha differ, as otherwise this one could pass
    // with the old total.
    EXPECT_EQ(state().SiemenTietue.yhteensa0, float(SiemenMalli::LaskeSimentarveLohkolla(4.0, 200)));
    EXPECT_NE(state().SiemenTietue.yhteensa0, float(SiemenMalli::LaskeSimentarveLohkolla(2.5, 200)));

    // The parcel's own spreading is gone; the model's came as a copy without keys.
    clsColLanta& lannat = state().colLohkonLannat;
    ASSERT_EQ(lannat.LevityskertojenLkm(), 1);
    // Spreadings are counted from 1. The returned pointer is kept, since the keys are written
    // through it below.
    const clsColLanta::Lanta tuotu = lannat.HaeLanta(1);
    EXPECT_EQ(tuotu->lantanimi().trimmed(), "Naudan lietelanta");
    EXPECT_EQ(std::tuple(tuotu->keyLanta, tuotu->fKeyLohko, tuotu->fKeySuunnitelma), std::tuple(0, 0, 0));
    // Compares the pointers, not the contents: the parcel must have got an object of its own.
    EXPECT_NE(tuotu, malli.lannat.HaeLanta(1));
    ASSERT_EQ(vilja.mcolKasvinsuojelurivit.size(), 1);
    const auto& rivi = *vilja.mcolKasvinsuojelurivit[0];
    EXPECT_EQ(std::tuple(rivi.lAvain, rivi.lLohkonViiteavain, rivi.lSuunnitelmanViiteavain), std::tuple(0, 0, 0));
    EXPECT_EQ(rivi.sSuunnitelmanViitetaulu, "");
    EXPECT_EQ(rivi.sAineenNimi, "Tilt");

    // Storing the parcel keys its spreadings and rows; the model keeps none, and
    // a third parcel gets a spreading equal to the model's.
    tuotu->keyLanta = 40;
    // Written through the parcel's objects. If the model shared them, the checks that follow would
    // find 40, 8 and 9 in it instead of zeros.
    tuotu->fKeyLohko = 8;
    vilja.mcolKasvinsuojelurivit[0]->lAvain = 9;
    EXPECT_EQ(malli.lannat.HaeLanta(1)->keyLanta, 0);
    EXPECT_EQ(malli.lannat.HaeLanta(1)->fKeyLohko, 0);
    EXPECT_EQ(malli.kasvinsuojelurivit[0]->lAvain, 0);
    // Changing the parcel empties the spreadings, so the one found after Kayta can only be the
    // model's. The window is not shown again and still serves the form it was given before.
    lohko(9, "Kolmas", 1.0f, "HsS, hiesusavi");
    ASSERT_TRUE(ikkuna.Kayta(-1));
    ASSERT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 1);
    EXPECT_EQ(*state().colLohkonLannat.HaeLanta(1), *malli.lannat.HaeLanta(1));
}

// A model's seed total worked out for a large parcel can pass what the seed
// dialog's total box takes: it is told and the seed is left to be planned.
TEST_F(MallitTest, AModelsSeedTotalPastItsBoxIsToldAndTheSeedNotTaken)
{
    vilja.Nollaa(0);
    vilja.ValitseKasvi(Ohra);
    vilja.ValitseSiemen(true, siemendialogi("Vilde", 200));
    luo(vilja);
    ASSERT_TRUE(vilja.chkSiemen());

    // The model was made on 2.5 ha, where the total fits. At 200 kg/ha, 600 ha need 120000 kg,
    // which is past the box's limit of 99999.
    lohko(9, "Suuri", 600.0f, "HsS, hiesusavi");
    boxes.messages.clear();
    ikkuna.NaytaMallit(vilja, true, 600.0);
    // A seed that does not fit does not fail the whole: Kayta still returns true, and only the
    // seed is left out.
    ASSERT_TRUE(ikkuna.Kayta(-1));
    EXPECT_EQ(boxes.texts(), QStringList{"Ruudun \"Yhteensä kg\" arvo \"120000\" ei kelpaa: suurin sallittu "
                                         "lukuarvo on 99999."});
    EXPECT_FALSE(vilja.chkSiemen());
    EXPECT_EQ(vilja.lblSiemen(), "");
    // The entire seed record must be blank, not just its total, so that no variety or rate stays
    // behind without a seed chosen on the form.
    EXPECT_EQ(state().SiemenTietue, SiemenTietue{});
}

TEST_F(MallitTest, AVarietysNFollowsOnlyToTheModelsRegionAndSoilGroup)
{
    vilja.Nollaa(0);
    vilja.ValitseKasvi(Ohra);
    {
        // The guard lasts to the end of this block, so the option is set while it is held and the
        // variety's figures are given after its release. Without the braces it would stay in force
        // to the end of the test.
        KasvilomakeMalli::EiLasketaVahti vahti(vilja);
        vilja.ValitseLajikeN(true);
    }
    vilja.AsetaLajikeN(95, 90, "Vilde lajike, jonka nimi on pitkä");
    vilja.AsetaLannoite(true);
    luo(vilja);
    ASSERT_EQ(state().ViljaMallit.size(), 1);
    // The model holds 20 characters of the name, the last of them a blank. The form later gives
    // back the 19 characters without it.
    EXPECT_EQ(state().ViljaMallit[0].lajikkeenNimi, "Vilde lajike, jonka ");

    // One target parcel: its soil, the region number written to MKerPaks, and whether the
    // variety's N is expected to follow. The fertiliser is expected to follow exactly when the
    // variety's N does.
    struct Tapaus {
        const char* nimi;
        QString maalaji;
        qint16 vyohyke;
        bool lajike;
    };
    // One model serves all three cases and the form is not cleared between them. The matching
    // parcel comes first, so the other two also show that the variety and fertiliser it left on
    // the form and in the state are taken off.
    for (const Tapaus& t : {Tapaus{"same parcel kind", "HsS, hiesusavi", 0, true},
                            Tapaus{"another soil group", "KHt, karkea hieta", 0, false},
                            Tapaus{"another region", "HsS, hiesusavi", 1, false}}) {
        SCOPED_TRACE(t.nimi);
        toinenLohko(t.maalaji);
        state().TilanPerustiedot[0].MKerPaks = t.vyohyke;
        boxes.messages.clear();
        ikkuna.NaytaMallit(vilja, true, 4.0);
        ASSERT_TRUE(ikkuna.Kayta(-1));
        EXPECT_EQ(vilja.kasvi(), "Ohra");
        EXPECT_EQ(vilja.chkLajikeN(), t.lajike);
        // With a variety's N in the model the fertiliser stands or falls with it. This differs
        // from the first test, where a model without one brought its fertiliser to another soil
        // group.
        EXPECT_EQ(vilja.chkLannoite(), t.lajike);
        if (t.lajike) {
            EXPECT_EQ(boxes.texts(), QStringList{});
            EXPECT_EQ(vilja.lajikeNValinta().lajikeN, 95);
            EXPECT_EQ(vilja.lajikeNValinta().nimi, "Vilde lajike, jonka");
            EXPECT_EQ(state().ValitutLannoitteet[0], 1);
        } else {
            EXPECT_EQ(boxes.texts(), QStringList{basMallit::EriLohkoLajike});
            EXPECT_EQ(vilja.lblLannoite(), "-");
            EXPECT_EQ(vilja.lblLannoite2(), "-");
            // The index and the amount must be zeroed as well as the labels; otherwise the state
            // would still hold a fertiliser that the form no longer shows.
            EXPECT_EQ(state().ValitutLannoitteet[0], 0);
            EXPECT_EQ(state().ValitutLannoitemaarat[0], 0.0f);
        }
    }
}

TEST_F(MallitTest, AGrassModelFromTheSouthCopiesAllButTheFertilisersToTheMiddle)
{
    nurmi.Nollaa(0);
    nurmi.ValitseKasvi(Monivuotinen);
    nurmi.ValitseTuotantomuoto(1);
    nurmi.ValitseKorjuukerrat(1);
    nurmi.AsetaPerustaminen(1, true);
    state().colLohkonLannat.LisaaLanta(tallennettuLevitys(25));
    nurmi.TeeLannanLisaystoimet();
    nurmi.AsetaKierroksenLannoite(0, true);
    nurmi.ValitseSiemen(true, siemendialogi("Tammisto", 25));
    ASSERT_TRUE(nurmi.chkKierroksenLannoite(0));
    // Kept for comparison, as applying the model rewrites the round's text.
    const QString kierros = nurmi.kierroksenLannoiteteksti(0);
    luo(nurmi);
    ASSERT_EQ(state().NurmiMallit.size(), 1);
    EXPECT_EQ(state().NurmiMallit[0].paikat[0].kgHa, 313);

    struct Tapaus {
        const char* nimi;
        qint16 vyohyke;
        bool lannoitteet;
    };
    for (const Tapaus& t : {Tapaus{"the same region", 0, true}, Tapaus{"K-Suomi", 1, false}}) {
        SCOPED_TRACE(t.nimi);
        // This also empties the spreadings left by the previous case, so the count of one checked
        // below comes from this application.
        toinenLohko();
        state().TilanPerustiedot[0].MKerPaks = t.vyohyke;
        boxes.messages.clear();
        ikkuna.NaytaMallit(nurmi, true, 4.0);
        ASSERT_TRUE(ikkuna.Kayta(-1));
        // The form takes its region from the farm's record and not from the model.
        EXPECT_EQ(nurmi.miAlue(), t.vyohyke);
        EXPECT_EQ(nurmi.kasvi(), "Monivuotinen nurmi");
        EXPECT_EQ(nurmi.optTuotantomuoto(), 1);
        EXPECT_EQ(nurmi.optKorjuukerrat(), 1);
        EXPECT_FALSE(nurmi.chkPerustaminen(0));
        EXPECT_TRUE(nurmi.chkPerustaminen(1));
        // Two cuts and the establishment: three applications.
        EXPECT_TRUE(nurmi.kierroksenLannoiteNakyy(2));
        EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 1);
        // The seed follows to both regions, with its total worked out for 4 ha at 25 kg/ha.
        EXPECT_EQ(state().SiemenTietue.yhteensa0, float(SiemenMalli::LaskeSimentarveLohkolla(4.0, 25)));
        EXPECT_EQ(nurmi.lblSiemen(), state().NurmiMallit[0].lblSiemen);
        EXPECT_EQ(nurmi.chkKierroksenLannoite(0), t.lannoitteet);
        if (t.lannoitteet) {
            EXPECT_EQ(boxes.texts(), QStringList{});
            EXPECT_EQ(nurmi.kierroksenLannoiteteksti(0), kierros);
            // The two outcomes differ here: "-" when the fertilisers were copied, and an empty
            // text when they were left out.
            EXPECT_EQ(nurmi.lblTaydennysKerta(), "-");
            EXPECT_EQ(state().ValitutLannoitemaarat[0], 313.0f);
        } else {
            EXPECT_EQ(boxes.texts(), QStringList{basMallit::EriLohkoLannoitus});
            EXPECT_EQ(nurmi.kierroksenLannoiteteksti(0), "");
            EXPECT_EQ(nurmi.lblTaydennysKerta(), "");
            EXPECT_EQ(state().ValitutLannoitteet[0], 0);
            // The supplement's round must be reset too, so that it does not point at a round whose
            // fertiliser was not copied.
            EXPECT_EQ(nurmi.miTaydennysKerralle, 0);
        }
    }
}

TEST_F(MallitTest, AGrassModelWithoutAProductionFormLeavesNoneSelected)
{
    nurmi.Nollaa(0);
    nurmi.ValitseKasvi(PerustaminenSyksylla);
    // Set after the crop. The check that follows makes sure the form really has no production form
    // before the model is made, or the -1 expected at the end would prove little.
    nurmi.ValitseTuotantomuoto(-1);
    ASSERT_EQ(nurmi.optTuotantomuoto(), -1);
    luo(nurmi);
    toinenLohko();
    boxes.messages.clear();
    ikkuna.NaytaMallit(nurmi, true, 4.0);
    ASSERT_TRUE(ikkuna.Kayta(-1));
    EXPECT_EQ(boxes.texts(), QStringList{});
    EXPECT_EQ(nurmi.kasvi(), "Perustaminen syksyllä");
    EXPECT_EQ(nurmi.optTuotantomuoto(), -1);
    EXPECT_EQ(nurmi.optKorjuukerrat(), 0);
    QStringList tekstit;
    basMallit::LuetteleMallit(nurmi, tekstit);
    // No production form in the text either: the crop follows the parcel's name.
    ASSERT_EQ(tekstit.size(), 1);
    // The parcel's name loses its trailing blanks and the crop its capital letter in the list
    // text, though the form still gives the crop as "Perustaminen syksyllä".
    EXPECT_TRUE(tekstit[0].startsWith("Pelto, perustaminen syksyllä. ")) << tekstit[0].toStdString();
}

TEST_F(MallitTest, AModelGivesBackTheCropAndOptionsItWasMadeFrom)
{
    // What a model holds of the crop: the name, the list index and the grass options.
    using Valinnat = std::tuple<QString, qint16, qint16, qint16, qint16>;
    // Returns copies of the values, so a result stays good when the list of models grows.
    const auto nurmenValinnat = [&](int i) {
        const NurmenMallitietue& m = state().NurmiMallit.at(i);
        return Valinnat(m.kasvi, m.kasviIndeksi, m.tuotantomuoto, m.korjuukerrat, m.ika);
    };
    // Describes one form and how to use it: valitse fills it, and mallinValinnat reads the model
    // at a position from that form's own list. The form is held by reference because the fixture
    // owns it.
    struct Tapaus {
        const char* nimi;
        KasvilomakeMalli& lomake;
        std::function<void()> valitse;
        std::function<Valinnat(int)> mallinValinnat;
        // What applying tells: the rules give no need where no production form is chosen.
        QStringList ilmoitukset;
    };
    const Tapaus tapaukset[] = {
        {"grass for pasture",
         nurmi,
         [&] {
             nurmi.ValitseKasvi(Monivuotinen);
             nurmi.ValitseTuotantomuoto(1);
         },
         nurmenValinnat,
         {}},
        {"grass without a production form", nurmi,
         [&] {
             // As a stored plan may hold it: the crop, and no option of the group selected.
             nurmi.ValitseKasvi(Monivuotinen);
             nurmi.ValitseTuotantomuoto(-1);
         },
         nurmenValinnat, QStringList{NurmiMalli::EiSuositusta}},
        {"cereal",
         vilja,
         [&] { vilja.ValitseKasvi(Ohra); },
         [&](int i) {
             const ViljanMallitietue& m = state().ViljaMallit.at(i);
             // Cereals have no grass options; the zeros fill the tuple so that both kinds can be
             // compared in the same way.
             return Valinnat(m.kasvi, m.kasviIndeksi, 0, 0, 0);
         },
         {}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Grass occurs in two cases, so the models are removed each time. That way positions 0 and
        // 1 always belong to the case at hand.
        basMallit::PoistaKaikkiMallit();
        // The previous case left the second parcel current, so the first one is set again.
        lohko(7, "Pelto", 2.5f, "HsS, hiesusavi");
        t.lomake.Nollaa(0);
        t.valitse();
        const QString kasvi = t.lomake.kasvi();
        // Guards against an empty comparison: if no crop had been chosen, the same "-" before and
        // after would pass.
        ASSERT_NE(kasvi, "-");
        luo(t.lomake);

        toinenLohko();
        boxes.messages.clear();
        ikkuna.NaytaMallit(t.lomake, true, 4.0);
        ASSERT_TRUE(ikkuna.Kayta(-1));
        EXPECT_EQ(boxes.texts(), t.ilmoitukset);
        EXPECT_EQ(t.lomake.kasvi(), kasvi);
        // A model made of what was given back holds what the first one held.
        luo(t.lomake);
        ASSERT_EQ(ikkuna.lstMallit().size(), 2);
        // The second model was made on another parcel, so only the crop and its options are
        // compared, not the whole records.
        EXPECT_EQ(t.mallinValinnat(1), t.mallinValinnat(0));
    }
}

TEST_F(MallitTest, AFortyTonnePotatoModelChoosesItsYieldOptionAndNeeds)
{
    muut.Nollaa(0);
    muut.ValitseKasvi(Ruokaperuna);
    muut.ValitsePerunanSatotaso(1);
    // Shows that the option has taken effect before the model is made. The same figure must come
    // back after applying.
    ASSERT_EQ(muut.luvut().lblKasvi[0], "80");
    luo(muut);
    ASSERT_EQ(state().MuutMallit.size(), 1);
    // The model holds the yield, 40, and not the option's number. Applying it has to find the way
    // back from 40 to option 1, which is checked below.
    EXPECT_EQ(state().MuutMallit[0].satotaso, 40);

    toinenLohko();
    ikkuna.NaytaMallit(muut, true, 4.0);
    ASSERT_TRUE(ikkuna.Kayta(-1));
    EXPECT_EQ(muut.kasvi(), "Ruokaperuna");
    EXPECT_EQ(muut.optPerunanSatotaso(), 1);
    EXPECT_EQ(muut.txtSatotaso(), "40");
    EXPECT_EQ(muut.luvut().lblKasvi[0], "80");
    EXPECT_EQ(muut.luvut().lblEuKasvilaji[0], "100");
}

TEST_F(MallitTest, AModelWithoutSpreadingsTakesTheParcelsOwnAway)
{
    muut.Nollaa(0);
    muut.ValitseKasvi(Herne);
    luo(muut);
    EXPECT_EQ(state().MuutMallit[0].lanta, 0);
    toinenLohko();
    // Added after the model was made, so the model has no spreadings while the target parcel has
    // one. Applying must carry over the lack of them too.
    state().colLohkonLannat.LisaaLanta(levitys({}));
    muut.TeeLannanLisaystoimet();
    ikkuna.NaytaMallit(muut, true, 4.0);
    ASSERT_TRUE(ikkuna.Kayta(-1));
    EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 0);
    EXPECT_EQ(muut.kasvi(), "Herne");
}

TEST_F(MallitTest, AModelWithoutACropOrSeedAmountIsMadeAndPutOnTheFormOfEachKind)
{
    struct Tapaus {
        const char* nimi;
        KasvilomakeMalli& lomake;
        // The grass text names no seed.
        QString teksti;
    };
    // Each kind of form must cope with a model whose crop is "-". The expected text is only the
    // beginning, since what follows is not the concern here.
    for (const Tapaus& t : {Tapaus{"cereal", vilja, "Pelto, -. Vilde"}, Tapaus{"other crops", muut, "Pelto, -. Vilde"},
                            Tapaus{"grass", nurmi, "Pelto, -. "}}) {
        SCOPED_TRACE(t.nimi);
        lohko(7, "Pelto", 2.5f, "HsS, hiesusavi");
        t.lomake.Nollaa(0);
        // Sets the seed and its text directly, without the dialog, which is how a seed with a rate
        // of 0 gets on the form.
        t.lomake.AsetaMallinSiemen(true, "Vilde 0 kg/ha");
        state().SiemenTietue.lajike0 = "Vilde";
        // A total that does not match a rate of 0. The 0 expected after applying shows that the
        // total was worked out anew and not copied.
        state().SiemenTietue.yhteensa0 = 7;
        luo(t.lomake);
        ASSERT_EQ(ikkuna.lstMallit().size(), 1);
        EXPECT_TRUE(ikkuna.lstMallit()[0].startsWith(t.teksti)) << ikkuna.lstMallit()[0].toStdString();

        toinenLohko();
        boxes.messages.clear();
        ikkuna.NaytaMallit(t.lomake, true, 4.0);
        ASSERT_TRUE(ikkuna.Kayta(-1));
        EXPECT_EQ(t.lomake.kasvi(), "-");
        EXPECT_EQ(state().SiemenTietue.yhteensa0, 0.0f);
        EXPECT_EQ(t.lomake.lblSiemen(), "Vilde 0 kg/ha");
        // Other notices may come, but none may carry the text used for errors in making a model.
        for (const QString& teksti : boxes.texts())
            EXPECT_FALSE(teksti.contains(basMallit::Muodostaminen)) << teksti.toStdString();
        ikkuna.Poista(-1);
    }
}

// A model made from a stored plan whose main fertiliser the catalogue has lost
// since, put on another parcel: the plan stored there names the fertiliser as
// the model holds it with its index, never "Ei lannoitetta" beside the index.
TEST_F(MallitTest, AFertiliserGoneFromTheCatalogueKeepsItsNameWithItsIndexOnAnotherParcel)
{
    const QString Poistettu = "Poistettu Y-lannos  20-3-9";
    // One form with the steps that differ by kind: filling a plan, changing the fertiliser in the
    // stored record, and reading it back from there.
    struct Tapaus {
        const char* nimi;
        KasvilomakeMalli& lomake;
        // The plan with the first fertiliser, and it gone from the catalogue.
        std::function<void()> suunnitelma;
        std::function<void(qint16, const QString&)> kadota;
        // The stored fertiliser's index and name.
        std::function<std::pair<qint16, QString>()> tallennettu;
        // The answer to the form's questions at "Hyväksy" that lets the plan stand.
        common::Answer hyvaksyen = common::Answer::No;
    };
    const Tapaus tapaukset[] = {
        {"cereal", vilja,
         [&] {
             vilja.ValitseKasvi(Ohra);
             vilja.AsetaLannoite(true);
         },
         [&](qint16 i, const QString& n) {
             state().ViljaTietue.lanInd = i;
             state().ViljaTietue.lanNimi0 = n;
         },
         [&] { return std::pair(state().ViljaTietue.lanInd, state().ViljaTietue.lanNimi0); }},
        {"other crops", muut,
         [&] {
             muut.ValitseKasvi(Ruokaperuna);
             muut.AsetaLannoite(true);
         },
         [&](qint16 i, const QString& n) {
             state().MuutTietue.lanInd = i;
             state().MuutTietue.lanNimi = n;
         },
         [&] { return std::pair(state().MuutTietue.lanInd, state().MuutTietue.lanNimi); }},
        {"grass", nurmi,
         [&] {
             nurmi.ValitseKasvi(Monivuotinen);
             nurmi.AsetaKierroksenLannoite(0, true);
         },
         [&](qint16 i, const QString& n) {
             state().NurmiTietue.lan1Ind = i;
             state().NurmiTietue.lan1Nimi = n;
         },
         [&] { return std::pair(state().NurmiTietue.lan1Ind, state().NurmiTietue.lan1Nimi); }, common::Answer::Yes},
    };
    // The order matters: OK stores the plan, kadota then changes the stored fertiliser, and Tayta
    // brings the change to the form. Were kadota called before OK, storing would overwrite its
    // index and name with those of the fertiliser chosen on the form.
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        lohko(7, "Pelto", 2.5f, "HsS, hiesusavi");
        t.lomake.Nollaa(0);
        t.suunnitelma();
        // Queues the same answer four times for the questions OK may ask. What is left over is
        // discarded by clearAnswers, so that it does not answer a later question.
        for (int i = 0; i < 4; ++i)
            boxes.answer(t.hyvaksyen);
        ASSERT_TRUE(t.lomake.OK()) << boxes.texts().join(" / ").toStdString();
        boxes.clearAnswers();
        // The catalogue in this fixture has slots 0 to 2, so index 9 points past its end and the
        // name can only come from the plan itself.
        t.kadota(9, Poistettu);
        t.lomake.Tayta();
        luo(t.lomake);
        ASSERT_EQ(ikkuna.lstMallit().size(), 1);

        toinenLohko();
        // Clears the form so that it does not simply go on holding the fertiliser filled in above.
        t.lomake.Nollaa(0);
        ikkuna.NaytaMallit(t.lomake, true, 4.0);
        ASSERT_TRUE(ikkuna.Kayta(-1));
        for (int i = 0; i < 4; ++i)
            boxes.answer(t.hyvaksyen);
        ASSERT_TRUE(t.lomake.OK()) << boxes.texts().join(" / ").toStdString();
        boxes.clearAnswers();
        // The index and the name are compared as a pair, because neither is right without the
        // other. The cast gives both pairs the same type.
        EXPECT_EQ(t.tallennettu(), std::pair(qint16(9), Poistettu));
        ikkuna.Poista(-1);
    }
}

TEST_F(MallitTest, MakingLeavesOutTheRefinementFieldBalanceAndTraceElementsAndSaysSo)
{
    // The fields are written straight to the stored record, and Tayta then brings them to the form
    // as if a saved plan had been opened.
    ViljaTietue& v = state().ViljaTietue;
    v.KasviList = Ohra;
    v.iNTarkennuksenTyyppi = 2;
    v.iEuNtarkennusKg = -20;
    v.dPeltotaseN = 5;
    v.chkHivenet = 1;
    vilja.Tayta();
    boxes.messages.clear();

    // A form that is not shown makes nothing.
    EXPECT_EQ(basMallit::LuoViljaMalli(vilja, false, true), 0);
    EXPECT_TRUE(state().ViljaMallit.isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{});

    // -1 tells that a model was made, and 0, as above, that none was.
    EXPECT_EQ(basMallit::LuoViljaMalli(vilja, true, true), -1);
    ASSERT_EQ(boxes.messages.size(), 3);
    EXPECT_EQ(boxes.texts()[0], basMallit::Tarkennusta);
    EXPECT_EQ(boxes.texts()[1], basMallit::Peltotasetta);
    // The text starts with a line break, so splitting it gives an empty first part and then the
    // sentence.
    const QStringList rivit = boxes.texts()[2].split('\r');
    EXPECT_EQ(rivit, (QStringList{"", "Hivenlannoitusta ei lueta malliin."}));
    EXPECT_EQ(boxes.messages[2].icon, common::Icon::Information);
    EXPECT_EQ(state().ViljaMallit[0].hivenet, 0);

    // Without messages wanted the trace-element notice is not given.
    boxes.messages.clear();
    EXPECT_EQ(basMallit::LuoViljaMalli(vilja, true, false), -1);
    // Turning messages off silences only the trace-element notice; the other two are still given.
    EXPECT_EQ(boxes.texts(), (QStringList{basMallit::Tarkennusta, basMallit::Peltotasetta}));
    EXPECT_EQ(state().ViljaMallit.size(), 2);
}

// --- The window's buttons and deleting ---------------------------------------------------------

TEST_F(MallitTest, UsingAndDeletingNeedAChoiceOnlyAmongSeveralModels)
{
    vilja.Nollaa(0);
    ikkuna.NaytaMallit(vilja, true, 2.5);
    // An empty list: nothing happens.
    EXPECT_FALSE(ikkuna.Kayta(-1));
    ikkuna.Poista(-1);
    EXPECT_EQ(boxes.texts(), QStringList{});

    for (const char* nimi : {"Eka", "Toka"}) {
        lohko(7, nimi, 2.5f, "HsS, hiesusavi");
        // The form is filled afresh for each parcel, so the two models differ in the parcel's name
        // only.
        vilja.Nollaa(0);
        vilja.ValitseKasvi(Ohra);
        luo(vilja);
    }
    ASSERT_EQ(ikkuna.lstMallit().size(), 2);
    // With two models, -1 is no longer enough: using and deleting each ask for a choice and change
    // nothing. The messages below come in the order of these two calls.
    EXPECT_FALSE(ikkuna.Kayta(-1));
    ikkuna.Poista(-1);
    EXPECT_EQ(boxes.texts(), (QStringList{MallitMalli::ValitseKaytettava, MallitMalli::ValitsePoistettava}));
    EXPECT_EQ(state().ViljaMallit.size(), 2);

    // The first deleted, the other is model 0 and is used without a choice.
    ikkuna.Poista(0);
    ASSERT_EQ(ikkuna.lstMallit().size(), 1);
    // Positions close up after a deletion, so a position taken earlier may point at another model
    // afterwards.
    EXPECT_EQ(state().ViljaMallit[0].Lohko, "Toka");
    toinenLohko();
    EXPECT_TRUE(ikkuna.Kayta(-1));
    EXPECT_EQ(vilja.kasvi(), "Ohra");
}

TEST_F(MallitTest, DeletingKeepsTheOrderAndTheLastOneReleasesTheList)
{
    for (const char* nimi : {"A", "B", "C"}) {
        lohko(7, nimi, 2.5f, "HsS, hiesusavi");
        state().colLohkonLannat.LisaaLanta(levitys({}));
        muut.Nollaa(0);
        // Makes the model without the window. The form has no crop chosen, which does not prevent
        // it.
        ASSERT_EQ(basMallit::LuoMuutMalli(muut, true, true), -1);
    }
    // Positions count from 0, so this removes the middle one, "B". The others must keep their
    // order.
    EXPECT_EQ(basMallit::PoistaMalli(Kasviryhma::Muut, 1, false), -1);
    ASSERT_EQ(state().MuutMallit.size(), 2);
    EXPECT_EQ(state().MuutMallit[0].Lohko, "A");
    EXPECT_EQ(state().MuutMallit[1].Lohko, "C");

    // Kinds without models, or none at all, delete nothing.
    EXPECT_EQ(basMallit::PoistaMalli(Kasviryhma::Vilja, 0, false), 0);
    EXPECT_EQ(basMallit::PoistaMalli(Kasviryhma::Marja, 0, false), 0);
    EXPECT_EQ(basMallit::PoistaMalli(std::nullopt, 0, false), 0);
    // A position past the end is an error told with its place.
    EXPECT_EQ(basMallit::PoistaMalli(Kasviryhma::Muut, 5, false), 0);
    // Exactly one message: the three calls for kinds without models stayed silent, and only the
    // bad position was told.
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts()[0].contains(basMallit::Poistaminen));
    // The last argument set to true keeps the error quiet; the result is still 0, so a caller can
    // rely on that alone.
    EXPECT_EQ(basMallit::PoistaMalli(Kasviryhma::Muut, 5, true), 0);
    EXPECT_EQ(boxes.messages.size(), 1);

    // Position 0 is given twice on purpose: once "A" is gone, "C" has moved there.
    EXPECT_EQ(basMallit::PoistaMalli(Kasviryhma::Muut, 0, false), -1);
    EXPECT_EQ(basMallit::PoistaMalli(Kasviryhma::Muut, 0, false), -1);
    EXPECT_TRUE(state().MuutMallit.isEmpty());
    // The memory must be given up, not just the contents, so the capacity is checked besides
    // emptiness. Making "D" next shows that the released list can be used again.
    EXPECT_EQ(state().MuutMallit.capacity(), 0);
    lohko(7, "D", 2.5f, "HsS, hiesusavi");
    ASSERT_EQ(basMallit::LuoMuutMalli(muut, true, true), -1);
    QStringList tekstit;
    EXPECT_EQ(basMallit::LuetteleMallit(muut, tekstit), 1);
    EXPECT_TRUE(tekstit[0].startsWith("D, "));
}

TEST_F(MallitTest, AllModelsOfEveryKindGoTogether)
{
    // Blank records are enough, as only the counts matter. The counts differ so that no kind
    // passes on another's number.
    state().ViljaMallit = {ViljanMallitietue{}, ViljanMallitietue{}};
    state().MuutMallit = {MuidenMallitietue{}};
    state().NurmiMallit = {NurmenMallitietue{}, NurmenMallitietue{}, NurmenMallitietue{}};
    basMallit::PoistaKaikkiMallit();
    EXPECT_TRUE(state().ViljaMallit.isEmpty());
    EXPECT_TRUE(state().MuutMallit.isEmpty());
    EXPECT_TRUE(state().NurmiMallit.isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{});
}

TEST_F(MallitTest, TheBerryFormsWindowListsNothingAndItsButtonsDoNothing)
{
    // A cereal model is present so that the window has something to show by mistake. It must
    // neither be listed nor be touched by the buttons.
    state().ViljaMallit = {ViljanMallitietue{}};
    MarjaMalli marja;
    marja.Nollaa(0);
    ikkuna.NaytaMallit(marja, true, 2.5);
    EXPECT_TRUE(ikkuna.lstMallit().isEmpty());
    ikkuna.LuoUusi();
    EXPECT_FALSE(ikkuna.Kayta(0));
    ikkuna.Poista(0);
    EXPECT_TRUE(ikkuna.lstMallit().isEmpty());
    EXPECT_EQ(state().ViljaMallit.size(), 1);
    EXPECT_TRUE(state().MuutMallit.isEmpty());
    EXPECT_TRUE(state().NurmiMallit.isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{});
}

// --- List texts --------------------------------------------------------------------------------

TEST_F(MallitTest, TheListTextsOfTheThreeKinds)
{
    // One spreading shared by the models below. Its text is taken from LannanCaption, so the
    // expected lines do not depend on the exact wording, only on its place at the end.
    const clsColLanta lannat = testing_support::levitykset({{}});
    const QString lanta = lannat.LannanCaption();
    // An empty caption would make the lines with and without a spreading look nearly the same, so
    // the test stops here in that case.
    ASSERT_FALSE(lanta.isEmpty());

    NurmenMallitietue n;
    n.Lohko = "Niitty   ";
    n.kasvi = "Monivuotinen nurmi";
    n.tuotantomuoto = 0;
    // The middle round is empty and must be passed over without leaving an extra full stop between
    // its neighbours.
    n.kierroksenTeksti = {"Y-lannos 300 kg", "", "Oulunsalpietari 100 kg"};
    n.lannat = lannat;
    NurmenMallitietue laidun = n;
    // The production form decides the word after the parcel's name: 0 gives "säilörehu", 2 gives
    // "kuivaheinä", and -1 in the next model gives none. Without a spreading the text ends with no
    // full stop.
    laidun.tuotantomuoto = 2;
    laidun.lannat = {};
    NurmenMallitietue eiMuotoa = laidun;
    eiMuotoa.tuotantomuoto = -1;

    MuidenMallitietue m;
    m.Lohko = "Pelto";
    m.kasvi = "Tattari";
    // "-" means that no seed is chosen. The record still names "Kora", yet the text must leave it
    // out; the copy below has a real seed text and does name it.
    m.lblSiemen = "-";
    m.siemen.lajike0 = "Kora";
    m.lannoitteet.lblLannoite = "Y-lannos 200 kg/ha";
    MuidenMallitietue siemen = m;
    siemen.lblSiemen = "Kora 80 kg/ha";
    siemen.siemen.lajike0 = "Kora        ";
    siemen.lannoitteet.lblLannoite2 = "Oulunsalpietari 50 kg/ha";
    siemen.lannat = lannat;

    ViljanMallitietue v;
    // Blanks on both sides of the name are dropped, giving "Ylä" in the text.
    v.Lohko = " Ylä ";
    v.kasvi = "Ohra";
    v.lajikkeenNimi = "Vilde  ";
    v.chkSuojavilja = true;
    v.lannoitteet.lblLannoite = "Y-lannos 313 kg/ha";
    ViljanMallitietue siemenella = v;
    siemenella.lblSiemen = "Vilde 200 kg/ha";
    // Both a variety for the N and a seed are set here, and the seed's variety is the one named:
    // "Saana", not "Vilde". The model above has no seed text and so falls back on "Vilde".
    siemenella.siemen.lajike0 = "Saana ";
    siemenella.chkSuojavilja = false;
    siemenella.lannat = lannat;

    state().NurmiMallit = {n, laidun, eiMuotoa};
    state().MuutMallit = {m, siemen};
    state().ViljaMallit = {v, siemenella};

    struct Tapaus {
        const char* nimi;
        const KasvilomakeMalli& lomake;
        QStringList tekstit;
    };
    const Tapaus tapaukset[] = {
        {"grass",
         nurmi,
         {"Niitty, säilörehu, monivuotinen nurmi. Y-lannos 300 kg. Oulunsalpietari 100 kg. " + lanta,
          "Niitty, kuivaheinä, monivuotinen nurmi. Y-lannos 300 kg. Oulunsalpietari 100 kg",
          "Niitty, monivuotinen nurmi. Y-lannos 300 kg. Oulunsalpietari 100 kg"}},
        {"other crops",
         muut,
         {"Pelto, tattari. Y-lannos 200 kg/ha",
          "Pelto, tattari. Kora. Y-lannos 200 kg/ha. Oulunsalpietari 50 kg/ha. " + lanta}},
        {"cereal",
         vilja,
         {"Ylä, ohra. Vilde, suojavilja. Y-lannos 313 kg/ha", "Ylä, ohra. Saana. Y-lannos 313 kg/ha. " + lanta}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        QStringList tekstit;
        EXPECT_EQ(basMallit::LuetteleMallit(t.lomake, tekstit), t.tekstit.size());
        EXPECT_EQ(tekstit, t.tekstit);
    }
    MarjaMalli marja;
    // Starts with an old line to show that the list is emptied even when the form has no models to
    // put in it.
    QStringList tekstit{"vanha"};
    EXPECT_EQ(basMallit::LuetteleMallit(marja, tekstit), 0);
    EXPECT_TRUE(tekstit.isEmpty());
}

} // namespace
