#pragma once

#include "plandb/RecordBinding.h"

#include <QList>
#include <initializer_list>

// Column groups that several crop tables share, described once: each table
// splices them into its own list at the place its layout has them. The records
// name the members alike, so one description binds them all.
namespace plandb::tables {

// What every crop plan row points at: its parcel, its manure rows and its seed
// row, and the year the plan is for.
template <class X> QList<Field<X>> suunnitelmanViitekentat()
{
    using T = ColumnType;
    return {
        {{"fKeyLohko", T::Long, 0, false}, &X::fKeyLohko},
        {{"fKeyLanta", T::Long, 0, false}, &X::fKeyLanta},
        {{"fKeySiemen", T::Long, 0, false}, &X::fKeySiemen},
        {{"mikaVuosi", T::Text, 5, false}, &X::mikaVuosi, TextRule::AsIs},
    };
}

// The parcel's field balance of phosphorus and nitrogen as the balance
// computation left it; older files lack both columns.
template <class X> QList<Field<X>> peltotaseenKentat()
{
    using T = ColumnType;
    return {
        {{"dPeltotaseP", T::Double, 0, true}, &X::dPeltotaseP, TextRule::AsIs, true},
        {{"dPeltotaseN", T::Double, 0, true}, &X::dPeltotaseN, TextRule::AsIs, true},
    };
}

// The refinement of the nitrogen need: its kind, the analysis and its
// explanation, and the kilograms it adds or takes in either variant.
template <class X> QList<Field<X>> nTarkennuksenKentat()
{
    using T = ColumnType;
    return {
        {{"iNTarkennuksenTyyppi", T::Integer, 0, false}, &X::iNTarkennuksenTyyppi},
        {{"dNAnalyysi", T::Double, 0, false}, &X::dNAnalyysi},
        {{"sNAnalyysinSelite", T::Text, 100, false}, &X::sNAnalyysinSelite, TextRule::AsIs},
        {{"iNtarkennusKg", T::Integer, 0, false}, &X::iNtarkennusKg},
        {{"iEuNtarkennusKg", T::Integer, 0, false}, &X::iEuNtarkennusKg},
    };
}

// The trace-element plan: whether it is used, the five trace fertilisers with
// their rates, and the N, P and K they bring.
template <class X> QList<Field<X>> hivenlannoitekentat()
{
    using T = ColumnType;
    using R = TextRule;
    return {
        {{"chkHivenet", T::Integer, 0, false}, &X::chkHivenet},
        {{"BLanNimi", T::Text, 25, false}, &X::BLanNimi, R::Cut},
        {{"BLanKg", T::Integer, 0, false}, &X::BLanKg},
        {{"CuLanNimi", T::Text, 25, false}, &X::CuLanNimi, R::Cut},
        {{"CuLanKg", T::Integer, 0, false}, &X::CuLanKg},
        {{"ZnLanNimi", T::Text, 25, false}, &X::ZnLanNimi, R::Cut},
        {{"ZnLanKg", T::Integer, 0, false}, &X::ZnLanKg},
        {{"MnLanNimi", T::Text, 25, false}, &X::MnLanNimi, R::Cut},
        {{"MnLanKg", T::Integer, 0, false}, &X::MnLanKg},
        {{"MgLanNimi", T::Text, 25, false}, &X::MgLanNimi, R::Cut},
        {{"MgLanKg", T::Integer, 0, false}, &X::MgLanKg},
        {{"dHiventenN", T::Double, 0, false}, &X::dHiventenN},
        {{"dHiventenP", T::Double, 0, false}, &X::dHiventenP},
        {{"dHiventenK", T::Double, 0, false}, &X::dHiventenK},
    };
}

// What the grass, other-crop and berry forms carry over to next year: N, P, K
// and the aid variant's N and P.
template <class X> QList<Field<X>> seuraavanVuodenKentat()
{
    using T = ColumnType;
    return {
        {{"txtSeurVuodenN", T::Integer, 0, false}, &X::txtSeurVuodenN},
        {{"txtSeurVuodenP", T::Integer, 0, false}, &X::txtSeurVuodenP},
        {{"txtSeurVuodenK", T::Integer, 0, false}, &X::txtSeurVuodenK},
        {{"lblSeurVuodenEuN", T::Integer, 0, false}, &X::lblSeurVuodenEuN},
        {{"lblSeurVuodenEuP", T::Integer, 0, false}, &X::lblSeurVuodenEuP},
    };
}

// What the grass and other-crop forms take over from last year, in the same order.
template <class X> QList<Field<X>> edellisenVuodenKentat()
{
    using T = ColumnType;
    return {
        {{"txtEdVuodenKorjausN", T::Integer, 0, false}, &X::txtEdVuodenKorjausN},
        {{"txtEdVuodenKorjausP", T::Integer, 0, false}, &X::txtEdVuodenKorjausP},
        {{"txtEdVuodenKorjausK", T::Integer, 0, false}, &X::txtEdVuodenKorjausK},
        {{"txtEdVuodenEuKorjausN", T::Integer, 0, false}, &X::txtEdVuodenEuKorjausN},
        {{"txtEdVuodenEuKorjausP", T::Integer, 0, false}, &X::txtEdVuodenEuKorjausP},
    };
}

// The grass and berry forms' figures by round (1 to 3): the need of N, P and K, what reduces it, and the amounts
// planned.
template <class X> QList<Field<X>> kerrantarpeidenKentat()
{
    using T = ColumnType;
    return {
        {{"tarveN1", T::Integer, 0, false}, &X::tarveN1},   {{"tarveN2", T::Integer, 0, false}, &X::tarveN2},
        {{"tarveN3", T::Integer, 0, false}, &X::tarveN3},   {{"tarveP1", T::Integer, 0, false}, &X::tarveP1},
        {{"tarveP2", T::Integer, 0, false}, &X::tarveP2},   {{"tarveP3", T::Integer, 0, false}, &X::tarveP3},
        {{"tarveK1", T::Integer, 0, false}, &X::tarveK1},   {{"tarveK2", T::Integer, 0, false}, &X::tarveK2},
        {{"tarveK3", T::Integer, 0, false}, &X::tarveK3},   {{"vahenN1", T::Integer, 0, false}, &X::vahenN1},
        {{"vahenN2", T::Integer, 0, false}, &X::vahenN2},   {{"vahenN3", T::Integer, 0, false}, &X::vahenN3},
        {{"vahenP1", T::Integer, 0, false}, &X::vahenP1},   {{"vahenP2", T::Integer, 0, false}, &X::vahenP2},
        {{"vahenP3", T::Integer, 0, false}, &X::vahenP3},   {{"vahenK1", T::Integer, 0, false}, &X::vahenK1},
        {{"vahenK2", T::Integer, 0, false}, &X::vahenK2},   {{"vahenK3", T::Integer, 0, false}, &X::vahenK3},
        {{"typpi1", T::Integer, 0, false}, &X::typpi1},     {{"typpi2", T::Integer, 0, false}, &X::typpi2},
        {{"typpi3", T::Integer, 0, false}, &X::typpi3},     {{"fosfori1", T::Integer, 0, false}, &X::fosfori1},
        {{"fosfori2", T::Integer, 0, false}, &X::fosfori2}, {{"fosfori3", T::Integer, 0, false}, &X::fosfori3},
        {{"kali1", T::Integer, 0, false}, &X::kali1},       {{"kali2", T::Integer, 0, false}, &X::kali2},
        {{"kali3", T::Integer, 0, false}, &X::kali3},
    };
}

// The grass and berry forms' four fertiliser lines: the fertiliser, its rate, its box on the form and its name, and the
// round the fourth is for.
template <class X> QList<Field<X>> neljanLannoitteenKentat()
{
    using T = ColumnType;
    using R = TextRule;
    return {
        {{"lan1Ind", T::Integer, 0, false}, &X::lan1Ind},
        {{"lan1Kg", T::Single, 0, false}, &X::lan1Kg},
        {{"lan1ruutu", T::Integer, 0, false}, &X::lan1ruutu},
        {{"lan1Nimi", T::Text, 30, false}, &X::lan1Nimi, R::Cut},
        {{"lan2Ind", T::Integer, 0, false}, &X::lan2Ind},
        {{"lan2Kg", T::Single, 0, false}, &X::lan2Kg},
        {{"lan2Ruutu", T::Integer, 0, false}, &X::lan2Ruutu},
        {{"lan2Nimi", T::Text, 30, false}, &X::lan2Nimi, R::Cut},
        {{"lan3Ind", T::Integer, 0, false}, &X::lan3Ind},
        {{"lan3Kg", T::Single, 0, false}, &X::lan3Kg},
        {{"lan3ruutu", T::Integer, 0, false}, &X::lan3ruutu},
        {{"lan3Nimi", T::Text, 30, false}, &X::lan3Nimi, R::Cut},
        {{"lan4Ind", T::Integer, 0, false}, &X::lan4Ind},
        {{"lan4Kg", T::Single, 0, false}, &X::lan4Kg},
        {{"lan4ruutu", T::Integer, 0, false}, &X::lan4ruutu},
        {{"lan4Nimi", T::Text, 30, false}, &X::lan4Nimi, R::Cut},
        {{"lan4Kerralle", T::Integer, 0, false}, &X::lan4Kerralle},
    };
}

// The pieces of a table's bindings joined in order.
template <class X> QList<Field<X>> liitetyt(std::initializer_list<QList<Field<X>>> osat)
{
    QList<Field<X>> kaikki;
    for (const QList<Field<X>>& osa : osat)
        kaikki << osa;
    return kaikki;
}

} // namespace plandb::tables
