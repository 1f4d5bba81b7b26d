#include "plandb/Tables.h"

namespace plandb::tables {

namespace {
using T = ColumnType;
using L = LannoiteTietue;
using R = TextRule;
} // namespace

// The fertiliser catalogue of a plan, and the master list of the template. The
// key column is the element's index in the program's array, not a member.
const QList<Field<LannoiteTietue>>& lannoiteKentat()
{
    static const QList<Field<L>> fields{
        {{"sallittuTilalla", T::Integer, 0, false}, &L::sallittuTilalla},
        {{"sallittuLohkolla", T::Integer, 0, false}, &L::sallittuLohkolla},
        {{"nimi", T::Text, 50, false}, &L::nimi},
        {{"lyhenne", T::Text, 10, false}, &L::lyhenne},
        // Columns that older catalogues hold Null in, or lack.
        {{"NPK", T::Text, 30, true}, &L::NPK, R::AsIs, true},
        {{"txtMyyja", T::Text, 50, true}, &L::txtMyyja, R::AsIs, true},
        {{"hinta", T::Single, 0, false}, &L::hinta},
        {{"pvm", T::Text, 10, false}, &L::pvm, R::Fixed},
        {{"txtLannoitetietojenPvm", T::Text, 10, true}, &L::txtLannoitetietojenPvm, R::Cut, true},
        {{"n", T::Single, 0, false}, &L::n},
        {{"p", T::Single, 0, false}, &L::p},
        {{"k", T::Single, 0, false}, &L::k},
        {{"b", T::Single, 0, false}, &L::b},
        {{"Cu", T::Single, 0, false}, &L::Cu},
        {{"Zn", T::Single, 0, false}, &L::Zn},
        {{"Mn", T::Single, 0, false}, &L::Mn},
        {{"Mg", T::Single, 0, false}, &L::Mg},
        {{"S", T::Single, 0, true}, &L::S, R::AsIs, true},
        {{"Se", T::Single, 0, true}, &L::Se, R::AsIs, true},
        {{"Ca", T::Single, 0, true}, &L::Ca, R::AsIs, true},
        {{"Cd", T::Single, 0, true}, &L::Cd, R::AsIs, true},
        {{"kaytto", T::Integer, 0, false}, &L::kaytto},
        {{"aloitusvarasto", T::Single, 0, false}, &L::aloitusvarasto},
        {{"varasto", T::Single, 0, false}, &L::varasto},
        {{"kaytetty", T::Single, 0, false}, &L::kaytetty},
        {{"bLuomuLannoite", T::Boolean, 0, false}, &L::bLuomuLannoite},
        {{"bTigoLannoite", T::Boolean, 0, false}, &L::bTigoLannoite},
        {{"bViipurinLannoite", T::Boolean, 0, false}, &L::bViipurinLannoite},
    };
    return fields;
}

// No index: the rows are read in the table's own order and placed by key.
const TableDescriptor& LANNOITTEET()
{
    static const TableDescriptor table = [] {
        QList<ColumnDescriptor> c{{"keyLannoitteet", T::Long, 0, false}};
        c << columnsOf(lannoiteKentat());
        return TableDescriptor{"LANNOITTEET", c};
    }();
    return table;
}

namespace {
using M = LantalajiTietue;
} // namespace

// The manure types of a plan. Row 0 is reserved: readers skip it, writers keep it.
const QList<Field<LantalajiTietue>>& lantalajiKentat()
{
    static const QList<Field<M>> fields{
        {{"keyLantalaji", T::Long, 0, false}, &M::keyLantalaji},
        {{"nimi", T::Text, 50, false}, &M::nimi},
        {{"KokonaisN", T::Single, 0, false}, &M::KokonaisN},
        {{"NPit", T::Single, 0, false}, &M::NPit},
        {{"PPit", T::Single, 0, false}, &M::PPit},
        {{"KPit", T::Single, 0, false}, &M::KPit},
        {{"kgM3", T::Single, 0, false}, &M::kgM3},
        {{"pitOnKgPerTonni", T::Boolean, 0, false}, &M::pitOnKgPerTonni},
        {{"PnHyvaksikayttoPros", T::Integer, 0, false}, &M::PnHyvaksikayttoPros},
        {{"kaPros", T::Single, 0, false}, &M::kaPros},
        {{"aloitusvarastoM3", T::Long, 0, false}, &M::aloitusvarastoM3},
        {{"varastoM3", T::Long, 0, false}, &M::varastoM3},
        {{"kaytettyM3", T::Long, 0, false}, &M::kaytettyM3},
        {{"txtPaivamaara", T::Text, 10, true}, &M::txtPaivamaara, R::Cut, true},
    };
    return fields;
}

const TableDescriptor& lantalajit()
{
    static const TableDescriptor table = [] {
        QList<ColumnDescriptor> c = columnsOf(lantalajiKentat());
        // Table values that only the manure-type editor shows.
        c << ColumnDescriptor{"dTaulukkoN", T::Double, 0, true} << ColumnDescriptor{"dTaulukkoP", T::Double, 0, true};
        return TableDescriptor{"lantalajit", c};
    }();
    return table;
}

} // namespace plandb::tables
