#include "Vanhasuunnitelma.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lahdelohkot.h"
#include "plandb/PlanFixture.h"
#include "plandb/PlanValues.h"
#include "plandb/Yhteenveto.h"
#include "plans/Lahdesuunnitelma.h"
#include "plans/LannoitusMalli.h"
#include "plans/SuunMuutosMalli.h"
#include "plans/Suunnitelmanavaus.h"
#include "plans/Suunnittelu.h"
#include "plans/UusiSuunnitelmatiedosto.h"
#include "plans/Versio9muunnos.h"
#include "plans/Versiot.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "records/TaseMalli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using platform::db::Database;

// What a value of a column holds that its readers cannot use.
enum class Arvovika { Murtoluku, Null, Teksti, Yhteinen, Yli, EiRivia };

// The key a case of a key naming no row writes: no table of the fixtures comes near it.
constexpr qint64 PuuttuvaAvain = 999999;

const char* vianNimi(Arvovika vika)
{
    switch (vika) {
    case Arvovika::Murtoluku:
        return "a fraction";
    case Arvovika::Null:
        return "Null";
    case Arvovika::Teksti:
        return "a text";
    case Arvovika::Yhteinen:
        return "shared by two rows";
    case Arvovika::EiRivia:
        return "naming no row";
    case Arvovika::Yli:
        break;
    }
    return "past the range";
}

struct Arvotapaus {
    const plandb::ValueRules* saannot;
    QString sarake;
    Arvovika vika;
    // The row a key naming no row should name.
    const plandb::KeyReference* viittaus = nullptr;

    QString taulu() const { return saannot->table->name; }

    // The number and the words of the refusal of the value.
    int numero() const
    {
        switch (vika) {
        case Arvovika::Null:
            return platform::db::InvalidUseOfNull;
        case Arvovika::Yhteinen:
            return platform::db::DuplicateKey;
        case Arvovika::Yli:
            return platform::db::Overflow;
        case Arvovika::EiRivia:
            return platform::db::NoCurrentRecord;
        case Arvovika::Murtoluku:
        case Arvovika::Teksti:
            break;
        }
        return 13;
    }
    QString kuvaus() const
    {
        QString mika;
        switch (vika) {
        case Arvovika::Murtoluku:
            mika = "on arvo, joka ei ole kokonaisluku";
            break;
        case Arvovika::Null:
            mika = "ei ole arvoa (Null)";
            break;
        case Arvovika::Teksti:
            mika = "on arvo, joka ei ole luku";
            break;
        case Arvovika::Yhteinen:
            mika = "on sama avain useammalla rivillä";
            break;
        case Arvovika::Yli:
            mika = "on arvo, joka ei mahdu ohjelman lukualueelle";
            break;
        case Arvovika::EiRivia:
            mika = QString("on avain %1, jota taulun %2 sarakkeessa %3 ei ole")
                       .arg(PuuttuvaAvain)
                       .arg(viittaus->target, viittaus->targetColumn);
            break;
        }
        return QString("Taulun %1 sarakkeessa %2 %3").arg(taulu(), sarake, mika);
    }
    // The refusal as the opening words every value it cannot use.
    QString laatikko(const QString& polku) const
    {
        return "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " + polku + "\rVirhe nro.  " +
               QString::number(numero()) + ". \"" + kuvaus() + ".\" ";
    }
};

// The table of cases, walked from the descriptors of the plan's layout: every
// key column (a whole number that names a row) as a fraction, as a text, as Null
// where its readers need a value and shared by two rows where each row has its
// own; and every figure read into a 16-bit or 32-bit whole number or a single,
// past that type's range. A key given by the engine itself (an automatic
// counter) cannot be written other than whole and its own, but it can be past
// the 32 bits its readers bind. Last, every key that names a row of another
// table, naming none.
QList<Arvotapaus> arvotapaukset()
{
    QList<Arvotapaus> kaikki;
    for (const plandb::ValueRules& saannot : plandb::planValueRules()) {
        for (const plandb::KeyReference& viittaus : saannot.references)
            kaikki << Arvotapaus{&saannot, viittaus.column, Arvovika::EiRivia, &viittaus};
        QStringList ainutkertaiset;
        for (const plandb::UniqueKey& avain : saannot.unique)
            ainutkertaiset << avain.column;
        for (const plandb::ColumnDescriptor& sarake : saannot.table->columns) {
            if (sarake.type == plandb::ColumnType::Counter) {
                kaikki << Arvotapaus{&saannot, sarake.name, Arvovika::Yli};
                continue;
            }
            if (plandb::isKeyColumn(sarake)) {
                kaikki << Arvotapaus{&saannot, sarake.name, Arvovika::Murtoluku};
                if (saannot.required.contains(sarake.name))
                    kaikki << Arvotapaus{&saannot, sarake.name, Arvovika::Null};
                if (saannot.textsInNumbers)
                    kaikki << Arvotapaus{&saannot, sarake.name, Arvovika::Teksti};
                if (ainutkertaiset.contains(sarake.name))
                    kaikki << Arvotapaus{&saannot, sarake.name, Arvovika::Yhteinen};
            }
            const plandb::ColumnType tyyppi = saannot.readType(sarake);
            if (tyyppi == plandb::ColumnType::Integer || tyyppi == plandb::ColumnType::Long ||
                tyyppi == plandb::ColumnType::Single)
                kaikki << Arvotapaus{&saannot, sarake.name, Arvovika::Yli};
        }
    }
    return kaikki;
}

