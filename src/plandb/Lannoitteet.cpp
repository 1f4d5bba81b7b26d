#include "plandb/Lannoitteet.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace basTIEDOSTOT {

using platform::db::Database;

namespace {

using plandb::ColumnDescriptor;
using plandb::ColumnType;

// A row of the catalogue that cannot be read as it stands: its place in the
// table's own order (from 1) and what is wrong with it.
struct Luettelovirhe {
    qint64 rivi;
    QString kuvaus;
};

// How strictly the rows are held to the table's descriptor. A text longer than
// its column loses nothing in the reading, so a plan or the template is read
// with it; a file that is not yet the program's must also fit the widths.
enum class Leveydet { Vapaat, Rajattu };

QString loydettyArvo(const QVariant& arvo)
{
    switch (arvo.typeId()) {
    case QMetaType::LongLong:
        return "kokonaisluku " + arvo.toString();
    case QMetaType::Double:
        return "desimaaliluku " + common::CStr(arvo.toDouble());
    case QMetaType::QString:
        return "teksti \"" + arvo.toString() + "\"";
    default:
        return "binaaritietoa";
    }
}

// What is wrong with the stored value of a column, nothing when it is of the
// column's kind. The reader would take text in a number column as 0 and a
// fraction in a whole-number column rounded, so neither is read at all.
std::optional<QString> arvonVirhe(const ColumnDescriptor& sarake, const QVariant& arvo, Leveydet leveydet)
{
    const QString nimi = "sarakkeessa \"" + sarake.name + "\"";
    if (!arvo.isValid()) {
        if (sarake.nullable)
            return std::nullopt;
        return nimi + " ei ole arvoa";
    }
    const int laji = arvo.typeId();
    switch (sarake.type) {
    case ColumnType::Boolean:
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Counter:
        // A whole number too large for the engine's integers is stored as a real;
        // whether it fits its field is the reader's to say.
        if (laji == QMetaType::LongLong ||
            (laji == QMetaType::Double && std::trunc(arvo.toDouble()) == arvo.toDouble()))
            return std::nullopt;
        return nimi + " pitää olla kokonaisluku, mutta siinä on " + loydettyArvo(arvo);
    case ColumnType::Single:
    case ColumnType::Double:
        if (laji == QMetaType::LongLong || laji == QMetaType::Double)
            return std::nullopt;
        return nimi + " pitää olla luku, mutta siinä on " + loydettyArvo(arvo);
    case ColumnType::Text:
    case ColumnType::Memo:
    case ColumnType::Date:
        if (laji != QMetaType::QString)
            return nimi + " pitää olla teksti, mutta siinä on " + loydettyArvo(arvo);
        if (leveydet == Leveydet::Rajattu && sarake.width > 0 && arvo.toString().size() > sarake.width)
            return nimi + QString(" on yli %1 merkin teksti").arg(sarake.width);
        return std::nullopt;
    }
    return nimi + " on tuntematon arvo";
}

// The catalogue as the program reads it, each row at the index of its key;
// nothing when the table is empty. A row holding a value not of its column's
// kind (which the reading would change) or a key an earlier row has (which
// would lose that row) throws Luettelovirhe; a key outside 0..n-1 or a row that
// does not read throws the database's error.
std::optional<LannoiteTaulukkoTyyppi> luettelo(const Database& tietokanta, Leveydet leveydet)
{
    auto lukumaara = tietokanta.prepare("SELECT count(*) AS n FROM LANNOITTEET");
    lukumaara.next();
    const qint64 n = lukumaara.integer("n");
    if (n == 0)
        return std::nullopt;

    LannoiteTaulukkoTyyppi luetut(n);
    // The row on which each key was met, 0 while it has not been.
    QList<qint64> avaimenRivi(n, 0);
    const QList<ColumnDescriptor>& sarakkeet = plandb::tables::LANNOITTEET().columns;
    auto rivit = tietokanta.prepare("SELECT * FROM LANNOITTEET ORDER BY rowid");
    qint64 rivi = 0;
    while (rivit.next()) {
        ++rivi;
        for (const ColumnDescriptor& sarake : sarakkeet) {
            // A column an older file lacks is the reader's to judge.
            const int kohta = rivit.position(sarake.name);
            if (kohta < 0)
                continue;
            if (auto vika = arvonVirhe(sarake, rivit.valueAt(kohta), leveydet))
                throw Luettelovirhe{rivi, *vika};
        }
        const qint64 avain = rivit.integer("keyLannoitteet");
        if (avain < 0 || avain >= n) {
            throw platform::db::Error(platform::db::GeneralFailure,
                                      QString("Lannoitteiden numerot eivät ole peräkkäin 0–%1: numero %2 on niiden "
                                              "ulkopuolella")
                                          .arg(n - 1)
                                          .arg(avain));
        }
        if (avaimenRivi[avain] != 0)
            throw Luettelovirhe{rivi,
                                QString("lannoitteen numero %1 on jo rivillä %2").arg(avain).arg(avaimenRivi[avain])};
        avaimenRivi[avain] = rivi;
        LannoiteTietue& l = luetut[avain];
        plandb::readFields(rivit, plandb::tables::lannoiteKentat(), l);
        l.txtMyyja = l.txtMyyja.trimmed();
        // A named fertiliser whose seller is not known shows "?" as its seller.
        if (l.txtMyyja.isEmpty() && !l.nimi.trimmed().isEmpty())
            l.txtMyyja = "?";
    }
    return luetut;
}

bool naytaLuettelovirhe(const QString& polku, const Luettelovirhe& vika)
{
    common::show(QString("Tiedoston %1 lannoiteluettelon rivi %2 on virheellinen: %3. Lannoiteluetteloa ei voida "
                         "käyttää.")
                     .arg(polku)
                     .arg(vika.rivi)
                     .arg(vika.kuvaus),
                 common::Icon::Warning);
    return false;
}

} // namespace

