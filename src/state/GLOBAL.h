#pragma once

#include "plandb/KalkitusTietue.h"
#include "plandb/KalkkilajiTietue.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/LajikeTietue.h"
#include "plandb/LannoiteTietue.h"
#include "plandb/LantalajiTietue.h"
#include "plandb/LohkoTietue.h"
#include "plandb/Suunnitelmalista.h"
#include "plandb/clsColLanta.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "state/Asetukset.h"
#include "state/LannoitustarveTietue.h"
#include "state/Mallitietue.h"
#include "state/Suunnitelmahakemisto.h"
#include "state/ViimeisetTiedostot.h"
#include "state/Yhteenvedot.h"
#include "state/clsColKaytetytLannat.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <array>

namespace GLOBAL {

// The state of the run, of the open plan and of the current parcel, under the
// names the rest of the program knows them by. One instance; tests reset it.
// A routine that needs only one part takes that part.

// How the plan window hands parcel areas to the row calculator: whether it asks
// first, and whether a line carries the parcel's name and its crop.
struct LaskimenSiirtoasetukset {
    bool mbKysySiirtotapa = true;
    bool mbSiirraNimi = true;
    bool mbSiirraKasvilaji = true;
};

// What lives for the whole run: settings, recent plans, the fixed name lists and
// tuning tables, the varieties and the plan registry, and the windows' own
// settings of the run.
struct Ajo {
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
    // The accepted flag of modal forms: -1 accepted, 0 cancelled.
    qint16 LomakeHyvaksytty = 0;
    LaskimenSiirtoasetukset LaskimenSiirto;
    // The four-function calculator opens in the view it was left in.
    bool LaskimenLannoitenakyma = false;
    // The rotation window lists its base parcels in the order it was left in:
    // 0 by name (the run's start), 1 by id.
    qint16 miLajitteluperuste = 0;
    // Unsaved changes of the fertiliser catalogue being edited: -1 or 0.
    qint16 MuutoksiaTehty = 0;
    // The catalogue of the last accepted pick from a catalogue database.
    LannoiteTaulukkoTyyppi TietokannanLannoitteet;
};

// What lives while a plan is open: its catalogue, manure types, farm record,
// summaries and plan index. The master fertiliser list of the run is kept in
// the same array while no plan is open.
struct AvoinSuunnitelma {
    LannoiteTaulukkoTyyppi LannoiteTaulukko;
    LantalajiTaulukkoTyyppi LantalajiTaulukko;
    QStringList Varastolista;
    QList<::LohkoTietue> TilanPerustiedot;
    QList<ViljaYhteenvetoRivi> ViljaYhteenveto;
    QList<NurmiYhteenvetoRivi> NurmiYhteenveto;
    QList<MuutYhteenvetoRivi> MuutYhteenveto;
    QList<MarjaYhteenvetoRivi> MarjaYhteenveto;
    Suunnitelmahakemisto SuunnitelmaHakemisto;
    clsColKaytetytLannat colKaytetytLannat;
    // The planning models of the cereal, other-crops and grass forms, from
    // position 0 in the order made; they end with the plan.
    QList<ViljanMallitietue> ViljaMallit;
    QList<MuidenMallitietue> MuutMallit;
    QList<NurmenMallitietue> NurmiMallit;
};

// The current parcel: its row, samples, manure spreadings and crop plan.
struct NykyinenLohko {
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
    // The fertiliser choice's request and answer for the parcel.
    ::LannoitustarveTietue LannoitustarveTietue;
    // The fertilisers chosen on the open crop form, by slot: catalogue index
    // (0 none) and kg/ha. Slot 0 is the main fertiliser, slot 1 the
    // supplementary one; the forms with more applications use the rest.
    std::array<qint16, 4> ValitutLannoitteet{};
    std::array<float, 4> ValitutLannoitemaarat{};
    // 1 while the parcel's stored crop plan is being corrected, 0 while a new one
    // is made: the stock figures then give back the stored plan's own use.
    qint16 SuunnitelmaaKorjataan = 0;
    // The allowed-fertiliser string the plan window kept just before it opened a
    // crop form; the form puts the flags back from it when it is accepted or cancelled.
    QString LannoitevalinnatTalteen;

    // The crop-plan records and child rows as the crop-plan store and readers take them.
    Kasvisuunnitelmat kasvisuunnitelmat()
    {
        return {
            ViljaTietue, NurmiTietue, MuutTietue, MarjaTietue, {colLohkonLannat, SiemenTietue, colKasvinsuojelurivit}};
    }
};

struct State : Ajo, AvoinSuunnitelma, NykyinenLohko {};

State& state();

// Gives every member its initial value; the recent-plans object keeps its
// connections and tells them that the list is now empty.
void reset();

} // namespace GLOBAL
