// The ledger entries of several parcels at once, opened from "Useita kerralla"
// on the fertilisation, sowing, harvest and care pages.
#include "plans/ui/frmLannoitus.h"

#include "common/ui/Listat.h"
#include "plans/Useidensiirto.h"
#include "plans/ui/Kirjanpitoruutu.h"
#include "plans/ui/frmTuoLannoitteetSuunnitelmastaUseita.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DataControl.h"
#include "records/ui/frmHoitomerkintaUseita.h"
#include "records/ui/frmSatomerkintaUseita.h"

#include <QListWidget>
#include <QTabWidget>
#include <optional>

// Opens the dialogs that make ledger entries for several parcels and gives them callbacks into the
// list, the pages and the model. UseitaKerralla() wraps each transfer in a run: the pages are
// collected, a plans::Useidensiirto is built, and it drives the selection, drawing and cursor
// through its own callbacks. MerkitseUseille() instead lets the dialog save and reread the pages
// itself.
void frmLannoitus::UseitaKerralla(bool lannoitus)
{
    using Dialogi = records::ui::frmTuoLannoitteetSuunnitelmastaUseita;
    // Holds the wait cursor between two separate callbacks: emplace() turns it on and reset() off.
    // If a run ends without the second call, leaving this method still restores the cursor.
    std::optional<platform::ui::BusyCursor> odotus;
    plans::Useidensiirto::Ikkunat ikkunat;
    // The list does not change during a run: its rows are looked up once a run.
    std::optional<QHash<qint32, QList<int>>> rivit;
    ikkunat.valitseVainLohko = [this, &rivit](qint32 avain) {
        // The run makes the parcel current itself; the list only follows.
        const bool ennen = pubTabOhjaintaEiPaiviteta;
        pubTabOhjaintaEiPaiviteta = true;
        if (!rivit)
            rivit = PERUS::RivitAvaimittain(*lstVapaat);
        // A key without lines gives an empty row list.
        PERUS::ValitseVainRivit(*lstVapaat, rivit->value(avain));
        pubTabOhjaintaEiPaiviteta = ennen;
    };
    ikkunat.piirra = [this] {
        kirjanpitoruutu_->naytaRivit();
        NaytaLohkonOtsikko();
    };
    ikkunat.odotus = [&odotus](bool paalla) {
        if (paalla)
            odotus.emplace();
        else
            odotus.reset();
    };
    // The callbacks are copied into the run, but they refer to odotus and rivit on this stack
    // frame. The dialog below must therefore be finished with them before this method returns.
    const auto ajo = [this, ikkunat, &rivit](auto&& siirto) {
        // Drops the row lookup of the previous run, since the list may have changed between two
        // runs.
        rivit.reset();
        // What the pages show goes into their rows before the run writes them.
        dtaKirjanpito->collect();
        dtaKirjanpito_2->collect();
        plans::Useidensiirto useat(malli_, ikkunat);
        return siirto(useat);
    };
    Dialogi::Suunnitteluikkuna ikkuna;
    // Unlike the selection inside a run, this one ends in a click, so the model and the pages move
    // to the parcel. The click does nothing while pidaLista holds the list.
    ikkuna.valitseLohko = [this](qint32 avain) {
        PERUS::ValitseVainAvaimella(*lstVapaat, avain);
        lstVapaat_Click();
    };
    ikkuna.pidaLista = [this](bool pida) { pubTabOhjaintaEiPaiviteta = pida; };
    ikkuna.naytaSivu = [this](int sivu) { tabKirjanpito->setCurrentIndex(sivu); };
    ikkuna.lannoita = [ajo](const QList<qint32>& avaimet, const plans::Useidensiirto::Lannoitus& l) {
        return ajo([&](plans::Useidensiirto& u) { return u.SiirraLannoitus(avaimet, l); });
    };
    ikkuna.kylva = [ajo](const QList<qint32>& avaimet, bool haeKasvi, const basSUUNNITELMA::Kylvomerkinnat& m,
                         bool alaKysy) {
        return ajo([&](plans::Useidensiirto& u) { return u.SiirraKylvo(avaimet, haeKasvi, m, alaKysy); });
    };
    Dialogi::SiirraLannoitteet(*lstVapaat, lannoitus, std::move(ikkuna), this);
}

// Opens the harvest entries for true and the care entries for false. Both get the same callbacks
// and differ only in the dialog.
void frmLannoitus::MerkitseUseille(bool sato)
{
    records::ui::Useidenmerkintadialogi::Suunnitteluikkuna ikkuna;
    ikkuna.polku = pubDBPolku;
    ikkuna.valinta.valitseLohko = [this](qint32 avain) {
        PERUS::ValitseVainAvaimella(*lstVapaat, avain);
        lstVapaat_Click();
    };
    ikkuna.valinta.pidaLista = [this](bool pida) { pubTabOhjaintaEiPaiviteta = pida; };
    ikkuna.tallennaSivut = [this] { return TallennaKirjanpito(); };
    // Reads the pages again from the file after the dialog has written there.
    ikkuna.lueSivut = [this] { RefreshDataohjain(); };
    if (sato)
        records::ui::frmSatomerkintaUseita::TeeSatomerkinnat(*lstVapaat, std::move(ikkuna), this);
    else
        records::ui::frmHoitomerkintaUseita::TeeHoitomerkinnat(*lstVapaat, std::move(ikkuna), this);
}
