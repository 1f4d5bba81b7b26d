#include "maps/ui/Liitospainike.h"

#include "maps/KarttaMalli.h"
#include "maps/Kohteenvalinta.h"
#include "maps/LiitosMalli.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/frmKartta.h"
#include "maps/ui/frmLiita.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// The items under one click on the map, as the editing tools pick them.
int kohteetPisteessa(frmKartta& ikkuna, const QString& polku, QList<basKartta::Osuma>& osumat)
{
    QList<basKartta::KohdeTietue> kohteet;
    const int osumia = basKartta::ValitseKohde(
        polku, ikkuna.ocxKartta(), kohteet, [&ikkuna](const QString& teksti) { ikkuna.lblOpaste()->setText(teksti); });
    for (const basKartta::KohdeTietue& kohde : kohteet)
        osumat << basKartta::Osuma{kohde.ID, kohde.LAYER};
    return osumia;
}

} // namespace

Liitospainike::Liitospainike(frmKartta& kartta, KartanSuunnitelma& suunnitelma)
    : QObject(&kartta), kartta_(kartta), suunnitelma_(suunnitelma)
{
    setObjectName("Liitospainike");
    ValitseKohde = [this](const QString& polku, QList<basKartta::Osuma>& osumat) {
        return kohteetPisteessa(kartta_, polku, osumat);
    };
    connect(kartta_.ohjaimet().cmdLiitaLohkoihin, &QPushButton::clicked, this, &Liitospainike::cmdLiitaLohkoihin_Click);
}

void Liitospainike::cmdLiitaLohkoihin_Click()
{
    maps::KarttaMalli& malli = kartta_.malli();
    if (!maps::SaakoLiittaa(malli, suunnitelma_))
        return;
    QWidget* paaikkuna = kartta_.window();
    maps::KarttaMalli::Tyokalu tyokalu;
    tyokalu.vaatimus = maps::Vaatimus::KarttaJaTausta;
    // Links are the plan's: a map that cannot be written can still be linked.
    tyokalu.muuttaaKarttaa = false;
    tyokalu.pidettavat = {"lblOpaste", "picKehys", "picAlaosa", "tabToiminnot"};
    tyokalu.kierros = [&] {
        // The window's stop button ends a run of the dialog, also while it waits for a parcel.
        const auto seis = connect(kartta_.cmdPiirrosSeis(), &QToolButton::clicked, this, [paaikkuna] {
            if (auto* lomake = paaikkuna->findChild<frmLiita*>();
                lomake && lomake->malli().ajo() != maps::LiitosMalli::Ajo::Ei)
                lomake->cmdKeskeytaLiittaminen->click();
        });
        frmLiita::NaytaLiitoslomake(suunnitelma_, kartta_.ocxKartta(), malli.msDBFTiedosto(), ValitseKohde, paaikkuna);
        disconnect(seis);
        return true;
    };
    malli.AjaTyokalu(tyokalu);
}
