#pragma once

#include <QObject>
#include <memory>

class frmKartta;
class KartanSuunnitelma;

namespace maps {
class Kuviotyokalut;
}

// The map window's "Jaa" and "Yhdistä" of the tab "Lohkot", with their pop-up
// items: the buttons and the box "Toista" wired to the split and merge commands.
class Kuviokomennot : public QObject {
    Q_OBJECT
public:
    Kuviokomennot(frmKartta& ikkuna, KartanSuunnitelma& suunnitelma);
    ~Kuviokomennot() override;

    maps::Kuviotyokalut& tyokalut() { return *tyokalut_; }

private:
    std::unique_ptr<maps::Kuviotyokalut> tyokalut_;
};
