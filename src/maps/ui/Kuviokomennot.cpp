/*
 * Connects the split and merge commands to their buttons, pop-up items and repeat box. The
 * constructor first collects callbacks into the window, then creates the command object, and only
 * after that connects the clicks, since their handlers use that object. A menu item goes through
 * its button, so both ways in end at the same command.
 */
#include "maps/ui/Kuviokomennot.h"

#include "maps/Kuviotyokalut.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/frmKartta.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// What stays usable while a polygon is split or merged: the map, help, the
// guidance, the tabs, the measure labels, the view's sizes and the calculators.
const QStringList Pidettavat{
    "ocxKartta",     "cmdOhje",        "lblOpaste",     "picKehys",           "picAlaosa",
    "tabToiminnot",  "lblMitta(2)",    "lblMitta(3)",   "mnuNakyma",          "mnuNakyma0(0)",
    "mnuNakyma0(2)", "mnuNakyma0(3)",  "mnuOhje",       "mnuOhjeenAiheet(1)", "mnuOhjeenAiheet(3)",
    "mnuLaskin",     "mnuLaskin_neli", "mnuLaskin_rivi"};

// Looks only at the menu's own items, not inside submenus, and gives null when the name is not
// found, so the caller has to check.
QAction* ponnahdus(const frmKartta& ikkuna, const QString& nimi)
{
    for (QAction* toiminto : ikkuna.ponnahdusvalikot()[1]->actions()) {
        if (toiminto->objectName() == nimi)
            return toiminto;
    }
    return nullptr;
}

} // namespace

Kuviokomennot::Kuviokomennot(frmKartta& ikkuna, KartanSuunnitelma& suunnitelma) : QObject(&ikkuna)
{
    Kartanohjaimet& o = ikkuna.ohjaimet();
    maps::Kuviotyokalut::Ikkuna yhteys;
    yhteys.opaste = [&ikkuna](const QString& teksti) { ikkuna.lblOpaste()->setText(teksti); };
    yhteys.toista = [&o] { return o.chkToistaLohkot->isChecked(); };
    yhteys.palautaMitat = [&o] {
        o.lblMitta[3]->setText("Ala:");
        o.lblMitta[2]->setText("Kehä:");
        for (QLabel* mitta : {o.lblMitta[2], o.lblMitta[3]}) {
            // The background role is painted only when the label fills its own background, so both
            // settings are needed.
            mitta->setBackgroundRole(QPalette::Button);
            mitta->setAutoFillBackground(true);
        }
    };
    yhteys.pidettavat = Pidettavat;
    tyokalut_ = std::make_unique<maps::Kuviotyokalut>(ikkuna.malli(), ikkuna.ocxKartta(), &suunnitelma, yhteys);

    Kartanohjaimet::valmis(*o.cmdJaa, "Jaa lohko kahteen osaan");
    Kartanohjaimet::valmis(*o.cmdYhdista, "Yhdistä jaettu lohko");
    Kartanohjaimet::valmis(*o.chkToistaLohkot, "Toista valittua toiminto kunnes lopetetaan");
    connect(o.cmdJaa, &QPushButton::clicked, this, [this] { tyokalut_->cmdJaa_Click(); });
    connect(o.cmdYhdista, &QPushButton::clicked, this, [this] { tyokalut_->cmdYhdista_Click(); });
    // Item 2 clicks the split button and item 3 the merge button; an item not found in the menu is
    // passed over.
    for (const auto& [nimi, painike] : {std::pair{"mnuPiirra(2)", o.cmdJaa}, std::pair{"mnuPiirra(3)", o.cmdYhdista}}) {
        if (QAction* toiminto = ponnahdus(ikkuna, nimi)) {
            Kartanohjaimet::valmis(toiminto);
            connect(toiminto, &QAction::triggered, painike, &QPushButton::click);
        }
    }
}

// Defined here because the header only declares the command class, and the unique_ptr needs the
// full type to delete it.
Kuviokomennot::~Kuviokomennot() = default;
