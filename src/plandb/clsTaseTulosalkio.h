#pragma once

#include <QString>

// One field-balance entry, a row of tbTaseet: one yield of one growing parcel in
// one year, with the nitrogen and phosphorus given and carried away. The entry
// is stored whole; nothing is recomputed when it is read.
struct clsTaseTulosalkio {
    QString sLohkoKorjuutapa; // harvest method of the yield ("Puinti", "Niitto", ...)
    double dLohkoAlaHa = 0;   // area of the growing parcel, ha
    double dLohkoNkgHaLannoituksesta = 0;
    double dLohkoPkgHaLannoituksesta = 0;
    qint32 lAvain = 0;
    double dTulosSadonNkgHa = 0;       // N in the yield, kg/ha
    double dTulosSadonPkgHa = 0;       // P in the yield, kg/ha
    double dTulosKAsato = 0;           // dry-matter yield, kg/ha
    QString sTaulukkoPitoisuudenLahde; // "analyysi", "taulukkoarvo" or the user's own words
    double dTaulukkoKApros = 0;        // dry matter of the yield, %
    double dTaulukkoNpros = 0;         // N of the dry matter, %
    double dTaulukkoPpros = 0;         // P of the dry matter, %
    QString sTaulukkoSadonSelite;      // as a rule the crop of the content row chosen
    double dLohkoSatoKg = 0;           // yield as harvested, kg/ha
    QString sLohkoKasvilaji;
    QString sLohkoNimi;
    QString sLohkoKasvulohko;
    QString sLohkoPeruslohko;
    qint16 iVuosi = 0;

    bool operator==(const clsTaseTulosalkio&) const = default;
};
