/*
 * Ties the columns of the cereal plan table to the members of ViljaTietue and derives the table's
 * descriptor from that same list. viljaKentat() builds the field list, and VILJA() turns it into
 * columns, adds two that have no field, and takes the table and key names from the traits of the
 * crop group. A column added to the field list therefore reaches the descriptor by itself. Both
 * results are static locals, built on first use and handed out by reference. VILJA() counts back
 * from the end of the list, so the two functions must be changed together.
 */
#include "plandb/Kasviryhmat.h"
#include "plandb/Tables.h"
#include "plandb/tables/Kasvisarakkeet.h"

namespace plandb::tables {

namespace {
using T = ColumnType;
using R = TextRule;
using V = ViljaTietue;
} // namespace

// The cereal plans. The crop-protection summary is split over two columns that
// the reader and writer join and split themselves.
const QList<Field<ViljaTietue>>& viljaKentat()
{
    // The field groups made by the templates and the lists written out here are joined into one
    // list, and their order counts. VILJA() finds the place for its two extra columns by counting
    // three back from the end, so bLannan15kgP, sLajikkeenMaalaji and sLajikkeenAlue must stay the
    // last three entries. A new field goes before them, or the count in VILJA() has to change too.
    // Those three also set the final flag both in the descriptor and in the field; because that
    // flag follows the text rule, the Boolean one has to spell out R::AsIs.
    static const QList<Field<V>> fields = liitetyt<V>({
        peltotaseenKentat<V>(),
        nTarkennuksenKentat<V>(),
        QList<Field<V>>{
            {{"sallitutLan", T::Text, 100, false}, &V::sallitutLan, R::Fixed},
            {{"syysvilja", T::Integer, 0, false}, &V::syysvilja},
            {{"alue", T::Integer, 0, false}, &V::alue},
            {{"maalajiryhma", T::Integer, 0, false}, &V::maalajiryhma},
            {{"KasviList", T::Integer, 0, false}, &V::KasviList},
            {{"txtKasvilaji", T::Text, 25, false}, &V::txtKasvilaji, R::Cut},
            {{"suojavilja", T::Integer, 0, false}, &V::suojavilja},
            {{"Multavuus", T::Integer, 0, false}, &V::Multavuus},
            {{"Esikasvi", T::Integer, 0, false}, &V::Esikasvi},
            {{"txtEsikasvi", T::Text, 25, false}, &V::txtEsikasvi, R::Cut},
            {{"poutivuus", T::Integer, 0, false}, &V::poutivuus},
            {{"myohainenKylvo", T::Integer, 0, false}, &V::myohainenKylvo},
            {{"lannanKaytto", T::Integer, 0, false}, &V::lannanKaytto},
            {{"lblLanta", T::Text, 85, false}, &V::lblLanta, R::Cut},
            {{"lantaN", T::Integer, 0, false}, &V::lantaN},
            {{"lantaP", T::Integer, 0, false}, &V::lantaP},
            {{"lantaK", T::Integer, 0, false}, &V::lantaK},
            {{"lantaNsvKevat", T::Integer, 0, false}, &V::lantaNsvKevat},
            {{"korrenvahvistaja", T::Integer, 0, false}, &V::korrenvahvistaja},
            {{"voimaperaisyys", T::Integer, 0, false}, &V::voimaperaisyys},
            {{"TotNsyys", T::Integer, 0, false}, &V::TotNsyys},
            {{"TotN", T::Integer, 0, false}, &V::TotN},
            {{"TotP", T::Integer, 0, false}, &V::TotP},
            {{"TotK", T::Integer, 0, false}, &V::TotK},
            {{"lanRuutu", T::Integer, 0, false}, &V::lanRuutu},
            {{"lan2Ruutu", T::Integer, 0, false}, &V::lan2Ruutu},
            {{"lanInd", T::Integer, 0, false}, &V::lanInd},
            {{"lanKg", T::Single, 0, false}, &V::lanKg},
            {{"syysvilInd", T::Integer, 0, false}, &V::syysvilInd},
            {{"syysvilKg", T::Single, 0, false}, &V::syysvilKg},
            {{"siemenenKaytto", T::Integer, 0, false}, &V::siemenenKaytto},
        },
        hivenlannoitekentat<V>(),
        QList<Field<V>>{
            {{"kasviEuNke", T::Integer, 0, false}, &V::kasviEuNke},
            {{"kasviEuNsy", T::Integer, 0, false}, &V::kasviEuNsy},
            {{"kasviEuP", T::Integer, 0, false}, &V::kasviEuP},
            {{"esikasviEuNke", T::Integer, 0, false}, &V::esikasviEuNke},
            {{"esikasviEuNsy", T::Integer, 0, false}, &V::esikasviEuNsy},
            {{"multavuusEuN", T::Integer, 0, false}, &V::multavuusEuN},
            {{"voimaperaisyysN", T::Integer, 0, false}, &V::voimaperaisyysN},
            {{"voimaperaisyysP", T::Integer, 0, false}, &V::voimaperaisyysP},
            {{"myohKylvoEuN", T::Integer, 0, false}, &V::myohKylvoEuN},
            {{"poutivuusEuN", T::Integer, 0, false}, &V::poutivuusEuN},
            {{"lantaEuN", T::Integer, 0, false}, &V::lantaEuN},
            {{"lantaEuP", T::Integer, 0, false}, &V::lantaEuP},
            {{"lantaEuNsvKevat", T::Integer, 0, false}, &V::lantaEuNsvKevat},
            {{"ruutuYmpN", T::Integer, 0, false}, &V::ruutuYmpN},
            {{"ruutuYmpP", T::Integer, 0, false}, &V::ruutuYmpP},
            {{"ruutuLajikeN", T::Integer, 0, false}, &V::ruutuLajikeN},
            {{"lajikenimi", T::Text, 20, false}, &V::lajikenimi, R::Cut},
            {{"lajikeN", T::Integer, 0, false}, &V::lajikeN},
            {{"lajikeYmpN", T::Integer, 0, false}, &V::lajikeYmpN},
            {{"edVuodenN", T::Integer, 0, false}, &V::edVuodenN},
            {{"edVuodenEuN", T::Integer, 0, false}, &V::edVuodenEuN},
            {{"edVuodenP", T::Integer, 0, false}, &V::edVuodenP},
            {{"edVuodenEuP", T::Integer, 0, false}, &V::edVuodenEuP},
            {{"edVuodenK", T::Integer, 0, false}, &V::edVuodenK},
            {{"ruutuYmpEhdonMukaan", T::Integer, 0, false}, &V::ruutuYmpEhdonMukaan},
            {{"seurVuodenN", T::Integer, 0, false}, &V::seurVuodenN},
            {{"seurVuodenP", T::Integer, 0, false}, &V::seurVuodenP},
            {{"seurVuodenK", T::Integer, 0, false}, &V::seurVuodenK},
            {{"seurVuodenEuN", T::Integer, 0, false}, &V::seurVuodenEuN},
            {{"seurVuodenEuP", T::Integer, 0, false}, &V::seurVuodenEuP},
            {{"lanNimi0", T::Text, 30, false}, &V::lanNimi0, R::Cut},
            {{"lanNimi1", T::Text, 30, false}, &V::lanNimi1, R::Cut},
            {{"keyVilja", T::Long, 0, false}, &V::keyVilja},
        },
        suunnitelmanViitekentat<V>(),
        QList<Field<V>>{
            {{"tarveNsvKevat", T::Integer, 0, false}, &V::tarveNsvKevat},
            {{"tarveN", T::Integer, 0, false}, &V::tarveN},
            {{"tarveP", T::Integer, 0, false}, &V::tarveP},
            {{"tarveK", T::Integer, 0, false}, &V::tarveK},
            {{"tarveEuNsvKevat", T::Integer, 0, false}, &V::tarveEuNsvKevat},
            {{"tarveEuN", T::Integer, 0, false}, &V::tarveEuN},
            {{"tarveEuP", T::Integer, 0, false}, &V::tarveEuP},
            {{"saantiLanN", T::Integer, 0, false}, &V::saantiLanN},
            {{"saantiLanP", T::Integer, 0, false}, &V::saantiLanP},
            {{"saantiLanK", T::Integer, 0, false}, &V::saantiLanK},
            {{"saantiLanNsvKevat", T::Integer, 0, false}, &V::saantiLanNsvKevat},
            {{"txtMuistilappu", T::Text, 255, false}, &V::txtMuistilappu, R::Cut},
            {{"txtVoimaperaisyys", T::Text, 3, false}, &V::txtVoimaperaisyys, R::Cut},
            {{"txtEuSeliteP", T::Text, 240, false}, &V::txtEuSeliteP, R::Cut},
            {{"txtEuSeliteN", T::Text, 240, false}, &V::txtEuSeliteN, R::Cut},
            {{"bLannan15kgP", T::Boolean, 0, true}, &V::bLannan15kgP, R::AsIs, true},
            {{"sLajikkeenMaalaji", T::Text, 20, true}, &V::sLajikkeenMaalaji, R::Cut, true},
            {{"sLajikkeenAlue", T::Text, 20, true}, &V::sLajikkeenAlue, R::Cut, true},
        },
    });
    // The list lacks sKasvinsuojelu and sKasvinsuojelu2, since an entry binds one column to one
    // member. Code that walks only these fields does not meet those two columns and has to handle
    // them separately.
    return fields;
}

// The table has two columns more than viljaKentat() has fields, so a position in one list is not a
// position in the other beyond the insertion point.
const TableDescriptor& VILJA()
{
    // The lambda is called at once, which lets the column list be edited before it goes into a
    // const descriptor. It runs only on the first call, and that call also builds the field list
    // if nothing has asked for it yet.
    static const TableDescriptor table = [] {
        // A list of its own, so the inserts below leave the shared field list untouched.
        QList<ColumnDescriptor> c = columnsOf(viljaKentat());
        // In the file the two crop-protection columns come before the last three.
        const qsizetype paikka = c.size() - 3;
        // Inserted first although it ends up second. Both inserts use the same position, and the
        // later one pushes this column one step on. With 100 columns the position is 97:
        // sKasvinsuojelu2 lands there, then moves to 98 when sKasvinsuojelu takes 97, and the old
        // last three end at 99 to 101. Swapping the two lines would swap the columns.
        c.insert(paikka, ColumnDescriptor{"sKasvinsuojelu2", T::Text, 100, true});
        c.insert(paikka, ColumnDescriptor{"sKasvinsuojelu", T::Text, 60, true});
        // The names come from the traits, not from literals here, so the descriptor follows the
        // crop group's definition.
        const Kasviryhmanpiirteet& p = piirteet(Kasviryhma::Vilja);
        // The index ViljaInd is built on the key column named by the traits. That name has to
        // match a column in the list, so renaming a key field means changing both places.
        return TableDescriptor{QLatin1String(p.taulu), c, {{"ViljaInd", {QLatin1String(p.avain)}, true}}};
    }();
    return table;
}

} // namespace plandb::tables
