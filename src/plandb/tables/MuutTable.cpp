/*
 * Describes the table of the crop plans in the group Kasviryhma::Muut. muutKentat() joins shared
 * column groups with blocks special to this table and maps them to members of MuutTietue; MUUT()
 * derives the descriptor from that list, adds two unmapped crop-protection columns and names the
 * table and its key from the group's traits. Both keep their result in a local static that later
 * calls return unchanged.
 */
#include "plandb/Kasviryhmat.h"
#include "plandb/Tables.h"
#include "plandb/tables/Kasvisarakkeet.h"

namespace plandb::tables {

namespace {
using T = ColumnType;
using R = TextRule;
using X = MuutTietue;
} // namespace

// Column order follows the order of the groups, and the position used in MUUT() counts columns
// from the shared groups as well as those written here. Check that position after any change ahead
// of it.
const QList<Field<MuutTietue>>& muutKentat()
{
    // Several details differ from the sibling tables and must not be evened out by copying. The
    // fertiliser amounts run N, K, P in the saantiLan columns, the two txtEuSelite texts have 240
    // characters instead of 255, and txtKasvilaji has 50 where the NURMI table has 25. Two
    // fertilisers are listed field by field, in place of the shared four-fertiliser group. The chk
    // columns are Integer, not Boolean, while bLannan15kgP is a nullable Boolean that may be
    // missing and still has siemenenKaytto after it.
    static const QList<Field<X>> fields = liitetyt<X>({
        QList<Field<X>>{
            {{"keyMuut", T::Long, 0, false}, &X::keyMuut},
        },
        suunnitelmanViitekentat<X>(),
        peltotaseenKentat<X>(),
        nTarkennuksenKentat<X>(),
        QList<Field<X>>{
            {{"sallitutLannoitteet", T::Text, 100, false}, &X::sallitutLannoitteet, R::Fixed},
            {{"alue", T::Integer, 0, false}, &X::alue},
            {{"maalajiryhma", T::Integer, 0, false}, &X::maalajiryhma},
        },
        edellisenVuodenKentat<X>(),
        QList<Field<X>>{
            {{"lstKasvi", T::Integer, 0, false}, &X::lstKasvi},
            {{"txtKasvilaji", T::Text, 50, false}, &X::txtKasvilaji, R::Cut},
            {{"lstEsikasvi", T::Integer, 0, false}, &X::lstEsikasvi},
            {{"txtEsikasvi", T::Text, 25, false}, &X::txtEsikasvi, R::Cut},
            {{"optPerunanSatotaso", T::Integer, 0, false}, &X::optPerunanSatotaso},
            {{"captPerunanSatotaso", T::Text, 20, false}, &X::captPerunanSatotaso, R::AsIs},
            {{"chkYmpP", T::Integer, 0, false}, &X::chkYmpP},
            {{"chkVaihdaYmp", T::Integer, 0, false}, &X::chkVaihdaYmp},
            {{"chkErikoislannoite", T::Integer, 0, false}, &X::chkErikoislannoite},
            {{"txtVapaaN", T::Integer, 0, false}, &X::txtVapaaN},
            {{"txtVapaaP", T::Integer, 0, false}, &X::txtVapaaP},
            {{"txtVapaaK", T::Integer, 0, false}, &X::txtVapaaK},
            {{"txtEuVapaaN", T::Integer, 0, false}, &X::txtEuVapaaN},
            {{"txtEuVapaaP", T::Integer, 0, false}, &X::txtEuVapaaP},
            {{"lannanKaytto", T::Integer, 0, false}, &X::lannanKaytto},
            {{"lblLantaN", T::Integer, 0, false}, &X::lblLantaN},
            {{"lblLantaP", T::Integer, 0, false}, &X::lblLantaP},
            {{"lblLantaK", T::Integer, 0, false}, &X::lblLantaK},
            {{"lblEuLantaN", T::Integer, 0, false}, &X::lblEuLantaN},
            {{"lblEuLantaP", T::Integer, 0, false}, &X::lblEuLantaP},
            {{"lblLanta", T::Text, 85, false}, &X::lblLanta, R::Cut},
        },
        seuraavanVuodenKentat<X>(),
        QList<Field<X>>{
            {{"tarveN", T::Integer, 0, false}, &X::tarveN},
            {{"tarveP", T::Integer, 0, false}, &X::tarveP},
            {{"tarveK", T::Integer, 0, false}, &X::tarveK},
            {{"tarveEuN", T::Integer, 0, false}, &X::tarveEuN},
            {{"tarveEuP", T::Integer, 0, false}, &X::tarveEuP},
            {{"txtSummaN", T::Integer, 0, false}, &X::txtSummaN},
            {{"txtSummaP", T::Integer, 0, false}, &X::txtSummaP},
            {{"txtSummaK", T::Integer, 0, false}, &X::txtSummaK},
            {{"lanNimi", T::Text, 30, false}, &X::lanNimi, R::Cut},
            {{"chkLannoite", T::Integer, 0, false}, &X::chkLannoite},
            {{"lanInd", T::Integer, 0, false}, &X::lanInd},
            {{"lanKg", T::Single, 0, false}, &X::lanKg},
            {{"lan2Nimi", T::Text, 30, false}, &X::lan2Nimi, R::Cut},
            {{"chk2Lannoite", T::Integer, 0, false}, &X::chk2Lannoite},
            {{"lan2Ind", T::Integer, 0, false}, &X::lan2Ind},
            {{"lan2Kg", T::Single, 0, false}, &X::lan2Kg},
        },
        hivenlannoitekentat<X>(),
        QList<Field<X>>{
            {{"saantiLanN", T::Integer, 0, false}, &X::saantiLanN},
            {{"saantiLanK", T::Integer, 0, false}, &X::saantiLanK},
            {{"saantiLanP", T::Integer, 0, false}, &X::saantiLanP},
            {{"txtMuistilappu", T::Text, 255, false}, &X::txtMuistilappu, R::Cut},
            {{"txtEuSeliteP", T::Text, 240, false}, &X::txtEuSeliteP, R::Cut},
            {{"txtEuSeliteN", T::Text, 240, false}, &X::txtEuSeliteN, R::Cut},
            {{"bLannan15kgP", T::Boolean, 0, true}, &X::bLannan15kgP, R::AsIs, true},
            {{"siemenenKaytto", T::Integer, 0, false}, &X::siemenenKaytto},
        },
    });
    return fields;
}

// The descriptor has two columns more than the field list. They are nullable, so a row written
// through muutKentat() alone can leave them Null.
const TableDescriptor& MUUT()
{
    static const TableDescriptor table = [] {
        QList<ColumnDescriptor> c = columnsOf(muutKentat());
        // The crop-protection summary's two columns stand where older files have them.
        c.insert(82, ColumnDescriptor{"sKasvinsuojelu2", T::Text, 100, true});
        // The columns go in back to front at one position. After the first insert sKasvinsuojelu2
        // is at 82; this one takes 82 and moves it to 83, and the column that was at 82 to begin
        // with ends at 84. Swapping the two statements would swap the columns.
        c.insert(82, ColumnDescriptor{"sKasvinsuojelu", T::Text, 60, true});
        // The table name and key column come from the traits, not from the name of this function,
        // so other code that uses the same traits agrees with this descriptor.
        const Kasviryhmanpiirteet& p = piirteet(Kasviryhma::Muut);
        // The index covers the row's own key and is flagged true. The text in p.avain must equal
        // the name of the key field at the head of the list.
        return TableDescriptor{QLatin1String(p.taulu), c, {{"MuutInd", {QLatin1String(p.avain)}, true}}};
    }();
    return table;
}

} // namespace plandb::tables
