#pragma once

#include <QString>
#include <QStringList>

namespace plans {

class UusiSuunnitelmatiedosto;

// What the conversion of a plan of the previous version gives.
struct Muunnoksentulos {
    QString tilanNimi;
    QString vuosi;                        // the plan keeps its planning year
    QStringList lohkot;                   // the parcels whose ledger entries must be entered again
    QList<qint32> jatetytKirjanpitorivit; // parcel keys of old ledger rows of no parcel, left out
};

// The notice of the old ledger rows left out of the converted plan, naming
// their parcel keys.
QString KirjanpitorivitJatetty(const QList<qint32>& avaimet);

// The refusals before anything is converted.
inline const QString EiSuunnitelmaa =
    QStringLiteral("Valittu tiedosto ei ole Aravo 9 -suunnitelma. Sitä ei voi muuttaa uuteen muotoon.");
inline const QString JoMuunnettu =
    QStringLiteral("Valittu suunnitelma on jo uuden version muodossa. Sitä ei tarvitse muuttaa.");

// The refusal of a plan whose conversion cannot give a sound plan, naming the
// old plan, with the reason.
QString MuuntoEiOnnistu(const QString& vanhaPolku, const QString& syy);
inline const QString TiedostoVahingoittunut =
    QStringLiteral("Tiedosto on vahingoittunut: tietokannan tarkistus löysi siitä virheitä.");
inline const QString EiAvaudu = QStringLiteral("Muunnettua suunnitelmaa ei voisi avata:");

// Makes the new plan as a converted copy of the old plan: the old file is copied
// through the engine, and the eight steps run on the copy in one transaction,
// followed by the balance tables a plan of the previous version may lack. A file
// that is no plan, or is already in this version's layout, is refused before
// anything is made; so is a plan the engine's check finds damaged, and one
// whose converted copy would not open in the plan window. An old ledger row of
// a parcel the plan no longer has is left out, and the user told so. The old file is only
// read. The new plan is left pending in `uusi`, for the caller to keep. False
// after the user has been told why; the new file is then gone.
bool MuunnaVersio9(const QString& vanhaPolku, UusiSuunnitelmatiedosto& uusi, Muunnoksentulos& tulos);

} // namespace plans
