/*
 * Reads numbers from box texts by turning a comma into a point first, and tidies a number's text
 * by trimming it and adding a missing zero.
 */
#include "crops/Siemenluvut.h"

#include "common/NumberRules.h"

#include <cfloat>

namespace crops::siemenluvut {

double luku(const QString& teksti)
{
    return common::Val(QString(teksti).replace(u',', u'.'));
}

float yksinkertainen(const QString& teksti)
{
    const double x = luku(teksti);
    // Converting a double outside the single range is undefined, so it is limited first.
    return x > FLT_MAX ? FLT_MAX : x < -FLT_MAX ? -FLT_MAX : float(x);
}

QString pisteteksti(QString teksti)
{
    teksti = teksti.trimmed();
    if (teksti.startsWith(u'.'))
        teksti.prepend(u'0');
    else if (teksti.startsWith(QStringLiteral("-.")))
        teksti.insert(1, u'0');
    return teksti;
}

} // namespace crops::siemenluvut
