/*
 * Sums up the yields of the chosen parcels for four harvests and ranks the parcels within each.
 * Alkurivi makes a row whose yields are all -1, Lue has the ledger reader fill the rows, and Laske
 * turns them into counts, areas, rounded texts and rankings. KaikkiKorjuut works later from such
 * texts and the summed area, not from the rows.
 */
#include "records/Keskisadot.h"

#include "common/NumberRules.h"
#include "plandb/Frame.h"

#include <algorithm>

namespace records::Keskisadot {

namespace {

QString kokonaisluku(double x)
{
    return QString::number(qint64(common::Int(x)));
}

QStringList jarjesta(const QList<SatotietoRivi>& rivit, std::size_t k)
{
    // The pointers refer to elements of rivit, so that list must not change until the lines are
    // built.
    QList<const SatotietoRivi*> mukana;
    for (const SatotietoRivi& r : rivit) {
        // A parcel of no area has no yield per hectare to rank it by.
        if (r.sato[k] > -1 && r.ala > 0)
            mukana << &r;
    }
    std::stable_sort(mukana.begin(), mukana.end(), [k](const SatotietoRivi* a, const SatotietoRivi* b) {
        return a->sato[k] / a->ala > b->sato[k] / b->ala;
    });
    QStringList rivit_;
    rivit_.reserve(mukana.size());
    for (const SatotietoRivi* r : std::as_const(mukana))
        rivit_ << kokonaisluku(r->sato[k] / r->ala + 0.5) + ", " + r->nimi;
    return rivit_;
}

} // namespace

SatotietoRivi Alkurivi(qint32 keyLohko, const QString& nimi, double ala)
{
    SatotietoRivi r;
    r.keyLohko = keyLohko;
    r.nimi = nimi;
    r.ala = ala;
    r.sato = {-1, -1, -1, -1};
    return r;
}

Yhteenveto Laske(const QList<SatotietoRivi>& rivit, int valittuja)
{
    Yhteenveto tulos;
    for (std::size_t k = 0; k < 4; ++k) {
        Korjuu& korjuu = tulos.korjuut[k];
        for (const SatotietoRivi& r : rivit) {
            // A yield of 0 is an entry and counts with its area: 4000 kg from 1 ha and 0 kg from
            // another 1 ha give a mean of 2000.
            if (r.sato[k] < 0)
                continue;
            ++korjuu.lkm;
            korjuu.ala += r.ala;
            korjuu.sato += r.sato[k];
        }
        tulos.satoja = tulos.satoja || korjuu.lkm > 0;
        korjuu.keskisato = korjuu.ala > 0 ? kokonaisluku(korjuu.sato / korjuu.ala + 0.5) : QString("0");
        korjuu.kokonaissato = kokonaisluku(korjuu.sato + 0.5);
        korjuu.lohkojaKpl = QString::number(korjuu.lkm) + "/" + QString::number(valittuja);
        korjuu.punainen = korjuu.lkm != 0 && korjuu.lkm != valittuja;
        // A parcel's area is added once per harvest it has, so 2 ha cut twice adds 4 ha here.
        tulos.alaYhteensa += korjuu.ala;
        korjuu.jarjestys = jarjesta(rivit, k);
    }
    return tulos;
}

bool Lue(const QString& polku, QList<SatotietoRivi>& rivit, int valittuja, Yhteenveto& tulos)
{
    if (!basTIEDOSTOT::LueSatotiedot(polku, rivit))
        return false;
    return plandb::ohjelmavirheella("Satotiedot", [&] {
        tulos = Laske(rivit, valittuja);
        return true;
    });
}

std::optional<Kaikki> KaikkiKorjuut(const std::array<QString, 4>& kokonaissadot,
                                    const std::array<QString, 4>& keskisadot, double alaYhteensa)
{
    if (!(alaYhteensa > 0))
        return std::nullopt;
    double summa = 0;
    double keskiarvot = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        summa += common::Val(kokonaissadot[k]);
        keskiarvot += common::Val(keskisadot[k]);
    }
    return Kaikki{kokonaisluku(summa), kokonaisluku(summa / alaYhteensa + 0.5), kokonaisluku(keskiarvot)};
}

} // namespace records::Keskisadot