bool LueLannoitteet(const QString& polku, LannoiteTaulukkoTyyppi& taulukko)
{
    return plandb::levyvirheella(polku, [&] {
        const auto tietokanta = Database::open(polku);
        std::optional<LannoiteTaulukkoTyyppi> luetut;
        try {
            luetut = luettelo(tietokanta, Leveydet::Vapaat);
        } catch (const Luettelovirhe& vika) {
            return naytaLuettelovirhe(polku, vika);
        }
        // Every plan has at least the row of no fertiliser.
        if (!luetut)
            throw platform::db::Error(platform::db::NoCurrentRecord, "Taulussa LANNOITTEET ei ole yhtään riviä");
        taulukko = std::move(*luetut);
        const QString tiedosto = QFileInfo(polku).canonicalFilePath();
        for (qsizetype i = 0; i < taulukko.size(); ++i)
            taulukko[i].paikka = {tiedosto, qint32(i)};
        return true;
    });
}

std::optional<LannoiteTaulukkoTyyppi> Lannoiteluettelo(const Database& tietokanta)
{
    try {
        return luettelo(tietokanta, Leveydet::Vapaat);
    } catch (const Luettelovirhe&) {
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool OnkoLannoitteita(const QString& polku)
{
    try {
        const auto luettu = Lannoiteluettelo(Database::open(polku, Database::Mode::ReadOnly));
        Database::closeIdle(polku);
        return luettu && luettu->size() > 1;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// The first letter lowered, for a description that goes on a sentence.
QString jatkoksi(const QString& kuvaus)
{
    return kuvaus.isEmpty() ? kuvaus : kuvaus.front().toLower() + kuvaus.mid(1);
}

} // namespace

QString LannoiteluettelonVika(const QString& polku, qsizetype enintaan)
{
    try {
        const auto tietokanta = Database::open(polku, Database::Mode::ReadOnly);
        const QStringList sarakkeet = tietokanta.columns("LANNOITTEET");
        if (sarakkeet.isEmpty())
            return "siinä ei ole lannoitetaulukkoa LANNOITTEET";
        const QStringList odotetut = plandb::tables::LANNOITTEET().columnNames();
        for (const QString& sarake : odotetut) {
            if (!sarakkeet.contains(sarake))
                return "taulukosta LANNOITTEET puuttuu sarake \"" + sarake + "\"";
        }
        for (const QString& sarake : sarakkeet) {
            if (!odotetut.contains(sarake))
                return "taulukossa LANNOITTEET on ylimääräinen sarake \"" + sarake + "\"";
        }
        // The count first: a file of a million rows is refused before any is read.
        auto lukumaara = tietokanta.prepare("SELECT count(*) AS n FROM LANNOITTEET");
        lukumaara.next();
        const qint64 n = lukumaara.integer("n");
        if (n < 2)
            return "siinä ei ole yhtään lannoitetta";
        if (n > qint64(enintaan) + 1)
            return QString("siinä on %1 lannoitetta, mutta lannoitekortille mahtuu enintään %2")
                .arg(n - 1)
                .arg(enintaan);
        if (!luettelo(tietokanta, Leveydet::Rajattu))
            return "siinä ei ole yhtään lannoitetta";
        return {};
    } catch (const Luettelovirhe& vika) {
        return QString("lannoiteluettelon rivi %1 on virheellinen: %2").arg(vika.rivi).arg(vika.kuvaus);
    } catch (const platform::db::Error& vika) {
        return jatkoksi(vika.description());
    } catch (const std::exception&) {
        return "tiedostoa ei voi lukea";
    }
}

bool OnkoLannoiteluettelo(const QString& polku, qsizetype enintaan)
{
    return LannoiteluettelonVika(polku, enintaan).isEmpty();
}

bool TallennaLannoitteet(const QString& polku, const LannoiteTaulukkoTyyppi& taulukko)
{
    LannoiteTaulukkoTyyppi kopio = taulukko;
    return TallennaLannoitteet(polku, kopio);
}

bool TallennaLannoitteet(const QString& polku, LannoiteTaulukkoTyyppi& taulukko)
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

        // The old catalogue goes only when the whole new one is in. Its figures
        // by key, so that a figure nobody changed keeps the digits it has.
        const QString tiedosto = QFileInfo(polku).canonicalFilePath();
        platform::db::Transaction tapahtuma(tietokanta);
        QHash<qint32, QVariantHash> entiset;
        {
            auto rivit = tietokanta.prepare("SELECT * FROM LANNOITTEET");
            while (rivit.next()) {
                const QVariantHash rivi = plandb::rowValues(rivit);
                entiset.insert(rivi.value("keyLannoitteet").toInt(), rivi);
            }
        }
        tietokanta.execute("DELETE FROM LANNOITTEET");
        const auto& kentat = plandb::tables::lannoiteKentat();
        auto lisays = tietokanta.prepare(plandb::insertSql("LANNOITTEET", kentat, {"keyLannoitteet"}));
        for (qsizetype i = 0; i < taulukko.size(); ++i) {
            LannoiteTietue l = taulukko[i];
            l.nimi = rajattu(l.nimi, nimi);
            l.lyhenne = rajattu(l.lyhenne, lyhenne);
            l.NPK = rajattu(l.NPK, npk);
            l.txtMyyja = rajattu(l.txtMyyja.trimmed(), myyja);
            // "?" stands for a seller not known when the list is read: a row
            // that named none goes on naming none. A fertiliser read from
            // this file finds its own row; any other takes no row's digits.
            const QVariantHash entinen =
                taulukko[i].paikka.tiedosto == tiedosto ? entiset.value(taulukko[i].paikka.avain) : QVariantHash();
            if (l.txtMyyja == "?" && entinen.value("txtMyyja").toString().trimmed().isEmpty())
                l.txtMyyja.clear();
            auto arvot = plandb::valuesOf(kentat, l);
            plandb::keepStoredValues(kentat, l, entinen, arvot);
            arvot << qint32(i);
            lisays.reset();
            plandb::bindAll(lisays, arvot);
            lisays.execute();
        }
        tapahtuma.commit();
        // Each fertiliser now lies in this file under its index.
        for (qsizetype i = 0; i < taulukko.size(); ++i)
            taulukko[i].paikka = {tiedosto, qint32(i)};
        return true;
    });
}

