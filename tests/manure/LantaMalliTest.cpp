/*
 * Exercises the model behind the manure spreading form without any window. A test opens the model
 * with the needs, chooses manure type, method and amount, and reads back texts, supplies and
 * warnings; Hyvaksy or one of the Poistu methods then says through Jatko whether the form is
 * accepted or which control gets the focus. The model works on the global type table, the parcel's
 * spreadings and the record of used manure, so tests set these up directly and look there for the
 * stored result. Questions go to the recording presenter, which takes the queued answers in the
 * order asked.
 */
#include "manure/LantaMalli.h"

#include "common/Presenter.h"
#include "support/GlobalStateFixture.h"

#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using common::Answer;
using common::Buttons;
using common::Icon;
using Kutsuja = LantaMalli::Kutsuja;
using Ohjain = LantaMalli::Ohjain;

// Builds a manure type. The contents are per cubic metre unless perTonni is set, kgM3 is the
// weight that converts between the two, and 0 there means that no conversion is possible. pPros is
// the percentage of the phosphorus that counts as supply.
LantalajiTietue laji(qint32 key, const char* nimi, float n, float p, float k, float kokonaisN = 0, float kgM3 = 1000,
                     bool perTonni = false, qint16 pPros = 100, qint16 varasto = 0)
{
    LantalajiTietue l;
    l.keyLantalaji = key;
    l.nimi = QString::fromUtf8(nimi);
    l.NPit = n;
    l.PPit = p;
    l.KPit = k;
    l.KokonaisN = kokonaisN;
    l.kgM3 = kgM3;
    l.pitOnKgPerTonni = perTonni;
    l.PnHyvaksikayttoPros = pPros;
    l.aloitusvarastoM3 = varasto;
    return l;
}

// Positions in the type list below.
enum Laji : int { Liete = 1, Kuivike, Tonneittain, Painoton, Virtsa, Tuntematon };

// Gives each test seven manure types, a parcel of 2 ha and a closed model.
class LantaMalliTest : public testing_support::GlobalStateFixture {
protected:
    LantaMalliTest()
    {
        // Position 0 is the placeholder. Keys run the opposite way to positions, so the slurry at
        // position 1 has key 6, and a mix-up of key and position shows in the results.
        state().LantalajiTaulukko = {
            laji(7, "-", 0, 0, 0),
            laji(6, "Naudan lietelanta", 2.0f, 0.5f, 3.0f, 3.0f, 1000, false, 85, 500),
            laji(5, "Naudan kuivikelanta", 1.0f, 1.0f, 4.0f, 5.0f, 800, true, 100, 300),
            laji(4, "Tonneittain", 1.0f, 0, 0, 1.0f, 800, true),
            laji(3, "Painoton", 1.0f, 0, 0, 1.0f, 0, false, 100, 100),
            laji(2, "Naudan virtsa", 3.0f, 0, 5.0f, 4.0f, 1000),
            laji(1, "Kompostoitu seos", 1.0f, 1.0f, 1.0f, 1.0f, 1000),
        };
        // The area matters for the stock figures, where an amount per hectare is multiplied by it;
        // the supplies are per hectare.
        state().LohkoTietue.keyLohko = 11;
        state().LohkoTietue.Pala = 2.0f;
    }

    // Members are initialised before the constructor body runs, so the model is made while the
    // type table is not yet filled. It has to see later changes in these objects, which the tests
    // also make between openings.
    LantaMalli malli{state().LantalajiTaulukko, state().colLohkonLannat, state().colKaytetytLannat, state().LohkoTietue,
                     state().SuunnitelmaaKorjataan};

    // Opens with the needs N, P, K = aid N, aid P.
    void avaa(double euN = 100, double euP = 30, double K = 100, Kutsuja kutsuja = Kutsuja::Vilja, qint16 pakotettu = 0)
    {
        // The order is N, P, K, aid N, aid P. A failed assertion here leaves only this helper, not
        // the calling test.
        ASSERT_TRUE(malli.Avaa({euN, euP, K, euN, euP}, kutsuja, pakotettu));
    }
    void valitse(int lantalaji, int tapa, const char* maara)
    {
        // The type has to come first, because choosing one resets method and amount. The amount
        // comes last, so the choice of method still sees 0 and raises no question about it.
        malli.ValitseLantalaji(lantalaji);
        malli.ValitseLevitystapa(tapa);
        malli.AsetaMaara(maara);
    }
    void lisaaAiempi(qint16 kerta, qint16 tapa, qint16 maara, float kokonaisN, qint16 keyLaji = 6)
    {
        // Adds a spreading straight to the parcel's collection, past the model and its checks.
        // Total nitrogen is given as a finished figure and is not worked out from the amount.
        auto l = std::make_shared<clsLanta>();
        l->milleLevityskerralle = kerta;
        l->levitystapa = tapa;
        l->maara = maara;
        l->keyLantalaji = keyLaji;
        l->tilPaino = 1000;
        l->saantiKokonaisN = kokonaisN;
        l->setLantanimi("Naudan lietelanta");
        state().colLohkonLannat.LisaaLanta(l);
    }
};

TEST_F(LantaMalliTest, SuppliesFollowTheMethodAndTheTypesShares)
{
    avaa(40, 20, 100);
    valitse(Liete, LantaMalli::SyksyMultaus, "30");
    EXPECT_EQ(malli.hyvaksikaytto(), (std::array<QString, 3>{"75", "85", "100"}));
    // 30 m3 × 2.0 × 75 % = 45 for N, 30 × 0.5 × 85 % = 12.75, shown as 13, for P, and 30 × 3.0 =
    // 90 for K.
    EXPECT_EQ(malli.saanti(), (std::array<QString, 3>{" 45", " 13", " 90"}));
    // Total nitrogen is not reduced by the method: 30 × 3.0 = 90.
    EXPECT_EQ(malli.lblKokonaisN(), "90");
    // Aid N 40 is exceeded by 5, aid P 20 leaves 7, K 100 leaves 10.
    EXPECT_EQ(malli.erotus(), (std::array<QString, 3>{" 0", "7", "10"}));
    EXPECT_EQ(malli.ylitys(), (std::array<QString, 3>{"5", " 0", " 0"}));
    // Spring spreading takes all of the soluble N.
    malli.ValitseLevitystapa(1);
    // The same 30 m3 now counts in full, 30 × 2.0 = 60, and the amount survives the change of
    // method.
    EXPECT_EQ(malli.saanti()[LantaMalli::N], " 60");
    EXPECT_EQ(malli.valittuKerta(), 1);
}

