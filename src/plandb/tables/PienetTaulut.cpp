#include "plandb/Tables.h"

namespace plandb::tables {

namespace {
using T = ColumnType;
using K = clsKartanAvaimet;
} // namespace

// Links between map polygons and the plan's parcels; the row key is the engine's.
const QList<Field<clsKartanAvaimet>>& kartanAvainKentat()
{
    static const QList<Field<K>> fields{
        {{"fKeyLohko", T::Long}, &K::lFKeyLohko},
        {{"fKeyPolygon", T::Text, 15}, &K::sFKeyPolygon, TextRule::Cut},
        {{"kartanPolkunimi", T::Text, 250}, &K::sKartanPolkunimi},
    };
    return fields;
}

const TableDescriptor& KARTANAVAIMET()
{
    static const TableDescriptor table = [] {
        QList<ColumnDescriptor> c{{"keyKartanAvaimet", T::Counter, 0, false}};
        c << columnsOf(kartanAvainKentat());
        return TableDescriptor{"KARTANAVAIMET", c};
    }();
    return table;
}

// The work table of the summary printouts: each write replaces the whole content.
const TableDescriptor& YHTEENVETO()
{
    static const TableDescriptor table{"YHTEENVETO",
                                       {{"sarake1", T::Text, 45},
                                        {"sarake2", T::Text, 25},
                                        {"sarake3", T::Text, 25},
                                        {"sarake4", T::Text, 25},
                                        {"sarake5", T::Text, 25}}};
    return table;
}

// The plan's version, one row.
const TableDescriptor& VERSIONUMERO()
{
    static const TableDescriptor table{"VERSIONUMERO",
                                       {{"versionumero", T::Text, 10}, {"bOnkoMuunnettu9sta", T::Boolean}}};
    return table;
}

// Refined base parcels; kept in the layout, though nothing reads it.
const TableDescriptor& TARKENNETUT()
{
    static const TableDescriptor table{"TARKENNETUT", {{"sPeruslohkonTunnus", T::Text, 30}}};
    return table;
}

} // namespace plandb::tables
