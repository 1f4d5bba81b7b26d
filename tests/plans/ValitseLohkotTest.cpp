#include "plans/ValitseLohkot.h"
#include "maps/Karttaliitokset.h"
#include "state/Suunnitelmahakemisto.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using namespace plans::ValitseLohkot;
using plandb::Kasviryhma;

// The plan window's lines as they look: number, name, id, area, and the crop label.
const QList<LohkolistanRivi> rivit{
    {"01 Mäki (M1); 2ha  [Ohra]", 1},
    {"Aho; 1.5ha  ", 2},
    {"Harju; 1ha  [OHRA]", 3},
    {"Kari; 1ha  [Timotei]", 4},
    {"Niitty; 3ha  [ohra]", 5},
    {"Rikki; 1ha  [Ohra", 6},
    {"Tyhjä; 1ha  []", 7},
    {"Vaara; 2ha  [Timotei]", 8},
    {"Öljy; 1ha  ", 9},
};

TEST(ValitseLohkotTest, ALinesCropIsBetweenItsBracketsInLowerCase)
{
    const struct {
        QString rivi;
        Kasvi::Laji laji;
        QString nimi;
    } tapaukset[] = {
        {"Mäki; 2ha  [Kevätvehnä]", Kasvi::On, "kevätvehnä"},
        {"Mäki; 2ha  [OHRA]", Kasvi::On, "ohra"},
        {"Mäki; 2ha  [Ohra] [Kaura]", Kasvi::On, "ohra"},
        {"Mäki; 2ha  ", Kasvi::Ei, ""},
        {"Mäki; 2ha  [Ohra", Kasvi::Rikki, ""},
        {"Mäki]; 2ha  [Ohra]", Kasvi::Rikki, ""},
        {"Mäki; 2ha  []", Kasvi::Rikki, ""},
    };
    for (const auto& t : tapaukset) {
        const Kasvi kasvi = RivinKasvi(t.rivi);
        EXPECT_EQ(kasvi.laji, t.laji) << t.rivi.toStdString();
        EXPECT_EQ(kasvi.nimi, t.nimi) << t.rivi.toStdString();
    }
}

TEST(ValitseLohkotTest, TheCropListHoldsEachCropOnceInTheOrderFirstMet)
{
    const Suunnitelmahakemisto hakemisto{
        {},
        {1, Kasviryhma::Vilja, 1, ""},
        {3, Kasviryhma::Vilja, 2, ""},
        {5, Kasviryhma::Vilja, 3, ""},
        // Kari's timothy has no entry; Vaara's has one of the grass group.
        {8, Kasviryhma::Nurmi, 1, ""},
    };
    const struct {
        bool vapaat;
        std::optional<Kasviryhma> ryhma;
        QStringList lista;
    } tapaukset[] = {
        {true, std::nullopt, {"ei suunniteltu", "ohra", "timotei"}},
        {false, std::nullopt, {"ohra", "timotei"}},
        // A crop first met outside the group still comes from a later parcel in it.
        {false, Kasviryhma::Nurmi, {"timotei"}},
        {true, Kasviryhma::Vilja, {"ei suunniteltu", "ohra"}},
        {false, Kasviryhma::Marja, {}},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(Kasvilista(rivit, t.vapaat, t.ryhma, hakemisto), t.lista)
            << t.vapaat << (t.ryhma ? int(*t.ryhma) : -1);
    EXPECT_TRUE(Kasvilista({}, false, std::nullopt, hakemisto).isEmpty());
}

TEST(ValitseLohkotTest, AChoiceSelectsTheLinesOfItsCropsOrExactlyTheUnplannedOnes)
{
    using Valinnat = QList<bool>;
    const struct {
        QStringList kasvit;
        Valinnat valitut;
    } tapaukset[] = {
        {{"ohra"}, {true, false, true, false, true, false, false, false, false}},
        {{"ei suunniteltu"}, {false, true, false, false, false, false, false, false, true}},
        {{"timotei", "ei suunniteltu"}, {false, true, false, true, false, false, false, true, true}},
        {{}, Valinnat(9, false)},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(ValittavatRivit(rivit, t.kasvit), t.valitut) << t.kasvit.join("|").toStdString();
}

TEST(ValitseLohkotTest, TheMapOffersTheCropsOfItsParcelsAndKeepsThoseLinkedToThisMapFile)
{
    EXPECT_EQ(KartanKasvit(rivit, {2, 4, 5, 9}), (QStringList{"timotei", "ohra"}));
    EXPECT_TRUE(KartanKasvit(rivit, {2, 6, 7, 9}).isEmpty()) << "no planned parcel on the map";

    testing_support::RecordingPresenter boxes;
    Karttaliitokset liitokset;
    ASSERT_TRUE(liitokset.LisaaLiitos(1, "/kartat/Tila.map", "F0000001"));
    ASSERT_TRUE(liitokset.LisaaLiitos(3, "/kartat/tila.map", "F0000002")); // another file here
    ASSERT_TRUE(liitokset.LisaaLiitos(5, "/kartat/Tila.map", "F0000003"));
    ASSERT_TRUE(liitokset.LisaaLiitos(4, "/kartat/Muu.map", "F0000004"));
    ASSERT_TRUE(liitokset.LisaaLiitos(8, "/kartat/Tila.map", "F0000005"));
    const Kartanvalinta ohra = KartanValinta(rivit, {"ohra"}, liitokset, "/kartat/Tila.map");
    EXPECT_EQ(ohra.lohkot, (QList<qint32>{1, 5}));
    EXPECT_EQ(ohra.suodattimet, QStringList(rivit.size(), "ohra")) << "once per parcel line";
    const Kartanvalinta kaksi = KartanValinta(rivit, {"timotei", "ohra"}, liitokset, "/kartat/Tila.map");
    EXPECT_EQ(kaksi.lohkot, (QList<qint32>{1, 5, 8}));
    EXPECT_EQ(kaksi.suodattimet.size(), 2 * rivit.size());
    EXPECT_EQ(kaksi.suodattimet.mid(0, 2), (QStringList{"timotei", "ohra"}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
