#include "plandb/Suunnitelmalista.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

void Suunnitelmalista::asetaRivit(const QList<SuunnitelmalistanRivi>& rivit)
{
    rivit_ = rivit;
    emit muuttui();
}

namespace basTIEDOSTOT {

namespace {

using platform::db::Database;

const plandb::TableDescriptor& suunnitelmataulu()
{
    return plandb::tables::SUUNNITELMAT();
}

int leveys(const char* sarake)
{
    return suunnitelmataulu().column(sarake)->width;
}

QString taulunNimi()
{
    return '"' + suunnitelmataulu().name + '"';
}

// A shown name is at most this long before the year is added, so that the year
// stays in sight in the list.
constexpr int NimiVuodenKanssa = 21;

void lisaa(const Database& tietokanta, const QString& nayttonimi, const QString& polku)
{
    auto lisays = tietokanta.prepare("INSERT INTO " + taulunNimi() + " (SuunTunnus, SuunPolku) VALUES (?1, ?2)");
    lisays.bind(1, nayttonimi.left(leveys("SuunTunnus")));
    lisays.bind(2, polku);
    lisays.execute();
}

// Deletes the row of the key, when it has the path, or without a key the first
// row of the path; false when none is found. A plan registered twice under two
// names keeps the entry that was not chosen.
bool poista(const Database& tietokanta, const QString& polku, std::optional<qint32> rivinAvain)
{
    const QString haettu = polku.trimmed();
    std::optional<qint64> avain;
    {
        auto kysely = tietokanta.prepare("SELECT keySuunnitelmat, SuunPolku FROM " + taulunNimi() + " ORDER BY rowid");
        while (!avain && kysely.next()) {
            if (kysely.isNull("SuunPolku") || kysely.text("SuunPolku").trimmed() != haettu)
                continue;
            if (!rivinAvain || kysely.integer("keySuunnitelmat") == *rivinAvain)
                avain = kysely.integer("keySuunnitelmat");
        }
    }
    if (!avain)
        return false;
    auto poisto = tietokanta.prepare("DELETE FROM " + taulunNimi() + " WHERE keySuunnitelmat = ?1");
    poisto.bind(1, *avain);
    poisto.execute();
    return tietokanta.changes() > 0;
}

} // namespace

bool LueSuunnitelmalista(const QString& yhteinenTietokanta, Suunnitelmalista& lista, QMap<QString, QString>& polut)
{
    QList<SuunnitelmalistanRivi> rivit;
    bool tyhjennetty = false;
    const bool luettu = plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(yhteinenTietokanta, Database::Mode::ReadOnly);
        // The name index compares like the user reads: letter case aside; plans
        // of the same name stay in the order they were registered.
        auto kysely = tietokanta.prepare("SELECT keySuunnitelmat, SuunTunnus, SuunPolku FROM " + taulunNimi() +
                                         " ORDER BY SuunTunnus COLLATE NOCASE, keySuunnitelmat");
        polut.clear();
        tyhjennetty = true;
        while (kysely.next()) {
            const qint32 avain = kysely.int32("keySuunnitelmat");
            // A row without a path cannot be opened from the list: the whole list is refused.
            const QString polku = kysely.text("SuunPolku");
            rivit << SuunnitelmalistanRivi{kysely.textOr("SuunTunnus", "?"), avain};
            polut.insert(QString::number(avain), polku);
        }
        return true;
    });
    // A registry that could not even be opened leaves the list as it was.
    if (tyhjennetty)
        lista.asetaRivit(rivit);
    if (!luettu)
        common::show("Valmiiden suunnitelmien listaa ei pystytä luomaa", common::Icon::Warning);
    return luettu;
}

bool LisaaSuunnitelmalistaan(const QString& yhteinenTietokanta, const QString& nimi, const QString& polku,
                             const std::optional<QString>& vuosi)
{
    const QString nayttonimi = SuunnitelmanNayttonimi(nimi, vuosi);
    // A path cut to fit would name another file.
    if (polku.size() > leveys("SuunPolku"))
        return NaytaLevyvirhe();
    return plandb::levyvirheella([&] {
        lisaa(Database::open(yhteinenTietokanta), nayttonimi, polku);
        return true;
    });
}

bool PoistaSuunnitelmalistasta(const QString& yhteinenTietokanta, const QString& polku, std::optional<qint32> avain)
{
    bool poistettu = false;
    const bool onnistui = plandb::levyvirheella([&] {
        poistettu = poista(Database::open(yhteinenTietokanta), polku, avain);
        return true;
    });
    return onnistui && poistettu;
}

bool KorjaaSuunnitelmalistassa(const QString& yhteinenTietokanta, const QString& vanhaPolku, const QString& nimi,
                               const QString& polku, std::optional<qint32> avain)
{
    if (polku.size() > leveys("SuunPolku"))
        return NaytaLevyvirhe();
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(yhteinenTietokanta);
        platform::db::Transaction tyo(tietokanta);
        poista(tietokanta, vanhaPolku, avain);
        lisaa(tietokanta, SuunnitelmanNayttonimi(nimi, std::nullopt), polku);
        tyo.commit();
        return true;
    });
}

QString SuunnitelmanNayttonimi(const QString& nimi, const std::optional<QString>& vuosi)
{
    if (!vuosi)
        return nimi;
    const QString vuosiIlmanValeja = vuosi->trimmed();
    if (vuosiIlmanValeja.isEmpty())
        return nimi.left(NimiVuodenKanssa);
    return nimi.left(NimiVuodenKanssa) + " -" + vuosiIlmanValeja.right(2);
}

} // namespace basTIEDOSTOT
