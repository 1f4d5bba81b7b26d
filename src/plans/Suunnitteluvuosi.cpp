/*
 * Proposes a planning year from today's date and judges a typed one in stages: digits, upper
 * limit, then nearness to the current year.
 */
#include "plans/Suunnitteluvuosi.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"

namespace plans {

QString OletusSuunnitteluvuosi(const QDate& tanaan)
{
    // May 2030 gives 2030, June 2030 gives 2031.
    return QString::number(tanaan.month() >= 6 ? tanaan.year() + 1 : tanaan.year());
}

bool HyvaksyVuosi(const QString& teksti, const QDate& tanaan)
{
    const QString vuosi = teksti.trimmed();
    bool luku = true;
    // A sign or decimal point fails here; an empty text passes the loop and goes on to the
    // question below.
    for (const QChar merkki : vuosi)
        luku = luku && merkki >= u'0' && merkki <= u'9';
    if (!luku) {
        common::show("Suunnitteluvuosi annetaan numeroina.", common::Icon::Warning);
        return false;
    }
    const double arvo = common::Val(vuosi);
    if (arvo > ViimeinenSuunnitteluvuosi) {
        common::show("Suurin sallittu lukuarvo on " + common::Str(ViimeinenSuunnitteluvuosi), common::Icon::Warning);
        return false;
    }
    if (arvo >= tanaan.year() && arvo <= tanaan.year() + 1)
        return true;
    return common::ask("Onko antamasi suunnitteluvuosi oikein?", common::Icon::Question,
                       common::Buttons::YesNoDefaultNo, common::Answer::No) == common::Answer::Yes;
}

} // namespace plans
