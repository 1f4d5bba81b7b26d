#pragma once

#include "plandb/SiemenTietue.h"
#include "plandb/clsColLanta.h"
#include "plandb/clsKasvinsuojelutietue.h"

#include <QList>
#include <QString>
#include <array>

// A planning model: the choices of one parcel's crop plan, kept while the plan
// is open so that they can be put on other parcels of the same crop form. The
// spreadings and crop-protection rows are copies of the parcel's own with their
// keys cleared, never the parcel's objects: storing the parcel later must not
// reach the model.
struct Mallitietue {
    // The parcel the model was made on.
    QString Lohko;
    QString perLohTunnus;
    QString kasvuLohTunnus;
    QString kasvi;
    qint16 kasviIndeksi = 0;
    // The region and soil-group items checked on the form.
    qint16 alue = 0;
    qint16 maalajiryhma = 0;
    // -1 when the parcel had spreadings.
    qint16 lanta = 0;
    // Trace elements are never carried over: always 0.
    qint16 hivenet = 0;
    bool chkSiemen = false;
    QString lblSiemen;
    SiemenTietue siemen;
    QString lblKasvinsuojelu;
    clsColLanta lannat;
    Kasvinsuojelurivit kasvinsuojelurivit;
};

// A fertiliser slot of a model: catalogue index and kg/ha as a whole number.
struct Mallipaikka {
    qint16 lannoite = 0;
    qint32 kgHa = 0;
    // The name the plan gave a fertiliser the catalogue has lost since, which
    // the model stores with its index; empty for one of the catalogue.
    QString nimi;
};

// The main and the supplementary fertiliser of the cereal and other-crops forms.
struct Mallilannoitteet {
    bool chkLannoite = false;
    QString lblLannoite;
    bool chk2Lannoite = false;
    QString lblLannoite2;
    std::array<Mallipaikka, 2> paikat{};
};

struct ViljanMallitietue : Mallitietue {
    bool chkSuojavilja = false;
    bool chkLajikeN = false;
    // The variety whose N was used; 0, 0 and empty without one.
    qint16 lajikeN = 0;
    qint16 lajikeYmpN = 0;
    QString lajikkeenNimi;
    qint16 esikasvi = 0;
    bool chkMultavuus = false;
    bool chkPoutivuus = false;
    bool chkMyohainenKylvo = false;
    bool chkKorrensaade = false;
    qint32 satotaso = 0;
    bool chkVaihdaYmp = false;
    Mallilannoitteet lannoitteet;
};

struct MuidenMallitietue : Mallitietue {
    // The typed needs as the boxes held them.
    std::array<QString, 3> txtVapaa;
    std::array<QString, 2> txtEuVapaa;
    qint16 esikasvi = 0;
    qint32 satotaso = 0;
    bool chkVaihdaYmp = false;
    Mallilannoitteet lannoitteet;
};

struct NurmenMallitietue : Mallitietue {
    // The selected option of each group, -1 when none is.
    qint16 tuotantomuoto = -1;
    qint16 korjuukerrat = -1;
    qint16 ika = -1;
    std::array<bool, 2> perustaminen{};
    std::array<bool, 3> kierroksenLannoite{};
    std::array<QString, 3> kierroksenTeksti;
    bool taydennys = false;
    QString taydennysteksti;
    // Slots 0..2 the applications', 3 the supplementary one.
    std::array<Mallipaikka, 4> paikat{};
    qint16 taydennysKerralle = 0;
};
