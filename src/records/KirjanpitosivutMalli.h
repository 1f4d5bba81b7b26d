#pragma once

#include "records/Lannoitekirjaus.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <optional>

namespace platform::db {
class RowCursor;
}

namespace records {

// One line of the fertiliser or manure list of the first ledger page.
struct LannoitelistanRivi {
    QString nro;
    QString nimi;
    QString maara;
    QString pvm;
    bool operator==(const LannoitelistanRivi&) const = default;
};

// Who changed a P-equalisation box: the user's click is checked against the
// carried-over P, the program's change only rewrites the mark.
enum class Muuttaja { Kayttaja, Ohjelma };

// The field a command leaves the focus on.
enum class Kohdistus {
    Ei,
    SiirtyvaP,   // P carried over
    VuodenTaseP, // the year's P balance
    VuodenTaseK, // the year's K balance
    Alkaa,       // the box " Alkaa"
};

// The ledger pages of the current parcel over its two ledger rows (KIRJANPITO
// and KIRJANPITO_2), which the plan's model keeps. The window puts its fields
// into the rows before a command and shows the rows again after it; the
// commands here read and write only the rows, and ask and tell through the
// common presenter.
class KirjanpitosivutMalli {
public:
    KirjanpitosivutMalli(platform::db::RowCursor& kirjanpito, platform::db::RowCursor& kirjanpito_2);

    static constexpr int Lannoiterivit = 9;
    static constexpr int Lantarivit = 6;

    // The fertiliser rows 1..9 and the manure rows 1..6 as the two lists show them.
    QList<LannoitelistanRivi> lannoitelista() const;
    QList<LannoitelistanRivi> lantalista() const;

    // Empties the eight fields of fertiliser row 1..9; false for another number.
    bool TyhjennaLannoitteenKirjanpitomerkinnanSarake(int rivi);
    // Empties the twelve fields of manure row 1..6; false for another number.
    bool TyhjennaLannanKirjanpitomerkinnanSarake(int rivi);

    // Seed I (0) or II (1): leaving its kg/ha offers the total of the parcel,
    // leaving its total writes kg/ha. The area is the parcel's in hectares.
    void kgHaltaPoistuttu(int siemen, double pala);
    void yhtKgPoistuttu(int siemen, double pala);

    // Harvest 1..4: ">" the parcel's total from kg/ha, "<" kg/ha from the total.
    void laskeYhtSato(int sato, double pala);
    void laskeKeskisato(int sato, double pala);

    // "Kopioi": the date of fertiliser row 1 into the tillage and sowing dates in use.
    void kopioiPvmLannoituksesta();

    // The realised liming from the parcel's plan (lime type and t/ha), this year.
    void kalkitusSuunnitelmasta(const QString& kalkkilaji, double tHa);

    // A ready text into care event 1..6, with its date when one is given; an
    // empty date leaves the event's date as it is.
    void valmisHoitomerkinta(int tapahtuma, const QString& teksti, const QString& pvm);

    // The autumn manure's note as the autumn-manure dialog gave it.
    void syksynLanta(const QString& teksti);

    // "Muodosta": the year's P and K balances go on to next year, and the
    // P-equalisation mark is cleared; a balance that is not a number, or that
    // its carry-over box does not take, is told and nothing goes on.
    Kohdistus cmdTeeTase_Click();

    // The P-equalisation boxes 0..3 (" Alkaa", " Kesken", " Loppuu", " Ei
    // tasausta") as the last box command left them. At most one is ticked, and
    // the mark `sPTasaus` is the ticked box's.
    const std::array<bool, 4>& tasausruudut() const { return ruudut_; }
    // Box `indeksi` was just ticked (`valittu`) or cleared by the user or the
    // program. The boxes start from the mark.
    Kohdistus chkPtasaus_Click(int indeksi, bool valittu, Muuttaja kuka);
    // Clears the four boxes as the program, which empties the mark.
    void NollaaTasausruudut();
    // "Nyt": this calendar year becomes the first year of the period.
    Kohdistus cmdTasausNyt_Click();
    // Lists the other growing parcels of the base parcel whose period has not
    // started, advising to start it there too.
    void KehotaAloittamaanTasausjakso();

