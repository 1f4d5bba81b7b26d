#pragma once

#include <QString>

// One parcel of the plan that balance entries are taken from (the source plan):
// its LOHKOT row and the figures of its ledger row. Ledger figures that are not
// numbers read as 0.
struct clsTaseSuunnitelmanLohko {
    double dPAla = 0;                                                          // area, ha
    double dSato4_kgHa = 0, dSato3_kgHa = 0, dSato2_kgHa = 0, dSato1_kgHa = 0; // yields, kg/ha
    QString sSato4_Nimi, sSato3_Nimi, sSato2_Nimi, sSato1_Nimi;                // the harvests' texts, trimmed
    double dP_KgHa = 0, dN_KgHa = 0;                                           // P and N given in the year, kg/ha
    QString sKasvinNimi;                                                       // crop, trimmed
    QString sKasvulohkonTunnus;                                                // trimmed
    QString sPeruslohkonTunnus;                                                // every blank removed
    QString sLohkonNimi;                                                       // trimmed
    QString sLohkonNumeroListassa;                                             // trimmed; empty in plans without it
    qint32 lLohkonAvainSuunnitelmassa = 0;                                     // keyLohko in the source plan

    // Harvest 1 to 4.
    double sato(int nro) const;
    const QString& sadonNimi(int nro) const;

    bool operator==(const clsTaseSuunnitelmanLohko&) const = default;
};
