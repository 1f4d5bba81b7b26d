#pragma once

#include <QString>

// The environmental aid's phosphorus and potassium amounts of berries, fruit and
// vegetables, for the P or K class of one soil sample. Class texts are trimmed
// and compared as they stand. Amounts are kg/ha, -1 when the rule has no value.
// The establishment flag tells a stand established this year from the annual
// fertilisation of an established one.
namespace lannoita2007 {

struct MarjojenFosforiraja {
    qint16 maara = -1;
    // What the amount was taken from; empty for a crop without a row.
    QString selite;

    bool operator==(const MarjojenFosforiraja&) const = default;
};

// The crop is compared as it stands. Berries and fruit have an amount for the
// establishment and one for the annual fertilisation; nursery plants and the
// vegetables have one for both. A text that is not a class gives 0.
MarjojenFosforiraja HaeMarjojenFosforiraja(const QString& pLuokka, const QString& kasvi, bool perustaminen);

// The crop is trimmed. The berries take the potassium need of their own tables,
// the vegetables a table of limits, herbs, seed spices and "Muut kasvit" the
// plain potassium need (which gives 70 for "-" and any text that is not a
// class); "Vapaa..." gives 0. In the berry and vegetable tables a text that is
// not a class has no value.
qint16 HaeMarjojenKaliraja(const QString& kasvi, const QString& kLuokka, bool perustaminen);

} // namespace lannoita2007
