#pragma once

#include <QString>

// One older ledger entry of a parcel: a fertiliser or a manure with its contents,
// amount and date.
struct clsKirjausAlkio {
    QString sNimi;
    double dNpitoisuus = 0;
    double dPpitoisuus = 0;
    double dKpitoisuus = 0;
    QString sLevitystapa;
    double dKayttomaara = 0;
    double dLantaaTonniaHa = 0;
    QString sPaivamaara;
    qint16 iNHyvaksikaytto = 0;
    qint16 iPHyvaksikaytto = 0;
    bool bOnkoLannoite = false;

    bool bOnkoLanta() const { return !bOnkoLannoite; }
    void setBOnkoLanta(bool lanta) { bOnkoLannoite = !lanta; }
};
