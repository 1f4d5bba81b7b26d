/*
 * Checks the balance list that TaytaTaselista builds from crop rotation entries: one text line per
 * entry, the total area, and the mean balance weighted by area. The cases run through a table in
 * which the nutrient picks the entry field that is read. The title from Otsikko is checked once,
 * after the table.
 */
#include "records/PeruslohkonTase.h"

#include <gtest/gtest.h>

namespace {

using PeruslohkonTase::Ravinne;

clsKiertoAlkio alkio(const QString& kasvulohko, double ala, double n, double p, double k)
{
    clsKiertoAlkio a;
    a.sAlkionTyyppi = "T";
    a.sVuosi = "2010";
    a.sKasvulohkonTunnus = kasvulohko;
    a.dKasvulohkonAla = ala;
    a.dNTase = n;
    a.dPTase = p;
    a.dKTase = k;
    return a;
}

TEST(PeruslohkonTaseTest, LinesAreaAndAreaWeightedBalanceOfTheChosenNutrient)
{
    // The weighted means follow from these two entries: N is (2*10 + 3*-5)/5 = 1,0 and K is (2*0 +
    // 3*12)/5 = 7,2. P is (2*3,6 + 3*-0,4)/5 = 1,2; summing the rounded line figures 4 and 0 would
    // give 1,6, so the mean has to use the unrounded balances.
    const QList<clsKiertoAlkio> kaksi{alkio("A", 2, 10, 3.6, 0), alkio("B", 3, -5, -0.4, 12)};
    struct Tapaus {
        const char* nimi;
        QList<clsKiertoAlkio> alkiot;
        Ravinne ravinne;
        PeruslohkonTase::Taselista odotettu;
    };
    const Tapaus tapaukset[] = {
        {"N weighed by area",
         kaksi,
         PeruslohkonTase::N,
         {{"A\t+10 kg\t2,00 ha", "B\t-5 kg\t3,00 ha"}, "Peruslohkon ala: 5,00 ha", "Peruslohkon N -tase: +1,0 kg/ha"}},
        // -0,4 kg is shown as a balance of zero is, never as "-0".
        {"P rounds each line to whole kilograms",
         kaksi,
         PeruslohkonTase::P,
         {{"A\t+4 kg\t2,00 ha", "B\t+0 kg\t3,00 ha"}, "Peruslohkon ala: 5,00 ha", "Peruslohkon P -tase: +1,2 kg/ha"}},
        {"K with a zero line",
         kaksi,
         PeruslohkonTase::K,
         {{"A\t+0 kg\t2,00 ha", "B\t+12 kg\t3,00 ha"}, "Peruslohkon ala: 5,00 ha", "Peruslohkon K -tase: +7,2 kg/ha"}},
        {"a zero mean",
         {alkio("A", 1, 5, 0, 0), alkio("B", 1, -5, 0, 0)},
         PeruslohkonTase::N,
         {{"A\t+5 kg\t1,00 ha", "B\t-5 kg\t1,00 ha"}, "Peruslohkon ala: 2,00 ha", "Peruslohkon N -tase: 0 kg/ha"}},
        {"no area to weigh by",
         {alkio("A", 0, 10, 10, 10)},
         PeruslohkonTase::P,
         {{"A\t+10 kg\t0,00 ha"}, "Peruslohkon ala: 0,00 ha", "Peruslohkon P -tase: ? kg/ha"}},
        {"no entries", {}, PeruslohkonTase::K, {{}, "Peruslohkon ala: 0,00 ha", "Peruslohkon K -tase: ? kg/ha"}},
    };
    for (const Tapaus& t : tapaukset) {
        // The expectations do not stop the loop, so the trace tells which case a failure belongs
        // to.
        SCOPED_TRACE(t.nimi);
        const PeruslohkonTase::Taselista lista = PeruslohkonTase::TaytaTaselista(t.alkiot, t.ravinne);
        EXPECT_EQ(lista.lstTiedot, t.odotettu.lstTiedot);
        EXPECT_EQ(lista.lblPeruslohkonAla, t.odotettu.lblPeruslohkonAla);
        EXPECT_EQ(lista.lblPeruslohkonTase, t.odotettu.lblPeruslohkonTase);
    }
    EXPECT_EQ(PeruslohkonTase::Otsikko("2010"), "Peruslohkon tase 2010");
}

} // namespace
