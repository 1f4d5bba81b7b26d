#include "maps/ui/Liitospainike.h"

#include "maps/KarttaMalli.h"
#include "maps/Karttatietokanta.h"
#include "maps/LiitosMalli.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/frmKartta.h"
#include "maps/ui/frmLiita.h"
#include "platform/db/Error.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// The items under one click on the map shown in slot 1, with the picking
// tolerance of the editing tools.
int kohteetPisteessa(frmKartta& ikkuna, const QString& polku, QList<basKartta::Osuma>& osumat)
{
    platform::mapcad::MapControl& ohjain = ikkuna.ocxKartta();
    ikkuna.lblOpaste()->setText("Valitse kohde napsauttamalla vasemmalla painikkeella");
    const auto piste = ohjain.getPoint("Vasen=valitse kohde, oikea=peruuta");
    ikkuna.lblOpaste()->clear();
    if (!piste || piste->keyCode != 13)
        return -1;
    std::optional<platform::mapcad::MapDatabase> kartta = basKartta::AvaaKarttaTietokanta(polku);
    if (!kartta)
        return 0;
    ohjain.setPickTolerance(6);
    try {
        for (auto osuma = ohjain.hitTest(1, piste->x, piste->y, 0); osuma;
             osuma = ohjain.hitTest(1, piste->x, piste->y, osuma->handle)) {
            if (kartta->gotoHandle(osuma->handle))
                osumat << basKartta::Osuma{kartta->getField("ID").trimmed(), kartta->getField("LAYER").trimmed()};
        }
    } catch (const platform::db::Error&) {
        osumat.clear();
    }
    ohjain.setPickTolerance(0);
    return int(osumat.size());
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
