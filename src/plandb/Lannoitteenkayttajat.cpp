#include "plandb/Lannoitteenkayttajat.h"

#include "plandb/Frame.h"
#include "platform/db/Database.h"

namespace basTIEDOSTOT {

namespace {

using platform::db::Database;

struct Nimikentat {
    const char* taulu;
    QStringList kentat;
};

// Appends the row's key once for each of the fields that name the fertiliser
// (kerranRivilta: once for the row however many do).
void etsi(const Database& tietokanta, const Nimikentat& haku, const QString& nimi, bool kerranRivilta,
          QList<qint32>& avaimet)
{
    auto rivi =
        tietokanta.prepare("SELECT fKeyLohko, " + haku.kentat.join(", ") + " FROM " + haku.taulu + " ORDER BY rowid");
    while (rivi.next()) {
        for (const QString& kentta : haku.kentat) {
            if (rivi.textOr(kentta, QString()).contains(nimi)) {
                avaimet << rivi.int32Or("fKeyLohko", 0);
                if (kerranRivilta)
                    break;
            }
        }
    }
}

QStringList numeroidut(const QString& alku, const QString& loppu, int lukumaara)
{
    QStringList kentat;
    for (int i = 1; i <= lukumaara; ++i)
        kentat << alku + QString::number(i) + loppu;
    return kentat;
}

} // namespace

bool LueLannoitteenKirjanpidot(const QString& polku, const QString& nimi, QList<qint32>& avaimet,
                               const QString& konteksti)
{
    return plandb::ohjelmavirheella(konteksti, [&] {
        etsi(Database::open(polku), {"KIRJANPITO_2", numeroidut("txtLannoite", "Nimi", 9)}, nimi, true, avaimet);
        return true;
    });
}

bool LueLannoitteenSuunnitelmat(const QString& polku, const QString& nimi, QList<qint32>& avaimet,
                                const QString& konteksti)
{
    return plandb::ohjelmavirheella(konteksti, [&] {
        const auto tietokanta = Database::open(polku);
        const Nimikentat haut[] = {
            {"VILJA", {"lanNimi0", "lanNimi1"}},
            {"NURMI", numeroidut("lan", "Nimi", 4)},
            {"MUUT", {"lanNimi", "lan2Nimi"}},
            // The berry plan's fourth application names a fertiliser too.
            {"MARJA", numeroidut("lan", "Nimi", 4)},
        };
        for (const Nimikentat& haku : haut)
            etsi(tietokanta, haku, nimi, false, avaimet);
        return true;
    });
}

bool LueLohkojenRivit(const QString& polku, const QList<qint32>& avaimet, QStringList& rivit, const QString& konteksti)
{
    return plandb::ohjelmavirheella(konteksti, [&] {
        const auto tietokanta = Database::open(polku);
        auto rivi = tietokanta.prepare("SELECT Lohko, kasvuLohTunnus, perLohTunnus FROM LOHKOT WHERE keyLohko = ?1");
        for (const qint32 avain : avaimet) {
            rivi.reset();
            rivi.bind(1, avain);
            if (rivi.next())
                rivit << rivi.textOr("Lohko", QString()).trimmed() + " " +
                             rivi.textOr("kasvuLohTunnus", QString()).trimmed() + " (" +
                             rivi.textOr("perLohTunnus", QString()) + ")";
        }
        return true;
    });
}

} // namespace basTIEDOSTOT
