#include "plans/Lohkonotsikko.h"

#include "common/NumberRules.h"
#include "plandb/LohkoTietue.h"
#include "state/Yhteenvedot.h"

namespace plans {

QString LohkonOtsikko(const LohkoTietue& lohko)
{
    return "   " + lohko.Lohko.trimmed() + "   " + common::Format(lohko.Pala, "0.0###") + " ha   " +
           lohko.perLohTunnus.trimmed() + "  " + lohko.kasvuLohTunnus.trimmed() + "   ";
}

Suunnitelmanselite SuunnitelmanSelite(qint32 avain, const QList<SuunnitelmaHakemistoAlkio>& hakemisto)
{
    for (const SuunnitelmaHakemistoAlkio& alkio : hakemisto) {
        if (alkio.keyLohko != avain)
            continue;
        const qsizetype viiva = alkio.suunnitelmateksti.indexOf(u'|');
        if (viiva < 0)
            break;
        const QString kylvo = alkio.suunnitelmateksti.left(viiva);
        return {kylvo, kylvo + alkio.suunnitelmateksti.mid(viiva + 1)};
    }
    return {"Ei suunniteltu", "Ei suunniteltu"};
}

} // namespace plans