QString lainattuNimi(const QString& nimi)
{
    return '"' + nimi + '"';
}

// Gives each table of the layout the file has at least two rows: a copy of its
// first row, each key of its own the next free number, or a row of plain values
// in a table without rows.
void kaksiRivia(const Database& d)
{
    for (const plandb::ValueRules& saannot : plandb::planValueRules()) {
        const plandb::TableDescriptor& taulu = *saannot.table;
        if (!d.hasTable(taulu.name))
            continue;
        const QString nimi = lainattuNimi(taulu.name);
        for (;;) {
            const qint64 riveja = [&] {
                auto maara = d.prepare("SELECT count(*) AS n FROM " + nimi);
                maara.next();
                return maara.integer("n");
            }();
            if (riveja >= 2)
                break;
            QStringList sarakkeet, arvot;
            for (const QString& s : d.columns(taulu.name)) {
                const plandb::ColumnDescriptor* kuvaus = taulu.column(s);
                if (!kuvaus) {
                    // A column of an older layout goes as the first row has it.
                    if (riveja > 0) {
                        sarakkeet << lainattuNimi(s);
                        arvot << lainattuNimi(s);
                    }
                    continue;
                }
                if (kuvaus->type == plandb::ColumnType::Counter)
                    continue;
                sarakkeet << lainattuNimi(s);
                if (plandb::isKeyColumn(*kuvaus))
                    arvot << "(SELECT coalesce(max(" + lainattuNimi(s) + "), 0) + 1 FROM " + nimi + ")";
                else if (riveja > 0)
                    arvot << lainattuNimi(s);
                else if (kuvaus->type == plandb::ColumnType::Text || kuvaus->type == plandb::ColumnType::Memo ||
                         kuvaus->type == plandb::ColumnType::Date)
                    arvot << "''";
                else
                    arvot << "0";
            }
            const QString lisays =
                sarakkeet.isEmpty() ? "INSERT INTO " + nimi + " DEFAULT VALUES"
                : riveja > 0
                    ? "INSERT INTO " + nimi + " (" + sarakkeet.join(", ") + ") SELECT " + arvot.join(", ") + " FROM " +
                          nimi + " WHERE rowid = (SELECT min(rowid) FROM " + nimi + ")"
                    : "INSERT INTO " + nimi + " (" + sarakkeet.join(", ") + ") VALUES (" + arvot.join(", ") + ")";
            try {
                d.execute(lisays);
            } catch (const platform::db::Error& virhe) {
                FAIL() << lisays.toStdString() << ": " << virhe.description().toStdString();
            }
        }
    }
}

