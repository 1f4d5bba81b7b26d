#include "plandb/Lannoitteet.h"

#include "common/ErrorBoxes.h"
#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <QSet>
#include <optional>

namespace basTIEDOSTOT {

using platform::db::Database;

namespace {

using plandb::ColumnDescriptor;
using plandb::ColumnType;

// The catalogue as the program reads it, each row at the index of its key;
// nothing when the table is empty. A row that does not read throws.
std::optional<LannoiteTaulukkoTyyppi> luettelo(const Database& tietokanta)
{
    auto lukumaara = tietokanta.prepare("SELECT count(*) AS n FROM LANNOITTEET");
    lukumaara.next();
    const qint64 n = lukumaara.integer("n");
    if (n == 0)
        return std::nullopt;

    LannoiteTaulukkoTyyppi luetut(n);
    auto rivit = tietokanta.prepare("SELECT * FROM LANNOITTEET ORDER BY rowid");
    while (rivit.next()) {
        const qint64 avain = rivit.integer("keyLannoitteet");
        if (avain < 0 || avain >= n) {
            throw platform::db::Error(platform::db::GeneralFailure,
                                      QString("Lannoitteen numero %1 on taulukon ulkopuolella").arg(avain));
        }
        LannoiteTietue& l = luetut[avain];
        plandb::readFields(rivit, plandb::tables::lannoiteKentat(), l);
        l.txtMyyja = l.txtMyyja.trimmed();
        // A named fertiliser whose seller is not known shows "?" as its seller.
        if (l.txtMyyja.isEmpty() && !l.nimi.trimmed().isEmpty())
            l.txtMyyja = "?";
    }
    return luetut;
}

// Whether the stored value is of its column's kind. The reader takes text in a
// number column as 0, a fraction in a whole-number column rounded and a text of
// any length; a file that is not yet the program's is held to the descriptor.
bool omaaLajiaan(const ColumnDescriptor& sarake, const QVariant& arvo)
{
    if (!arvo.isValid())
        return sarake.nullable;
    const int laji = arvo.typeId();
    switch (sarake.type) {
    case ColumnType::Boolean:
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Counter:
        return laji == QMetaType::LongLong;
    case ColumnType::Single:
    case ColumnType::Double:
        return laji == QMetaType::LongLong || laji == QMetaType::Double;
    case ColumnType::Text:
    case ColumnType::Memo:
    case ColumnType::Date:
        return laji == QMetaType::QString && (sarake.width == 0 || arvo.toString().size() <= sarake.width);
    }
    return false;
}

// Every value of its column's kind, and each key once.
bool arvotOmaaLajiaan(const Database& tietokanta, qint64 rivimaara)
{
    const QList<ColumnDescriptor>& sarakkeet = plandb::tables::LANNOITTEET().columns;
    QList<bool> avainNahty(rivimaara, false);
    auto rivit = tietokanta.prepare("SELECT * FROM LANNOITTEET");
    while (rivit.next()) {
        for (const ColumnDescriptor& sarake : sarakkeet) {
            if (!omaaLajiaan(sarake, rivit.value(sarake.name)))
                return false;
        }
        const qint64 avain = rivit.integer("keyLannoitteet");
        if (avain < 0 || avain >= rivimaara || avainNahty[avain])
            return false;
        avainNahty[avain] = true;
    }
    return true;
}

} // namespace

bool LueLannoitteet(const QString& polku, LannoiteTaulukkoTyyppi& taulukko)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        std::optional<LannoiteTaulukkoTyyppi> luetut = luettelo(tietokanta);
        if (!luetut)
            return NaytaLevyvirhe();
        taulukko = std::move(*luetut);
        return true;
    });
}

bool OnkoLannoiteluettelo(const QString& polku, qsizetype enintaan)
{
    try {
        const auto tietokanta = Database::open(polku, Database::Mode::ReadOnly);
        const QStringList sarakkeet = tietokanta.columns("LANNOITTEET");
        const QStringList odotetut = plandb::tables::LANNOITTEET().columnNames();
        if (sarakkeet.size() != odotetut.size() ||
            QSet<QString>(sarakkeet.cbegin(), sarakkeet.cend()) != QSet<QString>(odotetut.cbegin(), odotetut.cend()))
            return false;
        // The count first: a file of a million rows is refused before any is read.
        auto lukumaara = tietokanta.prepare("SELECT count(*) AS n FROM LANNOITTEET");
        lukumaara.next();
        const qint64 n = lukumaara.integer("n");
        if (n < 2 || n > qint64(enintaan) + 1)
            return false;
        return arvotOmaaLajiaan(tietokanta, n) && luettelo(tietokanta).has_value();
    } catch (const std::exception&) {
        return false;
    }
}

