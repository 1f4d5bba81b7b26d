// The plan window's merge of two parcels: the command, the dialog and the list
// after the merge.
#include "plans/ui/frmLannoitus.h"

#include "common/Presenter.h"
#include "plans/Suunnitelmalaskelmat.h"
#include "plans/YhdistaLohkotMalli.h"
#include "plans/ui/frmYhdistaLohkot.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QListWidget>

// Merges two selected parcels. The click checks the count and saves the ledger page, then
// YhdistaValitutLohkot() asks for the details, has the model merge and replaces the two lines with
// one.
void frmLannoitus::cmdYhdista_Click()
{
    const qint16 valittuja = FRMMontakoValittuna(*lstVapaat);
    if (valittuja < 2) {
        common::show("Valitse listasta Ctrl-näppäin alhaalla kaksi yhdistettävää lohkoa.", common::Icon::Information);
        return;
    }
    if (valittuja > 2) {
        common::show("Voit yhdistää kerrallaan vain 2 lohkoa. Useampia lohkoja yhdistettäessä yhdistä ensin kaksi "
                     "lohkoa ja sitten kolmas tähän yhdistettyyn lohkoon jne.",
                     common::Icon::Information);
        return;
    }
    // The ledger page lands on its own, before the dialog.
    if (!tallennaKirjanpito(false))
        return;
    YhdistaValitutLohkot();
}

// Takes the first two selected lines in list order and returns quietly if there are fewer, so it
// can be called without the click's checks.
void frmLannoitus::YhdistaValitutLohkot()
{
    QList<qint32> avaimet;
    for (int i = 0; i < lstVapaat->count() && avaimet.size() < 2; ++i) {
        if (lstVapaat->item(i)->isSelected())
            avaimet << lstVapaat->item(i)->data(Qt::UserRole).toInt();
    }
    if (avaimet.size() < 2)
        return;
    // Both parcels must be without plans; the first one that has them ends the merge before the
    // dialog opens.
    for (const qint32 avain : std::as_const(avaimet)) {
        if (basSUUNNITELMA::OnkoLohkollaSuunnitelmia(pubDBPolku, avain, basSUUNNITELMA::Molemmat, true))
            return;
    }
    plans::YhdistaLohkotMalli yhdistaminen;
    if (!frmYhdistaLohkot::Yhdista(yhdistaminen, pubDBPolku, avaimet[0], avaimet[1], paaikkuna()))
        return;
    const qint32 jaava = yhdistaminen.pubJaava;
    {
        // The busy cursor covers the model's work only. A failed merge leaves both lines in the
        // list.
        platform::ui::BusyCursor odota;
        if (!malli_.yhdistaLohkot(jaava, yhdistaminen.pubPoistettava))
            return;
    }
    PoistaLohkonRivi(yhdistaminen.pubPoistettava);
    PoistaLohkonRivi(jaava);
    const LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
    // The last argument, the lime mark, can be false because parcels with plans were refused
    // above. The line is built from the state after the merge, and both old lines go first so that
    // the kept key is not listed twice.
    LisaaVapaatListaan(lohko.sNumeroListassa, lohko.Lohko, lohko.kasvuLohTunnus, lohko.Pala, jaava, true, false);
    KohdistaLohkoon(jaava);
}