namespace {

// A fertiliser's used kilograms are shown and used as whole kilograms, and a
// stock counts only when some is left: a stored used figure that agrees with
// the one worked out in both is right, whatever digits either has beyond them.
bool samaKaytetty(const QVariant& tallessa, float laskettu)
{
    bool luku = false;
    const double arvo = tallessa.toDouble(&luku);
    return !tallessa.isNull() && luku && common::Int(float(arvo)) == common::Int(laskettu) &&
           (float(arvo) > 0) == (laskettu > 0);
}

// What is left is shown to the start's decimals. A stored left is the one
// worked out when it lies no further from it than the start's single lies from
// the start: 1888,6 less 1888 is 0,6 whether the file holds 0.6 or the
// 0.5999755859375 an older program worked out in singles.
bool samaJaljella(const QVariant& tallessa, float laskettu, float aloitusvarasto)
{
    bool luku = false;
    const double arvo = tallessa.toDouble(&luku);
    return !tallessa.isNull() && luku &&
           std::abs(arvo - plandb::storedSingle(laskettu)) <=
               std::abs(double(aloitusvarasto)) * double(std::numeric_limits<float>::epsilon());
}

// The fertilisers whose stored used or left amount is not the one worked out.
struct Korjattava {
    qint32 lannoite;
    bool kaytetty;
    bool varasto;
};

QList<Korjattava> korjattavatLannoitteet(const Database& tietokanta, const LannoiteTaulukkoTyyppi& lannoitteet)
{
    QList<Korjattava> korjattavat;
    auto tallessa = tietokanta.prepare("SELECT keyLannoitteet, kaytetty, varasto FROM LANNOITTEET");
    while (tallessa.next()) {
        const qint64 i = tallessa.integer("keyLannoitteet");
        if (i < 1 || i >= lannoitteet.size())
            continue;
        const LannoiteTietue& l = lannoitteet[i];
        const Korjattava k{qint32(i), !samaKaytetty(tallessa.value("kaytetty"), l.kaytetty),
                           !samaJaljella(tallessa.value("varasto"), l.varasto, l.aloitusvarasto)};
        if (k.kaytetty || k.varasto)
            korjattavat << k;
    }
    return korjattavat;
}

// Writes only the figures that differ, each as its shortest decimal.
void korjaaLannoitteet(const Database& tietokanta, const LannoiteTaulukkoTyyppi& lannoitteet,
                       const QList<Korjattava>& korjattavat)
{
    auto kaytetty = tietokanta.prepare("UPDATE LANNOITTEET SET kaytetty = ?1 WHERE keyLannoitteet = ?2");
    auto varasto = tietokanta.prepare("UPDATE LANNOITTEET SET varasto = ?1 WHERE keyLannoitteet = ?2");
    for (const Korjattava& k : korjattavat) {
        const LannoiteTietue& l = lannoitteet[k.lannoite];
        if (k.kaytetty) {
            kaytetty.reset();
            kaytetty.bind(1, plandb::storedSingle(l.kaytetty)).bind(2, k.lannoite).execute();
        }
        if (k.varasto) {
            varasto.reset();
            varasto.bind(1, plandb::storedSingle(l.varasto)).bind(2, k.lannoite).execute();
        }
    }
}

// The correction is the program's own work: when it cannot be written, the plan
// still opens, and the user learns which file kept its old figures and why.
bool kerroKorjaamatta(const QString& polku, const common::Failure& virhe)
{
    // A file another program put in the plan's place, or removed, is no longer
    // the plan: nothing is said of a plan left as it was.
    if (virhe.number == platform::db::FileReplaced)
        return basTIEDOSTOT::NaytaLevyvirhe(virhe, polku);
    const QFileInfo tiedosto(polku);
    common::show(
        QString("%1. Lannoitteiden ja lannan käytettyjä määriä ei voitu korjata suunnitelman tiedostoon, "
                "ja suunnitelma jätettiin ennalleen. Ohjelma näyttää määrät oikein; ne korjataan "
                "tiedostoon, kun suunnitelma suljetaan tai avataan seuraavan kerran.\rTiedosto: %2\rKansio: %3")
            .arg(virhe.description, tiedosto.fileName(), QDir::toNativeSeparators(tiedosto.absolutePath())),
        common::Icon::Information);
    return false;
}

} // namespace

