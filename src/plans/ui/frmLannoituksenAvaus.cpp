// The plan window's opening of a plan: the lock, the reading with its progress,
// the farm's questions and the first parcel, with a close asked meanwhile
// carried out once the opening has stopped.
#include "plans/ui/frmLannoitus.h"

#include "common/ErrorBoxes.h"
#include "common/Ohjelmatiedot.h"
#include "common/Tiedostot.h"
#include "common/ui/Edistyminen.h"
#include "common/ui/Syotteensulku.h"
#include "plans/ui/Kirjanpitoruutu.h"
#include "plans/ui/Varastovalikot.h"
#include "plans/ui/frmTiedostot.h"
#include "platform/session/EndSignals.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DataControl.h"
#include "state/GLOBAL.h"

#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScopeGuard>

bool frmLannoitus::VanhaLannoituslomake(const QString& tiedostonimi)
{
    bool avattu = false;
    {
        // The progress window lets events through, the end of the session among
        // them: the window and its model stay while the opening is on the stack,
        // and no longer, however the opening ends.
        avautuu_ = true;
        const auto avattiin = qScopeGuard([this] { avautuu_ = false; });
        try {
            avattu = avaaJaNayta(tiedostonimi);
        } catch (...) {
            // A failure thrown at any step (reading, filling the window, the farm's
            // questions) ends the opening as a refused plan does.
            PERUS::NaytaPoikkeus(plans::LannoitusMalli::Avaaminen, std::current_exception(), pubDBPolku);
        }
    }
    if (avattu)
        return true;
    // Whatever failed has told the user already; a close asked meanwhile is done now.
    pubDBPolku.clear();
    Unload();
    return false;
}

bool frmLannoitus::suljettava() const
{
    return suljePyydetty_ || purettu_ || platform::session::EndSignals::ending();
}

bool frmLannoitus::avaaJaNayta(const QString& tiedostonimi)
{
    if (tiedostonimi.isEmpty()) {
        const QString valittu =
            frmTiedostot::HaeVanhaSuunnitelma(".s10", GLOBAL::state().Asetukset.Suunnitelmakansio, paaikkuna());
        if (valittu.isEmpty() || !basTIEDOSTOT::TiedostoOnOlemassa(valittu, true) || suljettava())
            return false;
        pubDBPolku = valittu;
    } else {
        pubDBPolku = tiedostonimi;
    }

    if (!malli_.varaa(pubDBPolku))
        return false;

    bool luettu = false;
    // Nothing of the plan is shown before it has been read whole: a plan refused
    // by its checks leaves no window and no title behind its box. The window is
    // painted once, with the list filled and its parcel chosen, not in between.
    setUpdatesEnabled(false);
    {
        const auto piirretaan = qScopeGuard([this] { setUpdatesEnabled(true); });
        // Until the parcels are listed, a click or a key reaches no window, not even
        // afterwards; a long opening shows how far it has come.
        common::ui::Syotteensulku sulku;
        platform::ui::BusyCursor odota;
        common::ui::Edistyminen edistyminen(paaikkuna(), "Avataan suunnitelmaa...");
        sulku.pidaSuljettuna(edistyminen.ikkuna());
        pubTabOhjaintaEiPaiviteta = true;
        luettu = malli_.lue([&](const plans::AvattuLohko& lohko) {
            edistyminen.eteni(lohko.jarjestysnumero, lohko.lohkojaKaikkiaan);
            return !suljettava();
        });
        if (luettu && !suljettava()) {
            if (QWidget* paa = paaikkuna())
                paa->setWindowTitle(common::ohjelmanNimi() + "   (" + pubDBPolku + ")");
            // Filling the work area rather than maximised: a maximised subwindow would add
            // its own title to the main caption, and pass the maximising on to the start window.
            KorjaaKoko();
            aliIkkuna_->show();
            taytaLista();
            // The ledger pages stand on the model's rows; their fields come with the ledger tabs.
            dtaKirjanpito = std::make_unique<platform::ui::DataControl>(*malli_.kirjanpito());
            dtaKirjanpito_2 = std::make_unique<platform::ui::DataControl>(*malli_.kirjanpito_2());
            kirjanpitoruutu_->sido(*dtaKirjanpito, *dtaKirjanpito_2);
            asetaSummat();
            varastovalikot_->TaytaVarastolista();
        }
    }
    // Closed while the plan was being read: the opening stops, nothing written.
    if (!luettu || suljettava())
        return false;

    // Cancelling the farm dialog still opens the plan; the planning commands ask again.
    HaeTilatiedot();
    // Closed under the farm's questions (the end of the session): the opening
    // stops there, with nothing of the window written, and the plan never shown.
    if (suljettava())
        return false;

    platform::ui::BusyCursor odota;
    lueMuistiinpanot();
    pubTabOhjaintaEiPaiviteta = false;
    valitseKirjanpidonLohko();
    if (suljettava())
        return false;
    malli_.korjaaKaytetytMaarat();
    naytetty_ = true;
    return true;
}

void frmLannoitus::valitseKirjanpidonLohko()
{
    // The parcel the ledger pages stand on becomes the current line. Without ledger
    // rows (or a readable first one) the list stays without a current line.
    const auto avain = malli_.kirjanpidonLohko();
    if (!avain || lstVapaat->count() == 0)
        return;
    for (int i = 0; i < lstVapaat->count(); ++i) {
        QListWidgetItem* rivi = lstVapaat->item(i);
        if (rivi->data(Qt::UserRole).toInt() == *avain) {
            // The list may have made the line current itself while it was filled: the parcel is read all the same.
            if (lstVapaat->currentItem() == rivi)
                lstVapaat_Click();
            else
                lstVapaat->setCurrentItem(rivi);
            rivi->setSelected(true);
            return;
        }
    }
}

void frmLannoitus::lueMuistiinpanot()
{
    txtTilanTamanVuodenMemo->setPlainText(malli_.tamanVuodenMemo);
    txtTilanEdVuodenMemo->setPlainText(malli_.edVuodenMemo);
    txtTilanTamanVuodenMemo->setEnabled(malli_.memotLuettu);
    txtTilanEdVuodenMemo->setEnabled(malli_.memotLuettu);
}
