#pragma once

#include "maps/Tekstikomennot.h"

#include <QObject>

class Kartanohjaimet;
class QLabel;
class QMenu;

namespace platform::mapcad::ui {
class MapCanvas;
}

// The map window's tab "Tekstit": its controls and the pop-up menu's text items
// wired to the text commands.
class Tekstivalilehti : public QObject {
    Q_OBJECT
public:
    Tekstivalilehti(Kartanohjaimet& ohjaimet, platform::mapcad::ui::MapCanvas& kartta, QLabel& opaste,
                    maps::KarttaMalli& malli, QMenu& ponnahdus, maps::MuutoslomakkeenNaytto muutoslomake,
                    const basKartta::Mallikuva* mallikuva, QWidget* ikkuna);

    maps::Tekstikomennot& komennot() { return *komennot_; }

private:
    maps::Tekstikomennot::Ikkuna ikkuna(maps::MuutoslomakkeenNaytto muutoslomake,
                                        const basKartta::Mallikuva* mallikuva);
    void kytke(QMenu& ponnahdus);

    Kartanohjaimet& o_;
    QLabel& opaste_;
    QWidget* ikkuna_;
    std::unique_ptr<maps::Tekstikomennot> komennot_;
};
