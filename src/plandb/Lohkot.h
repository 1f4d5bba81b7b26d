#pragma once

#include "common/Vapaatlista.h"
#include "plandb/LohkoTietue.h"
#include "plandb/TableRead.h"

#include <QList>
#include <QString>
#include <optional>

class clsColLohkonNaytteet;

// One line of a list that shows parcels: its text and the parcel key as item
// data, and what the text shows, as the parcel's record and plan give it: the
// name part ("01 Kotipelto (12)"), the area and, for a parcel with a plan, the
// crop label. A figure or a name is taken from these, never read back out of
// the text, which a name holding ";" or "[" would make ambiguous.
struct LohkolistanRivi {
    QString teksti;
    qint32 keyLohko = 0;
    QString nimi = {};
    float ala = 0;
    std::optional<QString> kasvinimike = std::nullopt;

    // The line of the parts, its text made as the plan window makes it.
    static LohkolistanRivi tee(const QString& nimi, float ala, qint32 keyLohko,
                               const std::optional<QString>& kasvinimike = std::nullopt);
    // The crop the line shows, in lower case: none for a parcel without a plan;
    // a label without a name ("[]") names no crop.
    lohkolista::Kasvi kasvi() const;
};

// The parcels of a plan file (table LOHKOT). Every routine opens the file by
// path, reports its own failure and answers false.
namespace basTIEDOSTOT {

// The parcel keys in the order the rows were stored.
bool LueLohkoavaimet(const QString& polku, QList<qint32>& avaimet);
// Reads the parcel into the record.
bool LueLohko(const QString& polku, qint32 keyLohko, LohkoTietue& lohko);
// Appends the parcel under a new key (the largest + 1) with its empty ledger
// rows; the record takes the new key. The samples are stored next by the caller.
bool LisaaLohko(const QString& polku, LohkoTietue& lohko, qint32& uusiAvain);
// Adds the parcel with its ledger rows and its samples, all of them or none.
bool LisaaLohkoNaytteineen(const QString& polku, LohkoTietue& lohko, clsColLohkonNaytteet& naytteet, qint32& uusiAvain);
// Rewrites the parcel's row and replaces its samples with those of the set;
// false without a message when the parcel has no row.
bool TallennaLohko(const QString& polku, qint32 keyLohko, const LohkoTietue& lohko, clsColLohkonNaytteet& naytteet);
// Whether the plan has a row for the parcel; false after the disk-error box
// when the table cannot be read.
bool OnkoLohkoTallessa(const QString& polku, qint32 keyLohko, bool& tallessa);
// Deletes the parcel with its crop plan, liming plan, ledger rows and samples.
bool PoistaLohko(const QString& polku, qint32 keyLohko);
// The stored name and ids; with `onSuunnitelma` also whether the parcel has a crop plan.
bool LueLohkonTunnukset(const QString& polku, qint32 keyLohko, QString& nimi, QString& perusLohko, QString& kasvuLohko,
                        bool* onSuunnitelma = nullptr);
// The area and the carried-over nutrients with their stored sign flipped.
bool LueEdellisenVuodenSiirtyvat(const QString& polku, qint32 keyLohko, double& ala, qint32& n, qint32& p, qint32& k,
                                 qint32& ympN, qint32& ympP);
// Whether the parcel has a crop plan (fKeyTamaVuosi) and a liming plan
// (fKeyKalSu); false after the disk-error box, also when it has no row.
bool LueLohkonSuunnitelmat(const QString& polku, qint32 keyLohko, bool& lannoitus, bool& kalkitus);
// The parcel keys in name order, as the plan window lists them (a name in any
// letter case sorts as one; parcels of one name in the order they were added).
bool LueLohkotNimijarjestyksessa(const QString& polku, QList<qint32>& avaimet);
// One line per parcel: base-parcel id (or name) + " - " + growing-parcel id.
bool TaytaPeruslohkolista(const QString& polku, QList<LohkolistanRivi>& rivit, bool tunnuksilla);

} // namespace basTIEDOSTOT

// What the readers above read of a plan read as a source, checked before any of
// it is read (plandb::checkReads).
namespace basTIEDOSTOT::luettavat {
plandb::TableReads LueLohkoavaimet();
plandb::TableReads LueLohko();
} // namespace basTIEDOSTOT::luettavat