// The amount has to be in the unit of the contents before they are multiplied. With contents per
// tonne, 20 m3 at 800 kg/m3 is 16 t and gives 16 kg. Without a volume weight tonnes cannot become
// cubic metres, and the supply is 0.
TEST_F(LantaMalliTest, AmountIsTurnedIntoTheUnitOfTheContents)
{
    // N content 1.0 at 100 %: the N supply is u.
    struct Tapaus {
        int lantalaji;
        bool tonnia;
        const char* maara;
        QString saanti;
    };
    const Tapaus tapaukset[] = {
        {Tonneittain, true, "20", " 20"},  // per tonne, t/ha
        {Tonneittain, false, "20", " 16"}, // per tonne, m3/ha at 800 kg/m3
        {Painoton, false, "20", " 20"},    // per m3, m3/ha
        {Painoton, true, "20", " 0"},      // per m3, t/ha without a volume weight
        {Kuivike, false, "0", " 0"},
    };
    avaa();
    for (const Tapaus& t : tapaukset) {
        malli.ValitseLantalaji(t.lantalaji);
        malli.ValitseLevitystapa(1);
        // The unit is set after the type, because the type brings its own unit with it.
        malli.ValitseYksikko(t.tonnia);
        malli.AsetaMaara(t.maara);
        EXPECT_EQ(malli.saanti()[LantaMalli::N], t.saanti) << t.lantalaji << " " << t.tonnia;
    }
}

TEST_F(LantaMalliTest, ChoosingATypeShowsItsUnitDateAndContents)
{
    state().LantalajiTaulukko[Kuivike].txtPaivamaara = "12.3.2024";
    // A content of -1 means that none is known, and the box then shows a dash instead of a number.
    state().LantalajiTaulukko[Kuivike].PPit = -1;
    avaa();
    // Method and amount are filled in here so that their reset by the next choice of type can be
    // seen.
    valitse(Liete, 3, "25");
    malli.ValitseLantalaji(Kuivike);
    // The contents of this type are per tonne, so the amount's unit and both captions change to
    // tonnes.
    EXPECT_TRUE(malli.tonnia());
    EXPECT_EQ(malli.lblMaara(), "Määrä, t/ha");
    EXPECT_EQ(malli.lblRavinnepitoisuus(), "Ravinnepitoisuus, kg/t");
    EXPECT_EQ(malli.lblNaytteenPvm(), "Analyysin pvm: 12.3.2024");
    EXPECT_EQ(malli.pitoisuus(), (std::array<QString, 3>{"1.00", "-", "4.00"}));
    EXPECT_EQ(malli.levitystapa(), 0);
    EXPECT_EQ(malli.maara(), "0");
    EXPECT_EQ(malli.lblAloitusvarasto(), "300");

    malli.ValitseLantalaji(Liete);
    EXPECT_FALSE(malli.tonnia());
    EXPECT_EQ(malli.lblMaara(), "Määrä, m3/ha");
    // The slurry has no analysis date, so the line of the previous type has to be emptied.
    EXPECT_EQ(malli.lblNaytteenPvm(), "");
    EXPECT_EQ(malli.hyvaksikaytto()[LantaMalli::P], "85");

    // An emptied content box counts as 0.
    malli.AsetaPitoisuus(LantaMalli::K, "");
    // The empty box becomes 0 only when it is left, not while the user is still typing.
    malli.PoistuPitoisuudesta(LantaMalli::K);
    EXPECT_EQ(malli.pitoisuus()[LantaMalli::K], "0");
    // The placeholder has no stock, and both stock labels fall back to 0.
    malli.ValitseLantalaji(0);
    EXPECT_EQ(malli.lblAloitusvarasto(), "0");
    EXPECT_EQ(malli.lblvarastoaJaljella(), "0");
}

TEST_F(LantaMalliTest, NextYearNitrogenOnlyWhenTheAfterEffectIsTicked)
{
    state().LantalajiTaulukko[Tonneittain].nimi = "Sian kuivikelanta";
    avaa();
    valitse(Kuivike, 1, "20");
    EXPECT_EQ(malli.txtSeurVuodenEuN(), "0");
    malli.VaihdaJalkivaikutus(true);
    // With the tick, 20 t of this manure gives 20 kg, while the 19 t set below gives none: the
    // figure starts at an amount and does not grow evenly with it.
    EXPECT_EQ(malli.txtSeurVuodenEuN(), "20");
    // The own carry-over: 20 t × (5.0 − 1.0) / 4.
    EXPECT_EQ(malli.omaJalkivaikutus(), 20);
    malli.AsetaMaara("19");
    EXPECT_EQ(malli.txtSeurVuodenEuN(), "0");
    valitse(Tonneittain, 1, "25");
    // The tick stays on when the type changes. 25 t of the type renamed above gives 10, so this
    // figure is not the same for all manures.
    EXPECT_EQ(malli.txtSeurVuodenEuN(), "10");
    valitse(Virtsa, 1, "30");
    // The carry-over formula alone would give 30 × (4.0 - 3.0) / 4 = 7.5, but urine is taken to
    // leave nothing for the next year.
    EXPECT_EQ(malli.omaJalkivaikutus(), 0);
}

