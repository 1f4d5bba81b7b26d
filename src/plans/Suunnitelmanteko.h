#pragma once

#include <QString>
#include <QStringList>

namespace plans {

class Lahdesuunnitelma;
class Siirtoikkunat;

// What the new-plan wizard makes its plan from: the template alone, the template
// filled from an earlier plan, or a converted copy of a plan of the previous
// version.
struct Suunnitelmanlahde {
    QString pohjakansio;                      // the template's folder, ending in "/"
    const Lahdesuunnitelma* siirrettava = {}; // the earlier plan to carry over from
    bool siirraLannat = false;                // its manure types too
    QString muunnettava;                      // the plan to convert instead
};

// What the made plan holds for the plan registry.
struct TehtySuunnitelma {
    QString tilanNimi;
    QString vuosi;
    QStringList kirjanpitolohkot; // a conversion's parcels whose ledger entries must be entered again
};

// Makes the new plan under the chosen name, which must not be in use: the whole
// plan or nothing. It is built under a hidden temporary name beside the chosen
// one and renamed into place only when whole, so that no failure, and no crash
// at any moment, leaves a file under the chosen name but the finished plan; the
// temporary files of copies a crash cut short in that folder are removed first.
// False after the user has been told why, or stopped it; nothing is then left.
bool TeeSuunnitelma(const QString& polku, const Suunnitelmanlahde& lahde, Siirtoikkunat& ikkunat,
                    TehtySuunnitelma& tehty);

} // namespace plans
