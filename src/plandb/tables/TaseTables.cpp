#include "plandb/Tables.h"

namespace plandb::tables {

namespace {
using T = ColumnType;
} // namespace

// The nitrogen and phosphorus balance entries, a growing parcel in a year each.
const TableDescriptor& tbTaseet()
{
    static const TableDescriptor table{
        "tbTaseet",
        {
            {"fd_lAvain", T::Counter, 0, false},
            {"fd_iVuosi", T::Integer},
            {"fd_dTulosKAsato", T::Double},
            {"fd_dTulosSadonPkgHa", T::Double},
            {"fd_dTulosSadonNkgHa", T::Double},
            {"fd_dTaulukkoPpros", T::Double},
            {"fd_dTaulukkoNpros", T::Double},
            {"fd_dTaulukkoKApros", T::Double},
            {"fd_txtTaulukkoSadonSelite", T::Text, 100},
            {"fd_txtTaulukkoPitoisuudenLahde", T::Text, 20},
            {"fd_dLohkoPkgHaLannoituksesta", T::Double},
            {"fd_dLohkoNkgHaLannoituksesta", T::Double},
            {"fd_dLohkoAlaHa", T::Double},
            {"fd_txtLohkoKasvilaji", T::Text, 100},
            {"fd_txtLohkoNimi", T::Text, 100},
            {"fd_txtLohkoKasvulohko", T::Text, 10},
            {"fd_txtLohkoPeruslohko", T::Text, 50},
            {"fd_txtLohkoKorjuutapa", T::Text, 50},
            {"fd_dLohkoSatoKg", T::Double},
            {"fd_bTulosta", T::Boolean},
        },
        {},
        {},
    };
    return table;
}

// Nutrient contents of harvested crops; the plan's copy holds the user's own rows.
const TableDescriptor& tbTaseNimikkeet()
{
    static const TableDescriptor table{
        "tbTaseNimikkeet",
        {
            {"fd_lAvain", T::Counter, 0, false},
            {"fd_txtRyhma", T::Text, 50},
            {"fd_txtKasvi", T::Text, 50},
            {"fd_dKAinePros", T::Double},
            {"fd_dValkPros", T::Double},
            {"fd_dNPros", T::Double},
            {"fd_dPPros", T::Double},
            {"fd_txtMuistiinpano", T::Text, 100},
            {"fd_txtVara", T::Text, 50},
        },
        {},
        {},
    };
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
