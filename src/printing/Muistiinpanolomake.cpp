/*
 * Builds the rows of the blank memo form from the plan's parcels and stores them as the plan's
 * summary, stopping early if the parcels cannot be read or there are none.
 */
#include "printing/Muistiinpanolomake.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "printing/basTULOSTE.h"

#include <algorithm>

namespace basTULOSTE {

QList<Tulosterivi4> MuistiinpanolomakkeenRivit(const QList<LohkoJaKasvi>& lohkot, int tyhjiaRiveja)
{
    QList<Tulosterivi4> rivit = UudetTulosterivit4();
    // A count of 3 gives three carriage returns, and a negative count is taken as 0. The same text
    // serves each parcel's row.
    const QString tyhjat(std::max(0, tyhjiaRiveja), QChar(13));
    for (const LohkoJaKasvi& l : lohkot)
        LisaaTulosterivi(rivit, l.Lohko.trimmed() + ": " + common::Format(l.Pala, "0.00") + " ha",
                         l.perLohTunnus.trimmed() + " " + l.kasvuLohTunnus, l.kasvi, tyhjat);
    return rivit;
}

bool TeeMuistiinpanolomake(const QString& polku, int tyhjiaRiveja)
{
    QList<LohkoJaKasvi> lohkot;
    if (!basTIEDOSTOT::LueLohkotJaKasvit(polku, lohkot))
        return false;
    if (lohkot.isEmpty()) {
        common::show("Tulostettavia lohkoja ei ole.");
        return false;
    }
    return basTIEDOSTOT::TallennaYhteenveto4(polku, MuistiinpanolomakkeenRivit(lohkot, tyhjiaRiveja));
}

} // namespace basTULOSTE