TEST_F(LantaMalliTest, AmountFromANeed)
{
    // These contents make round numbers: a need of 60 over 3.0 is 20 m3, and the phosphorus
    // content of 0 leads to the division that has to be refused.
    state().LantalajiTaulukko[Liete].NPit = 3.0f;
    state().LantalajiTaulukko[Liete].PPit = 0;
    avaa(60, 20, 0);
    // Without a manure type there is no content to divide by, so the user is told and the amount
    // stays at 0.
    malli.LaskeMaara(LantaMalli::N);
    EXPECT_TRUE(boxes.texts().contains("Valitse ensin lantalaji."));
    EXPECT_EQ(malli.maara(), "0");

    malli.ValitseLantalaji(Liete);
    malli.ValitseLevitystapa(1);
    boxes.messages.clear();
    // An empty Jatko means carry on: nothing is accepted and no control asks for the focus.
    EXPECT_EQ(malli.LaskeMaara(LantaMalli::N), LantaMalli::Jatko{});
    EXPECT_EQ(malli.maara(), "20");
    EXPECT_TRUE(boxes.messages.isEmpty());

    malli.LaskeMaara(LantaMalli::P);
    // The check comes before the division, and the 20 of the nitrogen calculation is replaced by 0
    // instead of being left in the box.
    ASSERT_EQ(boxes.texts(), QStringList{"Määrää ei voida laskea. Jako 0:lla."});
    EXPECT_EQ(boxes.messages[0].icon, Icon::None);
    EXPECT_EQ(malli.maara(), "0");

    malli.LaskeMaara(LantaMalli::K);
    // The potassium need was opened as 0, and a need that is not positive gives the amount 0 with
    // a message.
    EXPECT_EQ(boxes.texts().last(), "Tämän ravinteen tarve on nolla (tai pienempi).");
    EXPECT_EQ(malli.maara(), " 0");

    // A small need gives a small amount, which is warned about.
    malli.Avaa({5, 20, 0, 5, 20}, Kutsuja::Vilja);
    malli.ValitseLantalaji(Liete);
    malli.ValitseLevitystapa(1);
    malli.LaskeMaara(LantaMalli::N);
    // 5 / 3.0 = 1.67 gives 1, cut and not rounded. The message is a warning only, and the amount
    // is still set.
    EXPECT_EQ(boxes.texts().last(),
              "Tarvittava lantamäärä on niin pieni, ettei sitä \nenää voida levittää riittävän tasaisesti.");
    EXPECT_EQ(malli.maara(), "1");
}

TEST_F(LantaMalliTest, NitrateDecreeMaximaForAutumnSpreadings)
{
    avaa();
    // 25 m3 of slurry at 1000 kg/m3 is 25 t.
    valitse(Liete, 1, "25");
    // The check returns true when the amount has to be corrected. A spring spreading of 25 t is
    // not subject to the autumn limit, so nothing is asked.
    EXPECT_FALSE(malli.TarkistaNitraattiasetus());
    EXPECT_TRUE(boxes.messages.isEmpty());

    boxes.answer(Answer::Yes);
    // Choosing the autumn method runs the check by itself, and Yes moves the focus to the amount
    // without accepting anything.
    EXPECT_EQ(malli.ValitseLevitystapa(LantaMalli::SyksyPinta), (LantaMalli::Jatko{false, Ohjain::Maara}));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Nitraattiasetuksen mukainen naudan lietelannan levitysmäärä saa olla  "
                                      "enintään 20 t. Korjaatko?");
    EXPECT_EQ(boxes.messages[0].buttons, Buttons::YesNo);
    // Yes sends the user back to the amount: with no one there, nothing is taken.
    EXPECT_EQ(boxes.messages[0].unattended, Answer::Yes);
    boxes.answer(Answer::No);
    // The same question answered with No leaves the amount as it is, and the check lets the user
    // go on.
    EXPECT_FALSE(malli.TarkistaNitraattiasetus());

    // 20 t is within the limit.
    boxes.messages.clear();
    // Exactly 20 t is still allowed, so the limit itself belongs to the permitted range.
    malli.AsetaMaara("20");
    EXPECT_FALSE(malli.TarkistaNitraattiasetus());
    EXPECT_TRUE(boxes.messages.isEmpty());

    // A name the rule cannot class: No means correct.
    valitse(Tuntematon, LantaMalli::SyksyMultaus, "5");
    // Messages raised while the choices are being made are cleared, so that the count below covers
    // the one check.
    boxes.messages.clear();
    boxes.answer(Answer::No);
    // This question asks whether the amount is accepted, so the meaning of the answers is
    // reversed: No gives true, that is, go back and correct.
    EXPECT_TRUE(malli.TarkistaNitraattiasetus());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Ohjelma ei pysty tarkistamaan lannan nimestä"));
    EXPECT_TRUE(boxes.messages[0].text.endsWith("siipikarjan ja turkiseläinten lantaa\r\rHyväksytkö lantamäärän?"));
    EXPECT_EQ(boxes.messages[0].buttons, Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, Answer::No);

    // An earlier autumn spreading of the parcel asks about the sum as well.
    lisaaAiempi(-1, 3, 12, 0);
    valitse(Liete, LantaMalli::SyksyPinta, "10");
    boxes.messages.clear();
    boxes.answer(Answer::Yes);
    // The new 10 t is within the 20 t limit and raises no question of its own; what is asked about
    // is the 12 t already planned for autumn.
    EXPECT_TRUE(malli.TarkistaNitraattiasetus());
    EXPECT_EQ(boxes.texts(), QStringList{"Lohkolle on jo valittu syyslevitykseen 12 t/ha. Suositellaan ettei "
                                         "lantamääräkokonaismäärä ylitä 10 - 30 t/ha rajaa. Katso ohje. Korjaatko "
                                         "määrää?"});
}

