/*
 * Stands on both sides of the content picker: one function decides beforehand whether it may open,
 * the other writes the accepted pick into the balance model.
 */
#include "records/Pitoisuushaku.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "records/TaseMalli.h"

#include <QFileInfo>

namespace records {

bool VoiHakeaPitoisuudet(const TaseMalli& malli, const QString& pitoisuustiedosto)
{
    // Tested before the file, so when both are lacking the user is told only about the plan.
    if (malli.kohdepolku().isEmpty()) {
        common::show("Sinun on ensin avattava suunnitelma, jonne taseet tallennetaan.", common::Icon::Information);
        return false;
    }
    const QFileInfo tiedosto(pitoisuustiedosto);
    // A folder of that name fails this test too. The message shows just the file name, not its
    // path.
    if (!tiedosto.isFile()) {
        common::show("Ravinnepitoisuuksien tallennustiedosto " + tiedosto.fileName() + " puuttuu ohjelmakansiosta.",
                     common::Icon::Information);
        return false;
    }
    return true;
}

void SiirraPitoisuus(TaseMalli& malli, const Pitoisuusvalinta& valinta, bool laske)
{
    malli.s.txtPitoisuudenSelite = valinta.sKasvinNimi;
    malli.s.txtKuivaAinePros = common::CStr(valinta.dKuivaAineProsentti);
    malli.s.txtSadonNPros = common::CStr(valinta.dNProsentti);
    malli.s.txtSadonPPros = common::CStr(valinta.dPProsentti);
    malli.s.txtPitoisuudenLahde = valinta.bKayttajanAnalyysi ? "analyysi" : "taulukkoarvo";
    // Must come after the assignments above, since the calculation uses the content fields just
    // filled.
    if (laske)
        malli.LaskeSadonRavinteet(true);
}

} // namespace records
