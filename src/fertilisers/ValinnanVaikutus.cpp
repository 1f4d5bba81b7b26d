/*
 * Works out what a fertiliser choice would take from the stock and words it in two lines per
 * fertiliser. Each choice first becomes a rounded amount, a spring choice of the same fertiliser
 * is merged into the main one, and only then is the text written. The fertiliser table is only
 * read.
 */
#include "fertilisers/ValinnanVaikutus.h"

#include "common/NumberRules.h"

namespace LANNOITA {

namespace {

struct Otettu {
    qint16 lannoite;
    qint64 maara;
};

std::optional<Otettu> otettu(const Lannoitevalinta& v, float ala, const LannoiteTaulukkoTyyppi& lannoitteet)
{
    // The range check makes the index valid for rivit. 237 kg becomes 240, while 4 kg becomes 0
    // and still gets its lines.
    if (v.lannoite <= 0 || v.lannoite >= lannoitteet.size() || v.kgHa <= 0)
        return std::nullopt;
    // Rounded to whole tens of kg.
    return Otettu{v.lannoite, qint64(common::Int((v.kgHa * ala + 5) / 10) * 10)};
}

ValinnanVaikutusRivi rivit(const Otettu& o, const LannoiteTaulukkoTyyppi& lannoitteet)
{
    const LannoiteTietue& l = lannoitteet[o.lannoite];
    // Not held at 0: a choice larger than the stock shows a negative amount.
    const qint64 jaljella = qint64(common::Int(l.varasto)) - o.maara;
    return {o.lannoite, o.maara, l.nimi.trimmed() + " :  lohkolle kuluu " + common::Str(o.maara) + " kg. Valin-",
            "nan jälkeen varastoa olisi jäljellä " + common::Str(jaljella) + " kg."};
}

} // namespace

QList<ValinnanVaikutusRivi> ValinnanVaikutus(const Lannoitevalinta& paa, const std::optional<Lannoitevalinta>& kevat,
                                             float lohkonPAla, const LannoiteTaulukkoTyyppi& lannoitteet)
{
    std::optional<Otettu> p = otettu(paa, lohkonPAla, lannoitteet);
    std::optional<Otettu> k = kevat ? otettu(*kevat, lohkonPAla, lannoitteet) : std::nullopt;
    if (p && k && k->lannoite == p->lannoite) {
        p->maara += k->maara;
        k.reset();
    }
    QList<ValinnanVaikutusRivi> tulos;
    for (const std::optional<Otettu>& o : {p, k}) {
        if (o)
            tulos << rivit(*o, lannoitteet);
    }
    return tulos;
}

} // namespace LANNOITA