bool TallennaLannoitteet(const QString& polku, const LannoiteTaulukkoTyyppi& taulukko)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        const auto leveys = [&](const char* sarake) {
            return plandb::declaredWidth(tietokanta, "LANNOITTEET", sarake);
        };
        const int nimi = leveys("nimi");
        const int lyhenne = leveys("lyhenne");
        const int npk = leveys("NPK");
        const int myyja = leveys("txtMyyja");
        const auto rajattu = [](const QString& teksti, int sarakkeenLeveys) {
            return sarakkeenLeveys > 0 ? teksti.left(sarakkeenLeveys) : teksti;
        };

        // The old catalogue goes only when the whole new one is in.
        platform::db::Transaction tapahtuma(tietokanta);
        tietokanta.execute("DELETE FROM LANNOITTEET");
        const auto& kentat = plandb::tables::lannoiteKentat();
        auto lisays = tietokanta.prepare(plandb::insertSql("LANNOITTEET", kentat, {"keyLannoitteet"}));
        for (qsizetype i = 0; i < taulukko.size(); ++i) {
            LannoiteTietue l = taulukko[i];
            l.nimi = rajattu(l.nimi, nimi);
            l.lyhenne = rajattu(l.lyhenne, lyhenne);
            l.NPK = rajattu(l.NPK, npk);
            l.txtMyyja = rajattu(l.txtMyyja.trimmed(), myyja);
            auto arvot = plandb::valuesOf(kentat, l);
            arvot << qint32(i);
            lisays.reset();
            plandb::bindAll(lisays, arvot);
            lisays.execute();
        }
        tapahtuma.commit();
        return true;
    });
}

bool LueLantalajit(const QString& polku, LantalajiTaulukkoTyyppi& taulukko)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        auto rivit = tietokanta.prepare("SELECT * FROM lantalajit ORDER BY keyLantalaji DESC");
        LantalajiTaulukkoTyyppi luetut;
        bool riveja = false;
        while (rivit.next()) {
            riveja = true;
            if (rivit.integer("keyLantalaji") == 0)
                continue;
            LantalajiTietue laji;
            plandb::readFields(rivit, plandb::tables::lantalajiKentat(), laji);
            luetut << laji;
        }
        // A plan always has at least one manure type besides the reserved row.
        if (!riveja || luetut.isEmpty())
            return NaytaLevyvirhe();
        taulukko = std::move(luetut);
        return true;
    });
}

bool TallennaLantalajit(const QString& polku, const LantalajiTaulukkoTyyppi& taulukko)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        // The table values are not held in memory; a type that stays keeps its own.
        QHash<qint64, std::pair<QVariant, QVariant>> taulukkoarvot;
        auto vanhat = tietokanta.prepare("SELECT keyLantalaji, dTaulukkoN, dTaulukkoP FROM lantalajit");
        while (vanhat.next())
            taulukkoarvot.insert(vanhat.integer("keyLantalaji"),
                                 {vanhat.value("dTaulukkoN"), vanhat.value("dTaulukkoP")});

        tietokanta.execute("DELETE FROM lantalajit WHERE keyLantalaji <> 0");
        const auto& kentat = plandb::tables::lantalajiKentat();
        auto lisays = tietokanta.prepare(plandb::insertSql("lantalajit", kentat, {"dTaulukkoN", "dTaulukkoP"}));
        // From the last element to the first: the rows go in in ascending key order.
        for (qsizetype i = taulukko.size() - 1; i >= 0; --i) {
            const auto [n, p] = taulukkoarvot.value(taulukko[i].keyLantalaji);
            auto arvot = plandb::valuesOf(kentat, taulukko[i]);
            arvot << n << p;
            lisays.reset();
            plandb::bindAll(lisays, arvot);
            lisays.execute();
        }
        tapahtuma.commit();
        return true;
    });
}

} // namespace basTIEDOSTOT
