#pragma once

#include "maps/Liitoskuviot.h"

#include <QObject>

class KartanSuunnitelma;
class frmKartta;

// The map window's "Liitä / Aravo": after the farm checks, locks the window
// and shows the linking dialog over it until it closes. The window's stop
// button stops a run of the dialog as its "Valmis" does.
class Liitospainike : public QObject {
    Q_OBJECT
public:
    Liitospainike(frmKartta& kartta, KartanSuunnitelma& suunnitelma);

    void cmdLiitaLohkoihin_Click();

    // Picking the items under a click on the open map.
    basKartta::KohteenValinta ValitseKohde;

private:
    frmKartta& kartta_;
    KartanSuunnitelma& suunnitelma_;
};
