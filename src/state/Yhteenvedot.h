#pragma once

#include "plandb/Kasviryhmat.h"

#include <QString>

// The in-memory plan summaries: one row per planned parcel of each crop group,
// from element 1; element 0 stays empty. The printouts and the stock figures
// read these rows instead of every crop plan from the database. A fertiliser is
// an index into LannoiteTaulukko (0 none) with its rate in kg/ha; a flag of
// manure or seed use is greater than 0 when in use; a variety keeps its
// 40-character padded form; the trace fertilisers are boron, copper, zinc,
// manganese and magnesium, each a name and a rate.

// What every group's row has: the parcel, its area, whether manure and seed are
// planned, the two seed batches and the trace fertilisers.
struct YhteenvetoRivi {
    qint32 keyLohko = 0;
    float Pala = 0;
    qint16 lannanKaytto = 0;
    qint16 siemenenKaytto = 0;
    QString lajike0 = QString(40, u' ');
    float yhteensa0 = 0; // seed kg on the parcel
    QString lajike1 = QString(40, u' ');
    float yhteensa1 = 0;
    QString BLanNimi;
    qint16 BLanKg = 0;
    QString CuLanNimi;
    qint16 CuLanKg = 0;
    QString ZnLanNimi;
    qint16 ZnLanKg = 0;
    QString MnLanNimi;
    qint16 MnLanKg = 0;
    QString MgLanNimi;
    qint16 MgLanKg = 0;

    bool operator==(const YhteenvetoRivi&) const = default;
};

// A cereal or oil-crop parcel.
struct ViljaYhteenvetoRivi : YhteenvetoRivi {
    QString txtKasvilaji;
    qint16 lanInd = 0;
    float lanKg = 0;
    qint16 syysvilja = 0; // -1 autumn-sown
    qint16 syysvilInd = 0;
    float syysvilKg = 0;

    bool operator==(const ViljaYhteenvetoRivi&) const = default;
};

// A grass or ley parcel: up to three cuts fertilised and a supplementary
// fertiliser for the cut lan4Kerralle.
struct NurmiYhteenvetoRivi : YhteenvetoRivi {
    QString txtKasvilaji;
    qint16 optTuotantomuoto = 0; // 0 silage, 1 pasture, 2 hay
    qint16 lan1Ind = 0;
    float lan1Kg = 0;
    qint16 lan2Ind = 0;
    float lan2Kg = 0;
    qint16 lan3Ind = 0;
    float lan3Kg = 0;
    qint16 lan4Ind = 0;
    float lan4Kg = 0;
    qint16 lan4Kerralle = 0;

    bool operator==(const NurmiYhteenvetoRivi&) const = default;
};

// Another field crop. The second fertiliser's rate is kept as a whole number.
struct MuutYhteenvetoRivi : YhteenvetoRivi {
    QString txtKasvilaji;
    qint16 lanInd = 0;
    float lanKg = 0;
    qint16 lan2Ind = 0;
    qint16 lan2Kg = 0;

    bool operator==(const MuutYhteenvetoRivi&) const = default;
};

// A berry or vegetable parcel: the grass row without the production mode.
struct MarjaYhteenvetoRivi : YhteenvetoRivi {
    QString txtKasvinNimi;
    qint16 lan1Ind = 0;
    float lan1Kg = 0;
    qint16 lan2Ind = 0;
    float lan2Kg = 0;
    qint16 lan3Ind = 0;
    float lan3Kg = 0;
    qint16 lan4Ind = 0;
    float lan4Kg = 0;
    qint16 lan4Kerralle = 0;

    bool operator==(const MarjaYhteenvetoRivi&) const = default;
};

// The plan index: per planned parcel its key, crop group, its row in that
// group's summary and its plan text.
struct SuunnitelmaHakemistoAlkio {
    qint32 keyLohko = 0;
    plandb::Kasviryhma kasviryhma = plandb::Kasviryhma::Vilja;
    qint16 yhteenvedonIndeksi = 0;
    QString suunnitelmateksti;

    bool operator==(const SuunnitelmaHakemistoAlkio&) const = default;
};
