#include "plandb/Tables.h"

namespace plandb::tables {

// The fertiliser catalogue of a plan, and the master list of the template.
// No index: the rows are read in the table's own order and placed by key.
const TableDescriptor& LANNOITTEET()
{
    using T = ColumnType;
    static const TableDescriptor table{
        "LANNOITTEET",
        {
            {"keyLannoitteet", T::Long, 0, false},
            {"sallittuTilalla", T::Integer, 0, false},
            {"sallittuLohkolla", T::Integer, 0, false},
            {"nimi", T::Text, 50, false},
            {"lyhenne", T::Text, 10, false},
            {"NPK", T::Text, 30, true},
            {"txtMyyja", T::Text, 50, true},
            {"hinta", T::Single, 0, false},
            {"pvm", T::Text, 10, false},
            {"txtLannoitetietojenPvm", T::Text, 10, true},
            {"n", T::Single, 0, false},
            {"p", T::Single, 0, false},
            {"k", T::Single, 0, false},
            {"b", T::Single, 0, false},
            {"Cu", T::Single, 0, false},
            {"Zn", T::Single, 0, false},
            {"Mn", T::Single, 0, false},
            {"Mg", T::Single, 0, false},
            {"S", T::Single, 0, true},
            {"Se", T::Single, 0, true},
            {"Ca", T::Single, 0, true},
            {"Cd", T::Single, 0, true},
            {"kaytto", T::Integer, 0, false},
            {"aloitusvarasto", T::Single, 0, false},
            {"varasto", T::Single, 0, false},
            {"kaytetty", T::Single, 0, false},
            {"bLuomuLannoite", T::Boolean, 0, false},
            {"bTigoLannoite", T::Boolean, 0, false},
            {"bViipurinLannoite", T::Boolean, 0, false},
        },
        {},
        {},
    };
    return table;
}

} // namespace plandb::tables
