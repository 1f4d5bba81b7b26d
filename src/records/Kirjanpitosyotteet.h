#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The input rules of the ledger pages' fields: which keys a field takes, which
// pasted texts it keeps, and what leaving it does to its text.
namespace records {

enum class Kirjanpitokentta {
    Vapaa,      // any text
    Ravinne,    // realised N, P, K: whole number, 4 characters, at most 9999
    SiirtyvaN,  // aid N carried over: whole number, 4 characters, at most 999
    Siirtyva,   // P and K carried over: digits after a leading sign, 4 characters
    Tase,       // the year's balances: digits after a leading sign
    SiemenKgHa, // seed kg/ha: whole number, 4 characters, at most 9999
    SiemenYht,  // seed kg per parcel: whole number, 6 characters, at most 999999
    Pvm,        // dates: a comma becomes a point, typed or pasted; trimmed and cut to 10 on leaving
    Kasvilaji,  // crop and previous crop: trimmed and cut to 35 on leaving
    Muokkaus,   // tillage: at most 50 characters; trimmed and cut to 50 on leaving
    SatoKgHa,   // harvest kg/ha: a decimal figure from 0 to 99999
    SatoYht,    // harvest kg per parcel: digits
    Desimaali,  // buffer strip: a decimal figure
    Vuosi,      // year of liming: digits, "+" while empty
};

// What the field takes, judged on the whole text: the figure kinds within
// their columns, a date as typed, the texts within their widths.
common::Syottosaanto KirjanpitokentanSaanto(Kirjanpitokentta kentta);
// The key filter of the field: the code to let through, 0 to refuse (told
// where the filter tells).
int KirjanpitokentanNappain(Kirjanpitokentta kentta, const Tekstikentta& teksti, int nappain);
// Whether a text pasted into the field (the whole text it would then hold) keeps the field's rule.
bool KelpaakoKirjanpitokenttaan(Kirjanpitokentta kentta, const QString& teksti);
// The text left in the field on leaving it.
QString KirjanpitokentastaPoistuttaessa(Kirjanpitokentta kentta, const QString& teksti);
// Whether leaving the field cuts its text to the field's own width: such a
// field takes more while it is typed in, the others no more than their column.
bool RajataankoPoistuttaessa(Kirjanpitokentta kentta);

// What the user is told of a ledger date or yield that is refused.
inline const QString EiPaivamaara = QStringLiteral("Anna kelvollinen päivämäärä");
inline const QString EiSatoluku = QStringLiteral("Anna sato lukuna, 0..99999 kg/ha.");

// Whether the ledger keeps the text in a field of this kind, wherever it comes
// from (a page, a dialog's row, an entry for several parcels): a date is empty
// or a calendar date as the date fields leave it (commas as points, blanks
// around it dropped), a yield is empty or a figure 0..99999 with a comma or a
// point (a lone point, comma or sign, or letters, are no yield). The other
// kinds keep what their key filters let in.
bool KelpaakoKirjanpitoon(Kirjanpitokentta kentta, const QString& teksti);
// The refusal to tell of a text the ledger does not keep in the field; none when it keeps it.
std::optional<QString> KirjanpitokentanVirhe(Kirjanpitokentta kentta, const QString& teksti);
// The ledger rows' columns whose texts are checked on every write: every date
// and yield of the pages and of the fertiliser and manure rows.
const QList<std::pair<QString, Kirjanpitokentta>>& TarkistettavatSarakkeet();

// A page's figure box that the program also fills, from a computation or from
// another window: the caption a message names it by, as the page reads, and
// its kind, whose rule judges a figure put there as it judges a typed one.
struct Kirjanpitoruutu {
    QString otsikko;
    Kirjanpitokentta laji;
};
// The box of such a column (the year's sums, balances and carry-over, the seed
// and harvest figures); none for another column.
std::optional<Kirjanpitoruutu> KirjanpitosarakkeenRuutu(const QString& sarake);
// Whether such a column's box takes a figure the program worked out or another
// window handed over, judged as a typed one; a figure it does not take is told,
// naming the box. Another column takes what it is given.
bool KelpaakoRuutuun(const QString& sarake, const QString& teksti);

} // namespace records
