/*
 * Describes the TILA table as a descriptor built once, on the first call, and shared by reference
 * with later callers.
 */
#include "plandb/Tables.h"

namespace plandb::tables {

// The farm's data: one row, or none before the farm data are entered.
const TableDescriptor& TILA()
{
    using T = ColumnType;
    // Text columns give a length as their third value, such as 20 for nimi; Integer and Boolean
    // columns leave it out. The two empty lists after the columns are the descriptor's remaining
    // parts.
    static const TableDescriptor table{
        "TILA",
        {
            {"nimi", T::Text, 20},
            {"Viljelyvyohyke", T::Integer},
            {"laidunvyohyke", T::Integer},
            {"suunnitteluvuosi", T::Text, 4},
            {"fdtxtTiltu", T::Text, 30},
            {"sSuunnittelutapa", T::Text, 20},
            {"bKotElTilanP", T::Boolean},
            {"iVahennettyLannoitus", T::Integer},
            {"iLaajaperainenNurmituotanto", T::Integer},
            {"fdtxtTamanVuodenMemo", T::Text, 250},
            {"fdtxtEdVuodenMemo", T::Text, 250},
            {"fdtxtTilanSallitutLannoitteet", T::Text, 100},
        },
        {},
        {},
    };
    return table;
}

} // namespace plandb::tables
