#include "plans/ViallisetLohkot.h"

#include "plandb/Yhteenveto.h"

namespace plans {

QList<Tulosterivi5> viallistenLohkojenTulosterivit(const QStringList& rivit)
{
    auto tulosterivit = basTULOSTE::UudetTulosterivit5();
    for (const QString& rivi : rivit)
        basTULOSTE::LisaaTulosterivi5(tulosterivit, rivi, "", "", "", "");
    basTULOSTE::LisaaTulosterivi5(tulosterivit, "", "", "", "", "");
    for (const char* ohje :
         {"Korvaa näistä lohkoista ", "lannoite YM Nurmen NK1 (2009)", "lannoitteella YM Nurmen NK1 (2010)"})
        basTULOSTE::LisaaTulosterivi5(tulosterivit, QString::fromUtf8(ohje), "", "", "", "");
    return tulosterivit;
}

} // namespace plans