    // What the advice needs of the plan window: the current parcel's base-parcel
    // id, and the advice window with the growing-parcel ids, base-parcel ids and
    // marks of the parcels to list.
    std::function<QString()> peruslohko;
    std::function<void(const QStringList& kasvulohkot, const QStringList& peruslohkot, const QStringList& merkinnat)>
        NaytaKehoitus;

    // The nine fertiliser rows as they stand, and the rows the fertiliser dialog accepted.
    Lannoitekirjaukset lannoiterivit() const;
    void asetaLannoiterivit(const Lannoitekirjaukset& rivit);

    // "Tee" beside the fertiliser list: the dialog `valitse` edits the rows and
    // answers whether the user accepted. The accepted rows, the year's figures
    // (a failure told as a warning, the P-equalisation boxes cleared when the P
    // carried over changed) and both ledger rows are written together.
    // False when the user cancelled or a failure was told.
    bool cmdHaeLannoitteet_Click(const std::function<bool(Lannoitekirjaukset&)>& valitse);

    // Both rows as they stand in memory, and the rows put back as they were: a
    // command that fails half-way leaves the page as it found it.
    struct Tilanne {
        QHash<QString, QVariant> kirjanpito;
        QHash<QString, QVariant> kirjanpito_2;
    };
    Tilanne tilanne() const;
    void palauta(const Tilanne& tilanne);
    // Writes what changed in both rows into the file in one transaction; throws on a failure.
    // A date or yield the ledger does not keep (`KelpaakoKirjanpitoon`) stays out of the
    // file and is told; the rows are then read again, and the result is false.
    bool kirjoita();
    // The six manure rows as they stand, and the rows the manure dialog accepted.
    Lantakirjaukset lantarivit() const;
    void asetaLantarivit(const Lantakirjaukset& rivit);

    // "Tee" beside the manure list: as beside the fertiliser list, but the rows
    // are written with the page (when the parcel changes or the plan closes).
    bool cmdHaeLannat_Click(const std::function<bool(Lantakirjaukset&)>& valitse);

    // The plan file and the parcel of the rows.
    QString polku() const;
    qint32 keyLohko() const;

    // The text of a field of either row, empty for Null; a text set is cut to its column's width.
    QString teksti(const QString& sarake) const;
    void aseta(const QString& sarake, const QString& teksti);
    // A figure the program worked out or another window handed over, into a
    // column whose box has a rule (`KirjanpitosarakkeenRuutu`): put there when
    // the rule takes it as it would a typed one, otherwise told, naming the box,
    // with the field left as it is. False when told.
    bool asetaLuku(const QString& sarake, const QString& teksti);

    // The fields' columns by page.
    static QString lannoitesarake(int rivi, const char* kentta);
    static QString lantasarake(int rivi, const char* kentta);

private:
    platform::db::RowCursor& rivi(const QString& sarake) const;
    void ruudutMerkinnasta();
    void ruutuMuuttui(int indeksi, Muuttaja kuka);
    // The year's figures after new rows: a failure told as a warning, the
    // P-equalisation boxes cleared when the P carried over is no longer `siirtyvaP`.
    void paivitaVuodenTase(const QString& siirtyvaP);

    std::array<bool, 4> ruudut_{};
    // Set while the handler itself changes boxes.
    bool estetty_ = false;
    Kohdistus kohdistus_ = Kohdistus::Ei;

    platform::db::RowCursor& kirjanpito_;
    platform::db::RowCursor& kirjanpito_2_;
};

// The P-equalisation box (0..3) that the mark ticks; none for any other text.
std::optional<int> Tasausruutu(const QString& merkinta);
// The mark of box 0..3.
QString Tasausmerkinta(int ruutu);
// The year's N balance above 0: its box is painted as a warning.
bool TyppitaseYli(const QString& tase);
// A single as the pages write a figure: a plain number, its leading zero and the decimal comma.
QString Kirjanpitoteksti(float luku);
// A figure typed on a page, with a comma or a point; none for a blank or any other text.
std::optional<double> Kirjanpitoluku(const QString& teksti);

// A harvest's ">": the whole-parcel yield (kg) from kg/ha over the parcel's
// area (ha), as the text to put in place of `yhteensa`; none when kg/ha is no
// figure, the total is 0 or beyond the field, it is there already, or the user
// keeps the figure there. A total of 8 digits or more is told.
std::optional<QString> LaskeYhtSato(double pala, const QString& kgHa, const QString& yhteensa);

} // namespace records
