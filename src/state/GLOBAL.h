#pragma once

#include "state/clsColKaytetytLannat.h"
#include "plandb/clsColLanta.h"
#include "plandb/LajikeTietue.h"
#include "plandb/LannoiteTietue.h"
#include "plandb/LantalajiTietue.h"
#include "plandb/KalkitusTietue.h"
#include "plandb/KalkkilajiTietue.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/LohkoTietue.h"
#include "plandb/Suunnitelmalista.h"
#include "state/Yhteenvedot.h"
#include "state/Asetukset.h"
#include "state/ViimeisetTiedostot.h"
#include "plandb/clsColLohkonNaytteet.h"

#include <QList>
#include <QMap>
#include <QStringList>

namespace GLOBAL {

// The state of the run, of the open plan and of the current parcel, under the
// names the rest of the program knows them by. One instance; tests reset it.
struct State {
    // The run
    AsetuksetTietue Asetukset;
    ::ViimeisetTiedostot ViimeisetTiedostot;
    QStringList Viljakasvit;
    QStringList Esikasvit;
    QStringList Nurmikasvit;
    QStringList Lannanlevitystavat;
    QStringList MuutKasvit;
    QList<KalkkilajiTietue> Kalkkilajit;
    QList<qint16> EsikasvinNVaikutus;
    QList<qint16> MultavuudenNKorjaus;
    LajikeTaulukkoTyyppi LajikeTaulukko;
    QMap<QString, QString> colSuunnitelmienPolut;
    ::Suunnitelmalista Suunnitelmalista;

    // The open plan
    LannoiteTaulukkoTyyppi LannoiteTaulukko;
    LantalajiTaulukkoTyyppi LantalajiTaulukko;
    QStringList Varastolista;
    QList<::LohkoTietue> TilanPerustiedot;
    QList<ViljaYhteenvetoRivi> ViljaYhteenveto;
    QList<NurmiYhteenvetoRivi> NurmiYhteenveto;
    QList<MuutYhteenvetoRivi> MuutYhteenveto;
    QList<MarjaYhteenvetoRivi> MarjaYhteenveto;
    QList<SuunnitelmaHakemistoAlkio> SuunnitelmaHakemisto;
    clsColKaytetytLannat colKaytetytLannat;

    // The current parcel and its crop plan
    ::LohkoTietue LohkoTietue;
    clsColLanta colLohkonLannat;
    clsColLohkonNaytteet colLohkonNaytteet;
    ::ViljaTietue ViljaTietue;
    ::NurmiTietue NurmiTietue;
    ::MuutTietue MuutTietue;
    ::MarjaTietue MarjaTietue;
    ::SiemenTietue SiemenTietue;
    Kasvinsuojelurivit colKasvinsuojelurivit;
    ::KalkitusTietue KalkitusTietue;

    // The crop-plan records and child rows as the crop-plan store and readers take them.
    Kasvisuunnitelmat kasvisuunnitelmat()
    {
        return {ViljaTietue, NurmiTietue, MuutTietue, MarjaTietue,
                {colLohkonLannat, SiemenTietue, colKasvinsuojelurivit}};
    }

    // The accepted flag of modal forms: -1 accepted, 0 cancelled.
    qint16 LomakeHyvaksytty = 0;
};

State& state();

// Gives every member its initial value; the recent-plans object keeps its
// connections and tells them that the list is now empty.
void reset();

} // namespace GLOBAL
