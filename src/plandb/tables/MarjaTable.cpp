/*
 * Describes the table of the berry crop plans. marjaKentat() joins column groups shared with other
 * crop tables and blocks of its own into one list that maps columns to members of MarjaTietue.
 * MARJA() makes the descriptor from that list, inserts two columns that have no mapping, and takes
 * the table name and key column from the traits of Kasviryhma::Marja. Each result is built once,
 * on the first call, and then shared.
 */
#include "plandb/Kasviryhmat.h"
#include "plandb/Tables.h"
#include "plandb/tables/Kasvisarakkeet.h"

namespace plandb::tables {

namespace {
using T = ColumnType;
using R = TextRule;
using X = MarjaTietue;
} // namespace

// The order of the groups and of the fields inside them sets the order of the columns, and MARJA()
// inserts by position into it. A field added, removed or moved here, or in a shared group used
// here, can therefore shift the place of the crop-protection columns.
const QList<Field<MarjaTietue>>& marjaKentat()
{
    // The template argument X makes each shared group point at members of MarjaTietue, so the
    // record must have members with the names those groups use. The last four fields are nullable
    // and marked as possibly missing. They stand at the end, apart from their potassium partners
    // lantaK and txtEdVuodenKorjausK, so do not regroup them by nutrient.
    static const QList<Field<X>> fields = liitetyt<X>({
        QList<Field<X>>{
            {{"keyMarjat", T::Long, 0, false}, &X::keyMarjat},
        },
        suunnitelmanViitekentat<X>(),
        nTarkennuksenKentat<X>(),
        QList<Field<X>>{
            {{"iNTarkennuksenTyyppiKesa", T::Integer, 0, false}, &X::iNTarkennuksenTyyppiKesa},
            {{"dNAnalyysiKesa", T::Double, 0, false}, &X::dNAnalyysiKesa},
            {{"sNAnalyysinSeliteKesa", T::Text, 100, false}, &X::sNAnalyysinSeliteKesa, R::AsIs},
            {{"iNtarkennusKgKesa", T::Integer, 0, false}, &X::iNtarkennusKgKesa},
            {{"iEuNtarkennusKgKesa", T::Integer, 0, false}, &X::iEuNtarkennusKgKesa},
            {{"sallitutLan", T::Text, 100, false}, &X::sallitutLan, R::Fixed},
            {{"cmbKasvitIndeksi", T::Integer, 0, false}, &X::cmbKasvitIndeksi},
            {{"txtKasvinNimi", T::Text, 25, false}, &X::txtKasvinNimi, R::Cut},
            {{"txtLajike", T::Text, 25, false}, &X::txtLajike, R::Cut},
            {{"bPerustettuMarja", T::Boolean, 0, false}, &X::bPerustettuMarja},
            {{"bPuutarhanLannoitteet", T::Boolean, 0, false}, &X::bPuutarhanLannoitteet},
            {{"bPerunanLannoitteet", T::Boolean, 0, false}, &X::bPerunanLannoitteet},
            {{"alue", T::Integer, 0, false}, &X::alue},
            {{"maalajiryhma", T::Integer, 0, false}, &X::maalajiryhma},
            {{"lannanKaytto", T::Integer, 0, false}, &X::lannanKaytto},
            {{"lblLanta", T::Text, 85, false}, &X::lblLanta, R::Cut},
            {{"siemenenKaytto", T::Integer, 0, false}, &X::siemenenKaytto},
            {{"lantaK", T::Integer, 0, false}, &X::lantaK},
            {{"lantaEuN", T::Integer, 0, false}, &X::lantaEuN},
            {{"lantaEuP", T::Integer, 0, false}, &X::lantaEuP},
        },
        kerrantarpeidenKentat<X>(),
        neljanLannoitteenKentat<X>(),
        hivenlannoitekentat<X>(),
        seuraavanVuodenKentat<X>(),
        QList<Field<X>>{
            {{"txtEdVuodenKorjausK", T::Integer, 0, false}, &X::txtEdVuodenKorjausK},
            {{"txtEdVuodenEuKorjausN", T::Integer, 0, false}, &X::txtEdVuodenEuKorjausN},
            {{"txtEdVuodenEuKorjausP", T::Integer, 0, false}, &X::txtEdVuodenEuKorjausP},
            {{"saantiLanN", T::Integer, 0, false}, &X::saantiLanN},
            {{"saantiLanP", T::Integer, 0, false}, &X::saantiLanP},
            {{"saantiLanK", T::Integer, 0, false}, &X::saantiLanK},
            {{"lblSaantiYhtN", T::Integer, 0, false}, &X::lblSaantiYhtN},
            {{"lblSaantiYhtP", T::Integer, 0, false}, &X::lblSaantiYhtP},
            {{"lblSaantiYhtK", T::Integer, 0, false}, &X::lblSaantiYhtK},
            {{"lblTarveYhtN", T::Integer, 0, false}, &X::lblTarveYhtN},
            {{"lblTarveYhtP", T::Integer, 0, false}, &X::lblTarveYhtP},
            {{"lblTarveYhtK", T::Integer, 0, false}, &X::lblTarveYhtK},
            {{"txtMuistilappu", T::Text, 255, false}, &X::txtMuistilappu, R::Cut},
            {{"txtEuSeliteP", T::Text, 255, false}, &X::txtEuSeliteP, R::Cut},
            {{"txtEuSeliteN", T::Text, 255, false}, &X::txtEuSeliteN, R::Cut},
            {{"bKayttajanNPKTarve", T::Boolean, 0, false}, &X::bKayttajanNPKTarve},
            {{"lantaN", T::Integer, 0, true}, &X::lantaN, R::AsIs, true},
            {{"lantaP", T::Integer, 0, true}, &X::lantaP, R::AsIs, true},
            {{"txtEdVuodenKorjausN", T::Integer, 0, true}, &X::txtEdVuodenKorjausN, R::AsIs, true},
            {{"txtEdVuodenKorjausP", T::Integer, 0, true}, &X::txtEdVuodenKorjausP, R::AsIs, true},
        },
    });
    return fields;
}

// The two inserted columns are nullable and absent from marjaKentat(), so code that walks the
// field list neither fills nor reads them.
const TableDescriptor& MARJA()
{
    static const TableDescriptor table = [] {
        QList<ColumnDescriptor> c = columnsOf(marjaKentat());
        // The crop-protection summary's two columns stand where older files have them.
        c.insert(108, ColumnDescriptor{"sKasvinsuojelu2", T::Text, 100, true});
        // Using the same position twice, with the second column inserted first, gives the right
        // order: this insert pushes sKasvinsuojelu2 from 108 to 109 and takes 108 itself. The
        // column that stood at 108 before both inserts ends at 110. The list must already hold at
        // least 108 columns, as QList accepts no position beyond its end.
        c.insert(108, ColumnDescriptor{"sKasvinsuojelu", T::Text, 60, true});
        const Kasviryhmanpiirteet& p = piirteet(Kasviryhma::Marja);
        // The index is built on the column named by p.avain, so that text has to match a column
        // name in c. Renaming the key field means changing the traits too.
        return TableDescriptor{QLatin1String(p.taulu), c, {{"MarjaInd", {QLatin1String(p.avain)}, true}}};
    }();
    return table;
}

} // namespace plandb::tables
