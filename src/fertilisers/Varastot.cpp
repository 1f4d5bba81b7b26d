/*
 * Builds the plan's stock list as text lines, fertilisers before manure types, and tells whether
 * too few fertilisers are allowed for one to be taken away. Both functions go through their arrays
 * from element 1 and change nothing in them; the list relies on the stock figures already held in
 * the records.
 */
#include "fertilisers/Varastot.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "fertilisers/Varastolaskenta.h"
#include "fertilisers/Varastoluvut.h"

#include <algorithm>

namespace PERUS {

namespace {

QString ilmanLoppuvalilyonteja(QString teksti)
{
    while (teksti.endsWith(u' '))
        teksti.chop(1);
    return teksti;
}

} // namespace

QStringList Varastolista(const LannoiteTaulukkoTyyppi& lannoitteet, const LantalajiTaulukkoTyyppi& lantalajit,
                         const clsColKaytetytLannat& kaytetyt)
{
    QStringList rivit;
    for (qsizetype j = 1; j < lannoitteet.size(); ++j) {
        const LannoiteTietue& l = lannoitteet[j];
        if (l.varasto > 0) {
            // The kilograms left, as the stock window and the summary show them.
            rivit << ilmanLoppuvalilyonteja(l.nimi) + " (" + ilmanLoppuvalilyonteja(l.NPK) +
                         ") : " + LANNOITA::JaljellaTekstina(l.varasto) + " kg";
        }
    }
    // Element 0 of the manure types is the "-" row (no manure, the next free key),
    // so the types start from element 1.
    for (qsizetype j = 1; j < lantalajit.size(); ++j) {
        const LantalajiTietue& l = lantalajit[j];
        if (plandb::onPaikanpitaja(l))
            continue;
        // The unknown case is tested first, so that varastoM3 is not shown as a figure when it
        // cannot be known; without a start stock such a type gets no line.
        if (LANNOITA::LaskeLantavarastoluvut(l, kaytetyt).tuntematon) {
            if (l.aloitusvarastoM3 > 0)
                rivit << l.nimi + " : ? m3";
        } else if (l.varastoM3 > 0) {
            rivit << l.nimi + " : " + common::Format(l.varastoM3, "0") + " m3";
        }
    }
    return rivit;
}

bool TarkistaLannoitteidenKaytto(const LannoiteTaulukkoTyyppi& lannoitteet)
{
    // The min keeps the start inside an empty array, where skipping element 0 would pass the end.
    const auto sallittuja =
        std::count_if(lannoitteet.cbegin() + std::min<qsizetype>(1, lannoitteet.size()), lannoitteet.cend(),
                      [](const LannoiteTietue& l) { return l.sallittuLohkolla != 0; });
    if (sallittuja > 1)
        return false;
    common::show("Käytössä on oltava vähintään 1 lannoite", common::Icon::Warning);
    return true;
}

} // namespace PERUS
