/*
 * Describes the parcel table of a plan: lohkoKentat() maps the columns to members of LohkoTietue,
 * and LOHKOT() turns that list into the table descriptor and adds two columns that have no member
 * in the list. Two small helpers build the column descriptors. Both public functions keep their
 * result in a local static, built on the first call and shared by later callers.
 */
#include "plandb/Tables.h"

namespace plandb::tables {

namespace {
using T = ColumnType;
using F = Field<LohkoTietue>;
using R = TextRule;

// Nullability defaults to false here, so a column that may hold Null has to say so. For example,
// text("sNumeroListassa", 2, true) yields a nullable text column of width 2, while text("Lohko",
// 20) yields one that refuses Null.
ColumnDescriptor text(const char* name, int width, bool nullable = false)
{
    return {name, T::Text, width, nullable};
}
// Width is set to 0, since it has a meaning for text columns alone; number("fKeyMarja", T::Long,
// true) becomes {"fKeyMarja", T::Long, 0, true}.
ColumnDescriptor number(const char* name, ColumnType type, bool nullable = false)
{
    return {name, type, 0, nullable};
}
} // namespace

// The parcels of a plan, one row each, with the soil data of the main sample.
const QList<Field<LohkoTietue>>& lohkoKentat()
{
    // Where a column may be missing or Null, two flags go together: the helper's last argument
    // makes the column nullable, and the last value of the field marks the mapping. fKeyMarja
    // spells out R::AsIs, though it is a number, because that flag can be given only after a text
    // rule. Widths are this table's own: PPit has 4 characters here but 8 in NAYTTEET.
    static const QList<F> fields{
        {number("keyLohko", T::Long), &LohkoTietue::keyLohko},
        {number("fKeyTamaVuosi", T::Long), &LohkoTietue::fKeyTamaVuosi},
        {text("tauluTamaVuosi", 5), &LohkoTietue::tauluTamaVuosi, R::Cut},
        {number("fKeyVilja", T::Long), &LohkoTietue::fKeyVilja},
        {number("fKeyNurmi", T::Long), &LohkoTietue::fKeyNurmi},
        {number("fKeyMuut", T::Long), &LohkoTietue::fKeyMuut},
        // Older plans may lack the berry key and the listing number.
        {number("fKeyMarja", T::Long, true), &LohkoTietue::fKeyMarja, R::AsIs, true},
        {number("fKeyKalSu", T::Long), &LohkoTietue::fKeyKalSu},
        {text("Lohko", 20), &LohkoTietue::Lohko, R::Fixed},
        {text("kasvuLohTunnus", 10), &LohkoTietue::kasvuLohTunnus, R::Cut},
        {text("perLohTunnus", 20), &LohkoTietue::perLohTunnus, R::Cut},
        {text("sNumeroListassa", 2, true), &LohkoTietue::sNumeroListassa, R::Cut, true},
        {number("edVuodenN", T::Integer), &LohkoTietue::edVuodenN},
        {number("edVuodenP", T::Integer), &LohkoTietue::edVuodenP},
        {number("edVuodenK", T::Integer), &LohkoTietue::edVuodenK},
        {number("edVuodenYmpN", T::Integer), &LohkoTietue::edVuodenYmpN},
        {number("edVuodenYmpP", T::Integer), &LohkoTietue::edVuodenYmpP},
        {number("Pala", T::Single), &LohkoTietue::Pala},
        {number("MKerPaks", T::Integer), &LohkoTietue::MKerPaks},
        {text("Multavuus", 19), &LohkoTietue::Multavuus, R::Fixed},
        {text("Maalaji", 25), &LohkoTietue::Maalaji, R::Fixed},
        {text("MaalEtuliite", 14), &LohkoTietue::MaalEtuliite, R::Fixed},
        {text("JankonMaalaji", 25), &LohkoTietue::JankonMaalaji, R::Fixed},
        {number("JankonpH", T::Double), &LohkoTietue::JankonpH},
        {text("pH", 12), &LohkoTietue::pH, R::Fixed},
        {text("Ca", 12), &LohkoTietue::Ca, R::Fixed},
        {text("p", 12), &LohkoTietue::p, R::Fixed},
        {text("k", 12), &LohkoTietue::k, R::Fixed},
        {text("Mg", 12), &LohkoTietue::Mg, R::Fixed},
        {text("Cu", 12), &LohkoTietue::Cu, R::Fixed},
        {text("b", 12), &LohkoTietue::b, R::Fixed},
        {text("Mn", 12), &LohkoTietue::Mn, R::Fixed},
        {text("Zn", 12), &LohkoTietue::Zn, R::Fixed},
        {text("PPit", 4), &LohkoTietue::PPit, R::Fixed},
        {text("KPit", 4), &LohkoTietue::KPit, R::Fixed},
        {text("CuPit", 4), &LohkoTietue::CuPit, R::Fixed},
        {text("BPit", 4), &LohkoTietue::BPit, R::Fixed},
        {text("CaPit", 4), &LohkoTietue::CaPit, R::Fixed},
        {text("MgPit", 4), &LohkoTietue::MgPit, R::Fixed},
        {text("pHarvo", 4), &LohkoTietue::pHarvo, R::Fixed},
        {text("MnPit", 4), &LohkoTietue::MnPit, R::Fixed},
        {text("ZnPit", 4), &LohkoTietue::ZnPit, R::Fixed},
        // The sulphur columns and the sample date came with a later version: older
        // rows hold Null in them, older files may lack them.
        {text("SPit", 4, true), &LohkoTietue::SPit, R::Fixed, true},
        {text("s", 12, true), &LohkoTietue::s, R::Fixed, true},
        {text("txtNaytteenPvm", 10, true), &LohkoTietue::txtNaytteenPvm, R::Cut, true},
    };
    return fields;
}

// The previous-year columns are left out of lohkoKentat(), so a reader or writer that walks the
// field list passes them by. The list has 45 fields, at positions 0 to 44, which puts tauluEdVuosi
// at 45 and fKeyEdVuosi at 46. Both are nullable, so a row can be stored without them.
const TableDescriptor& LOHKOT()
{
    static const TableDescriptor table = [] {
        TableDescriptor t{"LOHKOT", columnsOf(lohkoKentat()), {}, {"keyLohko"}};
        // The crop plan stored for the previous year; only the crop-plan store
        // and the previous-year carry-over touch these.
        t.columns << text("tauluEdVuosi", 5, true) << number("fKeyEdVuosi", T::Long, true);
        // The key index is flagged true; the one on the parcel name is flagged false, as a name is
        // no key. The indexes were left empty in the initialiser above and are filled here, before
        // the descriptor becomes constant.
        t.indexes = {{"LohkoInd", {"keyLohko"}, true}, {"indNimi", {"Lohko"}, false}};
        return t;
    }();
    return table;
}

} // namespace plandb::tables