// Missing choices are refused one at a time, in the order type, method, amount. Each refusal names
// the control to return to, and nothing is stored until all three are given.
TEST_F(LantaMalliTest, HyvaksyRefusesInItsOrder)
{
    avaa();
    EXPECT_EQ(malli.Hyvaksy(), (LantaMalli::Jatko{false, Ohjain::Lantalaji}));
    malli.ValitseLantalaji(Liete);
    EXPECT_EQ(malli.Hyvaksy(), (LantaMalli::Jatko{false, Ohjain::Levitystapa}));
    malli.ValitseLevitystapa(1);
    EXPECT_EQ(malli.Hyvaksy(), (LantaMalli::Jatko{false, Ohjain::Maara}));
    EXPECT_EQ(boxes.texts(),
              (QStringList{"Valitse lantantalaji.", "Valitse levitystapa.", "Valitse lannan käyttömäärä."}));
    EXPECT_EQ(boxes.messages[0].icon, Icon::Warning);
    EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 0);
}

TEST_F(LantaMalliTest, TotalNitrogenAgainstTheDecree)
{
    // Two texts, because the user has to know whether this amount alone passes 170 kg or does so
    // only together with the earlier spreadings.
    const QString yksin = "Antamasi lantamäärä ylittää nitraattiasetuksen rajan 170 kg kokonaistyppeä/ha, korjaatko?";
    const QString yhdessa = "Antamasi lantamäärä ja edelliset lannanlevityskerrat ylittävät nitraattiasetuksen "
                            "rajan\n170 kg kokonaistyppeä/ha, korjaatko?";
    avaa(200, 50, 200);
    valitse(Liete, 1, "60"); // 60 m3 × 3.0 = 180 kg total N
    boxes.answer(Answer::Yes);
    EXPECT_EQ(malli.Hyvaksy(), (LantaMalli::Jatko{false, Ohjain::Maara}));
    EXPECT_EQ(boxes.texts(), QStringList{yksin});

    lisaaAiempi(1, 1, 20, 80);
    // 34 × 3.0 = 102 kg is under the limit by itself, but with the earlier 80 kg it makes 182, so
    // the second text is expected.
    malli.AsetaMaara("34"); // 102 kg with 80 planned
    boxes.messages.clear();
    boxes.answer(Answer::Yes);
    EXPECT_EQ(malli.Hyvaksy(), (LantaMalli::Jatko{false, Ohjain::Maara}));
    EXPECT_EQ(boxes.texts(), QStringList{yhdessa});
    // The count is that of the earlier spreading; the refused one has not been added.
    EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 1);
}

// The form is opened for the second grass round while a first round is already stored. The new
// spreading has to be added after it, with its figures copied out of the model.
TEST_F(LantaMalliTest, AcceptedSpreadingIsStoredLast)
{
    lisaaAiempi(1, 1, 10, 30);
    avaa(100, 30, 100, Kutsuja::Nurmi, 2);
    valitse(Liete, 6, "30");
    EXPECT_EQ(malli.Hyvaksy(), (LantaMalli::Jatko{true, std::nullopt}));
    EXPECT_TRUE(boxes.messages.isEmpty());
    // -1 in pubKumpiPainike tells the caller that the form was accepted; opening sets it back to
    // 0.
    EXPECT_EQ(malli.pubKumpiPainike, -1);
    ASSERT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 2);
    // Spreadings are numbered from 1 here, so 2 is the one just added.
    const clsLanta& l = *state().colLohkonLannat.HaeLanta(2);
    // The three keys are left at 0 even though the open parcel has key 11; the model does not fill
    // them in.
    EXPECT_EQ(l.keyLanta, 0);
    EXPECT_EQ(l.fKeyLohko, 0);
    EXPECT_EQ(l.fKeySuunnitelma, 0);
    EXPECT_EQ(l.milleLevityskerralle, 2);
    // The stored value is the type's key 6, not its position 1 in the list.
    EXPECT_EQ(l.keyLantalaji, 6);
    EXPECT_EQ(l.levitystapa, 6);
    // The name is padded with blanks to 20 characters, which a comparison with the type's own name
    // has to allow for.
    EXPECT_EQ(l.lantanimi(), "Naudan lietelanta   ");
    EXPECT_EQ(l.maara, 30);
    EXPECT_FLOAT_EQ(l.pitoisuusP, 0.5f);
    EXPECT_EQ(l.hyvKayttoN, 100);
    EXPECT_EQ(l.hyvKayttoP, 85);
    EXPECT_EQ(l.hyvKayttoK, 100);
    EXPECT_EQ(l.saantiEuN, 60);
    // The aid figures are stored as whole numbers, so 30 × 0.5 × 85 % = 12.75 becomes 13.
    EXPECT_EQ(l.saantiEuP, 13);
    EXPECT_FLOAT_EQ(l.saantiN, 60);
    EXPECT_FLOAT_EQ(l.saantiK, 90);
    EXPECT_EQ(l.tilPaino, 1000);
    // 0 means that the amount is in cubic metres; tonnes are marked with -1.
    EXPECT_EQ(l.maaranIlmoitustapa, 0);
    EXPECT_FLOAT_EQ(l.saantiKokonaisN, 90);
}