bool KorjaaKaytetytMaarat(const QString& polku, const LannoiteTaulukkoTyyppi& lannoitteet,
                          const LantalajiTaulukkoTyyppi& lantalajit)
{
    try {
        const auto tietokanta = Database::open(polku);
        const QList<Korjattava> korjattavat = korjattavatLannoitteet(tietokanta, lannoitteet);
        platform::db::Transaction tapahtuma(tietokanta);
        korjaaLannoitteet(tietokanta, lannoitteet, korjattavat);
        auto lanta = tietokanta.prepare("UPDATE lantalajit SET kaytettyM3 = ?1, varastoM3 = ?2 "
                                        "WHERE keyLantalaji = ?3 AND (kaytettyM3 IS NOT ?1 OR varastoM3 IS NOT ?2)");
        // Element 0 is the "-" row of no manure, kept in no row of its own.
        for (qsizetype i = 1; i < lantalajit.size(); ++i) {
            const LantalajiTietue& l = lantalajit[i];
            lanta.reset();
            lanta.bind(1, qint32(l.kaytettyM3)).bind(2, qint32(l.varastoM3)).bind(3, qint32(l.keyLantalaji)).execute();
        }
        tapahtuma.commit();
        return true;
    } catch (const std::exception& virhe) {
        return kerroKorjaamatta(polku, plandb::failureOf(virhe));
    }
}

