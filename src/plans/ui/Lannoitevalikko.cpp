/*
 * Builds the fertiliser menu and opens a window for each of its three choices. Each handler asks
 * paaikkuna_ for the parent window when it runs, so nothing here holds on to a window that may
 * have changed since the menu was made.
 */
#include "plans/ui/Lannoitevalikko.h"
#include "common/Presenter.h"
#include "fertilisers/ui/Lannoitekortti.h"
#include "fertilisers/ui/RajoitaLan.h"
#include "fertilisers/ui/frmLannoitehinnat.h"
#include "plans/LannoitusMalli.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QMenu>
#include <optional>

Lannoitevalikko::Lannoitevalikko(plans::LannoitusMalli& malli, std::function<QWidget*()> paaikkuna, QWidget* omistaja)
    : QObject(omistaja), malli_(malli), paaikkuna_(std::move(paaikkuna)), valikko_(new QMenu("&Lannoitteet", omistaja))
{
    connect(valikko_->addAction("&Muuta hintoja..."), &QAction::triggered, this,
            &Lannoitevalikko::mnuMuutaHintoja_Click);
    connect(valikko_->addAction(QString::fromUtf8("&Lisää lannoite...")), &QAction::triggered, this,
            &Lannoitevalikko::mnuLisaaLannoite_Click);
    connect(valikko_->addAction("&Rajoita..."), &QAction::triggered, this, &Lannoitevalikko::mnuRajoita_Click);
}

void Lannoitevalikko::mnuMuutaHintoja_Click()
{
    frmLannoitehinnat hinnat(paaikkuna_());
    hinnat.MuutaHintoja(malli_.pubDBPolku, "Suunnitelman lannoitteiden hinnat");
}

void Lannoitevalikko::mnuLisaaLannoite_Click()
{
    // Element 0 is not a fertiliser, hence the - 1: with 100 elements 100 - 1 >= 99 holds and the
    // card is not opened.
    if (GLOBAL::state().LannoiteTaulukko.size() - 1 >= EnintaanLannoitteita) {
        common::show("Ohjelmaan ei voi lisätä enempää lannoitteita.", common::Icon::Warning);
        return;
    }
    Lannoitekortti kortti(paaikkuna_());
    kortti.NaytaKortti(LannoitekorttiMalli::Paivitys, "KÄSIN", QString(), malli_.pubDBPolku);
}

void Lannoitevalikko::mnuRajoita_Click()
{
    // The optional lets the cursor object end before exec() blocks; a plain local would live until
    // the dialog was closed.
    std::optional<platform::ui::BusyCursor> odota(std::in_place);
    RajoitaLan rajoita(paaikkuna_());
    odota.reset();
    rajoita.exec();
}
