/*
 * Gives the figure-editing commands their access to the map window and lets three buttons and
 * three pop-up items start them. The constructor fills a set of callbacks, hands it to the command
 * object it then owns, and makes the connections last. The callbacks look at the controls when
 * they are called, so an option changed later is seen by the next command.
 */
#include "maps/ui/Kuviokasittely.h"

#include "maps/Kuviomitat.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/frmKartta.h"
#include "maps/ui/frmTulos.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Searches the menu's child objects at any depth by object name; the result is null when none has
// that name.
QAction* toiminto(QMenu* valikko, const QString& nimi)
{
    return valikko->findChild<QAction*>(nimi);
}

} // namespace

Kuviokasittely::Kuviokasittely(frmKartta& kartta, KartanSuunnitelma& suunnitelma) : kartta_(kartta)
{
    Kartanohjaimet& o = kartta.ohjaimet();
    maps::Kohdemuokkaus::Ikkuna muokkaus;
    muokkaus.lohkot = lohkovalilehti();
    muokkaus.NaytaKohteenMitat = [](const QString& polku, platform::mapcad::MapControl& ohjain, const QString& viivat,
                                    const QString& esteet, const QString& lohkot, const QString& id,
                                    const QString& avain) {
        return basKartta::NaytaKohteenMitat(polku, ohjain, viivat, esteet, lohkot, id, avain, frmTulos::tulosikkuna());
    };
    muokkaus.valitseKerrosruutu = [&o](int indeksi) { o.chkNaytaKerrokset[size_t(indeksi)]->setChecked(true); };
    muokkaus_ =
        std::make_unique<maps::Kohdemuokkaus>(kartta.malli(), kartta.ocxKartta(), &suunnitelma, std::move(muokkaus));

    QMenu* valikko = kartta.ponnahdusvalikot()[1];
    for (int i = 0; i < 2; ++i) {
        connect(o.cmdEditoi[size_t(i)], &QPushButton::clicked, this, [this, i] { muokkaus_->cmdEditoi_Click(i); });
        // Items 4 and 5 belong to buttons 0 and 1. An item clicks its button instead of calling
        // the command, so a disabled button also stops its menu item.
        QAction* kohta = toiminto(valikko, QString("mnuPiirra(%1)").arg(4 + i));
        Kartanohjaimet::valmis(kohta);
        connect(kohta, &QAction::triggered, o.cmdEditoi[size_t(i)], &QPushButton::click);
    }
    connect(o.cmdEditoi[2], &QPushButton::clicked, this, [this] { muokkaus_->cmdEditoi_Click(2); });
    QAction* tiedot = toiminto(valikko, "mnuPiirra(6)");
    Kartanohjaimet::valmis(tiedot);
    connect(tiedot, &QAction::triggered, o.cmdEditoi[2], &QPushButton::click);
}

Kuviokasittely::~Kuviokasittely() = default;

maps::Lohkovalilehti Kuviokasittely::lohkovalilehti() const
{
    Kartanohjaimet& o = kartta_.ohjaimet();
    QLabel* opaste = kartta_.lblOpaste();
    maps::Lohkovalilehti t;
    // Gives the index of the checked radio button, or -1 when none is checked.
    t.optPiirra = [&o] {
        for (size_t i = 0; i < o.optPiirra.size(); ++i) {
            if (o.optPiirra[i]->isChecked())
                return int(i);
        }
        return -1;
    };
    t.chkToistaLohkot = [&o] { return o.chkToistaLohkot->isChecked(); };
    t.chkEsitaPiirrettaessa = [&o] { return o.chkEsitaPiirrettaessa->isChecked(); };
    t.lblOpaste = [opaste](const QString& teksti) { opaste->setText(teksti); };
    t.keha = [&o](const QString& teksti) { o.lblMitta[2]->setText(teksti); };
    t.ala = [&o](const QString& teksti) { o.lblMitta[3]->setText(teksti); };
    return t;
}
