#include "printing/Varastotaulut.h"

#include "fertilisers/Varastolaskenta.h"
#include "fertilisers/Varastoluvut.h"

namespace printing {

QHash<QString, platform::report::TableComputation> Varastotaulut(const LannoiteTaulukkoTyyppi& lannoitteet,
                                                                 const LantalajiTaulukkoTyyppi& lantalajit,
                                                                 const clsColKaytetytLannat& kaytetyt)
{
    platform::report::ComputedTable lannoitevarastot{{"keyLannoitteet", "varasto", "kaytetty"}, {}};
    // Element 0 of each is a placeholder (no fertiliser, no manure) that the
    // printouts leave out by its key.
    for (qsizetype j = 0; j < lannoitteet.size(); ++j) {
        const LannoiteTietue& l = lannoitteet[j];
        const LANNOITA::Varastoluvut luvut = LANNOITA::LaskeVarastoluvut(l.aloitusvarasto, l.kaytetty);
        lannoitevarastot.rows << QVariantList{qint32(j), luvut.jaljella, luvut.kaytetty};
    }
    platform::report::ComputedTable lantavarastot{{"keyLantalaji", "varasto", "kaytetty"}, {}};
    for (qsizetype j = 0; j < lantalajit.size(); ++j) {
        const LantalajiTietue& l = lantalajit[j];
        const LANNOITA::Lantavarastoluvut luvut = LANNOITA::LaskeLantavarastoluvut(l, kaytetyt);
        lantavarastot.rows << QVariantList{l.keyLantalaji, luvut.jaljella, luvut.kaytetty};
    }
    return {{"LANNOITEVARASTOT", [lannoitevarastot](const platform::db::Database&) { return lannoitevarastot; }},
            {"LANTAVARASTOT", [lantavarastot](const platform::db::Database&) { return lantavarastot; }}};
}

} // namespace printing
