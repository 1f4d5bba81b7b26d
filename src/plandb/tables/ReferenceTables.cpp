#include "plandb/Tables.h"

namespace plandb::tables {

// The tables of the reference databases delivered in the program folder.

namespace {
using T = ColumnType;
using F = Field<LajikeTietue>;
using L = LajikeTietue;
} // namespace

// The plan registry of yhta10.db: one row per known plan file. The start
// window lists the plans by their names.
const TableDescriptor& SUUNNITELMAT()
{
    static const TableDescriptor table{
        "SUUNNITELMAT",
        {
            {"keySuunnitelmat", T::Counter, 0, false},
            {"SuunTunnus", T::Text, 100},
            {"SuunPolku", T::Text, 250},
        },
        {{"indSuunnitelmat", {"SuunTunnus"}, false}},
        {},
    };
    return table;
}

// Nitrogen recommendations of cereal and oil-crop varieties by region and soil,
// each a number kept as text.
const TableDescriptor& Lajike()
{
    static const TableDescriptor table = [] {
        QList<ColumnDescriptor> c{
            {"Nimi", T::Text, 50},
            {"Tyyppi", T::Text, 10}, // "MALLASOHRA" fills it
            {"Index", T::Integer},
        };
        for (const char* alue : {"ES", "KS", "PS"}) {
            for (const char* maa : {"Savi", "Kivennaismaa", "Eloperainen"})
                c << ColumnDescriptor{QString("%1_%2").arg(alue, maa), T::Text, 10};
        }
        return TableDescriptor{"Lajike", c, {}, {}};
    }();
    return table;
}

// Lime types of the liming window, listed in key order: the window proposes
// the first two types after "-".
const QList<Field<KalkkilajiTietue>>& kalkkilajiKentat()
{
    using K = KalkkilajiTietue;
    static const QList<Field<K>> fields{
        {{"keyKalkkilaji", T::Long, 0, false}, &K::keyKalkkilaji},
        {{"kalkkinimi", T::Text, 30, false}, &K::nimi, TextRule::Cut},
        {{"maaranKorjauskerroin", T::Single, 0, false}, &K::kerroin},
    };
    return fields;
}

const TableDescriptor& KALKKILAJIT()
{
    static const TableDescriptor table{
        "KALKKILAJIT", columnsOf(kalkkilajiKentat()), {{"indKalkkilajit", {"keyKalkkilaji"}, true}}, {}};
    return table;
}

// Trace-element fertilisers, read in the table's own order.
const TableDescriptor& HIVLANNOITTEET()
{
    static const TableDescriptor table{
        "HIVLANNOITTEET",
        {
            {"keyHivLannoite", T::Long, 0, false},
            {"nimi", T::Text, 30, false},
            {"ravinne", T::Text, 5, false},
            {"Pitoisuus", T::Double, 0, false},
            {"Ravinne2", T::Text, 5}, // Null when the fertiliser supplies one element
            {"Pitoisuus2", T::Double},
            {"dNpitoisuus", T::Double},
            {"dPpitoisuus", T::Double},
            {"dKpitoisuus", T::Double},
            {"varoitusrajaKg", T::Integer},
        },
        {},
        {},
    };
    return table;
}

// The varieties and seed batches of the seed planning, in the table's own order.
// The reader and the writer keep every number, so no column takes Null.
const QList<Field<LajikeTietue>>& lajikeKentat()
{
    static const QList<F> fields{
        {{"fdtxtLajike", T::Text, 40, false}, &L::fdtxtLajike, TextRule::Fixed},
        {{"fdsgKylvotiheys", T::Single, 0, false}, &L::fdsgKylvotiheys},
        {{"fdsgTsp", T::Single, 0, false}, &L::fdsgTsp},
        {{"fdsgItavyys", T::Single, 0, false}, &L::fdsgItavyys},
        {{"fdsgKgHa", T::Single, 0, false}, &L::fdsgKgHa},
        {{"fdiMinkaVuodenSiementa", T::Integer, 0, false}, &L::fdiMinkaVuodenSiementa},
    };
    return fields;
}

const TableDescriptor& tbLajikkeet()
{
    static const TableDescriptor table{"tbLajikkeet", columnsOf(lajikeKentat()), {}, {}};
    return table;
}

// The user's own N-P-K need sets, up to three applications each; -1 is a need
// not given.
const TableDescriptor& tbOmatSuositukset()
{
    static const TableDescriptor table = [] {
        QList<ColumnDescriptor> c{
            {"fdlAvain", T::Counter, 0, false},
            {"fdtxtKuvaus", T::Text, 100},
        };
        for (int kerta = 1; kerta <= 3; ++kerta) {
            for (const char* ravinne : {"N", "P", "K"})
                c << ColumnDescriptor{QString("fdi%1Tarve%2").arg(ravinne).arg(kerta), T::Integer};
        }
        return TableDescriptor{"tbOmatSuositukset", c, {{"indOmatSuositukset", {"fdlAvain"}, true}}, {}};
    }();
    return table;
}

} // namespace plandb::tables
