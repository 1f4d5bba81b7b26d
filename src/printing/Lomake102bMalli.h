#pragma once

#include "plandb/Lomake102b.h"
#include "platform/db/RowCursor.h"
#include "printing/Kasvivalikoima.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace printing {

// The 102B form editor "102b": the rows of the plan's form, the one being edited,
// the crop catalogue and the commands. The window binds its fields to the current
// row (kohdistin), forwards each command here and redraws from the state.
class Lomake102bMalli {
public:
    struct Ikkunat {
        // Takes what the window's fields hold into the current row, unwritten.
        std::function<void()> keraa;
        // The row the list has chosen (the key), none after telling the user.
        std::function<std::optional<qint32>()> valittuRivi;
        // Asks for a text; empty when the user cancelled.
        std::function<QString(const QString& kysymys)> kysy;
    };

    // The editor of the plan at the path; the crop file is looked for in the program folder.
    Lomake102bMalli(QString polku, const QString& ohjelmakansio, Ikkunat ikkunat);

    const QString& polku() const { return polku_; }

    // The crop and variety file replaces the catalogue when it holds a line.
    bool kaytetaanTiedostoa() const { return !taulu_.isEmpty(); }
    const KasviJaLajikeTaulu& taulu() const { return taulu_; }
    // The crop list's names for the chosen group; with the file every crop of it.
    QStringList kasvit(const QString& ryhma) const;
    // The varieties of a crop from the file.
    QStringList lajikkeet(const QString& kasvi) const { return TaytaLajikkeet(taulu_, kasvi); }

    // The rows in number order, and the chosen one (-1 for none).
    const QList<plandb::Lomakerivi>& rivit() const { return rivit_; }
    int valittu() const { return valittu_; }
    platform::db::RowCursor& kohdistin() { return kohdistin_; }
    bool onRivi() const { return kohdistin_.hasRow(); }

    bool vainSuunnitellut() const { return vainSuunnitellut_; }
    void asetaVainSuunnitellut(bool vain) { vainSuunnitellut_ = vain; }

    // Reads the rows again ("Lue tietue" on failure).
    bool Listaa();
    // Writes the current row's edits, then moves to the row at the index.
    bool valitseRivi(int indeksi);
    // Writes the current row's edits; the window calls this when it closes.
    bool tallenna();

    bool Uusi();
    bool Poista();
    bool Numeroi();
    bool TaytaSuunnitelmasta();

private:
    bool siirry(int indeksi);
    bool siirryAvaimella(qint32 avain, const QString& puuttuu);
    void irrota();
    int indeksi(qint32 avain) const;

    QString polku_;
    KasviJaLajikeTaulu taulu_;
    Ikkunat ikkunat_;
    platform::db::RowCursor kohdistin_;
    QList<plandb::Lomakerivi> rivit_;
    int valittu_ = -1;
    bool vainSuunnitellut_ = false;
};

} // namespace printing
