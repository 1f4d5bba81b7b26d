#pragma once

#include "maps/Kohdemuokkaus.h"

#include <QObject>
#include <functional>
#include <memory>

class frmKartta;
class KartanSuunnitelma;

// The map window's commands on the figures of the tab "Lohkot" and of its
// pop-up menu: "Muotoile", "Poista" and "Tiedot" (`cmdEditoi`). It reads the
// tab's options and writes its labels for the core commands.
class Kuviokasittely : public QObject {
    Q_OBJECT
public:
    Kuviokasittely(frmKartta& kartta, KartanSuunnitelma& suunnitelma);
    ~Kuviokasittely() override;

private:
    maps::Lohkovalilehti lohkovalilehti() const;

    frmKartta& kartta_;
    std::unique_ptr<maps::Kohdemuokkaus> muokkaus_;
};
