/*
 * Holds the state and rules of the dialogue that lowers a parcel's nitrogen by an analysis, and
 * turns a refinement into form labels and back. Aloita loads the caller's refinement, the
 * selections and typed texts change the state, and Hyvaksy checks it. Lopeta then hands over the
 * result, so it belongs after the other steps. Laske and Hyvaksy share one calculation of the
 * official reduction, which keeps the offered figure and the accepted one in agreement.
 */
#include "crops/NTarkennusMalli.h"

#include "common/KeyFilters.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/KasvinsuojeluMalli.h"
#include "fertilisers/NTarkennus.h"

namespace {

// The boxes let a comma through only as a point; a pasted comma counts the same.
double luku(const QString& teksti)
{
    return common::Val(QString(teksti).replace(u',', u'.'));
}

QString lukuteksti(double x)
{
    return common::Str(x).trimmed();
}

} // namespace

// A minus is judged together with the text already in the box; other keys go through the decimal
// filter by themselves.
int NTarkennusMalli::VahennyksenNappain(const Tekstikentta& kentta, int nappain)
{
    return nappain == '-' ? PERUS::SalliEtumerkkiNappain(kentta.teksti, nappain)
                          : PERUS::SalliDesimaalinappain(nappain);
}

void NTarkennusMalli::Aloita(const Tarkennus& alussa, bool puutarhakasveille)
{
    puutarhakasveille_ = puutarhakasveille;
    // Kept unchanged for the whole showing, because Lopeta compares the result with it.
    alussa_ = alussa;
    hyvaksytty_ = false;
    if (alussa.tyyppi >= 1 && alussa.tyyppi <= 3) {
        vaihtoehto_ = alussa.tyyppi;
        txtNvahennys_ = QString::number(alussa.vahennys);
        txtAnalyysi_ = lukuteksti(alussa.analyysi);
    } else if (alussa.tyyppi == 0) {
        vaihtoehto_ = 0;
        txtNvahennys_ = "0";
        txtAnalyysi_ = "0";
    }
}

void NTarkennusMalli::ValitseVaihtoehto(int i)
{
    // For garden crops options 2 and 3 are refused here, and a refused choice leaves the option
    // and both boxes as they were.
    if (i < 0 || i > 3 || !vaihtoehtoKaytossa(i))
        return;
    vaihtoehto_ = i;
    // Without an analysis the reduction is fixed, so the box gets the same -20 that Hyvaksy
    // demands. The other options keep the typed texts.
    if (i == 2) {
        txtAnalyysi_.clear();
        txtNvahennys_ = "-20";
    }
}

qint16 NTarkennusMalli::virallinenVahennys() const
{
    // Rests on the option and the analysis box, never on the reduction box, so Hyvaksy can use it
    // to check what that box holds.
    return lannoita2007::LaskeNTarkennuksenVahennys(qint16(vaihtoehto_), luku(txtAnalyysi_)).R1;
}

void NTarkennusMalli::Laske()
{
    if (vaihtoehto_ < 0)
        return;
    if (vaihtoehto_ == 2) {
        common::show(EiVoidaLaskea, common::Icon::Information);
        return;
    }
    if (txtAnalyysi_.trimmed().isEmpty()) {
        common::show(AnnaAnalyysi, common::Icon::Information);
        return;
    }
    txtNvahennys_ = QString::number(virallinenVahennys());
}

bool NTarkennusMalli::Hyvaksy()
{
    // The trimmed texts stay in the boxes even when a check below fails.
    txtNvahennys_ = txtNvahennys_.trimmed();
    txtAnalyysi_ = txtAnalyysi_.trimmed();
    if (vaihtoehto_ < 0)
        return false;
    // The official figure is worked out anew here, so an analysis changed after "Laske" is caught
    // if it gives another reduction. Option 0 has no check of its own.
    if (vaihtoehto_ == 1 || vaihtoehto_ == 3) {
        if (txtNvahennys_.isEmpty()) {
            common::show(LaskeVahennys, common::Icon::Information);
            return false;
        }
        if (luku(txtNvahennys_) != virallinenVahennys()) {
            common::show(EriVahennys, common::Icon::Information);
            return false;
        }
    } else if (vaihtoehto_ == 2 && luku(txtNvahennys_) != -20) {
        common::show(Vahennys20, common::Icon::Information);
        return false;
    }
    hyvaksytty_ = true;
    return true;
}

bool NTarkennusMalli::Lopeta(Tarkennus& tarkennus) const
{
    // Without acceptance the caller's values are left alone. Option 0 writes zeros whatever the
    // boxes hold.
    if (hyvaksytty_) {
        if (vaihtoehto_ == 0)
            tarkennus = {};
        else if (vaihtoehto_ > 0)
            tarkennus = {qint16(vaihtoehto_), common::CInt(luku(txtNvahennys_)), luku(txtAnalyysi_)};
    }
    return !(tarkennus == alussa_);
}

Tarkennuskentat NTarkennusMalli::AsetaTarkennuskentat(qint16 tyyppi, qint16 tarkennusKg, double analyysiKg)
{
    Tarkennuskentat k;
    const QString analyysi = Kasvinsuojelu::Maarateksti(analyysiKg);
    switch (tyyppi) {
    case 1:
        k.lblNAnalyysinSelite = "analyysi " + analyysi + " kg/ha";
        break;
    case 2:
        k.lblNAnalyysinSelite = "analyysi ei ole käytettävissä";
        break;
    case 3:
        k.lblNAnalyysinSelite = "analyysi " + analyysi + " kg/ha, oli myöhässä";
        break;
    default:
        break;
    }
    k.seliteNakyy = tyyppi >= 1 && tyyppi <= 3;
    k.lblNAnalyysinSelite = k.lblNAnalyysinSelite.left(50);
    k.lblTarkennuksenTyyppi = QString::number(tyyppi);
    // Both 20 and -20 come out as -20, and 0 stays 0.
    const qint16 vahennys = tarkennusKg > 0 ? qint16(-tarkennusKg) : tarkennusKg;
    k.lblEuNtarkennus = QString::number(vahennys);
    k.lblNtarkennus = k.lblEuNtarkennus;
    k.lblAnalyysi = lukuteksti(analyysiKg);
    return k;
}

// Since the labels carry the sign set above, a reduction handed in as 20 is read back as -20.
NTarkennusMalli::Tarkennus NTarkennusMalli::LueTarkennuskentat(const Tarkennuskentat& k)
{
    return {common::CInt(luku(k.lblTarkennuksenTyyppi)), common::CInt(luku(k.lblEuNtarkennus)), luku(k.lblAnalyysi)};
}
