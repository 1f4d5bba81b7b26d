#pragma once

#include <QList>
#include <QString>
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

    // The autumn manure's note as the autumn-manure dialog gave it.
    void syksynLanta(const QString& teksti);

    // The text of a field of either row, empty for Null.
    QString teksti(const QString& sarake) const;
    void aseta(const QString& sarake, const QString& teksti);

    // The fields' columns by page.
    static QString lannoitesarake(int rivi, const char* kentta);
    static QString lantasarake(int rivi, const char* kentta);

private:
    platform::db::RowCursor& rivi(const QString& sarake) const;

    platform::db::RowCursor& kirjanpito_;
    platform::db::RowCursor& kirjanpito_2_;
};

// The P-equalisation box (0..3) that the mark ticks; none for any other text.
std::optional<int> Tasausruutu(const QString& merkinta);
// The year's N balance above 0: its box is painted as a warning.
bool TyppitaseYli(const QString& tase);
// A figure typed on a page, with a comma or a point; none for a blank or any other text.
std::optional<double> Kirjanpitoluku(const QString& teksti);

} // namespace records
