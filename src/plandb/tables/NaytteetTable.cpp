#include "plandb/Tables.h"

namespace plandb::tables {

namespace {
using T = ColumnType;
using F = Field<clsViljavuusnayte>;
using N = clsViljavuusnayte;

ColumnDescriptor text(const char* name, int width)
{
    return {name, T::Text, width, false};
}
ColumnDescriptor laterText(const char* name, int width)
{
    return {name, T::Text, width, true};
}
} // namespace

// The soil samples of every parcel of the plan. The texts are stored as the
// soil-test card and the laboratory import give them.
const QList<Field<clsViljavuusnayte>>& nayteKentat()
{
    static const QList<F> fields{
        {{"fKeyLohko", T::Long}, &N::naytFkeyLohko},
        {{"nroLohkolla", T::Long}, &N::naytNroLohkolla},
        {{"onPaanayte", T::Boolean}, &N::naytOnPaanayte},
        {text("Numero", 10), &N::naytNumero},
        {text("tunniste", 20), &N::naytTunniste},
        {{"MKerPaks", T::Integer}, &N::naytmKerPaks},
        {text("Multavuus", 19), &N::naytMultavuus},
        {text("Maalaji", 25), &N::naytMaalaji},
        {text("MaalEtuliite", 14), &N::naytMaalEtuliite},
        {text("JankonMaalaji", 25), &N::naytJankonMaalaji},
        {{"JankonpH", T::Double}, &N::naytJankonpH},
        {text("pH", 12), &N::naytpH},
        {text("Ca", 12), &N::naytCa},
        {text("p", 12), &N::naytP},
        {text("k", 12), &N::naytK},
        {text("Mg", 12), &N::naytMg},
        {text("Cu", 12), &N::naytCu},
        {text("b", 12), &N::naytB},
        {text("Mn", 12), &N::naytMn},
        {text("Zn", 12), &N::naytZn},
        // The sulphur columns and the sample date came with a later version: older
        // rows hold Null in them, older files may lack them.
        {laterText("s", 12), &N::naytS, TextRule::AsIs, true},
        {text("PPit", 8), &N::naytPPit},
        {text("KPit", 8), &N::naytKPit},
        {text("CuPit", 8), &N::naytCuPit},
        {text("BPit", 8), &N::naytBPit},
        {text("CaPit", 8), &N::naytCaPit},
        {text("MgPit", 8), &N::naytMgPit},
        {text("pHarvo", 8), &N::naytpHarvo},
        {text("MnPit", 8), &N::naytMnPit},
        {text("ZnPit", 8), &N::naytZnPit},
        {laterText("SPit", 4), &N::naytSPit, TextRule::AsIs, true},
        {laterText("txtNaytteenPvm", 10), &N::sNaytetietojenPvm, TextRule::Cut, true},
    };
    return fields;
}

const TableDescriptor& NAYTTEET()
{
    static const TableDescriptor table{
        "NAYTTEET", columnsOf(nayteKentat()), {{"NaytteetLohkoInd", {"fKeyLohko"}, false}}, {}};
    return table;
}

} // namespace plandb::tables