// A content box shows two decimals: a content the type gives with more is
// stored, and counted, as the type has it, unless the user changes it; one
// past what the box takes is told and nothing is stored.
TEST_F(LantaMalliTest, AContentFromTheTypeKeepsItsDecimalsAndIsJudgedByItsLimit)
{
    // More decimals than the box can show, so that a value read back from the box would differ
    // from the type's own.
    state().LantalajiTaulukko[Liete].NPit = 2.3456f;
    state().LantalajiTaulukko[Liete].KPit = 3.125f;
    avaa(100, 30, 100, Kutsuja::Nurmi, 2);
    valitse(Liete, 6, "30");
    EXPECT_EQ(malli.pitoisuus()[0], "2.35");
    EXPECT_EQ(malli.saanti()[0], " 70"); // 30 m3 x 2.3456, not 30 x 2.35 = 70.5
    // Index 2 is potassium. The user's 3.5 has to replace the type's 3.125, while the untouched
    // nitrogen keeps its exact value.
    malli.AsetaPitoisuus(2, "3.5");
    EXPECT_EQ(malli.Hyvaksy(), (LantaMalli::Jatko{true, std::nullopt}));
    const clsLanta& l = *state().colLohkonLannat.HaeLanta(1);
    // Compared for exact equality, since a value that had gone through the two-decimal text would
    // be 2.35.
    EXPECT_EQ(l.pitoisuusN, 2.3456f);
    EXPECT_EQ(l.pitoisuusK, 3.5f);

    // The spreading accepted above is removed so that the count at the end can be 0.
    state().colLohkonLannat.PoistaKaikkiLannat();
    state().LantalajiTaulukko[Liete].PPit = 150.5f;
    boxes.messages.clear();
    avaa(100, 30, 100, Kutsuja::Nurmi, 2);
    valitse(Liete, 6, "30");
    // The message names the box, its value and its limit, and the focus target is Muu instead of
    // one of the three choices.
    EXPECT_EQ(malli.Hyvaksy(), (LantaMalli::Jatko{false, Ohjain::Muu}));
    EXPECT_EQ(boxes.texts(),
              QStringList{"Ruudun \"Ravinnepitoisuus, kg/m3 P\" arvo \"150.5\" ei kelpaa: suurin sallittu "
                          "lukuarvo on 100."});
    EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 0);
}

TEST_F(LantaMalliTest, LaterHyvaksyStepsCanSendTheUserBack)
{
    // Exceeded needs: K by 40 and aid N by 10, P by 3.
    avaa(50, 10, 50);
    // Supplies are 60, 13 and 90 against needs of 50, 10 and 50, which gives the three excesses.
    // Total nitrogen is 30 × 3.0 = 90, so the 170 kg question stays away.
    valitse(Liete, 1, "30");
    malli.VaihdaJalkivaikutus(true);
    // The limit is 1.3 × 8 = 10.4, and 40 is well past it. The carry-over itself is 30 × (3.0 -
    // 2.0) / 4 = 7.5, rounded to 8.
    malli.AsetaSeurVuodenN("40"); // above 1.3 × own carry-over 8
    boxes.answer(Answer::No);
    // Next year's nitrogen is checked before the exceeded needs: one message has come, and the
    // needs have not been asked about yet.
    EXPECT_EQ(malli.Hyvaksy(), (LantaMalli::Jatko{false, Ohjain::Maara}));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Ymp. tuen suosituksen mukaan"));
    EXPECT_TRUE(boxes.messages[0].text.endsWith("vastaa \"Kyllä\"."));
    EXPECT_TRUE(testing_support::namesOnlyItsButtons(boxes.messages[0]));

    // With 0 the first question no longer applies, and the acceptance gets as far as the needs.
    malli.AsetaSeurVuodenN("0");
    boxes.messages.clear();
    boxes.answer(Answer::Cancel);
    EXPECT_EQ(malli.Hyvaksy(), (LantaMalli::Jatko{false, Ohjain::Maara}));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].text, "Ravinteen tarve ylittyy: \n K  40 kg:lla\n Ymp. tuen mukainen tarve ylittyy: "
                                      "\n N 10 kg:lla, P 3 kg:lla");
    EXPECT_EQ(boxes.messages[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(boxes.messages[0].unattended, Answer::Cancel);

    // Only P exceeded: its leading comma goes.
    state().LantalajiTaulukko[Liete].KokonaisN = 2.0f;
    avaa(200, 10, 200);
    // P is 61 × 0.5 × 85 % = 25.9, shown as 26, which is 16 over the need of 10, while N at 122
    // and K at 183 stay under 200. Total nitrogen was lowered to 2.0 because at 3.0 it would be
    // 183 kg, and the 170 kg question would come first.
    valitse(Liete, 1, "61");
    boxes.messages.clear();
    // The answers are used in the order queued: Ok passes the exceeded need, and No then stops at
    // the question about the large amount.
    boxes.answer(Answer::Ok);
    boxes.answer(Answer::No);
    EXPECT_EQ(malli.Hyvaksy(), (LantaMalli::Jatko{false, Ohjain::Maara}));
    EXPECT_EQ(boxes.texts(),
              (QStringList{" Ymp. tuen mukainen tarve ylittyy: \n P 16 kg:lla", LantaMalli::MaaraOikein}));
    EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 0);
}

// With no one there "Hyväksy" stores no spreading: each question it asks is
// answered with what sends the user back to the amount.
TEST_F(LantaMalliTest, WithNoOneThereNoSpreadingIsStored)
{
    // Each case fills the form so that acceptance meets one particular question first.
    const struct {
        const char* nimi;
        // Fills the form while the fixture's presenter is still in use, so questions asked during
        // filling would be seen there.
        std::function<void()> tayta;
        QString kysymys; // the start of the one question asked
        // "Hyväksy" pressed with the amount's box left before: its own check
        // works the carry-over out again.
        bool suoraanHyvaksy = false;
    } tapaukset[] = {
        {"autumn slurry over 20 t",
         [this] {
             avaa();
             valitse(Liete, LantaMalli::SyksyPinta, "25");
         },
         "Nitraattiasetuksen mukainen naudan lietelannan levitysmäärä"},
        {"total N over 170 kg",
         [this] {
             avaa(200, 50, 200);
             valitse(Liete, 1, "60");
         },
         "Antamasi lantamäärä ylittää nitraattiasetuksen rajan"},
        {"next year's N",
         [this] {
             avaa(50, 10, 50);
             valitse(Liete, 1, "30");
             malli.VaihdaJalkivaikutus(true);
             malli.AsetaSeurVuodenN("40");
         },
         "Ymp. tuen suosituksen mukaan", true},
        {"needs exceeded",
         [this] {
             avaa(50, 10, 50);
             valitse(Liete, 1, "30");
             malli.VaihdaJalkivaikutus(true);
             malli.AsetaSeurVuodenN("0");
         },
         "Ravinteen tarve ylittyy", true},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        boxes.messages.clear();
        t.tayta();
        // Filling has to be silent; otherwise the question under test might already have been
        // asked and answered before the user is gone.
        ASSERT_TRUE(boxes.messages.isEmpty());
        // Takes the place of the fixture's presenter until the end of the round and answers each
        // question with its unattended reply.
        testing_support::RecordingPresenter poissa(testing_support::RecordingPresenter::Answers::AsNoOneThere);
        EXPECT_EQ(t.suoraanHyvaksy ? malli.Hyvaksy() : malli.PoistuMaarasta(Ohjain::Hyvaksy),
                  (LantaMalli::Jatko{false, Ohjain::Maara}));
        // One question and no more: its unattended reply has to end the acceptance at once, before
        // the later checks get to ask theirs.
        ASSERT_EQ(poissa.texts().size(), 1) << poissa.texts().join('|').toStdString();
        EXPECT_TRUE(poissa.texts()[0].startsWith(t.kysymys)) << poissa.texts()[0].toStdString();
        EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 0);
        EXPECT_NE(malli.pubKumpiPainike, -1);
    }
}

