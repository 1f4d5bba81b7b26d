/*
 * Describes the table of the grass crop plans. nurmiKentat() strings together shared column groups
 * and two larger blocks of its own, mapped to members of NurmiTietue. NURMI() turns the list into
 * a descriptor, puts two unmapped crop-protection columns in the middle and reads the table name
 * and key column from the traits of Kasviryhma::Nurmi. The first call builds these objects and
 * later calls return the same ones.
 */
#include "plandb/Kasviryhmat.h"
#include "plandb/Tables.h"
#include "plandb/tables/Kasvisarakkeet.h"

namespace plandb::tables {

namespace {
using T = ColumnType;
using R = TextRule;
using X = NurmiTietue;
} // namespace

// The list is both the mapping and the column order, so a change in it reaches the table layout
// through NURMI(). The group order is this table's own: the previous-year group follows the
// next-year group here, whereas in the MUUT table it comes well before it.
const QList<Field<NurmiTietue>>& nurmiKentat()
{
    // Three nullable flags, bLannan20kgP, bLannan30kgP and bRuutuLannanP, stand in the middle of
    // the list, while the similar bLannan15kgP closes it. These four name R::AsIs just to reach
    // the flag behind it, which marks a column that may be missing. lantaN and lantaP refuse Null
    // here, although the same names are nullable in the MARJA table.
    static const QList<Field<X>> fields = liitetyt<X>({
        QList<Field<X>>{
            {{"keyNurmi", T::Long, 0, false}, &X::keyNurmi},
        },
        suunnitelmanViitekentat<X>(),
        peltotaseenKentat<X>(),
        nTarkennuksenKentat<X>(),
        QList<Field<X>>{
            {{"iNurmiOnMonivuotinen", T::Integer, 0, false}, &X::iNurmiOnMonivuotinen},
            {{"bLannan20kgP", T::Boolean, 0, true}, &X::bLannan20kgP, R::AsIs, true},
            {{"bLannan30kgP", T::Boolean, 0, true}, &X::bLannan30kgP, R::AsIs, true},
            {{"bRuutuLannanP", T::Boolean, 0, true}, &X::bRuutuLannanP, R::AsIs, true},
            {{"sallitutLan", T::Text, 100, false}, &X::sallitutLan, R::Fixed},
            {{"alue", T::Integer, 0, false}, &X::alue},
            {{"maalajiryhma", T::Integer, 0, false}, &X::maalajiryhma},
            {{"KasviList", T::Integer, 0, false}, &X::KasviList},
            {{"optTuotantomuoto", T::Integer, 0, false}, &X::optTuotantomuoto},
            {{"korjuukerrat", T::Integer, 0, false}, &X::korjuukerrat},
            {{"optIka", T::Integer, 0, false}, &X::optIka},
            {{"iPerustaminenSyksylla", T::Integer, 0, false}, &X::iPerustaminenSyksylla},
            {{"iPerustaminenKesalla", T::Integer, 0, false}, &X::iPerustaminenKesalla},
            {{"sPerustVuosi", T::Text, 4, false}, &X::sPerustVuosi, R::Cut},
            {{"lannanKaytto", T::Integer, 0, false}, &X::lannanKaytto},
            {{"lblLanta", T::Text, 85, false}, &X::lblLanta, R::Cut},
            {{"chkYmpN", T::Integer, 0, false}, &X::chkYmpN},
            {{"chkYmpP", T::Integer, 0, false}, &X::chkYmpP},
            {{"chkKorjausYmpMukaan", T::Integer, 0, false}, &X::chkKorjausYmpMukaan},
            {{"siemenenKaytto", T::Integer, 0, false}, &X::siemenenKaytto},
            {{"txtKasvilaji", T::Text, 25, false}, &X::txtKasvilaji, R::Cut},
            {{"lantaN", T::Integer, 0, false}, &X::lantaN},
            {{"lantaP", T::Integer, 0, false}, &X::lantaP},
            {{"lantaK", T::Integer, 0, false}, &X::lantaK},
            {{"lantaEuN", T::Integer, 0, false}, &X::lantaEuN},
            {{"lantaEuP", T::Integer, 0, false}, &X::lantaEuP},
        },
        kerrantarpeidenKentat<X>(),
        neljanLannoitteenKentat<X>(),
        hivenlannoitekentat<X>(),
        seuraavanVuodenKentat<X>(),
        edellisenVuodenKentat<X>(),
        QList<Field<X>>{
            {{"saantiLanN", T::Integer, 0, false}, &X::saantiLanN},
            {{"saantiLanP", T::Integer, 0, false}, &X::saantiLanP},
            {{"saantiLanK", T::Integer, 0, false}, &X::saantiLanK},
            {{"lblSaantiYhtN", T::Integer, 0, false}, &X::lblSaantiYhtN},
            {{"lblSaantiYhtP", T::Integer, 0, false}, &X::lblSaantiYhtP},
            {{"lblSaantiYhtK", T::Integer, 0, false}, &X::lblSaantiYhtK},
            {{"lblEuSaantiYhtN", T::Integer, 0, false}, &X::lblEuSaantiYhtN},
            {{"lblEuSaantiYhtP", T::Integer, 0, false}, &X::lblEuSaantiYhtP},
            {{"lblTarveYhtN", T::Integer, 0, false}, &X::lblTarveYhtN},
            {{"lblTarveYhtP", T::Integer, 0, false}, &X::lblTarveYhtP},
            {{"lblTarveYhtK", T::Integer, 0, false}, &X::lblTarveYhtK},
            {{"lblEuTarveYhtN", T::Integer, 0, false}, &X::lblEuTarveYhtN},
            {{"lblEuTarveYhtP", T::Integer, 0, false}, &X::lblEuTarveYhtP},
            {{"txtMuistilappu", T::Text, 255, false}, &X::txtMuistilappu, R::Cut},
            {{"txtEuSeliteP", T::Text, 255, false}, &X::txtEuSeliteP, R::Cut},
            {{"txtEuSeliteN", T::Text, 255, false}, &X::txtEuSeliteN, R::Cut},
            {{"bLannan15kgP", T::Boolean, 0, true}, &X::bLannan15kgP, R::AsIs, true},
        },
    });
    return fields;
}

// Readers and writers that go by nurmiKentat() do not see the two summary columns, which exist in
// the descriptor alone and are nullable for that reason.
const TableDescriptor& NURMI()
{
    // A lambda run on the spot lets the column list be changed before the static becomes constant.
    // The work is done once, even if several threads make the first call together.
    static const TableDescriptor table = [] {
        QList<ColumnDescriptor> c = columnsOf(nurmiKentat());
        // The crop-protection summary's two columns stand where older files have them.
        c.insert(122, ColumnDescriptor{"sKasvinsuojelu2", T::Text, 100, true});
        // Both inserts use 122: sKasvinsuojelu2 goes in first and is pushed to 123 by this line,
        // and the column first found at 122 ends at 124. If a field is added before that point,
        // raise both numbers by one, or the pair will stand one column too early.
        c.insert(122, ColumnDescriptor{"sKasvinsuojelu", T::Text, 60, true});
        const Kasviryhmanpiirteet& p = piirteet(Kasviryhma::Nurmi);
        // p.avain has to name a column in the list, or the index would refer to a column the table
        // does not have.
        return TableDescriptor{QLatin1String(p.taulu), c, {{"NurmiInd", {QLatin1String(p.avain)}, true}}};
    }();
    return table;
}

} // namespace plandb::tables
