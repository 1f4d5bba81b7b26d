/*
 * Shows which parcels of a plan refine their nitrogen and puts the chosen parcel's refinement into
 * two rows of display text. Lue reads the refinements from the plan and passes them to Aseta,
 * which keeps them and picks the matching parcel lines. ValitseLohko works from that kept list, so
 * it fills the rows only after one of those two has run.
 */
#include "crops/NTarkennuksetMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "fertilisers/NTarkennus.h"

namespace {

// The analysis as typed: no decimals when whole, the decimal comma otherwise.
QString analyysiTekstina(double analyysi)
{
    // The optional decimals can leave a bare comma behind a whole number: "50," is cut to "50",
    // while "50,5" stays.
    QString teksti = common::Format(analyysi, "0.##########");
    if (teksti.endsWith(u','))
        teksti.chop(1);
    return teksti;
}

NTarkennuksetMalli::Arvot arvot(qint16 tyyppi, double analyysi, qint16 euKg)
{
    return {lannoita2007::NTarkennuksenNimi(tyyppi), analyysiTekstina(analyysi) + "kg", QString::number(euKg) + "kg"};
}

} // namespace

bool NTarkennuksetMalli::Lue(const QString& polku, const QList<Lohkorivi>& lohkolista)
{
    QList<clsNTarkennus> tarkennukset;
    // A failed read returns before Aseta, so the earlier list and rows stay.
    if (!basTIEDOSTOT::LueNTarkennukset(polku, tarkennukset))
        return false;
    Aseta(tarkennukset, lohkolista);
    return true;
}

void NTarkennuksetMalli::Aseta(const QList<clsNTarkennus>& tarkennukset, const QList<Lohkorivi>& lohkolista)
{
    tarkennukset_ = tarkennukset;
    lstLohkot_.clear();
    // Emptied before the check below, so that no values of an earlier choice remain when the plan
    // has no refinements.
    arvot_.fill(Arvot{});
    if (tarkennukset_.isEmpty()) {
        common::show(EiTarkennuksia, common::Icon::Information);
        return;
    }
    for (const clsNTarkennus& t : std::as_const(tarkennukset_))
        for (const Lohkorivi& rivi : lohkolista)
            if (rivi.avain == t.lLohkonAvain)
                lstLohkot_.append(rivi);
}

void NTarkennuksetMalli::ValitseLohko(qint32 avain)
{
    // An unknown key leaves both rows empty. The loop does not stop at the first match, so of
    // several refinements for one parcel the last one with a nonzero type fills each row.
    arvot_.fill(Arvot{});
    for (const clsNTarkennus& t : std::as_const(tarkennukset_)) {
        if (t.lLohkonAvain != avain)
            continue;
        // A berry plan may refine only its summer fertilisation.
        if (t.iNTarkennuksenTyyppi != 0)
            arvot_[0] = arvot(t.iNTarkennuksenTyyppi, t.dNAnalyysi, t.iEuNtarkennusKg);
        if (t.iNTarkennuksenTyyppiMarjatKesa != 0)
            arvot_[1] = arvot(t.iNTarkennuksenTyyppiMarjatKesa, t.dNAnalyysiMarjatKesa, t.iEuNtarkennusKgMarjatKesa);
    }
}