// Leaving the amount box runs different checks depending on where the user is going. Towards
// Hylkää nothing is checked, towards Hyväksy the form is accepted in the same step, and towards
// other controls only the amount is judged.
TEST_F(LantaMalliTest, LeavingTheAmount)
{
    avaa();
    malli.AsetaMaara("5");
    EXPECT_EQ(malli.PoistuMaarasta(Ohjain::Muu), (LantaMalli::Jatko{false, Ohjain::Lantalaji}));
    malli.ValitseLantalaji(Liete);
    // Typed again because choosing the type has reset the amount to 0.
    malli.AsetaMaara("5");
    EXPECT_EQ(malli.PoistuMaarasta(Ohjain::Muu), (LantaMalli::Jatko{false, Ohjain::Levitystapa}));
    EXPECT_EQ(boxes.texts(), QStringList(2, "Valitse ensin lantalaji ja levitystapa."));
    // Leaving for "Hylkää" checks nothing.
    EXPECT_EQ(malli.PoistuMaarasta(Ohjain::Hylkaa), LantaMalli::Jatko{});
    EXPECT_EQ(boxes.messages.size(), 2);

    malli.ValitseLevitystapa(1);
    boxes.messages.clear();
    // One past the largest amount. This is a plain refusal with a beep, not a question, and the
    // focus goes back to the box.
    malli.AsetaMaara("301");
    EXPECT_EQ(malli.PoistuMaarasta(Ohjain::Muu), (LantaMalli::Jatko{false, Ohjain::Maara}));
    EXPECT_EQ(boxes.texts(), QStringList{"Lukuarvon on oltava välillä 0 - 300"});
    EXPECT_EQ(boxes.beeps, 1);

    // A small amount asks, No preselected; 0 asks nothing.
    boxes.messages.clear();
    malli.AsetaMaara("5");
    boxes.answer(Answer::No);
    EXPECT_EQ(malli.PoistuMaarasta(Ohjain::Muu), (LantaMalli::Jatko{false, Ohjain::Maara}));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(boxes.messages[0].buttons, Buttons::YesNoDefaultNo);
    EXPECT_EQ(boxes.messages[0].unattended, Answer::No);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Annettu lantamäärä on niin pieni"));
    malli.AsetaMaara("0");
    // 0 counts as not filled in yet, so the user may leave the box without being asked about a
    // small amount.
    EXPECT_EQ(malli.PoistuMaarasta(Ohjain::Muu), LantaMalli::Jatko{});
    EXPECT_EQ(boxes.messages.size(), 1);

    // Leaving for "Hyväksy" accepts at once.
    malli.AsetaMaara("20");
    EXPECT_EQ(malli.PoistuMaarasta(Ohjain::Hyvaksy), (LantaMalli::Jatko{true, std::nullopt}));
    EXPECT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 1);
}

TEST_F(LantaMalliTest, ABerrySummerSpreadingKeepsTheGrassRoundsMethodAndIsAccepted)
{
    // The kept method fits the berries' forced time as it fits the grass rounds'.
    malli.VaihdaKaytaOletuksena(true);
    // A method chosen earlier, the time the form is then forced to, and the method expected to
    // remain; 0 means that it was dropped.
    struct Tapaus {
        int tapa;
        qint16 pakotettu;
        int pidetty;
    };
    // Methods 2 and 5 fit time 1, method 9 fits time 2 and method 10 fits time 3. Method 6 at time
    // 3 and method 9 at time 1 do not fit and are dropped.
    const Tapaus tapaukset[] = {{9, 2, 9}, {6, 3, 0}, {10, 3, 10}, {2, 1, 2}, {5, 1, 5}, {9, 1, 0}};
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.tapa);
        // Opened without a forced time first, so that the method can be chosen freely before the
        // second opening tests it.
        avaa(100, 30, 100, Kutsuja::Marja);
        valitse(Liete, t.tapa, "0");
        avaa(100, 30, 100, Kutsuja::Marja, t.pakotettu);
        EXPECT_EQ(malli.levitystapa(), t.pidetty);
    }

    avaa(100, 30, 100, Kutsuja::Marja, 2);
    valitse(Liete, 6, "30");
    boxes.messages.clear();
    // Method 6 fits time 2, so leaving the method box raises no warning although the crop is not
    // grass.
    EXPECT_EQ(malli.PoistuLevitystavasta(Ohjain::Maara), LantaMalli::Jatko{});
    EXPECT_EQ(malli.Hyvaksy(), (LantaMalli::Jatko{true, std::nullopt}));
    EXPECT_TRUE(boxes.messages.isEmpty());
    ASSERT_EQ(state().colLohkonLannat.LevityskertojenLkm(), 1);
    // The stored round is the forced time, 2.
    EXPECT_EQ(state().colLohkonLannat.HaeLanta(1)->milleLevityskerralle, 2);
}

