#pragma once

#include <QObject>

class frmLannoitus;
namespace records::ui {
class Satosivu;
}

// The yield tools of the harvest page over the plan window's parcel list: the
// farm's average yield of a crop ("Aseta tilan keskisato") and the yield
// summary of the chosen parcels ("Keskisato", and "Valitse" choosing them by crop).
class Satotyokalut : public QObject {
    Q_OBJECT
public:
    Satotyokalut(frmLannoitus& ikkuna, records::ui::Satosivu& sivu);

    void cmdTilanKeskisato_Click();
    void cmdKeskisato_Click();
    void cmdValitseKeskisato_Click();

private:
    frmLannoitus& ikkuna_;
};
