#pragma once

#include <QString>

namespace calculators {

// What the fertiliser calculator hands a rate over to: the fertiliser-amount
// window of the crop forms. Its lists hold "-" as item 0 and fertiliser k of the
// fertiliser table as item k; setting a list's index or an amount runs that
// window's own change handling. The window implements this while it is loaded.
class MaaraaLannoiteKohde {
public:
    virtual ~MaaraaLannoiteKohde() = default;

    virtual bool nakyvissa() const = 0;
    // pubSyysvilja: the crop is an autumn cereal.
    virtual bool syysvilja() const = 0;
    // The chosen item of lstKevatlannoite (spring) or lstSyyslannoite (autumn).
    virtual int valittuLannoite(bool syys) const = 0;
    virtual int lannoitteita(bool syys) const = 0;
    virtual void valitseLannoite(bool syys, int indeksi) = 0;
    // The text of txtKevatmaara or txtSyysmaara, kg/ha.
    virtual void asetaMaara(bool syys, const QString& maara) = 0;
};

} // namespace calculators