TEST_F(LantaMalliTest, MethodsThatDoNotFitTheCallerAreRefused)
{
    const QString nurmelle = "Olet valinnut levityksen nurmelle. Suunnitelmaa ei kuitenkaan laadita nurmilohkolle. "
                             "Valitse jokin muu levitystapa.";
    // Neither of these callers plans a grass parcel, so a method meant for grass has to be refused
    // for both.
    for (const Kutsuja kutsuja : {Kutsuja::Vilja, Kutsuja::Muut}) {
        SCOPED_TRACE(kutsuja == Kutsuja::Vilja ? "cereal" : "other crops");
        boxes.messages.clear();
        avaa(100, 30, 100, kutsuja);
        malli.ValitseLantalaji(Liete);
        malli.ValitseLevitystapa(6);
        // On the way to Hylkää the wrong method is let through without a message, which is why the
        // text list below has one entry for two calls.
        EXPECT_EQ(malli.PoistuLevitystavasta(Ohjain::Hylkaa), LantaMalli::Jatko{});
        EXPECT_EQ(malli.PoistuLevitystavasta(Ohjain::Maara), (LantaMalli::Jatko{false, Ohjain::Levitystapa}));
        EXPECT_EQ(boxes.texts(), QStringList{nurmelle});
        // The refused method is cleared, so the user has to choose again and cannot go on with it.
        EXPECT_EQ(malli.levitystapa(), 0);
    }

    avaa(100, 30, 100, Kutsuja::Nurmi, 2);
    malli.ValitseLantalaji(Liete);
    // Method 2 belongs to the first round, while the form was opened for the second.
    malli.ValitseLevitystapa(2);
    boxes.messages.clear();
    malli.PoistuLevitystavasta(Ohjain::Maara);
    EXPECT_EQ(boxes.texts(), QStringList{"Olet valinnut eri levitystavan, kuin mitä lomaketta avattaessa ilmoitit. "
                                         "Oikea levitystapa on nurmen 2. levitys (käytä tätä jos kasvi on marjat, "
                                         "vihannekset ja kesälevitys)."});
    EXPECT_EQ(boxes.messages[0].icon, Icon::Warning);
    EXPECT_EQ(malli.levitystapa(), 0);
    // Method 9 fits the second round as well as method 6 does, and is accepted without a message.
    malli.ValitseLevitystapa(9);
    boxes.messages.clear();
    EXPECT_EQ(malli.PoistuLevitystavasta(Ohjain::Maara), LantaMalli::Jatko{});
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(LantaMalliTest, KeptChoicesAndTheMethodFitAtOpening)
{
    avaa(100, 30, 100, Kutsuja::Nurmi);
    valitse(Kuivike, 5, "20");
    // With this tick the next opening starts from the present type and method. The amount is not
    // kept and starts from 0.
    malli.VaihdaKaytaOletuksena(true);
    avaa(100, 30, 100, Kutsuja::Nurmi, 1);
    EXPECT_EQ(malli.lantalaji(), Kuivike);
    EXPECT_EQ(malli.levitystapa(), 5);
    EXPECT_EQ(malli.maara(), "0");
    EXPECT_TRUE(malli.tonnia());
    // The cereal form cannot keep a grass method.
    avaa(100, 30, 100, Kutsuja::Vilja);
    EXPECT_EQ(malli.lantalaji(), Kuivike);
    // The type is still kept; only the method that does not suit the caller is dropped.
    EXPECT_EQ(malli.levitystapa(), 0);

    malli.ValitseLevitystapa(3);
    // Method 3 is an autumn method and stays when the form is forced to -1, the round that marks
    // autumn; forced to 4 below, it is dropped.
    avaa(100, 30, 100, Kutsuja::Marja, -1);
    EXPECT_EQ(malli.levitystapa(), 3);
    avaa(100, 30, 100, Kutsuja::Marja, 4);
    EXPECT_EQ(malli.levitystapa(), 0);

    // Once the tick is taken away, the next opening starts with nothing chosen.
    malli.VaihdaKaytaOletuksena(false);
    avaa(100, 30, 100, Kutsuja::Nurmi);
    EXPECT_EQ(malli.lantalaji(), 0);
    EXPECT_EQ(malli.levitystapa(), 0);
    EXPECT_EQ(malli.maara(), "0");
    EXPECT_EQ(malli.pubKumpiPainike, 0);
}

TEST_F(LantaMalliTest, NeedsShowAsGivenAndAFailedOpeningIsTold)
{
    ASSERT_TRUE(malli.Avaa({10, 20, -5, 40.6, 0}, Kutsuja::Vilja));
    // The N and P shown are the aid needs 40.6 and 0, not the 10 and 20 given first. 40.6 is
    // rounded to 41, and the negative potassium need is shown as 0.
    EXPECT_EQ(malli.tarve(), (std::array<QString, 3>{"41", " 0", " 0"}));
    EXPECT_EQ(malli.erotus(), (std::array<QString, 3>{"41", "0", "0"}));
    // A need of a million makes the opening fail: Avaa returns false and has already told the
    // user, so the caller need not.
    EXPECT_FALSE(malli.Avaa({1e6, 0, 0, 0, 0}, Kutsuja::Vilja));
    ASSERT_EQ(boxes.texts(), QStringList{LantaMalli::Avausvirhe});
    EXPECT_EQ(boxes.messages[0].icon, Icon::Stop);
}

TEST_F(LantaMalliTest, StockLeftInCubicMetres)
{
    // 500 m3 at the start; other parcels used 100 m3, this parcel 40 m3 of it.
    lisaaAiempi(1, 1, 30, 0);
    state().colKaytetytLannat.LisaaLohkonLannat(state().colLohkonLannat, 11, 2.0f); // 60 m3, this parcel
    // The parcel's collection is only borrowed to build the record of used manure; it is emptied
    // so that the next parcel's entry does not include this one.
    state().colLohkonLannat.PoistaKaikkiLannat();
    lisaaAiempi(1, 1, 20, 0);
    state().colKaytetytLannat.LisaaLohkonLannat(state().colLohkonLannat, 12, 5.0f); // 100 m3
    state().colLohkonLannat.PoistaKaikkiLannat();
    lisaaAiempi(1, 1, 20, 0); // 40 m3 on this parcel's spreadings

    avaa();
    valitse(Liete, 1, "0");
    EXPECT_EQ(malli.lblAloitusvarasto(), "500");
    // The 160 is everything recorded as used, 60 m3 on this parcel and 100 on the other, and the
    // 40 is the spreading now on the form's parcel, 20 m3/ha × 2 ha.
    EXPECT_EQ(malli.lblvarastoaJaljella(), "300"); // 500 − 160 − 40
    // While an existing plan is being corrected, the parcel's own recorded 60 m3 is left out,
    // because its present spreadings take its place and would otherwise be counted twice.
    state().SuunnitelmaaKorjataan = 1;
    malli.AsetaMaara("100");
    EXPECT_EQ(malli.lblvarastoaJaljella(), "160"); // 500 − 100 − 40 − 200
    malli.AsetaMaara("181");
    // 181 m3/ha takes 362 m3, and 500 - 100 - 40 - 362 = -2. A negative stock is shown as a word,
    // not as a number.
    EXPECT_EQ(malli.lblvarastoaJaljella(), "Tyhjä");

    // An amount in tonnes goes through the volume weight: 20 t at 800 kg/m3 is 25 m3.
    malli.ValitseLantalaji(Kuivike);
    malli.AsetaMaara("20");
    // 25 m3/ha on 2 ha takes 50 m3 of the 300 in stock.
    EXPECT_EQ(malli.lblvarastoaJaljella(), "250");
    malli.ValitseLantalaji(Painoton);
    malli.ValitseYksikko(true);
    malli.AsetaMaara("20");
    // Without a volume weight the tonnes cannot be turned into cubic metres, so the stock left is
    // given as not known.
    EXPECT_EQ(malli.lblvarastoaJaljella(), LantaMalli::EiTiedossa);
}

TEST_F(LantaMalliTest, KeyFiltersOfTheBoxes)
{
    // A filter returns the character to enter, or 0 to refuse it, and judges the number that would
    // result: 31 followed by 0 is 310, past the limit of 300.
    EXPECT_EQ(LantaMalli::MaaranNappain({"31", false}, '0'), 0);
    EXPECT_EQ(LantaMalli::MaaranNappain({"30", false}, 'a'), 0);
    EXPECT_EQ(LantaMalli::MaaranNappain({"12", false}, '3'), '3');
    EXPECT_EQ(LantaMalli::MaaranNappain({"100", false}, '0'), 0);
    // The result would be 101, and a content may be at most 100.
    EXPECT_EQ(LantaMalli::PitoisuudenNappain({"10", false}, '1'), 0);
    // A decimal comma is entered as a point.
    EXPECT_EQ(LantaMalli::PitoisuudenNappain({"2", false}, ','), '.');
    avaa();
    valitse(Liete, 1, "10"); // aid N supply 20
    // Next year's nitrogen may not pass the aid N supply of 20: 21 is refused here, and 15 is let
    // through below.
    EXPECT_EQ(malli.SeurVuodenNNappain({"2", false}, '1'), 0);
    EXPECT_EQ(malli.SeurVuodenNNappain({"1", false}, '5'), '5');
}

TEST_F(LantaMalliTest, ManureNamesOfTheCropPlan)
{
    // Adds a spreading with just the fields the name line uses; -1 marks an amount in tonnes.
    const auto lanta = [this](const char* nimi, qint16 maara, bool tonnia, qint16 tapa) {
        auto l = std::make_shared<clsLanta>();
        l->setLantanimi(nimi);
        l->maara = maara;
        l->maaranIlmoitustapa = tonnia ? -1 : 0;
        l->levitystapa = tapa;
        state().colLohkonLannat.LisaaLanta(l);
    };
    QString teksti;
    QString lappu;
    lanta("Naudan lietelanta", 30, false, 3);
    LantaMalli::MuodostaLantanimet(state().colLohkonLannat, teksti, lappu);
    // An autumn method is named in brackets after the amount; the spring method further down adds
    // nothing.
    EXPECT_EQ(teksti, "Naudan lietelanta 30 m3/ha (syys)");
    EXPECT_EQ(lappu, "");

    lanta("Kanan kuivikelanta", 8, true, 11);
    // The names are appended to the text passed in, so it has to be emptied to get the list alone.
    teksti.clear();
    LantaMalli::MuodostaLantanimet(state().colLohkonLannat, teksti, lappu);
    EXPECT_EQ(teksti, "Naudan lietelanta 30 m3/ha (syys). Kanan kuivikelanta 8 t/ha (syyskylv.)");
    EXPECT_EQ(lappu, "");

    lanta("Sian lietelanta", 25, false, 1);
    // Text already there stays in front of the names.
    teksti = "Ohra: ";
    LantaMalli::MuodostaLantanimet(state().colLohkonLannat, teksti, lappu);
    // The first two manures stay on the line. The third is moved to the separate note, and the
    // line ends with a reference to it.
    EXPECT_EQ(teksti, "Ohra: Naudan lietelanta 30 m3/ha (syys). Kanan kuivikelanta 8 t/ha (syyskylv.)+muistilappu");
    EXPECT_EQ(lappu, QString("Sian lietelanta 25 m3/ha\r\n") + QChar(187));
}

} // namespace
