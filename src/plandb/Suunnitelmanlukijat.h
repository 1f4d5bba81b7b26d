#pragma once

#include <QList>
#include <QString>

// The planned use of one fertiliser on one parcel, in kg for the whole parcel.
struct clsLannoitteenKaytto {
    qint32 lLohkonAvainLevylla = 0;
    qint32 lLannoitteenIndeksi = 0;
    double dLannoitteenKayttoKg = 0;
    QString sLohkonNimi; // the parcel name, ", " and the growing-parcel id
    double dLanKgHaLevitys1 = 0;
    double dLanKgHaLevitys2 = 0;
    double dLanKgHaLevitys3 = 0;

    bool operator==(const clsLannoitteenKaytto&) const = default;
};

// The nitrogen refinement of one crop plan; the summer members only from berry plans.
struct clsNTarkennus {
    qint32 lLohkonAvain = 0;
    qint16 iNTarkennuksenTyyppi = 0;
    double dNAnalyysi = 0;
    QString sNAnalyysinSelite;
    qint16 iNtarkennusKg = 0;
    qint16 iEuNtarkennusKg = 0;
    qint16 iNTarkennuksenTyyppiMarjatKesa = 0;
    double dNAnalyysiMarjatKesa = 0;
    QString sNAnalyysinSeliteMarjatKesa;
    qint16 iNtarkennusKgMarjatKesa = 0;
    qint16 iEuNtarkennusKgMarjatKesa = 0;

    bool operator==(const clsNTarkennus&) const = default;
};

// One parcel of the plan with the crop of its current plan.
struct LohkoJaKasvi {
    QString Lohko;
    QString perLohTunnus;
    QString kasvuLohTunnus;
    float Pala = 0;
    // The crop of the plan, "?" for a parcel without one or whose plan cannot be read.
    QString kasvi;

    bool operator==(const LohkoJaKasvi&) const = default;
};

// Readers that go through the whole plan at once.
namespace basTIEDOSTOT {

// The planned fertiliser use of every parcel's current plan, per parcel and
// fertiliser, in the order of the parcels and of the plan's fertiliser slots.
bool LueLannoitteidenKaytto(const QString& polku, QList<clsLannoitteenKaytto>& kaytto);
// Every crop-plan row with a nitrogen refinement: cereal, grass, other-crop and
// berry plans in that order.
bool LueNTarkennukset(const QString& polku, QList<clsNTarkennus>& tarkennukset);
// Every parcel in the order the rows were stored, with its crop: the crop name of
// a cereal, other-crop or berry plan, "säilörehu", "laidun" or "kuivaheinä" by a
// grass plan's production mode. The plans are read into records of their own, so
// the current parcel keeps its plan.
bool LueLohkotJaKasvit(const QString& polku, QList<LohkoJaKasvi>& lohkot);

} // namespace basTIEDOSTOT
