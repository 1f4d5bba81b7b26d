/*
 * Checks the two texts built for a parcel by running tables of inputs and exact expected strings,
 * blanks included. The heading is made from a filled-in parcel record, while the sowing and
 * fertilizing lines are looked up by parcel key in a plan index.
 */
#include "plans/Lohkonotsikko.h"

#include "plandb/LohkoTietue.h"
#include "state/Suunnitelmahakemisto.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(LohkonotsikkoTest, HeaderShowsNameAreaAndIdsWithTheirBlanks)
{
    // Padding is trimmed from name and ids, but the separators stay when a part is empty: with
    // both ids empty, the 3, 2 and 3 blanks around them leave eight after "ha".
    const struct {
        QString nimi, perus, kasvu;
        float pala;
        QString otsikko;
    } cases[] = {
        {"Kotipelto           ", "1234567890", "12", 2.35f, "   Kotipelto   2,35 ha   1234567890  12   "},
        // Whole hectares keep one decimal; more than four are rounded away.
        {"Alho", "", "", 2.0f, "   Alho   2,0 ha        "},
        {"  Niitty ", " 55 ", "", 0.123456f, "   Niitty   0,1235 ha   55     "},
        {"", "", " 7 ", 0.5f, "      0,5 ha     7   "},
    };
    for (const auto& c : cases) {
        LohkoTietue lohko;
        lohko.Lohko = c.nimi;
        lohko.perLohTunnus = c.perus;
        lohko.kasvuLohTunnus = c.kasvu;
        lohko.Pala = c.pala;
        EXPECT_EQ(plans::LohkonOtsikko(lohko), c.otsikko) << c.nimi.toStdString();
    }
}

} // namespace

namespace {

TEST(LohkonotsikkoTest, PlanLinesComeFromTheParcelsIndexEntry)
{
    const Suunnitelmahakemisto hakemisto{
        {3, plandb::Kasviryhma::Vilja, 1, "Ohra Vilde. |Y-lannos 400 kg/ha"},
        {5, plandb::Kasviryhma::Nurmi, 1, "Timotei ilman viivaa"},
        {8, plandb::Kasviryhma::Muut, 2, "|Kalkki 5 t/ha"},
    };
    // The bar splits the entry: kylvo is the text before it, trailing blank kept, and lannoitus is
    // the whole text without it. Key 5 has no bar and key 4 no entry, so both give the same
    // fallback.
    const struct {
        qint32 avain;
        QString kylvo, lannoitus;
    } cases[] = {
        {3, "Ohra Vilde. ", "Ohra Vilde. Y-lannos 400 kg/ha"},
        {8, "", "Kalkki 5 t/ha"},
        {5, "Ei suunniteltu", "Ei suunniteltu"},
        {4, "Ei suunniteltu", "Ei suunniteltu"},
    };
    for (const auto& c : cases) {
        const auto selite = plans::SuunnitelmanSelite(c.avain, hakemisto);
        EXPECT_EQ(selite.kylvo, c.kylvo) << c.avain;
        EXPECT_EQ(selite.lannoitus, c.lannoitus) << c.avain;
    }
}

} // namespace
