/*
 * Builds the texts shown for a parcel: a header line from its record, and two plan lines found in
 * the plan index by the parcel's key.
 */
#include "plans/Lohkonotsikko.h"

#include "common/NumberRules.h"
#include "plandb/LohkoTietue.h"
#include "state/Suunnitelmahakemisto.h"

namespace plans {

QString LohkonOtsikko(const LohkoTietue& lohko)
{
    return "   " + lohko.Lohko.trimmed() + "   " + common::Format(lohko.Pala, "0.0###") + " ha   " +
           lohko.perLohTunnus.trimmed() + "  " + lohko.kasvuLohTunnus.trimmed() + "   ";
}

Suunnitelmanselite SuunnitelmanSelite(qint32 avain, const Suunnitelmahakemisto& hakemisto)
{
    const Suunnitelmanselite eiSuunniteltu{"Ei suunniteltu", "Ei suunniteltu"};
    // The parcel's first entry, the empty element 0 included.
    const qsizetype paikka = !hakemisto.isEmpty() && hakemisto[0].keyLohko == avain ? 0 : hakemisto.paikka(avain);
    // Place 0 is also what a failed search gives, so it counts only when its key matches.
    if (paikka == 0 && (hakemisto.isEmpty() || hakemisto[0].keyLohko != avain))
        return eiSuunniteltu;
    const SuunnitelmaHakemistoAlkio& alkio = hakemisto[paikka];
    const qsizetype viiva = alkio.suunnitelmateksti.indexOf(u'|');
    if (viiva < 0)
        return eiSuunniteltu;
    // "Ohra|N 90" gives "Ohra" and "OhraN 90"; only the first bar is dropped.
    const QString kylvo = alkio.suunnitelmateksti.left(viiva);
    return {kylvo, kylvo + alkio.suunnitelmateksti.mid(viiva + 1)};
}

} // namespace plans