// Writes the case's value into the file; false when the engine refuses it (the
// file cannot hold such a value there).
bool kirjoitaVika(const Database& d, const Arvotapaus& t)
{
    const QString taulu = lainattuNimi(t.taulu());
    const QString s = lainattuNimi(t.sarake);
    // Each statement is done before the next one writes.
    const auto luku = [&](const QString& sql) {
        auto kysely = d.prepare(sql);
        kysely.next();
        return kysely.integer("r");
    };
    const qint64 b = luku("SELECT max(rowid) AS r FROM " + taulu);
    QString arvo;
    switch (t.vika) {
    case Arvovika::Murtoluku:
        arvo = "coalesce(" + s + ", 0) + 0.5";
        break;
    case Arvovika::Null:
        arvo = "NULL";
        break;
    case Arvovika::EiRivia: {
        // A row the reference holds for: of the crop table's word, when it has one.
        QString ehto;
        if (!t.viittaus->scope.isEmpty()) {
            if (!d.hasColumn(t.taulu(), t.viittaus->scope))
                return false;
            ehto = " WHERE rtrim(" + lainattuNimi(t.viittaus->scope) + ") = '" + t.viittaus->word + "'";
        }
        const qint64 rivi = luku("SELECT coalesce(max(rowid), -1) AS r FROM " + taulu + ehto);
        if (rivi < 0 || !d.hasColumn(t.viittaus->target, t.viittaus->targetColumn))
            return false;
        d.execute("UPDATE " + taulu + " SET " + s + " = " + QString::number(PuuttuvaAvain) +
                  " WHERE rowid = " + QString::number(rivi));
        return true;
    }
    case Arvovika::Teksti:
        arvo = "'x'";
        break;
    case Arvovika::Yli:
        switch (t.saannot->readType(*t.saannot->table->column(t.sarake))) {
        case plandb::ColumnType::Integer:
            arvo = "40000";
            break;
        case plandb::ColumnType::Long:
        case plandb::ColumnType::Counter:
            arvo = "3000000000";
            break;
        default:
            arvo = "1e39";
            break;
        }
        break;
    case Arvovika::Yhteinen: {
        // A file of another program may lack the unique index that would refuse it.
        for (const plandb::IndexDescriptor& i : t.saannot->table->indexes) {
            if (i.unique && i.columns == QStringList{t.sarake}) {
                d.execute("DROP INDEX IF EXISTS " + lainattuNimi(i.name));
                d.execute("DROP INDEX IF EXISTS " + lainattuNimi(t.taulu() + '.' + i.name));
            }
        }
        const plandb::UniqueKey* avain = nullptr;
        for (const plandb::UniqueKey& k : t.saannot->unique) {
            if (k.column == t.sarake)
                avain = &k;
        }
        // A plan with no row the key's condition keeps cannot share it there.
        const qint64 ensimmainen = luku("SELECT coalesce(min(rowid), -1) AS r FROM " + taulu +
                                        (avain->where.isEmpty() ? QString() : " WHERE " + avain->where));
        if (ensimmainen < 0)
            return false;
        const QString a = QString::number(ensimmainen);
        const qint64 toinen = luku("SELECT max(rowid) AS r FROM " + taulu + " WHERE rowid <> " + a);
        QString asetus = s + " = (SELECT " + s + " FROM " + taulu + " WHERE rowid = " + a + ")";
        if (!avain->scope.isEmpty())
            asetus += ", " + lainattuNimi(avain->scope) + " = (SELECT " + lainattuNimi(avain->scope) + " FROM " +
                      taulu + " WHERE rowid = " + a + ")";
        try {
            d.execute("UPDATE " + taulu + " SET " + asetus + " WHERE rowid = " + QString::number(toinen));
        } catch (const platform::db::Error&) {
            return false;
        }
        return true;
    }
    }
    try {
        d.execute("UPDATE " + taulu + " SET " + s + " = " + arvo + " WHERE rowid = " + QString::number(b));
    } catch (const platform::db::Error&) {
        return false;
    }
    return true;
}

QSet<QString> luetutTaulut(const plandb::TableReads& lukee)
{
    QSet<QString> nimet;
    for (const plandb::TableRead& t : lukee)
        nimet << t.table.toLower();
    return nimet;
}

// Every table of the file: a reader that takes in the plan whole reads them all.
plandb::TableReads kaikkiTaulut(const QString& polku)
{
    plandb::TableReads kaikki;
    auto t = Database::open(polku).prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
    while (t.next())
        kaikki << plandb::TableRead{t.text("name"), {}};
    return kaikki;
}

// The old ledger's rows of a parcel that is gone are left out of the converted plan.
bool jattaaPois(const Arvotapaus& t)
{
    return t.vika == Arvovika::EiRivia && t.taulu() == "KIRJANPITO";
}

// The carry-over reads the ledgers by their parcels: a row of a parcel that is
// gone is passed over without a word.
bool siirtoOhittaa(const Arvotapaus& t)
{
    return t.vika == Arvovika::EiRivia && (t.taulu() == "KIRJANPITO" || t.taulu() == "KIRJANPITO_2");
}

QString eiSanaa(const Arvotapaus& t, const QString& polku)
{
    return siirtoOhittaa(t) ? QString() : t.laatikko(polku);
}

// A way into another plan: a reader that refuses it, or takes it, before any of
// it is read; the tables it reads.
struct Toisenlukija {
    const char* mika;
    std::function<bool(const QString&)> lue;
    std::function<plandb::TableReads(const QString&)> lukee;
    // What it says (nothing when empty); the disk-error box of the opening
    // unless it words its refusals itself.
    std::function<QString(const Arvotapaus&, const QString&)> laatikko = {};
    // The cases it may take all the same, leaving the row out and saying so.
    std::function<bool(const Arvotapaus&)> ottaa = {};
};

// A plan with a parcel of every crop group, its ledger, sample, farm, map link
// and liming plan, each table of the layout holding two rows at least.
class AvainarvotTest : public testing_support::PlanFixture {
protected:
    AvainarvotTest()
    {
        kotitilaJaPelto();
        for (const char* ryhma : {"VILJA", "NURMI", "MUUT ", "MARJA"})
            suunniteltu(ryhma);
        db().execute("INSERT INTO KARTANAVAIMET (fKeyLohko, fKeyPolygon, kartanPolkunimi) SELECT keyLohko, 'P' || "
                     "keyLohko, 'pelto' FROM LOHKOT");
        // The tables made when first needed are read like the others once made.
        for (const plandb::ValueRules& saannot : plandb::planValueRules()) {
            if (!db().hasTable(saannot.table->name))
                plandb::createTable(db(), *saannot.table);
        }
        kaksiRivia(db());
        Database::closeIdle(plan);
    }

    void suunniteltu(const QString& ryhma)
    {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = ryhma.trimmed().leftJustified(20);
        l.Pala = 1.5f;
        qint32 avain = 0;
        ASSERT_TRUE(basTIEDOSTOT::LisaaLohko(plan, l, avain));
        testing_support::suunnitteleLohko(plan, l, avain, ryhma, "Rypsi");
    }

