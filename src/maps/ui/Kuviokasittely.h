#pragma once

#include "maps/Kohdemuokkaus.h"
#include "maps/Kulmankorjaus.h"

#include <QObject>
#include <functional>
#include <memory>

class frmKartta;
class KartanSuunnitelma;

// The map window's commands on the figures of the tab "Lohkot" and of its
// pop-up menu: "Muotoile", "Poista" and "Tiedot" (`cmdEditoi`) and "Korjaa"
// (`cmdKuvio(1)`, `mnuPiirra_1`). It reads the tab's options and writes its
// labels for the core commands.
class Kuviokasittely : public QObject {
    Q_OBJECT
public:
    Kuviokasittely(frmKartta& kartta, KartanSuunnitelma& suunnitelma);
    ~Kuviokasittely() override;

    // "Tiedot" measures through this; until given, its button and menu item wait.
    void kytkeTiedot(maps::KohteenMitat mitat);
    // Makes the layer chosen for "Korjaa" visible first.
    std::function<void()> NaytaPiirrettavaKerros;

private:
    maps::Lohkovalilehti lohkovalilehti() const;
    void korjaa(int valinta);

    frmKartta& kartta_;
    maps::KohteenMitat mitat_;
    std::unique_ptr<maps::Kohdemuokkaus> muokkaus_;
    std::unique_ptr<maps::Kulmankorjaus> korjaus_;
};
