/*
 * Describes four tables to the storage layer: the base parcels of the rotation history, their
 * events, the liming plans and the rows of aid form 102B. The liming table takes its columns from
 * the list that also binds them to the record's members; the others are plain column lists. All of
 * them are function-local statics, built at the first call and then handed out by reference, so
 * callers share one object and start-up order does not matter.
 */
#include "plandb/Tables.h"

namespace plandb::tables {

namespace {
using T = ColumnType;
} // namespace

// The base parcels of the crop-rotation history.
const TableDescriptor& KIERTOLOHKOT()
{
    static const TableDescriptor table{
        "KIERTOLOHKOT",
        {{"lAvain", T::Counter, 0, false}, {"sPeruslohkonTunnus", T::Text, 20}, {"sPeruslohkonNimi", T::Text, 20}},
        {},
        {},
    };
    return table;
}

// The events of the rotation history, many per base parcel.
const TableDescriptor& KIERROT()
{
    // No member bindings go with these columns: clsKiertoAlkio keeps lAvain as text and has no
    // member called sPTasaus, so a renamed column must be followed by hand wherever rows are
    // turned into entries.
    static const TableDescriptor table{
        "KIERROT",
        {
            {"lAvain", T::Counter, 0, false},
            {"lFKeyPeruslohko", T::Long},
            {"sAlkionTyyppi", T::Text, 1},
            {"sVuosi", T::Text, 4},
            {"sKasvulohkonTunnus", T::Text, 1},
            {"dKasvulohkonAla", T::Double},
            {"sKasvi", T::Text, 20},
            {"dPTase", T::Double},
            {"dNTase", T::Double},
            {"dKTase", T::Double},
            {"sMuistiinpano", T::Text, 250},
            {"sNurmenPerustVuosi", T::Text, 4},
            {"sSyksynLantamerkinta", T::Text, 50},
            {"sPTasaus", T::Text, 20},
        },
        {{"KierrotPeruslohkoInd", {"lFKeyPeruslohko"}, false}},
        {},
    };
    return table;
}

// The liming plans, at most one per parcel.
const QList<Field<KalkitusTietue>>& kalkitusKentat()
{
    using K = KalkitusTietue;
    // The last true marks columns that may be absent or Null in older plans. The two keys go
    // without it, since a liming plan means nothing without its parcel.
    static const QList<Field<K>> fields{
        {{"keyKalkki", T::Long, 0, false}, &K::keyKalkki},
        {{"fKeyLohko", T::Long, 0, false}, &K::fKeyLohko},
        {{"kasvi", T::Integer}, &K::kasvi, TextRule::AsIs, true},
        {{"txtKasvi", T::Text, 20}, &K::txtKasvi, TextRule::Cut, true},
        {{"tavoitePh", T::Single}, &K::tavoitePh, TextRule::AsIs, true},
        {{"txtKalkkilaji", T::Text, 30}, &K::txtKalkkilaji, TextRule::Cut, true},
        {{"tHa", T::Single}, &K::tHa, TextRule::AsIs, true},
        {{"yhteensa", T::Single}, &K::yhteensa, TextRule::AsIs, true},
    };
    return fields;
}

const TableDescriptor& KALKKI()
{
    // Taking the columns from kalkitusKentat means a field added there becomes a column here too.
    static const TableDescriptor table{"KALKKI", columnsOf(kalkitusKentat()), {{"indLohko", {"fKeyLohko"}, false}}, {}};
    return table;
}

// The rows of aid form 102B, one per growing parcel.
const TableDescriptor& tb102b()
{
    // fdlAvain is a plain Long, not a Counter, so the key comes from whoever stores the row.
    static const TableDescriptor table{
        "tb102b",
        {
            {"fdlAvain", T::Long, 0, false},
            {"fdiRivinNro", T::Integer},
            {"fdsPeruslohkonTunnus", T::Text, 20},
            {"fdsPeruslohkonNimi", T::Text, 30},
            {"fdsKasvulohkonTunnus", T::Text, 10},
            {"fddKasvulohkonAla", T::Double},
            {"fdsKasvi", T::Text, 70},
            {"fdsLajike", T::Text, 40},
            {"fdsKayttoTukijarjestelmassa", T::Text, 2},
            {"fdsSiemenenLaatu", T::Text, 20},
            {"fdsLohkollaErityistukisopimus", T::Text, 30},
            {"fdsLuomunSiirtymavaihe", T::Text, 20},
            {"fdsPerunanSiemen", T::Text, 2},
            {"fdsPerunanSopimus", T::Text, 3},
            {"fdsLohkonOmistus", T::Text, 30},
            {"fdsVuokranantaja", T::Text, 60},
            {"fdiRehulohko", T::Integer},
            {"fdiLaidunlohko", T::Integer},
        },
        {{"ix102b", {"fdlAvain"}, false}},
        {},
    };
    return table;
}

} // namespace plandb::tables
