#pragma once

#include "fertilisers/Maalajiryhma.h"

#include <QString>

// Small adjusters of the crop forms' nitrogen figures.
namespace LANNOITA {

// The previous crop's N credit on a cereal, at most 20: -20 when x is 20 or
// more, else -x.
qint16 RajaaEsikasvinNHyvitys20(qint16 x);

// The credit of ploughed-in beet tops on the other crops: -140 on clay, -160 on
// the other two groups, 0 for a number outside them; never more than the need,
// so that need + credit is not below 0.
qint16 RajaaEsikasvinNHyvitys140(Maalajiryhma ryhma, qint16 tarve);

// kg N/ha taken off for a cover crop.
qint16 HaeSuojaviljanNVahennys();

// The share, per cent, of a spreading's usable nitrogen that counts: 75 for the
// autumn methods in mode 0, else 100. The method is its position in the fixed
// list Lannanlevitystavat ("-", "Kevät, pintalevitys", "Kevät, multaus",
// "Syksy, pintalevitys", "Syksy, multaus", the six grass-cut methods,
// "Syksyllä perustettaessa"). A position outside the list is a program error:
// it is reported and the whole nitrogen counts.
qint16 HaeLevitystavanKerroin(qint16 levitystapa, qint16 tila);

} // namespace LANNOITA