bool TallennaVarastot(const QString& polku, const LannoiteTaulukkoTyyppi& lannoitteet, const QList<qint16>& asetetut)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        auto tallessa = tietokanta.prepare("SELECT aloitusvarasto FROM LANNOITTEET WHERE keyLannoitteet = ?1");
        auto aloitus = tietokanta.prepare("UPDATE LANNOITTEET SET aloitusvarasto = ?1 WHERE keyLannoitteet = ?2");
        for (const qint16 i : asetetut) {
            if (i < 1 || i >= lannoitteet.size())
                continue;
            const float kg = lannoitteet[i].aloitusvarasto;
            tallessa.reset();
            tallessa.bind(1, qint32(i));
            // Set back to the figure it had: the file keeps its own.
            if (!tallessa.next() || (!tallessa.isNullAt(0) && float(tallessa.valueAt(0).toDouble()) == kg))
                continue;
            aloitus.reset();
            aloitus.bind(1, plandb::storedSingle(kg)).bind(2, qint32(i)).execute();
        }
        korjaaLannoitteet(tietokanta, lannoitteet, korjattavatLannoitteet(tietokanta, lannoitteet));
        tapahtuma.commit();
        return true;
    });
}

bool LueLantalajit(const QString& polku, LantalajiTaulukkoTyyppi& taulukko)
{
    return plandb::levyvirheella(polku, [&] {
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
        // A plan always has at least one manure type besides the reserved row:
        // one without is refused naming the file and what it lacks.
        if (!riveja || luetut.isEmpty())
            throw platform::db::Error(platform::db::NoCurrentRecord,
                                      "Taulussa lantalajit ei ole yhtään lantalajia varatun rivin lisäksi");
        taulukko = std::move(luetut);
        return true;
    });
}

plandb::TableReads luettavat::LueLantalajit()
{
    return {{"lantalajit", plandb::requiredColumns(plandb::tables::lantalajiKentat())}};
}

bool TallennaLantalajit(const QString& polku, const LantalajiTaulukkoTyyppi& taulukko)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        platform::db::Transaction tapahtuma(tietokanta);
        // The table values are not held in memory; a type that stays keeps its
        // own, and the figures and Nulls nobody changed keep the digits stored.
        QHash<qint64, QVariantHash> entiset;
        auto vanhat = tietokanta.prepare("SELECT * FROM lantalajit");
        while (vanhat.next()) {
            const QVariantHash rivi = plandb::rowValues(vanhat);
            entiset.insert(rivi.value("keyLantalaji").toLongLong(), rivi);
        }

        tietokanta.execute("DELETE FROM lantalajit WHERE keyLantalaji <> 0");
        const auto& kentat = plandb::tables::lantalajiKentat();
        auto lisays = tietokanta.prepare(plandb::insertSql("lantalajit", kentat, {"dTaulukkoN", "dTaulukkoP"}));
        // From the last element to the first: the rows go in in ascending key order.
        for (qsizetype i = taulukko.size() - 1; i >= 0; --i) {
            const QVariantHash& entinen = entiset.value(taulukko[i].keyLantalaji);
            auto arvot = plandb::valuesOf(kentat, taulukko[i]);
            plandb::keepStoredValues(kentat, taulukko[i], entinen, arvot);
            arvot << entinen.value("dTaulukkoN") << entinen.value("dTaulukkoP");
            lisays.reset();
            plandb::bindAll(lisays, arvot);
            lisays.execute();
        }
        tapahtuma.commit();
        return true;
    });
}

} // namespace basTIEDOSTOT
