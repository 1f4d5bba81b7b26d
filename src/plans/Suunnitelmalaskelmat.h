#pragma once

#include "plandb/Lohkot.h"

#include <QList>
#include <QString>
#include <array>

class clsColLohkonNaytteet;

// Plan-wide computations that several windows share: the nutrient balances of
// the parcels, the test that guards changing a planned parcel, the plant-cover
// area and the lines of a parcel's sample list.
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

// Which plans the test asks about.
enum Suunnitelmalaji : qint16 { Molemmat = -1, Lannoitus = 1, Kalkitus = 2 };

// Whether the parcel has the kind of plan asked; with `varoita`, a plan found is
// told to the user as one that must be deleted first. A parcel that cannot be
// read answers true, so that the caller refuses what it was about to do.
bool OnkoLohkollaSuunnitelmia(const QString& polku, qint32 keyLohko, qint16 laji, bool varoita);

// Hectares of the parcels marked as meeting the plant-cover requirement; -1 after
// a failed read.
double LaskeKasvipeitteinenAla(const QString& polku);

// The lines of a sample list, in the set's order: the main sample marked "# ",
// the others indented; each line's key is the sample's order number.
QList<LohkolistanRivi> NaytelistanRivit(const clsColLohkonNaytteet& naytteet);

} // namespace basSUUNNITELMA
