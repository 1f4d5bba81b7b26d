#pragma once

#include "plandb/TableRead.h"

#include <QString>
#include <optional>

namespace platform::db {
class Database;
}

// The farm's row of a plan file (table TILA): name and id, zones, planning year,
// planning method with the extra measures, the two memos and the allowed-fertiliser
// string. A plan whose farm data were never entered has no row.
namespace basTIEDOSTOT {

// The planning year; "" without a row, without a year or after a reported failure.
QString LueSuunnitteluvuosi(const QString& polku);
// The same, for a caller that must tell a missing year from a failed read: false,
// with the year empty, after a failure that the disk-error box has told, naming
// the file.
bool LueSuunnitteluvuosi(const QString& polku, QString& vuosi);
// The planning year when the plan has exactly one farm row ("" when Null); none
// otherwise or after a reported failure.
std::optional<QString> LueAinoaSuunnitteluvuosi(const QString& polku);
// The farm name and the planning year, and the farm id when asked (empty for
// plans older than the id); without a row the texts stay as they were.
void LueTilanNimi(const QString& polku, QString& nimi, QString& vuosi, QString* tiltu = nullptr);
// The farm's name, id and zones with the planning year, as the plan window holds them.
struct TilanTiedot {
    QString nimi;
    QString tiltu;
    qint16 viljelyvyohyke = 0;
    qint16 laidunvyohyke = 0;
    QString suunnitteluvuosi; // "" when Null
};
// Reads the farm's row; `onRivi` tells whether the plan has one (the data stay
// as they were without). False after a reported failure.
bool LueTilatiedot(const QString& polku, TilanTiedot& tiedot, bool& onRivi);
bool LueSuunnittelutapaLyhyt(const QString& polku, QString& tapa, bool& kotielainlanta);
bool LueSuunnittelutapa(const QString& polku, QString& tapa, bool& kotielainlanta, qint16& vahennettyLannoitus,
                        qint16& laajaperainenNurmituotanto);
// Two empty memos when the farm has no row.
bool LueTilanMuistiinpanot(const QString& polku, QString& tamaVuosi, QString& edVuosi);
// True only for a string that is not blank; otherwise the caller's string stays.
bool LueSallitutLannoitteet(const QString& polku, QString& sallitut);

// Writes the farm data, adding the row when the plan has none. Reports nothing:
// the caller tells the user.
bool TallennaTilatiedot(const QString& polku, const QString& nimi, const QString& tiltu, qint16 viljelyvyohyke,
                        qint16 laidunvyohyke, const QString& vuosi);
// Gives a new plan the farm data of the plan it is made from, when it has none yet.
bool KopioiTilatiedot(const platform::db::Database& lahde, const platform::db::Database& kohde, const QString& vuosi);
bool TallennaSuunnitteluvuosi(const QString& polku, const QString& vuosi);
bool TallennaSuunnittelutapa(const QString& polku, const QString& tapa, bool kotielainlanta, qint16 vahennettyLannoitus,
                             qint16 laajaperainenNurmituotanto);
bool TallennaTilanMuistiinpanot(const QString& polku, const QString& tamaVuosi, const QString& edVuosi);
// Writes only the memos given; one left out keeps what the file holds, a Null too.
bool MuutaTilanMuistiinpanoja(const QString& polku, const std::optional<QString>& tamaVuosi,
                              const std::optional<QString>& edVuosi);
void TallennaSallitutLannoitteet(const QString& polku, const QString& sallitut);

} // namespace basTIEDOSTOT

// What the readers above read of a plan read as a source, checked before any of
// it is read (plandb::checkReads).
namespace basTIEDOSTOT::luettavat {
plandb::TableReads LueSuunnittelutapaLyhyt();
plandb::TableReads LueSuunnittelutapa();
plandb::TableReads LueTilanMuistiinpanot();
// What KopioiTilatiedot reads of the plan the farm data come from.
plandb::TableReads KopioiTilatiedot();
} // namespace basTIEDOSTOT::luettavat
