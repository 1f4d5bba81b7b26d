#pragma once

#include "plandb/clsColLanta.h"

#include <QList>
#include <QString>
#include <optional>

// Manure of one type used by one parcel.
struct clsKaytettyLanta {
    qint32 keyLohko = 0;
    qint32 keyLantalaji = 0;
    float maaraM3 = 0;           // on the whole parcel
    qint16 levitysajankohta = 0; // 0 spring or first cut, 1 second or third cut, 2 autumn
    // An amount in tonnes whose spreading has no volume weight has no cubic
    // metres: its tonnes on the whole parcel are kept here instead, so that what
    // was spread is still counted and can be named. 0 for every other spreading.
    float tonnitIlmanTilavuuspainoa = 0;

    bool operator==(const clsKaytettyLanta&) const = default;
};

// Manure used per parcel over the whole plan, for the stocks. Entries sit in
// the order added, positions from 1.
class clsColKaytetytLannat {
public:
    // Removes every entry of the parcel.
    void PoistaLohkonLannat(qint32 keyLohko);
    // Adds one entry per spreading of the parcel, in cubic metres on its area
    // (tonnes without a volume weight in tonnes); false when an entry could not be added (those before it stay).
    bool LisaaLohkonLannat(const clsColLanta& lannat, qint32 keyLohko, float ala);
    void PoistaKaikkiLannat();
    int Lukumaara() const { return int(lannat_.size()); }
    // The entry at a 1-based position, or none.
    std::optional<clsKaytettyLanta> HaeLanta(int paikka) const;
    // The manure-type key of every entry, each followed by one blank, in entry
    // order ("12 12 " for two entries of type 12).
    QString PalautaLantojenAvaimet() const;
    // The cubic metres of one type on one parcel, rounded half up; 0 when the
    // sum does not fit.
    qint32 KaytettyLantaaM3(qint32 keyLantalaji, qint32 keyLohko) const;

private:
    QList<clsKaytettyLanta> lannat_;
};
