/*
 * Turns typed totals and areas into a rate per hectare, with luvuksi as the shared gate that lets
 * only finite numbers through to laske and hyvaksy.
 */
#include "calculators/Lannoitemaara.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"

#include <cmath>

namespace calculators::Lannoitemaara {

QString pintaAlaTekstina(double pala)
{
    // Str may leave out the zero before the point, so .5 becomes 0,5 and -.5 becomes -0,5.
    QString teksti = common::Str(pala).trimmed();
    if (teksti.startsWith(u'.'))
        teksti.prepend(u'0');
    else if (teksti.startsWith("-."))
        teksti.insert(1, u'0');
    return teksti.replace(u'.', u',');
}

std::optional<double> luvuksi(const QString& teksti)
{
    if (!PERUS::OnkoNumeerinen(teksti))
        return std::nullopt;
    const double arvo = PERUS::Desimaaliluvuksi(teksti.trimmed());
    if (!std::isfinite(arvo))
        return std::nullopt;
    return arvo;
}

std::optional<QString> laske(const QString& kokonaismaara, const QString& pintaAla)
{
    const std::optional<double> maara = luvuksi(kokonaismaara);
    const std::optional<double> pala = luvuksi(pintaAla);
    // A negative total or area makes no rate either.
    const bool kelvolliset = maara && pala && *pala > 0 && *maara >= 0 && std::isfinite(*maara / *pala);
    // The area is tested before the division, and the quotient too, since a tiny area can overflow
    // it. A total of 0 is accepted and gives 0.
    if (!kelvolliset) {
        common::show(EiVoidaLaskea);
        return std::nullopt;
    }
    return common::Format(*maara / *pala, "0");
}

std::optional<double> hyvaksy(const QString& kgHa)
{
    // Text that is not a number counts as not yet calculated.
    const std::optional<double> arvo = luvuksi(kgHa);
    if (!arvo)
        common::show(EiLaskettu);
    return arvo;
}

} // namespace calculators::Lannoitemaara
