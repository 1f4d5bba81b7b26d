/*
 * Reads and writes the farm's row in TILA. Readers reach it through tilanRivi, which gives the row
 * with the lowest rowid; writers first ask tilanRivi whether a row exists and then go through
 * muutaTilaa, which updates that same row and adds none. LueAinoaSuunnitteluvuosi goes past
 * tilanRivi because it has to count rows. A missing row is inserted only by TallennaTilatiedot and
 * KopioiTilatiedot, which also catch exceptions themselves and answer false; the other writers
 * tell the user or leave the file alone. The lists in luettavat name columns for a check made
 * before reading, so they must follow changes in their readers.
 */
#include "plandb/Tila.h"

#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <optional>

namespace basTIEDOSTOT {

namespace {

using platform::db::Database;

// The farm's row, when the plan has one.
std::optional<platform::db::Statement> tilanRivi(const Database& tietokanta)
{
    // All columns are selected because plans differ in which ones they have: naming an absent
    // column would fail the whole query, while here a caller can ask hasColumn first. The order by
    // rowid picks the same row that muutaTilaa updates.
    auto rivi = tietokanta.prepare("SELECT * FROM TILA ORDER BY rowid LIMIT 1");
    if (!rivi.next())
        return std::nullopt;
    // The statement is handed back already standing on the row, so callers read columns from it
    // without calling next.
    return rivi;
}

// A text is stored cut to its column's width.
QVariant leikattu(const QString& sarake, const QVariant& arvo)
{
    // A column the table description does not know gives null here, and its value then passes
    // through uncut, as numbers and booleans do.
    const plandb::ColumnDescriptor* kuvaus = plandb::tables::TILA().column(sarake);
    if (kuvaus && kuvaus->type == plandb::ColumnType::Text && arvo.typeId() == QMetaType::QString)
        return arvo.toString().left(kuvaus->width);
    return arvo;
}

// Sets columns of the farm's row; the texts are cut to their columns. A row that
// holds these values already is not written at all, so closing a plan in which
// nothing changed leaves the file as it was.
void muutaTilaa(const Database& tietokanta, const QList<std::pair<QString, QVariant>>& arvot)
{
    QStringList asetukset;
    QStringList samat;
    for (qsizetype i = 0; i < arvot.size(); ++i) {
        // Column names become part of the SQL text and cannot be bound, so callers must pass fixed
        // names, never input. Parameters count from 1: the first pair gives "nimi" = ?1, the
        // second "Viljelyvyohyke" = ?2.
        asetukset << QString("\"%1\" = ?%2").arg(arvot[i].first).arg(i + 1);
        // IS is needed for columns that are still Null. With = a Null compared to '2024' gives
        // Null, NOT of that is Null too, and the row would be skipped; IS gives false, NOT makes
        // it true, and the year is written.
        samat << QString("\"%1\" IS ?%2").arg(arvot[i].first).arg(i + 1);
    }
    // One differing column is enough for the update, which then sets all the given ones. Without a
    // farm row min(rowid) is Null and nothing matches, so the call passes silently; callers that
    // care look for the row first.
    auto muutos =
        tietokanta.prepare("UPDATE TILA SET " + asetukset.join(", ") +
                           " WHERE rowid = (SELECT min(rowid) FROM TILA) AND NOT (" + samat.join(" AND ") + ")");
    // Each number stands in both SET and the comparison, so one bind serves the two. The
    // comparison must see the cut text: an overlong name would otherwise differ from its stored
    // form at every save and be rewritten each time.
    for (qsizetype i = 0; i < arvot.size(); ++i)
        muutos.bind(int(i + 1), leikattu(arvot[i].first, arvot[i].second));
    muutos.execute();
}

} // namespace

QString LueSuunnitteluvuosi(const QString& polku)
{
    QString vuosi;
    LueSuunnitteluvuosi(polku, vuosi);
    return vuosi;
}

bool LueSuunnitteluvuosi(const QString& polku, QString& vuosi)
{
    vuosi.clear();
    return plandb::levyvirheella(polku, [&] {
        if (const auto rivi = tilanRivi(Database::open(polku)))
            vuosi = rivi->textOr("suunnitteluvuosi", QString());
        return true;
    });
}

// The first year is kept aside until the rows are counted. One row with a Null year gives "",
// while rows with 2023 and 2024 give no value rather than the first of them.
std::optional<QString> LueAinoaSuunnitteluvuosi(const QString& polku)
{
    std::optional<QString> vuosi;
    plandb::levyvirheella([&] {
        auto rivit = Database::open(polku).prepare("SELECT suunnitteluvuosi FROM TILA");
        int lkm = 0;
        QString ensimmainen;
        while (rivit.next()) {
            if (++lkm == 1)
                ensimmainen = rivit.textOr("suunnitteluvuosi", QString());
        }
        if (lkm == 1)
            vuosi = ensimmainen;
        return true;
    });
    return vuosi;
}

void LueTilanNimi(const QString& polku, QString& nimi, QString& vuosi, QString* tiltu)
{
    plandb::levyvirheella([&] {
        const auto rivi = tilanRivi(Database::open(polku));
        if (!rivi)
            return true;
        nimi = rivi->text("nimi");
        vuosi = rivi->text("suunnitteluvuosi");
        if (tiltu)
            *tiltu = rivi->hasColumn("fdtxtTiltu") ? rivi->textOr("fdtxtTiltu", QString()) : QString();
        return true;
    });
}

// True with onRivi false means a readable plan without farm data, so callers need both answers.
bool LueTilatiedot(const QString& polku, TilanTiedot& tiedot, bool& onRivi)
{
    onRivi = false;
    return plandb::levyvirheella([&] {
        const auto rivi = tilanRivi(Database::open(polku));
        if (!rivi)
            return true;
        onRivi = true;
        tiedot.nimi = rivi->textOr("nimi", QString());
        tiedot.tiltu = rivi->hasColumn("fdtxtTiltu") ? rivi->textOr("fdtxtTiltu", QString()) : QString();
        tiedot.viljelyvyohyke = rivi->int16Or("Viljelyvyohyke", 0);
        tiedot.laidunvyohyke = rivi->int16Or("laidunvyohyke", 0);
        tiedot.suunnitteluvuosi = rivi->textOr("suunnitteluvuosi", QString());
        return true;
    });
}

// A missing row, or a Null in either column, gives false without an exception, and the caller's
// values stay as they were.
bool LueSuunnittelutapaLyhyt(const QString& polku, QString& tapa, bool& kotielainlanta)
{
    return plandb::levyvirheella([&] {
        const auto rivi = tilanRivi(Database::open(polku));
        if (!rivi || rivi->isNull("sSuunnittelutapa") || rivi->isNull("bKotElTilanP"))
            return false;
        tapa = rivi->text("sSuunnittelutapa").trimmed();
        kotielainlanta = rivi->boolean("bKotElTilanP");
        return true;
    });
}

bool LueSuunnittelutapa(const QString& polku, QString& tapa, bool& kotielainlanta, qint16& vahennettyLannoitus,
                        qint16& laajaperainenNurmituotanto)
{
    return plandb::levyvirheella([&] {
        const auto rivi = tilanRivi(Database::open(polku));
        if (!rivi || rivi->isNull("sSuunnittelutapa") || rivi->isNull("bKotElTilanP"))
            return false;
        // The two measures must be there too: a missing one is a failure, not a default.
        const qint16 vahennetty = rivi->int16("iVahennettyLannoitus");
        const qint16 laaja = rivi->int16("iLaajaperainenNurmituotanto");
        // The caller's values are set only after both measures have been read, so a failure on
        // either leaves all four untouched.
        tapa = rivi->text("sSuunnittelutapa").trimmed();
        kotielainlanta = rivi->boolean("bKotElTilanP");
        vahennettyLannoitus = vahennetty;
        laajaperainenNurmituotanto = laaja;
        return true;
    });
}

bool LueTilanMuistiinpanot(const QString& polku, QString& tamaVuosi, QString& edVuosi)
{
    return plandb::ohjelmavirheella("Lue tilan muistiinpanot", [&] {
        const auto rivi = tilanRivi(Database::open(polku));
        tamaVuosi = rivi ? rivi->textOr("fdtxtTamanVuodenMemo", QString()) : QString();
        edVuosi = rivi ? rivi->textOr("fdtxtEdVuodenMemo", QString()) : QString();
        return true;
    });
}

namespace luettavat {

plandb::TableReads LueSuunnittelutapaLyhyt()
{
    return {{"TILA", {"sSuunnittelutapa", "bKotElTilanP"}}};
}

plandb::TableReads LueSuunnittelutapa()
{
    return {{"TILA", {"sSuunnittelutapa", "bKotElTilanP", "iVahennettyLannoitus", "iLaajaperainenNurmituotanto"}}};
}

plandb::TableReads LueTilanMuistiinpanot()
{
    return {{"TILA", {"fdtxtTamanVuodenMemo", "fdtxtEdVuodenMemo"}}};
}

// The farm id is left out because KopioiTilatiedot copes with a source lacking that column, and
// the planning year because it comes as an argument.
plandb::TableReads KopioiTilatiedot()
{
    return {{"TILA", {"nimi", "Viljelyvyohyke", "laidunvyohyke"}}};
}

} // namespace luettavat

bool LueSallitutLannoitteet(const QString& polku, QString& sallitut)
{
    return plandb::ohjelmavirheella("Lue tilalla sallittavat lannoitteet.", [&] {
        const auto rivi = tilanRivi(Database::open(polku));
        if (!rivi)
            return false;
        const QString arvo = rivi->textOr("fdtxtTilanSallitutLannoitteet", QString());
        if (arvo.trimmed().isEmpty())
            return false;
        // Only the blank test trims; the string is handed over as stored, outer spaces included.
        sallitut = arvo;
        return true;
    });
}

bool TallennaTilatiedot(const QString& polku, const QString& nimi, const QString& tiltu, qint16 viljelyvyohyke,
                        qint16 laidunvyohyke, const QString& vuosi)
{
    try {
        const auto tietokanta = Database::open(polku);
        // muutaTilaa only updates, so a plan without a farm row needs an empty one first.
        if (!tilanRivi(tietokanta))
            tietokanta.execute("INSERT INTO TILA DEFAULT VALUES");
        muutaTilaa(tietokanta, {{"suunnitteluvuosi", vuosi},
                                {"nimi", nimi},
                                {"Viljelyvyohyke", viljelyvyohyke},
                                {"laidunvyohyke", laidunvyohyke},
                                {"fdtxtTiltu", tiltu}});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool KopioiTilatiedot(const Database& lahde, const Database& kohde, const QString& vuosi)
{
    try {
        const auto lahteenRivi = tilanRivi(lahde);
        // A target that already has farm data is never overwritten, and a source without any is no
        // failure: both give true with nothing written.
        if (tilanRivi(kohde) || !lahteenRivi)
            return true;
        kohde.execute("INSERT INTO TILA DEFAULT VALUES");
        muutaTilaa(kohde,
                   {{"nimi", lahteenRivi->value("nimi")},
                    {"Viljelyvyohyke", lahteenRivi->value("Viljelyvyohyke")},
                    {"laidunvyohyke", lahteenRivi->value("laidunvyohyke")},
                    {"suunnitteluvuosi", vuosi},
                    // Plans older than the farm id lack the column.
                    {"fdtxtTiltu",
                     lahteenRivi->hasColumn("fdtxtTiltu") ? lahteenRivi->textOr("fdtxtTiltu", QString()) : QString()}});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TallennaSuunnitteluvuosi(const QString& polku, const QString& vuosi)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        // No row is added here, since it would hold a year but no farm name or zones.
        if (!tilanRivi(tietokanta)) {
            common::show("Suunnitteluvuotta ei tallenneta. Tilan tiedot puuttuvat.", common::Icon::Information);
            return false;
        }
        muutaTilaa(tietokanta, {{"suunnitteluvuosi", vuosi}});
        return true;
    });
}

bool TallennaSuunnittelutapa(const QString& polku, const QString& tapa, bool kotielainlanta, qint16 vahennettyLannoitus,
                             qint16 laajaperainenNurmituotanto)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        if (!tilanRivi(tietokanta)) {
            common::show("Tilatiedot puuttuvat. Suunnittelutapaa ei voida tallentaa.", common::Icon::Information);
            return false;
        }
        muutaTilaa(tietokanta, {{"sSuunnittelutapa", tapa},
                                {"bKotElTilanP", kotielainlanta},
                                {"iVahennettyLannoitus", vahennettyLannoitus},
                                {"iLaajaperainenNurmituotanto", laajaperainenNurmituotanto}});
        return true;
    });
}

