#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One base parcel of the crop-rotation history, a row of KIERTOLOHKOT.
struct KiertolohkoRivi {
    qint32 lAvain = 0;
    QString sPeruslohkonTunnus;
    QString sPeruslohkonNimi;

    bool operator==(const KiertolohkoRivi&) const = default;
};

// One entry of the rotation history, a row of KIERROT: a realised ("T") or a
// planned ("S") cultivation of a growing parcel in a year.
struct KiertoRivi {
    qint32 lAvain = 0;
    qint32 lFKeyPeruslohko = 0;
    QString sAlkionTyyppi;
    QString sVuosi;
    QString sKasvulohkonTunnus;
    double dKasvulohkonAla = 0;
    QString sKasvi;
    double dPTase = 0;
    double dNTase = 0;
    double dKTase = 0;
    QString sMuistiinpano;
    QString sNurmenPerustVuosi;
    QString sSyksynLantamerkinta;
    QString sPTasaus;

    bool operator==(const KiertoRivi&) const = default;
};

// Readers of the rotation history. A Null reads as an empty text or 0. A failure
// shows the program-error box with the caller's context and gives false.
namespace basTIEDOSTOT {

// The rotation base parcels by name.
bool LueKiertolohkot(const QString& polku, const QString& konteksti, QList<KiertolohkoRivi>& lohkot);
// The rotation base parcels in the order the table keeps them (the order they
// were added in), which is the order that decides between two of one id.
bool LueKiertolohkotTaulusta(const QString& polku, const QString& konteksti, QList<KiertolohkoRivi>& lohkot);
// The base parcel with the key, or none when the table has no such row.
bool LueKiertolohko(const QString& polku, const QString& konteksti, qint32 avain,
                    std::optional<KiertolohkoRivi>& lohko);
// The first base parcel in the table's order whose id, with every blank removed,
// is `tunnus` (case counts); none when there is no such row.
bool EtsiKiertolohkoIlmanValeja(const QString& polku, const QString& konteksti, const QString& tunnus,
                                std::optional<KiertolohkoRivi>& lohko);
// The entries of one rotation base parcel (by its lAvain), in the order the
// file keeps them.
bool LueKierrot(const QString& polku, const QString& konteksti, qint32 lFKeyPeruslohko, QList<KiertoRivi>& kierrot);
// The years of every entry, of all base parcels and both types, trimmed of
// blanks (a Null as an empty text), each once, in the order of the first row
// that holds it.
bool LueKiertovuodet(const QString& polku, const QString& konteksti, QStringList& vuodet);
// Whether an entry of the type ("S" or "T", compared trimmed in capitals) is
// there for the rotation printouts to list: one whose base parcel is in the
// table, as they list them.
bool OnKiertoja(const QString& polku, const QString& konteksti, const QString& tyyppi, bool& on);

} // namespace basTIEDOSTOT

namespace plandb {

// The entry of a KIERROT row read with SELECT *; a Null reads as an empty text or
// 0, and so does the levelling mark of a plan that has no column for it.
KiertoRivi lueKiertoRivi(const platform::db::Statement& rivi);

// Writes base parcels and entries into a plan's rotation history, with its
// statements kept prepared for a run of rows. Joins the caller's transaction;
// a failure throws.
class Kiertokirjoitin {
public:
    explicit Kiertokirjoitin(const platform::db::Database& db);

    // A new base parcel, its id and name trimmed and cut to 20 characters; its key.
    qint32 lisaaPeruslohko(const QString& tunnus, const QString& nimi);
    // A new entry under the row's base parcel; its key. The texts are cut, not
    // trimmed, to what the table keeps: type 1, year 4, growing parcel 1, crop
    // 20, memo 250, grass year 4, autumn manure 50 and levelling mark 20.
    qint32 tallenna(const KiertoRivi& rivi);
    // Every entry of another plan's history whose base parcel has a new key
    // (old key to new), in the order the old plan keeps them, under the new
    // key: each stored as tallenna stores the entry as lueKiertoRivi reads it.
    // The values go over as the engine holds them, a batch of entries at a time.
    void kopioiKierrot(const platform::db::Database& lahde, const QHash<qint32, qint32>& avaimet);

    // The entry in place of the stored one of the key `entinen`: written as
    // tallenna writes it, as a new row, and the old row deleted; its new key,
    // none (nothing written) when no row has the old key. A column the old row
    // held Null stays Null while the entry still holds what a Null reads as (0
    // or an empty text): a figure or text nobody gave is not written as one.
    std::optional<qint32> korvaa(qint32 entinen, const KiertoRivi& rivi);
    // The base parcel's id and name, each cut to 20 characters; false when no row has the key.
    bool muutaPeruslohko(qint32 avain, const QString& tunnus, const QString& nimi);
    // The base parcel's row alone; false when no row has the key.
    bool poistaPeruslohko(qint32 avain);
    // One entry by its key; false when no row has it.
    bool poistaKierto(qint32 avain);
    // Every entry of one base parcel; the number of rows deleted.
    int poistaPeruslohkonKierrot(qint32 lFKeyPeruslohko);
    // Every entry, of any base parcel and type, whose year trimmed of blanks is
    // the given one; the number of rows deleted.
    int poistaVuosi(const QString& vuosi);

private:
    // The entries of the rows one at a time, written a batch at a time; the
    // last batch goes with kirjoitaKopiot.
    void kopioi(const platform::db::Statement& lahde, qint32 lFKeyPeruslohko);
    void kirjoitaKopiot();
    // Binds the text of the source's column as tallenna writes it: Null as the
    // empty text, cut to the width in characters. A text that fits is kept in
    // the place given, of the width's size, until the batch is written.
    void sidoTeksti(int paikka, const platform::db::Statement& lahde, int sarake, int pituus, char* sailo);

    platform::db::Database db_;
    platform::db::Statement peruslohko_;
    platform::db::Statement kierto_;
    std::optional<platform::db::Statement> kopio_;
    std::optional<platform::db::Statement> leikkaus_;
    // The batch's texts, each in its place, bound without the engine copying them.
    std::vector<char> tekstit_;
    int kopioita_ = 0;
};

} // namespace plandb

namespace basTIEDOSTOT {
// Stores one entry of the rotation history and gives its new key as text; the
// disk-error box and false, with no row added, after a failure.
bool TallennaKiertotapahtuma(const QString& polku, const KiertoRivi& rivi, QString& avain);
} // namespace basTIEDOSTOT
