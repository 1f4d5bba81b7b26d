/*
 * Turns previous-crop, cover-crop and spreading choices into nitrogen credits, a fixed deduction
 * and a percentage; the functions are independent and share no changing state.
 */
#include "fertilisers/NKorjaukset.h"

#include "common/ErrorBoxes.h"

namespace LANNOITA {

namespace {

// Positions in Lannanlevitystavat.
constexpr qint16 levitystapoja = 12;
constexpr qint16 syksyPintalevitys = 3;
constexpr qint16 syksyMultaus = 4;

} // namespace

qint16 RajaaEsikasvinNHyvitys20(qint16 x)
{
    return x >= 20 ? qint16(-20) : qint16(-x);
}

qint16 RajaaEsikasvinNHyvitys140(Maalajiryhma ryhma, qint16 tarve)
{
    qint16 hyvitys = 0;
    if (ryhma == Maalajiryhma::Savimaat)
        hyvitys = -140;
    else if (onTunnettu(ryhma))
        hyvitys = -160;
    // On clay a need of 100 would end at -40, so the credit becomes -100; a need of 150 keeps the
    // full -140.
    return tarve + hyvitys < 0 ? qint16(-tarve) : hyvitys;
}

qint16 HaeSuojaviljanNVahennys()
{
    return 10;
}

qint16 HaeLevitystavanKerroin(qint16 levitystapa, qint16 tila)
{
    if (levitystapa < 0 || levitystapa >= levitystapoja) {
        PERUS::NaytaVirheilmoitus("(aliohjelma: Lannan levitystapa) ", "Indeksi alueen ulkopuolella", 9);
        return 100;
    }
    const bool syksylla = levitystapa == syksyPintalevitys || levitystapa == syksyMultaus;
    return syksylla && tila == 0 ? 75 : 100;
}

} // namespace LANNOITA
