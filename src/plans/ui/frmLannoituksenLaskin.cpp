// The plan window's "+": the selected parcels' areas to the calculator.
#include "plans/ui/frmLannoitus.h"

#include "calculators/Rivilaskin.h"
#include "calculators/ui/frmLaskimenAsetukset.h"
#include "calculators/ui/frmLaskin.h"
#include "common/ui/Ikkunat.h"
#include "state/GLOBAL.h"

#include <QListWidget>
#include <QScreen>

// Sends the areas of the selected lines to the row calculator, then brings the calculator up if it
// is not on screen yet. The result is 0 on every path and tells nothing.
int frmLannoitus::VieListastaLaskimeen()
{
    // A cancelled question ends the command before the calculator is fetched.
    if (GLOBAL::state().LaskimenSiirto.mbKysySiirtotapa && !frmLaskimenAsetukset::KysySiirtotapa(this))
        return 0;
    QWidget* paa = paaikkuna();
    frmLaskin& laskin = frmLaskin::lomake(paa);
    for (int i = 0; i < lstVapaat->count(); ++i) {
        if (!lstVapaat->item(i)->isSelected())
            continue;
        QString nimi, ala, kasvi;
        // A line that cannot be taken apart is left out, and the rest still go.
        if (!ErotteleVapaatlistanRivi(i, nimi, ala, kasvi))
            continue;
        laskin.LisaaLukuLaskimeen(ala, true,
                                  calculators::SiirronTeksti(nimi, kasvi, GLOBAL::state().LaskimenSiirto.mbSiirraNimi,
                                                             GLOBAL::state().LaskimenSiirto.mbSiirraKasvilaji));
    }
    if (laskin.isVisible())
        return 0;
    // Over the middle of the ledger pages, kept on the screen.
    const QRect ruutu = oikeaRuutu_->rect().translated(oikeaRuutu_->mapToGlobal(QPoint(0, 0)));
    const QRect naytto = screen()->geometry();
    const int varaus = common::ui::twipseistaPikseleiksi(400);
    int ylareuna = qMax(ruutu.top(), 0);
    if (ylareuna > naytto.height())
        ylareuna = naytto.height() - varaus;
    // Centred on the pages: with their middle at 900 and a calculator 400 wide the left edge is
    // 900 - 200 = 700. The bounds keep it from 0 to the screen width less the reserve.
    const int vasenReuna = qBound(0, ruutu.center().x() - laskin.width() / 2, naytto.width() - varaus);
    laskin.NaytaLaskin(common::ui::pikseleistaTwipseiksi(ylareuna), common::ui::pikseleistaTwipseiksi(vasenReuna));
    return 0;
}
