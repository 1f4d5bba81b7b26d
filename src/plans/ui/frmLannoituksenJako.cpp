// The plan window's "Jaa ": the current parcel split in two through the split
// dialog, and the list afterwards.
#include "plans/ui/frmLannoitus.h"

#include "plans/Suunnitelmalaskelmat.h"
#include "plans/ui/frmJaaLohko.h"
#include "plans/ui/frmPeruslohkolista.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QListWidget>

void frmLannoitus::cmdJaa_Click()
{
    const LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
    const qint32 avain = lohko.keyLohko;
    if (avain == 0)
        return;
    // A planned or limed parcel is refused before anything else is asked.
    if (basSUUNNITELMA::OnkoLohkollaSuunnitelmia(pubDBPolku, avain, basSUUNNITELMA::Molemmat, true))
        return;
    if (!TarkistaYksiValittu(*lstVapaat))
        return;
    {
        // What the user typed on the ledger page stays, whatever becomes of the split.
        platform::ui::BusyCursor odota;
        tallennaKirjanpito(false);
    }
    const auto jako = frmJaaLohko::JaaLohko(pubDBPolku, avain, lohko.Pala, paaikkuna());
    if (!jako) {
        if (peruslohkolista_)
            peruslohkolista_->PaivitaLista();
        return;
    }
    platform::ui::BusyCursor odota;
    const auto osat = malli_.jaaLohko(*jako);
    if (!osat)
        return;

    // The lines change only once the split has landed.
    const LohkoTietue& osa1 = osat->osa1;
    const LohkoTietue& osa2 = osat->osa2;
    PoistaLohkonRivi(avain);
    LisaaVapaatListaan(osa1.sNumeroListassa, osa1.Lohko, osa1.kasvuLohTunnus, osa1.Pala, avain, false,
                       osa1.fKeyKalSu != 0);
    int osan1Paikka = rivinPaikka(avain);
    LisaaVapaatListaan(osa2.sNumeroListassa, osa2.Lohko, osa2.kasvuLohTunnus, osa2.Pala, osa2.keyLohko, true,
                       osa2.fKeyKalSu != 0);
    KohdistaLohkoon(osa2.keyLohko);
    if (osan1Paikka >= rivinPaikka(osa2.keyLohko))
        ++osan1Paikka;
    // Both parts stay selected, part 2 the current one.
    if (osan1Paikka >= 0 && osan1Paikka < lstVapaat->count()) {
        const bool estetty = pubTabOhjaintaEiPaiviteta;
        pubTabOhjaintaEiPaiviteta = true;
        lstVapaat->item(osan1Paikka)->setSelected(true);
        pubTabOhjaintaEiPaiviteta = estetty;
    }
}
