/*
 * Tests the picking of parcels by crop: which crops are offered, which lines a choice selects, and
 * which parcels it gives on a map. All three work on the same nine lines, whose ids 1 to 9 follow
 * their order. Crop labels are compared and listed in lower case, and "ei suunniteltu" stands for
 * the lines made without a label.
 */
#include "plans/ValitseLohkot.h"
#include "maps/Karttaliitokset.h"
#include "state/Suunnitelmahakemisto.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using namespace plans::ValitseLohkot;
using plandb::Kasviryhma;

// The plan window's lines as they are made: number, name, id, area, and the
// crop label; a name may hold what a label is written with.
const QList<LohkolistanRivi> rivit{
    LohkolistanRivi::tee("01 Mäki (M1)", 2, 1, QString("Ohra")),
    LohkolistanRivi::tee("Aho", 1.5f, 2),
    LohkolistanRivi::tee("Harju", 1, 3, QString("OHRA")),
    LohkolistanRivi::tee("Kari", 1, 4, QString("Timotei")),
    LohkolistanRivi::tee("Niitty", 3, 5, QString("ohra")),
    LohkolistanRivi::tee("Rikki [Kaura]", 1, 6),
    LohkolistanRivi::tee("Tyhjä", 1, 7, QString()),
    LohkolistanRivi::tee("Vaara", 2, 8, QString("Timotei")),
    LohkolistanRivi::tee("Öljy", 1, 9),
};

TEST(ValitseLohkotTest, TheCropListHoldsEachCropOnceInTheOrderFirstMet)
{
    // Entries go by parcel id: 1, 3 and 5 are in the grain group and 8 in the grass group.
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
    // The flags stand in the order of the lines. For "ohra" they are set at positions 0, 2 and 4,
    // the ids 1, 3 and 5. "kaura" selects nothing, as it occurs only within a parcel's name.
    const struct {
        QStringList kasvit;
        Valinnat valitut;
    } tapaukset[] = {
        {{"ohra"}, {true, false, true, false, true, false, false, false, false}},
        // "Rikki [Kaura]" has no plan, whatever its name holds; "Tyhjä" has an empty label.
        {{"ei suunniteltu"}, {false, true, false, false, false, true, false, false, true}},
        {{"timotei", "ei suunniteltu"}, {false, true, false, true, false, true, false, true, true}},
        {{"kaura"}, Valinnat(9, false)},
        {{}, Valinnat(9, false)},
    };
    for (const auto& t : tapaukset)
        EXPECT_EQ(ValittavatRivit(rivit, t.kasvit), t.valitut) << t.kasvit.join("|").toStdString();
}

TEST(ValitseLohkotTest, TheMapOffersTheCropsOfItsParcelsAndKeepsThoseLinkedToThisMapFile)
{
    // Parcels 2 and 9 have no crop, 4 gives timotei and 5 gives ohra, so the crops come in line
    // order.
    EXPECT_EQ(KartanKasvit(rivit, {2, 4, 5, 9}), (QStringList{"timotei", "ohra"}));
    EXPECT_TRUE(KartanKasvit(rivit, {2, 6, 7, 9}).isEmpty()) << "no planned parcel on the map";

    testing_support::RecordingPresenter boxes;
    Karttaliitokset liitokset;
    ASSERT_TRUE(liitokset.LisaaLiitos(1, "/kartat/Tila.map", "F0000001"));
    ASSERT_TRUE(liitokset.LisaaLiitos(3, "/kartat/tila.map", "F0000002")); // another file here
    ASSERT_TRUE(liitokset.LisaaLiitos(5, "/kartat/Tila.map", "F0000003"));
    ASSERT_TRUE(liitokset.LisaaLiitos(4, "/kartat/Muu.map", "F0000004"));
    ASSERT_TRUE(liitokset.LisaaLiitos(8, "/kartat/Tila.map", "F0000005"));
    // Ohra is on parcels 1, 3 and 5, but 3 is linked to a path that differs in case, which leaves
    // 1 and 5.
    const Kartanvalinta ohra = KartanValinta(rivit, {"ohra"}, liitokset, "/kartat/Tila.map");
    EXPECT_EQ(ohra.lohkot, (QList<qint32>{1, 5}));
    EXPECT_EQ(ohra.suodattimet, QStringList(rivit.size(), "ohra")) << "once per parcel line";
    // Timotei adds only 8, since 4 is linked to another map. The parcels keep the line order,
    // while the filters begin in the order the crops were chosen.
    const Kartanvalinta kaksi = KartanValinta(rivit, {"timotei", "ohra"}, liitokset, "/kartat/Tila.map");
    EXPECT_EQ(kaksi.lohkot, (QList<qint32>{1, 5, 8}));
    EXPECT_EQ(kaksi.suodattimet.size(), 2 * rivit.size());
    EXPECT_EQ(kaksi.suodattimet.mid(0, 2), (QStringList{"timotei", "ohra"}));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