    // Runs each reader on the case's plan, then the opening: each refuses the
    // plan by name when it reads the table, and leaves the file byte for byte.
    void kayLapi(const QString& lahtopolku, const QList<Toisenlukija>& lukijat, bool avaa)
    {
        const QList<Arvotapaus> kaikki = arvotapaukset();
        int kirjoitettuja = 0;
        QSet<QString> tauluja;
        int n = 0;
        for (const Arvotapaus& t : kaikki) {
            const QString nimi = QString("tapaus%1.%2").arg(++n).arg(QFileInfo(lahtopolku).suffix());
            const QString polku = folder.path(nimi);
            ASSERT_TRUE(QFile::copy(lahtopolku, polku));
            bool kirjoitettu = false;
            {
                const Database d = Database::open(polku);
                if (!d.hasColumn(t.taulu(), t.sarake)) {
                    Database::closeIdle(polku);
                    QFile::remove(polku);
                    continue;
                }
                kirjoitettu = kirjoitaVika(d, t);
            }
            Database::closeIdle(polku);
            if (!kirjoitettu) {
                QFile::remove(polku);
                continue;
            }
            ++kirjoitettuja;
            tauluja << t.taulu();
            SCOPED_TRACE(QString("%1.%2 %3").arg(t.taulu(), t.sarake, vianNimi(t.vika)).toStdString());
            const QByteArray tavut = folder.read(nimi);
            for (const Toisenlukija& l : lukijat) {
                SCOPED_TRACE(l.mika);
                boxes.messages.clear();
                // A reader is tried on the tables it reads.
                if (!luetutTaulut(l.lukee(polku)).contains(t.taulu().toLower()))
                    continue;
                EXPECT_EQ(l.lue(polku), l.ottaa && l.ottaa(t));
                Database::closeIdle(polku);
                const QString laatikko = l.laatikko ? l.laatikko(t, polku) : t.laatikko(polku);
                EXPECT_EQ(boxes.texts(), laatikko.isEmpty() ? QStringList() : QStringList{laatikko});
            }
            if (avaa) {
                boxes.messages.clear();
                bool luettiin = false;
                EXPECT_FALSE(
                    plans::AvaaSuunnitelma(polku, state(), [&](const plans::AvattuLohko&) { return luettiin = true; }));
                EXPECT_FALSE(luettiin);
                EXPECT_EQ(boxes.texts(), QStringList{t.laatikko(polku)});
            }
            Database::closeIdle(polku);
            EXPECT_EQ(folder.read(nimi), tavut) << "byte for byte";
            QFile::remove(polku);
        }
        EXPECT_GT(kirjoitettuja, 0);
        // Every table of the layout with a key or a figure of a narrower type was met.
        for (const Arvotapaus& t : kaikki) {
            if (Database::open(lahtopolku).hasColumn(t.taulu(), t.sarake)) {
                EXPECT_TRUE(tauluja.contains(t.taulu())) << t.taulu().toStdString() << "." << t.sarake.toStdString();
            }
        }
        Database::closeIdle(lahtopolku);
    }

    // The readers of another plan of this version.
    QList<Toisenlukija> lukijat10()
    {
        return {
            {"a new plan from this version",
             [](const QString& p) { return plans::AvaaLahdesuunnitelma(p, true) != nullptr; },
             [](const QString& p) { return plans::Lahdesuunnitelma10(p).luettavat(); }, eiSanaa, siirtoOhittaa},
            {"a source of the balance window", [](const QString& p) { return basTaselaskenta::OnkoLahdeLuettava(p); },
             [](const QString&) {
                 return basTaselaskenta::luettavat::LueSuunnitelmanLohkot() +
                        basTaselaskenta::luettavat::LueSuunnitelmanTila();
             }},
            {"the balance window's target",
             [](const QString& p) {
                 TaseMalli tase;
                 return tase.NaytaTaselaskenta(p);
             },
             kaikkiTaulut},
            {"the landlords of form 102B",
             [](const QString& p) {
                 QStringList peruslohkot, vuokranantajat;
                 return basTIEDOSTOT::LueVuokranantajat(p, peruslohkot, vuokranantajat);
             },
             [](const QString&) { return basTIEDOSTOT::luettavat::LueVuokranantajat(); }},
            {"a plan registered in the plan list's upkeep",
             [this](const QString& p) {
                 SuunMuutosMalli m(folder.path("yhta10.db"), folder.path("tiedot/"), {});
                 m.NaytaSuunMuutos("", "");
                 m.valitseToiminto(SuunMuutosMalli::LisaaListaan);
                 m.asetaNimi("Lisätty");
                 m.asetaPolku(p);
                 return m.Hyvaksy() == SuunMuutosMalli::Tulos::Sulje;
             },
             kaikkiTaulut},
            {"a listed plan's entry corrected to it in the plan list's upkeep",
             [this](const QString& p) {
                 SuunMuutosMalli m(folder.path("yhta10.db"), folder.path("tiedot/"), {});
                 m.NaytaSuunMuutos("Siirretty", folder.path("siirretty.s10"));
                 m.valitseToiminto(SuunMuutosMalli::KorjaaTiedot);
                 m.asetaPolku(p);
                 return m.Hyvaksy() == SuunMuutosMalli::Tulos::Sulje;
             },
             kaikkiTaulut},
            {"a backup restored in the plan list's upkeep",
             [this](const QString& p) {
                 SuunMuutosMalli::Palvelut palvelut;
                 palvelut.SelaaSuunnitelma = [p] { return p; };
                 QDir().mkpath(folder.path("palautetut"));
                 SuunMuutosMalli m(folder.path("yhta10.db"), folder.path("palautetut/"), palvelut);
                 m.valitseToiminto(SuunMuutosMalli::PalautaKopio);
                 const bool palautettu = m.Hyvaksy() == SuunMuutosMalli::Tulos::Sulje;
                 // Nothing is restored of a plan refused.
                 const QString kopio = folder.path("palautetut/" + QFileInfo(p).fileName());
                 const bool jai = QFile::exists(kopio);
                 QFile::remove(kopio);
                 return palautettu || jai;
             },
             kaikkiTaulut},
            {"a version of the plan",
             [this](const QString& p) {
                 const QString versio = folder.path("versio.s10");
                 const bool tehty = plans::KopioiVersioksi(p, versio);
                 // Neither a copy nor half of one is left of a plan refused.
                 const bool jai = QFile::exists(versio);
                 QFile::remove(versio);
                 return tehty || jai;
             },
             kaikkiTaulut},
        };
    }

