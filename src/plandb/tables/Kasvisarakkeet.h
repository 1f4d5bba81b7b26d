#pragma once

#include "plandb/RecordBinding.h"

#include <QList>
#include <initializer_list>

// Column groups that several crop tables share, described once: each table
// splices them into its own list at the place its layout has them. The records
// name the members alike, so one description binds them all.
namespace plandb::tables {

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

// The pieces of a table's bindings joined in order.
template <class X> QList<Field<X>> liitetyt(std::initializer_list<QList<Field<X>>> osat)
{
    QList<Field<X>> kaikki;
    for (const QList<Field<X>>& osa : osat)
        kaikki << osa;
    return kaikki;
}

} // namespace plandb::tables
