// The berry and vegetable form's manure by spreading time and the stored plan's
// fertilisers that come back to the stocks while it is corrected.
#include "crops/MarjaMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Lippuvahti.h"
#include "crops/Lomakeluvut.h"
#include "crops/Nurmilaskenta.h"
#include "state/GLOBAL.h"

#include <algorithm>

using crops::lomake::arvo;
using crops::lomake::ilmoita;
using crops::lomake::kysy;

// --- Manure ----------------------------------------------------------------------------

void MarjaMalli::naytaLanta()
{
    lantateksti();
    NaytaLannanRavinteet();
}

// Nothing on the form changes until the manure window has been accepted; each earlier refusal
// simply returns.
void MarjaMalli::LisaaLanta()
{
    if (!lasketaan())
        return;
    if (!kasviValittu()) {
        common::show("Valitse kasvi.", common::Icon::Warning);
        return;
    }
    clsColLanta& lannat = GLOBAL::state().colLohkonLannat;
    if (lannat.LevityskertojenLkm() >= 6) {
        ilmoita("Lannan levityskertoja on jo 6. Ohjelmaan ei voi asettaa useampia levityskertoja.");
        return;
    }
    // The answer is 1 to 3 for an application or -1 for last autumn. Other values, such as the 0
    // used when no dialog is connected, end the action.
    const qint16 kerta = dialogit.levityskerta ? dialogit.levityskerta(lantakutsuja(), 3, false) : qint16(0);
    if (kerta != -1 && (kerta < 1 || kerta > 3))
        return;
    // Last autumn's manure counts with the spring application.
    const int rivi = kerta == -1 ? 0 : kerta - 1;
    const auto kokonais = [](double x) { return double(common::CInt(x)); };
    // The window gets the N, P and K amounts of the application, then its N and P needs less what
    // already covers them. Reductions are negative texts, so they are added: a need of 60 with
    // "-20" gives 40. The amounts can differ from these sums because the user may type over them.
    const LantaMalli::Tarpeet tarpeet{kokonais(arvo(ruudut_.maara[rivi][0])), kokonais(arvo(ruudut_.maara[rivi][1])),
                                      kokonais(arvo(ruudut_.maara[rivi][2])),
                                      kokonais(arvo(ruudut_.tarve[rivi][0]) + arvo(ruudut_.vahennys[rivi][0])),
                                      kokonais(arvo(ruudut_.tarve[rivi][1]) + arvo(ruudut_.vahennys[rivi][1]))};
    if (!dialogit.lanta || !dialogit.lanta(lantakutsuja(), tarpeet, kerta))
        return;

    // The newest spreading's application decides what the fertilisers rest on.
    int uusin = rivi;
    // Spreadings are counted from 1, so the count itself fetches the last one. Its application 3
    // becomes row 2 and last autumn's -1 becomes row 0; if none is found, the row asked for above
    // is used.
    if (const auto lanta = lannat.HaeLanta(lannat.LevityskertojenLkm()))
        uusin = std::clamp(lanta->milleLevityskerralle == -1 ? 0 : lanta->milleLevityskerralle - 1, 0, 2);
    if ((ruudut_.lannoite[uusin] || OnkoMyohempiaLannoitteita(uusin)) &&
        kysy(LantaKysymys, common::Buttons::YesNo, common::Answer::No))
        FRMPeruutaLannoitus(uusin);
    // The manure labels come first because the supply reads them. This runs whether or not the
    // fertilisers were cancelled, since the manure has changed in both cases.
    naytaLanta();
    LaskeVahennyksetKerrasta(0);
    FRMLaskeTarveYhteensa();
    FRMLaskeRavinnesaanti();
}

void MarjaMalli::PoistaLanta()
{
    if (!lasketaan())
        return;
    // Zero or less, also the result when no dialog is connected, means that nothing was removed.
    const qint16 poistettu = dialogit.poistaLanta ? dialogit.poistaLanta() : qint16(0);
    if (poistettu <= 0)
        return;
    // Whichever spreading was removed, the question covers all three applications: row 0 and
    // anything after it.
    if ((ruudut_.lannoite[0] || OnkoMyohempiaLannoitteita(0)) &&
        kysy(LannanPoistoKysymys, common::Buttons::YesNo, common::Answer::No))
        FRMPeruutaLannoitus(0);
    naytaLanta();
    LaskeVahennyksetKerrasta(0);
    FRMLaskeRavinnesaanti();
}
