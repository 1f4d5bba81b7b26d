/*
 * Connects the measuring commands to the controls of the map window. Options and labels reach the
 * command object as callbacks, read or written at the moment of the call, while button clicks, box
 * clicks and pointer moves over the map are passed on to it. The command object has to exist
 * before the connections are made, as their handlers hold a reference to it.
 */
#include "maps/ui/Mittausvalilehti.h"

#include "maps/Mittauskomento.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/frmKartta.h"
#include "maps/ui/frmTulos.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

Mittausvalilehti::Mittausvalilehti(frmKartta& ikkuna) : QObject(&ikkuna)
{
    Kartanohjaimet& o = ikkuna.ohjaimet();
    maps::Mittauskomento::Ohjaimet k;
    k.chkEsitaMitat = [&o] { return o.chkEsitaMitat->isChecked(); };
    k.chkToistaMittaus = [&o] { return o.chkToistaMittaus->isChecked(); };
    k.chkTallennaTilapaiset = [&o] { return o.chkTallennaTilapaiset->isChecked(); };
    k.mitta = [&o](int i, const QString& teksti) {
        QLabel* mitta = o.lblMitta.at(size_t(i));
        mitta->setText(teksti);
        // Paints at once instead of waiting for the event loop, so the new reading shows even
        // while a command is still running.
        mitta->repaint();
    };
    k.naytaMitta = [&o](int i, bool nakyva) { o.lblMitta.at(size_t(i))->setVisible(nakyva); };
    k.opaste = [&ikkuna](const QString& teksti) { ikkuna.lblOpaste()->setText(teksti); };
    k.tulos = frmTulos::tulosikkuna();
    komento_ = std::make_unique<maps::Mittauskomento>(ikkuna.malli(), ikkuna.ocxKartta(), std::move(k));
    // The first two readouts start hidden; the naytaMitta callback can bring them up.
    o.lblMitta[0]->hide();
    o.lblMitta[1]->hide();

    maps::Mittauskomento& m = *komento_;
    for (int i = 0; i < 4; ++i)
        connect(o.cmdArvioi.at(size_t(i)), &QPushButton::clicked, this, [&m, i] { m.cmdArvioi_Click(i); });
    for (QAction* kohta : ikkuna.ponnahdusvalikot()[3]->actions()) {
        for (int i = 0; i < 4; ++i) {
            // Items are matched by name, not by position: "mnuMittaa(2)" clicks button 2, and an
            // item with another name is left as it is.
            if (kohta->objectName() != QString("mnuMittaa(%1)").arg(i))
                continue;
            Kartanohjaimet::valmis(kohta);
            connect(kohta, &QAction::triggered, o.cmdArvioi.at(size_t(i)), &QPushButton::click);
        }
    }
    // The clicked signal comes from the user's click, not from setChecked, so setting the box in
    // code does not run the command.
    connect(o.chkTilapaisetPaalla, &QCheckBox::clicked, this,
            [&m](bool valittu) { m.chkTilapaisetPaalla_Click(valittu); });
    connect(o.cmdPoistaTilapaiset, &QPushButton::clicked, this, [&m] { m.cmdPoistaTilapaiset_Click(); });
    connect(&ikkuna.ocxKartta(), &platform::mapcad::ui::MapCanvas::mouseMoved, this,
            [&m](double x, double y) { m.MouseMoved(x, y); });
}

Mittausvalilehti::~Mittausvalilehti() = default;