    // The readers of a plan of an earlier version.
    QList<Toisenlukija> lukijatVanha(bool muunnettava)
    {
        QList<Toisenlukija> lukijat{
            {"a new plan from an earlier version",
             [](const QString& p) { return plans::AvaaLahdesuunnitelma(p, true) != nullptr; },
             [](const QString& p) { return plans::LahdesuunnitelmaVanha(p).luettavat(); }, eiSanaa, siirtoOhittaa},
        };
        if (muunnettava) {
            // The conversion keeps every table: each value is its readers'.
            lukijat << Toisenlukija{"the conversion",
                                    [this](const QString& p) {
                                        plans::UusiSuunnitelmatiedosto uusi(folder.path("muunnettu.s10"));
                                        plans::Muunnoksentulos tulos;
                                        return plans::MuunnaVersio9(p, uusi, tulos);
                                    },
                                    kaikkiTaulut,
                                    [](const Arvotapaus& t, const QString& p) {
                                        if (jattaaPois(t))
                                            return plans::KirjanpitorivitJatetty({qint32(PuuttuvaAvain)});
                                        return plans::MuuntoEiOnnistu(
                                            p, plans::EiAvaudu + "\n\n" +
                                                   QString("%1 (%2)").arg(t.kuvaus()).arg(t.numero()));
                                    },
                                    jattaaPois};
        }
        return lukijat;
    }
};

// Two parcels that name one crop plan row are refused whatever crop word they
// hold, as the program stores it (a shorter word padded with a blank, "MUUT ")
// or without the blank: either parcel's delete would take the other's plan.
TEST_F(AvainarvotTest, TwoParcelsNamingOneCropRowAreRefusedWhateverTheirWordsBlanks)
{
    const struct {
        const char* omistaja;
        const char* sana;
    } tapaukset[] = {
        {"VILJA", "VILJA"}, {"NURMI", "NURMI"}, {"MUUT", "MUUT "}, {"MUUT", "MUUT"}, {"MARJA", "MARJA"},
    };
    int n = 0;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(std::string("'") + t.sana + "'");
        const QString kopio = folder.path(QString("jaettu%1.s10").arg(++n));
        ASSERT_TRUE(QFile::copy(plan, kopio));
        {
            const Database d = Database::open(kopio);
            auto muuta = d.prepare("UPDATE LOHKOT SET tauluTamaVuosi = ?1, fKeyTamaVuosi = (SELECT fKeyTamaVuosi FROM "
                                   "LOHKOT WHERE rtrim(Lohko) = ?2) WHERE rtrim(Lohko) IN ('Kotipelto', ?2)");
            muuta.bind(1, QString::fromLatin1(t.sana));
            muuta.bind(2, QString::fromLatin1(t.omistaja));
            muuta.next();
            EXPECT_EQ(d.changes(), 2);
        }
        try {
            plandb::checkPlanValues(Database::open(kopio));
            ADD_FAILURE() << "the plan is taken";
        } catch (const platform::db::Error& virhe) {
            EXPECT_EQ(virhe.number(), platform::db::DuplicateKey);
            EXPECT_EQ(virhe.description(), "Taulun LOHKOT sarakkeessa fKeyTamaVuosi on sama avain useammalla rivillä");
        }
        Database::closeIdle(kopio);
    }
}