bool TallennaTilanMuistiinpanot(const QString& polku, const QString& tamaVuosi, const QString& edVuosi)
{
    return plandb::ohjelmavirheella("Tallenna tilan muistiinpanot", [&] {
        const auto tietokanta = Database::open(polku);
        // Without a farm row the memos are not stored, yet the result is true.
        if (tilanRivi(tietokanta))
            muutaTilaa(tietokanta, {{"fdtxtTamanVuodenMemo", tamaVuosi}, {"fdtxtEdVuodenMemo", edVuosi}});
        return true;
    });
}

bool MuutaTilanMuistiinpanoja(const QString& polku, const std::optional<QString>& tamaVuosi,
                              const std::optional<QString>& edVuosi)
{
    QList<std::pair<QString, QVariant>> arvot;
    if (tamaVuosi)
        arvot.append({"fdtxtTamanVuodenMemo", *tamaVuosi});
    if (edVuosi)
        arvot.append({"fdtxtEdVuodenMemo", *edVuosi});
    // An empty list would give muutaTilaa an UPDATE with nothing to set, which is not valid SQL.
    if (arvot.isEmpty())
        return true;
    return plandb::ohjelmavirheella("Tallenna tilan muistiinpanot", [&] {
        const auto tietokanta = Database::open(polku);
        if (tilanRivi(tietokanta))
            muutaTilaa(tietokanta, arvot);
        return true;
    });
}

// A blank string is stored as well, and LueSallitutLannoitteet then answers false for it. The
// outcome of the write is not passed on to the caller.
void TallennaSallitutLannoitteet(const QString& polku, const QString& sallitut)
{
    plandb::ohjelmavirheella("Tallenna tilalla sallittavat lannoitteet.", [&] {
        const auto tietokanta = Database::open(polku);
        if (tilanRivi(tietokanta))
            muutaTilaa(tietokanta, {{"fdtxtTilanSallitutLannoitteet", sallitut}});
        return true;
    });
}

} // namespace basTIEDOSTOT
