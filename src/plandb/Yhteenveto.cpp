#include "plandb/Yhteenveto.h"

#include "plandb/Frame.h"
#include "plandb/PlanValues.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <optional>

namespace basTIEDOSTOT {

namespace {

using platform::db::Database;

// The texts are written whole, though the table's columns are described as 45
// and 25 characters: the table only carries a printout's rows to the report,
// which breaks a text too long for its column onto further lines. Cut here, a
// long fertiliser or parcel name would lose the amount or area after it.
template <std::size_t N> bool kirjoitaYhteenveto(const QString& polku, const QList<std::array<QString, N>>& rivit)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        tietokanta.execute("DELETE FROM YHTEENVETO");
        QStringList sarakkeet;
        QStringList paikat;
        for (std::size_t i = 1; i <= N; ++i) {
            sarakkeet << QString("sarake%1").arg(i);
            paikat << QString("?%1").arg(i);
        }
        auto lisays = tietokanta.prepare("INSERT INTO YHTEENVETO (" + sarakkeet.join(", ") + ") VALUES (" +
                                         paikat.join(", ") + ")");
        for (qsizetype r = 1; r < rivit.size(); ++r) {
            lisays.reset();
            for (std::size_t i = 0; i < N; ++i)
                lisays.bind(int(i + 1), rivit[r][i]);
            lisays.execute();
        }
        tapahtuma.commit();
        return true;
    });
}

} // namespace

bool TallennaYhteenveto4(const QString& polku, const QList<Tulosterivi4>& rivit)
{
    return kirjoitaYhteenveto(polku, rivit);
}

bool TallennaYhteenveto5(const QString& polku, const QList<Tulosterivi5>& rivit)
{
    return kirjoitaYhteenveto(polku, rivit);
}

QString LueVersionumero(const QString& polku)
{
    QString versio;
    const bool luettu = plandb::levyvirheella([&] {
        auto rivi = Database::open(polku).prepare("SELECT versionumero FROM VERSIONUMERO ORDER BY rowid LIMIT 1");
        if (rivi.next())
            versio = rivi.textOr("versionumero", QString()).trimmed();
        return true;
    });
    // An unreadable version counts as an old one.
    return luettu ? versio : QString("0");
}

bool LueOnkoMuunnettu9sta(const QString& polku)
{
    try {
        auto rivi = Database::open(polku).prepare("SELECT * FROM VERSIONUMERO ORDER BY rowid LIMIT 1");
        return rivi.next() && rivi.hasColumn("bOnkoMuunnettu9sta") && rivi.booleanOr("bOnkoMuunnettu9sta", false);
    } catch (const std::exception&) {
        return false;
    }
}

bool LueVuokranantajat(const QString& polku, QStringList& peruslohkot, QStringList& vuokranantajat)
{
    peruslohkot.clear();
    vuokranantajat.clear();
    const bool kelpaa = plandb::levyvirheella(polku, [&] {
        std::optional<Database> lahde;
        try {
            lahde.emplace(Database::open(polku, Database::Mode::ReadOnly));
            if (!lahde->hasTable("tb102b"))
                return true;
        } catch (const std::exception&) {
            // A file that is no plan is told by the reader below.
            return true;
        }
        plandb::checkReadValues(*lahde, luettavat::LueVuokranantajat());
        return true;
    });
    if (!kelpaa)
        return false;
    const bool luettu = plandb::ohjelmavirheella("Lue edelliset vuokranantajat", [&] {
        // Another plan is only looked at: no columns of ours, no lock, no write.
        const auto tietokanta = Database::open(polku, Database::Mode::ReadOnly);
        if (!tietokanta.hasTable("tb102b")) {
            // Plans older than the aid form have no landlords to give.
            if (tietokanta.hasTable("LOHKOT"))
                return true;
            throw platform::db::Error(platform::db::TableNotFound,
                                      QString("Tiedosto '%1' ei ole suunnitelma").arg(polku));
        }
        auto rivi = tietokanta.prepare(
            "SELECT fdsPeruslohkonTunnus, fdsVuokranantaja FROM tb102b ORDER BY fdsPeruslohkonTunnus");
        while (rivi.next()) {
            if (rivi.isNull("fdsPeruslohkonTunnus") || rivi.isNull("fdsVuokranantaja") ||
                rivi.text("fdsVuokranantaja").isEmpty())
                continue;
            const QString tunnus = rivi.text("fdsPeruslohkonTunnus").trimmed();
            peruslohkot << (tunnus.isEmpty() ? QString("?") : tunnus);
            vuokranantajat << rivi.text("fdsVuokranantaja").trimmed();
        }
        return true;
    });
    Database::closeIdle(polku);
    return luettu;
}

plandb::TableReads luettavat::LueVuokranantajat()
{
    // A plan older than the aid form has no landlords to give.
    return {{"tb102b", {"fdsPeruslohkonTunnus", "fdsVuokranantaja"}, true}};
}

} // namespace basTIEDOSTOT