// The disk-error box of the opening for a value it cannot use.
QString avaimenLevyvirhe(const QString& polku, int numero, const QString& kuvaus)
{
    return "Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " + polku + "\rVirhe nro.  " +
           QString::number(numero) + ". \"" + kuvaus + ".\" ";
}

// A parcel's key and stored crop word and key, by its name.
struct Lohkonavaimet {
    qint64 keyLohko = 0;
    QString tauluTamaVuosi;
    qint64 fKeyTamaVuosi = 0;
};

Lohkonavaimet lohkonAvaimet(const Database& d, const QString& nimi)
{
    auto rivi = d.prepare("SELECT keyLohko, tauluTamaVuosi, fKeyTamaVuosi FROM LOHKOT WHERE rtrim(Lohko) = ?1");
    rivi.bind(1, nimi);
    Lohkonavaimet a;
    if (rivi.next())
        a = {rivi.integer("keyLohko"), rivi.text("tauluTamaVuosi"), rivi.integer("fKeyTamaVuosi")};
    return a;
}

// A seed row is one crop plan's: two sowing plans that name one, in one crop
// table or in two, refuse the plan at its opening by name, since a delete of
// either would take the other's seed; a plan that sows nothing names none.
TEST_F(AvainarvotTest, TwoSowingPlansNamingOneSeedRowAreRefusedByName)
{
    const struct {
        const char* mika;
        const char* toinen; // the second plan's table
        int toinenKylvaa;   // its siemenenKaytto
        bool torjutaan;
    } tapaukset[] = {
        {"a cereal and a grass plan", "NURMI", 1, true},
        {"two plans of other crops", "MUUT", 1, true},
        {"a grass plan that sows nothing", "NURMI", 0, false},
    };
    int n = 0;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        const QString nimi = QString("siemen%1.s10").arg(++n);
        const QString kopio = folder.path(nimi);
        ASSERT_TRUE(QFile::copy(plan, kopio));
        qint64 siemen = 0;
        {
            const Database d = Database::open(kopio);
            auto avain = d.prepare("SELECT min(keySiemen) AS k FROM SIEMEN");
            ASSERT_TRUE(avain.next());
            siemen = avain.integer("k");
            const QString ensimmainen = QString(t.toinen) == "MUUT" ? "MARJA" : "VILJA";
            for (const QString& taulu : {ensimmainen, QString(t.toinen)}) {
                auto muuta = d.prepare(QString("UPDATE \"%1\" SET siemenenKaytto = ?1, fKeySiemen = ?2 WHERE rowid = "
                                               "(SELECT min(rowid) FROM \"%1\")")
                                           .arg(taulu));
                muuta.bind(1, taulu == t.toinen ? t.toinenKylvaa : 1).bind(2, siemen).execute();
                EXPECT_EQ(d.changes(), 1);
            }
        }
        Database::closeIdle(kopio);
        const QByteArray tavut = folder.read(nimi);
        boxes.messages.clear();
        EXPECT_EQ(plans::AvaaSuunnitelma(kopio, state()), !t.torjutaan);
        Database::closeIdle(kopio);
        if (t.torjutaan) {
            EXPECT_EQ(
                boxes.texts(),
                QStringList{avaimenLevyvirhe(
                    kopio, platform::db::DuplicateKey,
                    QString("Kasvitaulujen sarakkeessa fKeySiemen on sama avain %1 useammalla rivillä").arg(siemen))});
            EXPECT_EQ(folder.read(nimi), tavut) << "byte for byte";
        } else {
            EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
        }
    }
}

