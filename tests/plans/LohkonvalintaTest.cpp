/*
 * Checks selecting a parcel by its key in a list of rows, with a callback standing in for the
 * window's selection. The callback logs the row index it gets and sets the current parcel in the
 * global state, so the tests see both what was called and what the answer rests on.
 */
#include "plans/Lohkonvalinta.h"
#include "support/GlobalStateFixture.h"

#include <gtest/gtest.h>

namespace {

class LohkonvalintaTest : public testing_support::GlobalStateFixture {
protected:
    QList<LohkolistanRivi> rivit{{"Kotipelto;2,50", 7}, {"Alapelto;1,00", 3}, {"Mäki;0,50", 9}};
    QList<qint16> valitutRivit;

    // The plan window's selection: the row's parcel becomes current, unless the
    // list makes another one current or fails.
    std::function<bool(qint16)> valitse(std::optional<qint32> nykyinen = std::nullopt, bool onnistuu = true)
    {
        // The parameters are captured by value because the callback outlives this call; the lists
        // are reached through this.
        return [=, this](qint16 indeksi) {
            valitutRivit << indeksi;
            state().LohkoTietue.keyLohko = nykyinen.value_or(rivit.at(indeksi).keyLohko);
            return onnistuu;
        };
    }
};

TEST_F(LohkonvalintaTest, AListedKeySelectsItsRowAndMakesTheParcelCurrent)
{
    EXPECT_TRUE(plans::ValitseLohkoAvaimella(rivit, 3, valitse()));
    EXPECT_EQ(valitutRivit, QList<qint16>{1});
    EXPECT_EQ(state().LohkoTietue.keyLohko, 3);
}

TEST_F(LohkonvalintaTest, AnUnlistedKeyOrAFailedSelectionAnswersFalse)
{
    struct Tapaus {
        const char* mika;
        qint32 avain;
        std::optional<qint32> nykyinen;
        bool onnistuu;
        QList<qint16> valittu;
    };
    // With key 9 the failing callback still makes parcel 9 current, so its false alone must
    // decide; in the last case it succeeds but leaves 0 current.
    for (const Tapaus& t : {Tapaus{"no row has the key", 5, std::nullopt, true, {}},
                            Tapaus{"the selection failed", 9, std::nullopt, false, {2}},
                            Tapaus{"another parcel became current", 9, 0, true, {2}}}) {
        SCOPED_TRACE(t.mika);
        valitutRivit.clear();
        EXPECT_FALSE(plans::ValitseLohkoAvaimella(rivit, t.avain, valitse(t.nykyinen, t.onnistuu)));
        EXPECT_EQ(valitutRivit, t.valittu);
    }
}

} // namespace
