#pragma once

#include "plandb/clsTaseSadonPitoisuusAlkio.h"
#include "plandb/clsTaseTulosalkio.h"

namespace testing_support {

// A balance entry with every member set to a value of its own.
inline clsTaseTulosalkio tasevienti(qint16 vuosi, const QString& kasvulohko)
{
    clsTaseTulosalkio t;
    t.sLohkoKorjuutapa = "Puinti";
    t.dLohkoAlaHa = 3.25;
    t.dLohkoNkgHaLannoituksesta = 92.5;
    t.dLohkoPkgHaLannoituksesta = 11.75;
    t.dTulosSadonNkgHa = 81.125;
    t.dTulosSadonPkgHa = 15.5;
    t.dTulosKAsato = 4300;
    t.sTaulukkoPitoisuudenLahde = "taulukkoarvo";
    t.dTaulukkoKApros = 86;
    t.dTaulukkoNpros = 1.86;
    t.dTaulukkoPpros = 0.41;
    t.sTaulukkoSadonSelite = "Ohra, jyvä";
    t.dLohkoSatoKg = 5000;
    t.sLohkoKasvilaji = "Mallasohra";
    t.sLohkoNimi = "Alapelto";
    t.sLohkoKasvulohko = kasvulohko;
    t.sLohkoPeruslohko = "1234567890";
    t.iVuosi = vuosi;
    return t;
}

// One of the user's own crop analyses, as stored (not raised).
inline clsTaseSadonPitoisuusAlkio omaPitoisuus(const QString& kasvi)
{
    clsTaseSadonPitoisuusAlkio p;
    p.sKasviryhma = "Viljat";
    p.sKasvinNimi = kasvi;
    p.dKuivaAinePros = 86;
    p.dValkPros = 11.6;
    p.dNPros = 1.86;
    p.dPPros = 0.41;
    p.sMuistiinpano = "oma analyysi";
    p.sVara = "v";
    return p;
}

} // namespace testing_support
