#pragma once

#include "fertilisers/Hivenpalvelut.h"
#include "manure/LantaMalli.h"
#include "state/GLOBAL.h"

#include <QString>

// The fields of a stored crop plan that every crop form fills and collects
// the same way, for any plan record that has them.
namespace crops::tallennus {

// The notes the user wrote: the manure lines the collect put before "»" go.
inline QString OmaMuistilappu(const QString& tallennettu)
{
    const qsizetype loppu = tallennettu.indexOf(QChar(0xBB));
    return loppu < 0 ? tallennettu : tallennettu.mid(loppu + 1);
}

// The number of spreadings, the manure text and the manure lines that open the
// notes: the caption for one or two spreadings, the manure window's names and
// lines for more.
template <class Tietue> void KeraaLannat(const QString& lantaselite, Tietue& t)
{
    const clsColLanta& lannat = GLOBAL::state().colLohkonLannat;
    t.lannanKaytto = qint16(lannat.LevityskertojenLkm());
    t.txtMuistilappu.clear();
    t.lblLanta.clear();
    if (t.lannanKaytto > 2)
        LantaMalli::MuodostaLantanimet(lannat, t.lblLanta, t.txtMuistilappu);
    else if (t.lannanKaytto >= 1)
        t.lblLanta = lantaselite;
}

template <class Tietue> void TaytaHivenet(const Tietue& t, LANNOITA::Hivenlannoitteet& h)
{
    h.pubBLanNimi = t.BLanNimi;
    h.pubBLanKg = t.BLanKg;
    h.pubCuLanNimi = t.CuLanNimi;
    h.pubCuLanKg = t.CuLanKg;
    h.pubZnLanNimi = t.ZnLanNimi;
    h.pubZnLanKg = t.ZnLanKg;
    h.pubMnLanNimi = t.MnLanNimi;
    h.pubMnLanKg = t.MnLanKg;
    h.pubMgLanNimi = t.MgLanNimi;
    h.pubMgLanKg = t.MgLanKg;
    h.mdHiventenN = t.dHiventenN;
    h.mdHiventenP = t.dHiventenP;
    h.mdHiventenK = t.dHiventenK;
}

template <class Tietue> void KeraaHivenet(const LANNOITA::Hivenlannoitteet& h, Tietue& t)
{
    t.BLanNimi = h.pubBLanNimi;
    t.BLanKg = h.pubBLanKg;
    t.CuLanNimi = h.pubCuLanNimi;
    t.CuLanKg = h.pubCuLanKg;
    t.ZnLanNimi = h.pubZnLanNimi;
    t.ZnLanKg = h.pubZnLanKg;
    t.MnLanNimi = h.pubMnLanNimi;
    t.MnLanKg = h.pubMnLanKg;
    t.MgLanNimi = h.pubMgLanNimi;
    t.MgLanKg = h.pubMgLanKg;
    t.dHiventenN = h.mdHiventenN;
    t.dHiventenP = h.mdHiventenP;
    t.dHiventenK = h.mdHiventenK;
}

} // namespace crops::tallennus
