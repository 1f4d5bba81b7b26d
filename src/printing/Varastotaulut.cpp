#include "printing/Varastotaulut.h"

#include "fertilisers/Varastolaskenta.h"
#include "fertilisers/Varastoluvut.h"
#include "plandb/LantalajiTietue.h"

namespace printing {

QHash<QString, platform::report::TableComputation> Varastotaulut(const LannoiteTaulukkoTyyppi& lannoitteet,
                                                                 const LantalajiTaulukkoTyyppi& lantalajit,
                                                                 const clsColKaytetytLannat& kaytetyt)
{
    platform::report::ComputedTable lannoitevarastot{{"keyLannoitteet", "varasto", "kaytetty"}, {}};
    // Element 0 is the placeholder, no fertiliser, that the printout leaves out
    // by its key.
    for (qsizetype j = 0; j < lannoitteet.size(); ++j) {
        const LannoiteTietue& l = lannoitteet[j];
        const LANNOITA::Varastoluvut luvut = LANNOITA::LaskeVarastoluvut(l.aloitusvarasto, l.kaytetty);
        lannoitevarastot.rows << QVariantList{qint32(j), luvut.jaljella, luvut.kaytetty};
    }
    // A manure type's row tells whether it is listed at all: the "-" row is not,
    // whatever its key (101 in the delivered template), nor is the file's reserved
    // row of key 0, which has no row here.
    platform::report::ComputedTable lantavarastot{{"keyLantalaji", "varasto", "kaytetty", "lueteltava"}, {}};
    for (qsizetype j = 0; j < lantalajit.size(); ++j) {
        const LantalajiTietue& l = lantalajit[j];
        const LANNOITA::Lantavarastoluvut luvut = LANNOITA::LaskeLantavarastoluvut(l, kaytetyt);
        lantavarastot.rows << QVariantList{l.keyLantalaji, luvut.jaljella, luvut.kaytetty,
                                           plandb::onPaikanpitaja(l) ? 0 : 1};
    }
    return {{"LANNOITEVARASTOT", [lannoitevarastot](const platform::db::Database&) { return lannoitevarastot; }},
            {"LANTAVARASTOT", [lantavarastot](const platform::db::Database&) { return lantavarastot; }}};
}

} // namespace printing