// A key that names a row which is not there refuses the plan at its opening,
// naming the file, the table, the column and the key, before anything is read
// or written, as does a value the plan window's readers cannot use; a parcel that only has no ledger rows or no plan is
// no such key, and its plan opens. Of each plan that opens, deleting any one parcel's crop plan leaves every other
// parcel's plan readable, and the plan opening.
TEST_F(AvainarvotTest, AKeyNamingNoRowIsRefusedByNameAndAPlanThatOpensKeepsItsPlansThroughADelete)
{
    using Muutos = std::function<QString(const Database&)>; // the refusal's words; empty for a plan that opens
    const auto eiLohkoa = [](qint64 avain) {
        return QString("Taulun KIRJANPITO sarakkeessa fKeyLohko on avain %1, jota taulun LOHKOT sarakkeessa keyLohko "
                       "ei ole")
            .arg(avain);
    };
    const struct {
        const char* mika;
        Muutos muuta;
    } tapaukset[] = {
        {"the plan as made", [](const Database&) { return QString(); }},
        {"a ledger row of no parcel",
         [&](const Database& d) {
             d.execute("INSERT INTO KIRJANPITO (fKeyLohko) VALUES (999999)");
             return eiLohkoa(999999);
         }},
        {"a parcel's key changed under its ledger",
         [&](const Database& d) {
             const qint64 avain = lohkonAvaimet(d, "NURMI").keyLohko;
             d.execute("UPDATE LOHKOT SET keyLohko = 999999 WHERE rtrim(Lohko) = 'NURMI'");
             return eiLohkoa(avain);
         }},
        {"the crop row of a parcel whose word is stored 'MUUT ' gone",
         [](const Database& d) {
             const Lohkonavaimet muut = lohkonAvaimet(d, "MUUT");
             EXPECT_EQ(muut.tauluTamaVuosi, "MUUT ");
             auto poisto = d.prepare("DELETE FROM MUUT WHERE keyMuut = ?1");
             poisto.bind(1, muut.fKeyTamaVuosi);
             poisto.next();
             return QString("Taulun LOHKOT sarakkeessa fKeyTamaVuosi on avain %1, jota taulun MUUT sarakkeessa "
                            "keyMuut ei ole")
                 .arg(muut.fKeyTamaVuosi);
         }},
        {"a parcel without ledger rows",
         [](const Database& d) {
             d.execute("DELETE FROM KIRJANPITO WHERE fKeyLohko = (SELECT keyLohko FROM LOHKOT WHERE rtrim(Lohko) = "
                       "'VILJA')");
             d.execute("DELETE FROM KIRJANPITO_2 WHERE fKeyLohko = (SELECT keyLohko FROM LOHKOT WHERE rtrim(Lohko) = "
                       "'VILJA')");
             return QString();
         }},
        {"a crop plan that sows, its seed row gone",
         [](const Database& d) {
             d.execute("UPDATE VILJA SET siemenenKaytto = 1, fKeySiemen = 999999 WHERE rowid = (SELECT min(rowid) "
                       "FROM VILJA)");
             return QString("Taulun VILJA sarakkeessa fKeySiemen on avain 999999, jota taulun SIEMEN sarakkeessa "
                            "keySiemen ei ole");
         }},
        // Not a key, but read with the plan by the plan window all the same.
        {"a map link without its map's path",
         [](const Database& d) {
             d.execute("UPDATE KARTANAVAIMET SET kartanPolkunimi = NULL WHERE rowid = (SELECT max(rowid) FROM "
                       "KARTANAVAIMET)");
             return QString("Taulun KARTANAVAIMET sarakkeessa kartanPolkunimi ei ole arvoa (Null)");
         }},
        {"a crop row no parcel names any more",
         [](const Database& d) {
             d.execute("UPDATE LOHKOT SET tauluTamaVuosi = 'UUSI ', fKeyTamaVuosi = 0 WHERE rtrim(Lohko) = 'MARJA'");
             return QString();
         }},
    };
    int n = 0;
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.mika);
        const QString nimi = QString("avain%1.s10").arg(++n);
        const QString kopio = folder.path(nimi);
        ASSERT_TRUE(QFile::copy(plan, kopio));
        const QString kuvaus = t.muuta(Database::open(kopio));
        Database::closeIdle(kopio);
        const QByteArray tavut = folder.read(nimi);
        boxes.messages.clear();
        bool luettiin = false;
        const bool avautui =
            plans::AvaaSuunnitelma(kopio, state(), [&](const plans::AvattuLohko&) { return luettiin = true; });
        Database::closeIdle(kopio);
        if (!kuvaus.isEmpty()) {
            EXPECT_FALSE(avautui);
            EXPECT_FALSE(luettiin);
            const int numero =
                kuvaus.endsWith("(Null)") ? platform::db::InvalidUseOfNull : platform::db::NoCurrentRecord;
            EXPECT_EQ(boxes.texts(), QStringList{avaimenLevyvirhe(kopio, numero, kuvaus)});
            EXPECT_EQ(folder.read(nimi), tavut) << "byte for byte";
            continue;
        }
        ASSERT_TRUE(avautui) << boxes.texts().join('|').toStdString();
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
        // Each parcel's plan deleted in a copy of its own.
        QList<Lohkonavaimet> suunnitellut;
        for (const char* ryhma : {"VILJA", "NURMI", "MUUT", "MARJA"}) {
            const Lohkonavaimet a = lohkonAvaimet(Database::open(kopio), ryhma);
            if (plandb::kasviryhmaSanasta(a.tauluTamaVuosi))
                suunnitellut << a;
        }
        Database::closeIdle(kopio);
        for (const Lohkonavaimet& poistettava : suunnitellut) {
            SCOPED_TRACE(poistettava.tauluTamaVuosi.toStdString());
            const QString toinen = folder.path(QString("poisto%1.s10").arg(++n));
            ASSERT_TRUE(QFile::copy(kopio, toinen));
            // The plan window chooses a parcel only with its main sample.
            for (const Lohkonavaimet& a : suunnitellut) {
                clsColLohkonNaytteet naytteet = samples(1);
                ASSERT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(toinen, qint32(a.keyLohko), naytteet));
            }
            {
                // "Poista" in the plan window, on that parcel.
                plans::LannoitusMalli malli;
                boxes.messages.clear();
                ASSERT_TRUE(malli.avaa(toinen)) << boxes.texts().join('|').toStdString();
                EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
                plans::Suunnittelu::Ikkunat ikkunat;
                ikkunat.yksiValittu = [] { return true; };
                plans::Suunnittelu suunnittelu(malli, std::move(ikkunat));
                ASSERT_TRUE(basTIEDOSTOT::LueLohko(toinen, qint32(poistettava.keyLohko), state().LohkoTietue));
                boxes.messages.clear();
                boxes.answer(common::Answer::Yes);
                EXPECT_TRUE(suunnittelu.Poista()) << boxes.texts().join('|').toStdString();
                EXPECT_EQ(boxes.texts(), QStringList{plans::Suunnittelu::PoistonKysymys});
                malli.sulje("", "");
            }
            Database::closeIdle(toinen);
            for (const Lohkonavaimet& muu : suunnitellut) {
                if (muu.keyLohko == poistettava.keyLohko)
                    continue;
                LohkoTietue lohko;
                Kasvisuunnitelmat suunnitelmat = state().kasvisuunnitelmat();
                EXPECT_TRUE(
                    basTIEDOSTOT::LueLohkoJaSuunnitelma("UUSI ", toinen, qint32(muu.keyLohko), lohko, suunnitelmat))
                    << muu.tauluTamaVuosi.toStdString();
                EXPECT_EQ(lohko.fKeyTamaVuosi, muu.fKeyTamaVuosi);
            }
            boxes.messages.clear();
            EXPECT_TRUE(plans::AvaaSuunnitelma(toinen, state())) << boxes.texts().join('|').toStdString();
            EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
            Database::closeIdle(toinen);
        }
    }
}

