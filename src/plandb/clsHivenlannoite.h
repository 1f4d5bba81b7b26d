#pragma once

#include <QString>

// One trace-element fertiliser of the shared database (a row of HIVLANNOITTEET).
// Contents are per cent; the warning limit is the largest rate, kg/ha, that the
// trace-element dialog proposes without asking.
struct clsHivenlannoite {
    QString sNimi;
    double dRavinne2Pitoisuus = 0;
    QString sRavinne2;
    qint32 lAvainLevylla = 0;
    qint16 iVaroitusrajaKgHa = 0;
    double dRavinnePitoisuus = 0;
    double dNpitoisuus = 0;
    double dPpitoisuus = 0;
    double dKpitoisuus = 0;
    // "B", "Cu", "Zn", "Mn" or "Mg".
    QString sRavinne;

    bool operator==(const clsHivenlannoite&) const = default;
};
