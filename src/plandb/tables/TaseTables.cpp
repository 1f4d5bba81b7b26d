#include "plandb/Tables.h"

namespace plandb::tables {

namespace {
using T = ColumnType;
} // namespace

// The nitrogen and phosphorus balance entries, a growing parcel in a year each.
// The printout flag is the printouts' own and no entry carries it.
const QList<Field<clsTaseTulosalkio>>& taseKentat()
{
    using R = clsTaseTulosalkio;
    constexpr auto Cut = TextRule::Cut;
    static const QList<Field<R>> fields{
        {{"fd_lAvain", T::Counter, 0, false}, &R::lAvain},
        {{"fd_iVuosi", T::Integer}, &R::iVuosi},
        {{"fd_dTulosKAsato", T::Double}, &R::dTulosKAsato},
        {{"fd_dTulosSadonPkgHa", T::Double}, &R::dTulosSadonPkgHa},
        {{"fd_dTulosSadonNkgHa", T::Double}, &R::dTulosSadonNkgHa},
        {{"fd_dTaulukkoPpros", T::Double}, &R::dTaulukkoPpros},
        {{"fd_dTaulukkoNpros", T::Double}, &R::dTaulukkoNpros},
        {{"fd_dTaulukkoKApros", T::Double}, &R::dTaulukkoKApros},
        {{"fd_txtTaulukkoSadonSelite", T::Text, 100}, &R::sTaulukkoSadonSelite, Cut},
        {{"fd_txtTaulukkoPitoisuudenLahde", T::Text, 20}, &R::sTaulukkoPitoisuudenLahde, Cut},
        {{"fd_dLohkoPkgHaLannoituksesta", T::Double}, &R::dLohkoPkgHaLannoituksesta},
        {{"fd_dLohkoNkgHaLannoituksesta", T::Double}, &R::dLohkoNkgHaLannoituksesta},
        {{"fd_dLohkoAlaHa", T::Double}, &R::dLohkoAlaHa},
        {{"fd_txtLohkoKasvilaji", T::Text, 100}, &R::sLohkoKasvilaji, Cut},
        {{"fd_txtLohkoNimi", T::Text, 100}, &R::sLohkoNimi, Cut},
        {{"fd_txtLohkoKasvulohko", T::Text, 10}, &R::sLohkoKasvulohko, Cut},
        {{"fd_txtLohkoPeruslohko", T::Text, 50}, &R::sLohkoPeruslohko, Cut},
        {{"fd_txtLohkoKorjuutapa", T::Text, 50}, &R::sLohkoKorjuutapa, Cut},
        {{"fd_dLohkoSatoKg", T::Double}, &R::dLohkoSatoKg},
    };
    return fields;
}

const TableDescriptor& tbTaseet()
{
    static const TableDescriptor table{
        "tbTaseet",
        // No entry routine reads or writes it: a new row takes the table's default.
        columnsOf(taseKentat()) << ColumnDescriptor{"fd_bTulosta", T::Boolean, 0, true, 0},
        {},
        {},
    };
    return table;
}

// Nutrient contents of harvested crops; the plan's copy holds the user's own rows.
// The note and the spare text may be Null.
const QList<Field<clsTaseSadonPitoisuusAlkio>>& pitoisuusKentat()
{
    using R = clsTaseSadonPitoisuusAlkio;
    constexpr auto Cut = TextRule::Cut;
    static const QList<Field<R>> fields{
        {{"fd_lAvain", T::Counter, 0, false}, &R::lAvain},
        {{"fd_txtRyhma", T::Text, 50}, &R::sKasviryhma, Cut},
        {{"fd_txtKasvi", T::Text, 50}, &R::sKasvinNimi, Cut},
        {{"fd_dKAinePros", T::Double}, &R::dKuivaAinePros},
        {{"fd_dValkPros", T::Double}, &R::dValkPros},
        {{"fd_dNPros", T::Double}, &R::dNPros},
        {{"fd_dPPros", T::Double}, &R::dPPros},
        {{"fd_txtMuistiinpano", T::Text, 100}, &R::sMuistiinpano, Cut, true},
        {{"fd_txtVara", T::Text, 50}, &R::sVara, Cut, true},
    };
    return fields;
}

const TableDescriptor& tbTaseNimikkeet()
{
    static const TableDescriptor table{"tbTaseNimikkeet", columnsOf(pitoisuusKentat()), {}, {}};
    return table;
}

// The work table of the balance printouts.
const TableDescriptor& tbTaseTuloste()
{
    static const TableDescriptor table = [] {
        QList<ColumnDescriptor> c{{"fd_lAvain", T::Counter, 0, false}};
        for (int i = 1; i <= 10; ++i)
            c << ColumnDescriptor{QString("fd_txtSarake%1").arg(i), T::Text, 50};
        for (int i = 1; i <= 5; ++i)
            c << ColumnDescriptor{QString("fd_dDesi%1").arg(i), T::Double};
        for (int i = 1; i <= 5; ++i)
            c << ColumnDescriptor{QString("fd_lLuku%1").arg(i), T::Long};
        return TableDescriptor{"tbTaseTuloste", c, {}, {}};
    }();
    return table;
}

} // namespace plandb::tables
