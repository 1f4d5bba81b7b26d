#pragma once

#include <QList>
#include <QString>

// One base parcel of the crop-rotation history, a row of KIERTOLOHKOT.
struct KiertolohkoRivi {
    qint32 lAvain = 0;
    QString sPeruslohkonTunnus;
    QString sPeruslohkonNimi;

    bool operator==(const KiertolohkoRivi&) const = default;
};

// One entry of the rotation history, a row of KIERROT: a realised ("T") or a
// planned ("S") cultivation of a growing parcel in a year.
struct KiertoRivi {
    qint32 lAvain = 0;
    qint32 lFKeyPeruslohko = 0;
    QString sAlkionTyyppi;
    QString sVuosi;
    QString sKasvulohkonTunnus;
    double dKasvulohkonAla = 0;
    QString sKasvi;
    double dPTase = 0;
    double dNTase = 0;
    double dKTase = 0;
    QString sMuistiinpano;
    QString sNurmenPerustVuosi;
    QString sSyksynLantamerkinta;
    QString sPTasaus;

    bool operator==(const KiertoRivi&) const = default;
};

// Readers of the rotation history. A Null reads as an empty text or 0. A failure
// shows the program-error box with the caller's context and gives false.
namespace basTIEDOSTOT {

// The rotation base parcels by name.
bool LueKiertolohkot(const QString& polku, const QString& konteksti, QList<KiertolohkoRivi>& lohkot);
// The entries of one rotation base parcel (by its lAvain), in the order the
// file keeps them.
bool LueKierrot(const QString& polku, const QString& konteksti, qint32 lFKeyPeruslohko, QList<KiertoRivi>& kierrot);

} // namespace basTIEDOSTOT
