/*
 * Describes three child tables of the stored crop plans: seed, manure and crop protection. Each
 * has one function that pairs columns with members of a record type, and a second that passes this
 * list through columnsOf and adds the table name and indexes, so a column's name, type and width
 * are written once. Both results are function-local statics: the first call to a table function
 * builds the field list and then the descriptor, and later calls return the same constant object.
 * Callers can therefore keep the references and need no set-up call.
 */
#include "plandb/Tables.h"

namespace plandb::tables {

namespace {
using T = ColumnType;
using R = TextRule;
using S = SiemenTietue;
using L = clsLanta;
using K = clsKasvinsuojelutietue;
} // namespace

// The seed plans of the stored crop plans.
const QList<Field<SiemenTietue>>& siemenKentat()
{
    // One row holds two seed entries. The entry ending in 0 shares the row with kylvotiheys, tsp
    // and itavyys, while the entry ending in 1 adds just a variety and its two amounts, so those
    // three values exist once per row. Numeric fields leave the text rule at its default.
    static const QList<Field<S>> fields{
        {{"keySiemen", T::Long, 0, false}, &S::keySiemen},
        {{"fKeyLohko", T::Long, 0, false}, &S::fKeyLohko},
        {{"mikaVuosi", T::Text, 5, false}, &S::mikaVuosi},
        {{"lajike0", T::Text, 40, false}, &S::lajike0, R::Fixed},
        {{"kylvotiheys", T::Single, 0, false}, &S::kylvotiheys},
        {{"tsp", T::Single, 0, false}, &S::tsp},
        {{"itavyys", T::Single, 0, false}, &S::itavyys},
        {{"kgHa0", T::Single, 0, false}, &S::kgHa0},
        {{"yhteensa0", T::Single, 0, false}, &S::yhteensa0},
        {{"lajike1", T::Text, 40, false}, &S::lajike1, R::Fixed},
        {{"kgHa1", T::Single, 0, false}, &S::kgHa1},
        {{"yhteensa1", T::Single, 0, false}, &S::yhteensa1},
    };
    return fields;
}

// A field added to siemenKentat() becomes a column here too. The index on keySiemen is flagged
// true, as it covers the row's own key; indexes on a parcel key carry false.
const TableDescriptor& SIEMEN()
{
    static const TableDescriptor table{"SIEMEN", columnsOf(siemenKentat()), {{"SiemenInd", {"keySiemen"}, true}}};
    return table;
}

// The manure spreadings of the stored crop plans: a spreading belongs to a parcel
// and to the crop row whose key it carries.
const QList<Field<clsLanta>>& lantaKentat()
{
    // The width of lantanimi comes from the record class, so the column and the record cannot
    // drift apart. Changing that constant changes the table layout as well.
    static const QList<Field<L>> fields{
        {{"keyLanta", T::Long, 0, false}, &L::keyLanta},
        {{"fKeyLohko", T::Long, 0, false}, &L::fKeyLohko},
        {{"fKeySuunnitelma", T::Long, 0, false}, &L::fKeySuunnitelma},
        {{"keyLantalaji", T::Integer, 0, false}, &L::keyLantalaji},
        {{"milleLevityskerralle", T::Integer, 0, false}, &L::milleLevityskerralle},
        {{"levitystapa", T::Integer, 0, false}, &L::levitystapa},
        {{"maara", T::Integer, 0, false}, &L::maara},
        {{"lantanimi", T::Text, clsLanta::LantanimenPituus, false}, &L::lantanimi_, R::Fixed},
        {{"pitoisuusN", T::Single, 0, false}, &L::pitoisuusN},
        {{"pitoisuusP", T::Single, 0, false}, &L::pitoisuusP},
        {{"pitoisuusK", T::Single, 0, false}, &L::pitoisuusK},
        {{"hyvKayttoN", T::Integer, 0, false}, &L::hyvKayttoN},
        {{"hyvKayttoP", T::Integer, 0, false}, &L::hyvKayttoP},
        {{"hyvKayttoK", T::Integer, 0, false}, &L::hyvKayttoK},
        {{"saantiN", T::Single, 0, false}, &L::saantiN},
        {{"saantiP", T::Single, 0, false}, &L::saantiP},
        {{"saantiK", T::Single, 0, false}, &L::saantiK},
        {{"saantiEuN", T::Integer, 0, false}, &L::saantiEuN},
        {{"saantiEuP", T::Integer, 0, false}, &L::saantiEuP},
        {{"seurVuodenN", T::Integer, 0, false}, &L::seurVuodenN},
        {{"seurVuodenEuN", T::Integer, 0, false}, &L::seurVuodenEuN},
        {{"tilPaino", T::Integer, 0, false}, &L::tilPaino},
        {{"maaranIlmoitustapa", T::Integer, 0, false}, &L::maaranIlmoitustapa},
        {{"saantiKokonaisN", T::Single, 0, false}, &L::saantiKokonaisN},
    };
    return fields;
}

// The parcel key is the one indexed column. keyLanta and the crop row's key, fKeySuunnitelma, are
// plain columns, so a search by them has no index to use.
const TableDescriptor& LANTA()
{
    static const TableDescriptor table{"LANTA", columnsOf(lantaKentat()), {{"LantaLohkoInd", {"fKeyLohko"}, false}}};
    return table;
}

// The crop-protection rows of the stored crop plans; the row key is the engine's.
const QList<Field<clsKasvinsuojelutietue>>& kasvinsuojeluKentat()
{
    // These descriptors stop after the type or width, so nullability follows ColumnDescriptor's
    // default instead of the explicit false used for seed and manure.
    static const QList<Field<K>> fields{
        {{"fd_lSuunnitelmanViiteavain", T::Long}, &K::lSuunnitelmanViiteavain},
        {{"fd_sSuunnitelmanViitetaulu", T::Text, 10}, &K::sSuunnitelmanViitetaulu, R::Cut},
        {{"fd_dKayttomaaraPerHa", T::Double}, &K::dKayttomaaraPerHa},
        {{"fd_sMaaranYksikko", T::Text, 10}, &K::sMaaranYksikko, R::Cut},
        {{"fd_sAineenNimi", T::Text, 50}, &K::sAineenNimi, R::Cut},
        {{"fd_lLohkonViiteavain", T::Long}, &K::lLohkonViiteavain},
    };
    return fields;
}

// The counter fd_lAvain is put in front of the mapped fields and is absent from
// kasvinsuojeluKentat(), so code that walks the field list never handles it. One counter plus six
// fields gives seven columns, with the counter at position 0.
const TableDescriptor& tbKASVINSUOJELU()
{
    static const TableDescriptor table = [] {
        QList<ColumnDescriptor> c{{"fd_lAvain", T::Counter, 0, false}};
        c << columnsOf(kasvinsuojeluKentat());
        // Plans find their crop protection by the plan's key and table.
        return TableDescriptor{
            "tbKASVINSUOJELU",
            c,
            {{"ix_Lohko", {"fd_lLohkonViiteavain"}, false},
             {"ix_Suunnitelma", {"fd_lSuunnitelmanViiteavain", "fd_sSuunnitelmanViitetaulu"}, false}}};
    }();
    return table;
}

} // namespace plandb::tables
