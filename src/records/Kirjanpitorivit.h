#pragma once

#include "common/Syottosaanto.h"
#include "records/Vuodentase.h"

#include <QList>
#include <QString>
#include <optional>

namespace records {

// An entry of a row dialog's list: its text and its item number (0 for none,
// else what the row's key becomes).
struct Lannoitevaihtoehto {
    QString teksti;
    qint32 nro = 0;
    bool operator==(const Lannoitevaihtoehto&) const = default;
};

// The totals of a row dialog as its sum boxes show them.
struct Yhteissummat {
    QString n;
    QString p;
    QString k;
    QString maara;
    bool operator==(const Yhteissummat&) const = default;
};

// What the ledger's two row dialogs (fertilisers and manure) do alike: their
// totals, their locks, the amount per hectare and per parcel, and the texts
// they read and write back.
namespace Kirjanpitorivit {

// What a row's boxes take, within the ledger's columns: a name of 50
// characters; the amount per hectare and the N, P and K as decimal figures of
// eight characters up to 99999; the amount for the parcel as a whole figure of
// seven characters up to 999999, perhaps after a "+". The dialogs' boxes take
// them typed, and a figure the dialog works out into a box is judged by them.
common::Syottosaanto NimenSaanto();
common::Syottosaanto HehtaarilleSaanto();
common::Syottosaanto LohkolleSaanto();

// A figure of a row is one when it reads as a number with a comma or a point.
bool OnLuku(const QString& teksti);
// The text written back to the ledger: cut to its width, then trimmed.
QString Leikattu(const QString& teksti, int pituus);

// Works out the totals: N, P and K "0.0" and the amounts "0". A row with an
// amount needs a name and all three figures, and a row without one no figure;
// the first row that breaks this stops the sum. With `ilmoita` it is told,
// "Rivin " + row + " tietoja ei voida laskea. Tarkista, että luvut ovat oikein
// ja " + `kenella` + " on nimi."; with `nayta` the totals are emptied. Without
// a faulty row the totals are written when `nayta`. True when no row is faulty.
bool PaivitaYhteissummat(const QList<Ravinnerivi>& rivit, const QString& kenella, bool nayta, bool ilmoita,
                         Yhteissummat& summat);

// A row whose key reads other than 0 is the dialog's to compute: its name and
// figures are locked.
bool Lukittu(const QString& avain);

// The amount per hectare into the amount for the whole parcel of `pala`
// hectares ("0"). An amount that is not a number is told, naming its box
// `ruutu`, and gives none; so does a result its box `kohde` does not take.
std::optional<QString> Lohkolle(const QString& hehtaarille, double pala, const QString& ruutu, const QString& kohde);
// The amount for the parcel into the amount per hectare ("0"), the same way.
// A parcel without an area tells the failure and gives an empty amount.
std::optional<QString> Hehtaarille(const QString& lohkolle, double pala, const QString& ruutu, const QString& kohde);

// Asks the question of clearing; only No keeps the rows. True when they go.
bool TyhjennetaankoRivit(const QString& kysymys);

} // namespace Kirjanpitorivit

} // namespace records
