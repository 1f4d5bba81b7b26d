#pragma once

// What the program writes by itself, over the window table: a window that
// stores a record changes only what the user changed (a figure nobody touched
// keeps the digits the file has, a Null stays Null, however few digits its box
// shows), and a figure that reaches a box from another window or a computation
// is judged by the box's rule as a typed one is, never stored past it.
//
// Every window of the table has a row: driven through the window, or named as
// storing no figure, with why. The rows lie by area,
// each area in a file of its own (TallennetutLuvut<Alue>.cpp); the test in
// TallennetutLuvutTest.cpp runs them all and fails on a window of the table
// that no area names.
#include "Ikkunataulukko.h"
#include "plandb/RecordBinding.h"

#include <QStringList>
#include <QVariantHash>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

namespace tallennetut_luvut {

using ui_windows_tests::Ymparisto;

// The rows of a table as the file holds them, by key.
using Rivit = std::map<qint64, QVariantHash>;

Rivit lueRivit(const QString& polku, const QString& taulu, const QString& avain);

// The rows by the column `tunniste`, without the key `avain`: for a table whose
// changed row is stored as a new row, under a new key, in place of the old.
Rivit lueRivitIlmanAvainta(const QString& polku, const QString& taulu, const QString& tunniste, const QString& avain);

// Each column that differs, as "key.column: before -> after".
QStringList erot(const Rivit& ennen, const Rivit& jalkeen);

// The record a form holds, by column, as the one row of key 0.
template <class Tietue> Rivit lomakkeenRivi(const QList<plandb::Field<Tietue>>& kentat, const Tietue& t)
{
    const QVariantList arvot = plandb::valuesOf(kentat, t);
    QVariantHash rivi;
    for (qsizetype i = 0; i < kentat.size(); ++i)
        rivi.insert(kentat[i].column.name, arvot[i]);
    return {{0, rivi}};
}

// A window that stores a record, opened over a stored record with more digits
// than its boxes show: stored once with a box of another row changed, once
// with a box of this row changed.
struct Tallennus {
    const char* ikkuna;
    // Stores the record the window is opened over.
    std::function<void(Ymparisto&)> valmistele;
    // The rows the window writes.
    std::function<Rivit(Ymparisto&)> lue;
    // Drives the shown window to store with one box of the given row changed.
    std::function<void(QWidget&, Ymparisto&, int)> muuta;
    // The rows: the one changed, and one stored alongside it untouched.
    int muutettava;
    int koskematon;
    // The columns a change of that box changes.
    QStringList muuttuvat;
    // How the window is opened, where the table's opening does not suit: a
    // window of one record is accepted once with nothing changed (no
    // untouched row beside it, `koskematon` -1).
    std::function<void(Ymparisto&)> avaa = {};
    // Tells apart the rows of a window that stores more than one kind of record.
    const char* tunnus = nullptr;
};

// A place where code sets a box's text or a record's figure, given a figure
// past the box's rule.
struct Taytto {
    const char* ikkuna;
    const char* mista;
    // Prepares what the code fills the box from.
    std::function<void(Ymparisto&)> valmistele;
    // Drives the shown window: the fill, then the store.
    std::function<void(QWidget&, Ymparisto&)> tayta;
    // What the store must have told.
    QString viesti;
    // True, asked of the window still shown, when nothing past the rule
    // reached what is stored.
    std::function<bool(QWidget&, Ymparisto&)> tallentamatta;
    // How the window is opened, where the table's opening does not suit (a
    // window whose caller hands it the work it runs, a dialog that computes
    // from the map open in the map window).
    std::function<void(Ymparisto&)> avaa = {};
    // Tells apart the rows of a window that fills more than one box by code.
    const char* tunnus = nullptr;
};

// GoogleTest names a failing row by its window, not by its bytes.
void PrintTo(const Tallennus& rivi, std::ostream* out);
void PrintTo(const Taytto& rivi, std::ostream* out);

// A dialog that refused its figures stays open for the user to correct them.
bool yhaAuki(QWidget& w, Ymparisto& y);

// The windows of one area: those driven, and those that store no figure
// (with why).
struct Alue {
    std::vector<Tallennus> tallennukset;
    std::vector<Taytto> taytot;
    std::map<QString, const char*> eiTallenna;
};

Alue lannoitteet();    // fertilisers, stocks, manure and lime types, the soil card
Alue kasvilomakkeet(); // the crop forms and the plan of several parcels
Alue kasvienLisat();   // seeds, varieties, own sets, trace, protection, N refinements
Alue kirjanpito();     // the ledger and the rotation
Alue taseet();         // the balances, 102B, basic parcels, landlords
Alue kartat();         // the map windows
Alue suunnitelma();    // the plan itself: files, years, parcels, notes
Alue yleiset();        // the dialogs that hand a choice back

} // namespace tallennetut_luvut