// An earlier version's farm zone kept as a blob reads as no figure: nothing is
// made of that plan, neither a new plan carried over from it nor its conversion.
TEST_F(AvainarvotTest, AnEarlierPlansFarmZoneThatIsNoFigureMakesNoPlan)
{
    const QString kuvaus = "Taulun TILA sarakkeessa Viljelyvyohyke on arvo, joka ei ole luku";
    for (const bool yhdeksan : {true, false}) {
        SCOPED_TRACE(yhdeksan ? "version 9" : "version 8");
        const QString vanha = yhdeksan ? folder.createVersion9Plan() : folder.createVersion8Plan();
        Database::open(vanha).execute("UPDATE TILA SET Viljelyvyohyke = x'01'");
        Database::closeIdle(vanha);
        boxes.messages.clear();
        EXPECT_EQ(plans::AvaaLahdesuunnitelma(vanha), nullptr);
        EXPECT_EQ(boxes.texts(), QStringList{"Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan.\rTiedosto: " +
                                             vanha + "\rVirhe nro.  13. \"" + kuvaus + ".\" "});
        if (!yhdeksan)
            continue;
        boxes.messages.clear();
        plans::UusiSuunnitelmatiedosto uusi(folder.path("muunnettu.s10"));
        plans::Muunnoksentulos tulos;
        EXPECT_FALSE(plans::MuunnaVersio9(vanha, uusi, tulos));
        EXPECT_EQ(boxes.texts(),
                  QStringList{plans::MuuntoEiOnnistu(vanha, plans::EiAvaudu + "\n\n" + kuvaus + " (13)")});
        EXPECT_FALSE(QFile::exists(folder.path("muunnettu.s10")));
    }
}

// The plan the values are tried in: one of this version, or of an earlier one.
enum class Lahde { Tama, Versio9, Versio8 };

class AvainarvotTapa : public AvainarvotTest, public testing::WithParamInterface<Lahde> {};

TEST_P(AvainarvotTapa, AKeyOrFigureItsReadersCannotUseRefusesThePlanByNameOnEveryWayIn)
{
    if (GetParam() == Lahde::Tama) {
        // The plan as it is passes every way in.
        for (const Toisenlukija& l : lukijat10())
            EXPECT_TRUE(l.lue(plan)) << l.mika;
        EXPECT_NO_THROW(plandb::checkPlanValues(Database::open(plan)));
        Database::closeIdle(plan);
        EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
        kayLapi(plan, lukijat10(), true);
        return;
    }
    // Nothing is made of an earlier version's plan that holds such a value.
    const bool yhdeksan = GetParam() == Lahde::Versio9;
    const QString vanha = yhdeksan ? folder.createVersion9Plan() : folder.createVersion8Plan();
    kaksiRivia(Database::open(vanha));
    Database::closeIdle(vanha);
    for (const Toisenlukija& l : lukijatVanha(false))
        EXPECT_TRUE(l.lue(vanha)) << l.mika << boxes.texts().join('|').toStdString();
    kayLapi(vanha, lukijatVanha(yhdeksan), false);
    EXPECT_FALSE(QFile::exists(folder.path("muunnettu.s10")));
}

INSTANTIATE_TEST_SUITE_P(Lahteet, AvainarvotTapa, testing::Values(Lahde::Tama, Lahde::Versio9, Lahde::Versio8),
                         [](const testing::TestParamInfo<Lahde>& info) {
                             switch (info.param) {
                             case Lahde::Tama:
                                 return "ThisVersion";
                             case Lahde::Versio9:
                                 return "Version9";
                             case Lahde::Versio8:
                                 break;
                             }
                             return "Version8";
                         });

} // namespace
