#pragma once

#include "plandb/clsViljavuusnayte.h"

#include <QList>
#include <memory>

// The soil samples of one parcel in insertion order, exactly one of them the
// main sample. The set holds the sample objects themselves: a sample read from
// it is the stored one, and a change made to it stays in the set.
//
// Positions run 1..n; an order number is a sample's naytNroLohkolla. The set
// does not keep the numbers unique or the main sample single: the soil-test
// card and the parcel split and merge do, with the counts asked from here.
// Failures are told in a warning box "Virhe: " + what went wrong.
class clsColLohkonNaytteet {
public:
    using Nayte = std::shared_ptr<clsViljavuusnayte>;

    // Appends the object itself, not a copy.
    bool LisaaNayte(const Nayte& nayte);
    // Appends a new sample with the fields of the values, each text cut to the
    // width the sample keeps (Nayteluettelot).
    bool LisaaNayteArvoina(const clsViljavuusnayte& arvot);
    // The sample at a 1-based position; no object (after telling) when there is none.
    Nayte LueNayteIndeksilla(int indeksi) const;
    // The last sample in set order with the order number; none: "Ei näytteitä." told.
    Nayte LueNayteJarjestysNrolla(qint32 jarjestysNro) const;
    // Removes the first sample with the order number; false, silently, when none has it.
    bool PoistaNayte(qint32 jarjestysNro);
    bool PoistaKaikkiNaytteet();
    int naytteidenLkm() const { return int(naytteet_.size()); }
    bool OnkoJoukossaNaytettaNro(qint16 jarjestysNro) const;
    // The sample at position i gets the order number i.
    void NumeroiNaytteet();
    // Flags every sample with the number as main sample and clears the others;
    // none with the number: "Virhe päänäytettä määrättäessä." and false.
    bool TeePaanayteNayteestaNroX(qint32 jarjestysNro);
    // The largest order number; 0 for an empty set.
    qint16 SuurinNaytteenNro() const;
    // Copies all fields of the sample at the position into the target; false,
    // silently, for a position that does not exist.
    bool KopioiJoukosta(int indeksi, clsViljavuusnayte& kohde) const;
    // Writes the soil description, values, classes and date (every field from
    // the tillage depth on) of the sample with the order number into `arvot`;
    // its key, number, main flag, sample number and identifier stay. A missing
    // number is told as LueNayteJarjestysNrolla tells it, `arvot` untouched.
    bool LueNayteArvoina(qint32 jarjestysNro, clsViljavuusnayte& arvot) const;
    // The order number of the first main sample in set order; 0 when there is none.
    qint32 MikaOnPaanayte() const;
    // Appends independent copies of every sample to the target, which is not emptied first.
    bool KopioJoukostaJoukkoon(clsColLohkonNaytteet& kohde) const;
    qint16 MontakoPaanaytetta() const;

private:
    QList<Nayte> naytteet_;
};
