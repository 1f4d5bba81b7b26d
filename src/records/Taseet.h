#pragma once

#include <QList>
#include <QString>
#include <array>

// The nutrient balances of the plan's parcels: the balance table of the
// printouts and the balance message of the plan window's selected parcels.
namespace basSUUNNITELMA {

// Where the balance figures come from.
enum Tasepohja : qint16 {
    EdellisenVuodenSiirtyvat = 0,   // the parcel's carried-over nutrients
    TamanVuodenSuunnitelma = 1,     // this year's crop plan
    SuunnitelmanEdellinenVuosi = 2, // the plan's correction items of last year
    KirjanpidonSiirtyvat = 3,       // what the ledger carries to next year
    KirjanpidonVuodenTase = 4,      // the ledger's balance of the year
};

// The balance table of the printouts: four texts a row, row 0 empty; per base
// parcel a row with its area and area-weighted means, then a row per parcel.
using Taserivi = std::array<QString, 4>;

// Collects the balance table of the parcels `avaimet` (in the parcel list's
// order) by their base parcel. With the ledger's figures, each parcel whose
// three figures are not all given adds one to `puutteellisia`, and one whose P
// is not given one to `pPuuttuu`. False, with no parcels, after a failed read.
bool KeraaTaseyhteenveto(const QString& polku, const QList<qint32>& avaimet, qint16 laji, QList<Taserivi>& taulukko,
                         int& lohkoja, int& puutteellisia, int& pPuuttuu);

// The balance of the selected parcels as a message: a line per parcel and, for
// two or more, the area-weighted means. Empty after a failed read.
QString LaskeValittujenTase(const QString& polku, const QList<qint32>& valitut, qint16 tapa);

} // namespace basSUUNNITELMA
