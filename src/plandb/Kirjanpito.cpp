/*
 * Reads and writes the ledger rows of parcels, with every figure a typed text that is turned into
 * a number only on reading. Readers open the plan by its path, look the parcel up and take its
 * ledger row with the lowest rowid, so a parcel with several rows is always served from the same
 * one. A parcel with no ledger row is a normal case with empty values, while a key missing from
 * LOHKOT is an error where the parcel is looked up first. Writers put all their steps in one
 * transaction. Inserts of new rows are built from the file's own columns and remembered per
 * connection.
 */
#include "plandb/Kirjanpito.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "plandb/Frame.h"
#include "plandb/Tables.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/RowCursor.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <QSet>
#include <memory>

namespace plandb {

// Tests the text before converting it, so that "no figure" stays apart from a typed 0: "0" gives
// 0, while an empty text gives nullopt. The balance readers rely on this for their validity flags.
std::optional<qint32> kirjanpitoluku(const QVariant& arvo)
{
    if (arvo.isNull() || !arvo.isValid())
        return std::nullopt;
    const QString teksti = arvo.toString();
    if (!PERUS::OnkoNumeerinen(teksti))
        return std::nullopt;
    return common::CLng(PERUS::Desimaaliluvuksi(teksti.trimmed()));
}

int kirjanpitosarakkeenLeveys(const QString& sarake)
{
    // KIRJANPITO is asked first, so a column name found in both tables gets its width from there.
    for (const TableDescriptor* taulu : {&tables::KIRJANPITO(), &tables::KIRJANPITO_2()}) {
        if (const ColumnDescriptor* c = taulu->column(sarake))
            return c->type == ColumnType::Text ? c->width : 0;
    }
    return 0;
}

QString kirjanpitosarakkeeseen(const QString& sarake, const QString& teksti)
{
    const int leveys = kirjanpitosarakkeenLeveys(sarake);
    // Width 0 means no limit, not an empty result. With a width of 10 a text of 12 characters
    // loses its last 2, and a shorter one is unchanged.
    return leveys > 0 ? teksti.left(leveys) : teksti;
}

} // namespace plandb

namespace basTIEDOSTOT {

namespace {

using platform::db::Database;

// The parcel's first ledger row; none for a parcel whose pages were never
// opened (a plan converted from an older version gets its rows only then).
std::optional<platform::db::Statement> kirjanpitoriviJosOn(const Database& tietokanta, qint32 keyLohko,
                                                           const QString& sarakkeet)
{
    // The column list becomes part of the SQL text, so it must be made of fixed column names; only
    // the key is bound. The order by rowid decides which of several rows is the first.
    auto rivi = tietokanta.prepare("SELECT " + sarakkeet + " FROM KIRJANPITO WHERE fKeyLohko = ?1 ORDER BY rowid");
    rivi.bind(1, keyLohko);
    if (!rivi.next())
        return std::nullopt;
    // The statement already stands on its row: the caller reads the values at once, and another
    // next() would move past it.
    return rivi;
}

// Throws, as a missing row does, when the parcel is not in the plan.
void vaadiLohko(const Database& tietokanta, qint32 keyLohko)
{
    auto lohko = tietokanta.prepare("SELECT 1 FROM LOHKOT WHERE keyLohko = ?1");
    lohko.bind(1, keyLohko);
    if (!lohko.next())
        throw platform::db::Error(platform::db::NoCurrentRecord, "Nykyistä tietuetta ei ole");
}

// The three figures of a ledger row as the balance computations read them.
bool lueLuvut(const QString& polku, qint32 keyLohko, const char* nSarake, const char* pSarake, const char* kSarake,
              LedgerFigures& luvut)
{
    // Both balance readers come through here and differ only in their column names. The area comes
    // from LOHKOT, so it is filled even when the ledger row is missing.
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        auto lohko = tietokanta.prepare("SELECT Pala FROM LOHKOT WHERE keyLohko = ?1");
        lohko.bind(1, keyLohko);
        if (!lohko.next())
            throw platform::db::Error(platform::db::NoCurrentRecord, "Nykyistä tietuetta ei ole");
        // A parcel without ledger rows has an empty ledger: no figure is given.
        const auto rivi =
            kirjanpitoriviJosOn(tietokanta, keyLohko, QString("%1, %2, %3").arg(nSarake, pSarake, kSarake));
        // Without a row each value is an invalid QVariant, which kirjanpitoluku takes as no
        // figure: n, p and k become 0 and both flags false.
        const auto arvo = [&rivi](const char* sarake) { return rivi ? rivi->value(sarake) : QVariant(); };
        luvut.ala = lohko.real("Pala");
        luvut.kaikkiKelpaavat = true;
        const auto n = plandb::kirjanpitoluku(arvo(nSarake));
        const auto p = plandb::kirjanpitoluku(arvo(pSarake));
        const auto k = plandb::kirjanpitoluku(arvo(kSarake));
        luvut.n = n.value_or(0);
        luvut.p = p.value_or(0);
        luvut.k = k.value_or(0);
        luvut.pKelpaa = p.has_value();
        // P has a flag of its own because it can be usable when the others are not. With N "-", P
        // "3" and K "5" the figures are 0, 3 and 5, pKelpaa is true and kaikkiKelpaavat false.
        luvut.kaikkiKelpaavat = n && p && k;
        return true;
    });
}

// The insert of a new ledger row with its fields' starting values written out: a
// plan made by another program has no defaults in its columns, and its pages
// would start Null. Only the columns the file has are written.
struct Kirjanpitolisays {
    QString sql;
    QVariantList arvot; // from ?2 on; ?1 is the parcel key
};

Kirjanpitolisays kirjanpitolisays(const Database& tietokanta, const plandb::TableDescriptor& taulu)
{
    // Each column the file has, with its default as the file's layout writes it.
    QHash<QString, QString> tiedostossa;
    auto tiedot = tietokanta.prepare("SELECT name, dflt_value FROM pragma_table_info(?1)");
    tiedot.bind(1, taulu.name);
    while (tiedot.next())
        tiedostossa.insert(tiedot.text("name").toLower(), tiedot.textOr("dflt_value", QString()));
    QStringList sarakkeet{"\"fKeyLohko\""};
    QStringList paikat{"?1"};
    Kirjanpitolisays lisays;
    // Leaves out columns that have no starting value and columns the file lacks; naming a missing
    // column would make the whole insert fail.
    for (const plandb::ColumnDescriptor& sarake : taulu.columns) {
        const auto tiedostonSarake = tiedostossa.constFind(sarake.name.toLower());
        if (!sarake.defaultValue.isValid() || tiedostonSarake == tiedostossa.cend())
            continue;
        // A column whose own default is the starting value gets it from the engine.
        if (!tiedostonSarake->isNull() && *tiedostonSarake == plandb::sqlLiteral(sarake.defaultValue))
            continue;
        // The three lists grow together, so a column, its value and its placeholder keep the same
        // position. The value is appended before its number is counted: the first one makes the
        // size 1 and gets ?2, as ?1 is the key.
        sarakkeet << '"' + sarake.name + '"';
        lisays.arvot << sarake.defaultValue;
        paikat << QString("?%1").arg(lisays.arvot.size() + 1);
    }
    lisays.sql = "INSERT INTO \"" + taulu.name + "\" (" + sarakkeet.join(", ") + ") VALUES (" + paikat.join(", ") + ")";
    return lisays;
}

// Making a plan from an earlier one adds thousands of parcels in a row: the
// inserts of the last file are kept while its connection lives and its layout
// (the engine's schema counter) stays.
const Kirjanpitolisays& muistettuLisays(const Database& tietokanta, const plandb::TableDescriptor& taulu)
{
    // One memory per thread, so no locking is needed. The weak pointer lets the connection close
    // as usual, and a new connection that happens to get the old one's address is not mistaken for
    // it.
    struct Muisti {
        std::weak_ptr<platform::db::Connection> yhteys;
        qint64 rakenne = -1;
        QHash<QString, Kirjanpitolisays> lisaykset;
    };
    thread_local Muisti muisti;
    auto versio = tietokanta.prepare("PRAGMA schema_version");
    versio.next();
    const qint64 rakenne = versio.integer("schema_version");
    // Another connection or a changed layout empties the whole memory, the inserts of both tables
    // included, because a remembered column list may no longer match the file.
    if (muisti.yhteys.expired() || muisti.yhteys.lock() != tietokanta.connection() || muisti.rakenne != rakenne)
        muisti = {tietokanta.connection(), rakenne, {}};
    auto loydetty = muisti.lisaykset.find(taulu.name);
    if (loydetty == muisti.lisaykset.end())
        loydetty = muisti.lisaykset.insert(taulu.name, kirjanpitolisays(tietokanta, taulu));
    // The reference points into the hash, so it holds only until the next call on this thread,
    // which may add to the hash or clear it. Use it before asking for another table's insert.
    return *loydetty;
}

void lisaaKirjanpitorivi(const Database& tietokanta, const plandb::TableDescriptor& taulu, qint32 keyLohko)
{
    const Kirjanpitolisays& muistettu = muistettuLisays(tietokanta, taulu);
    auto lisays = tietokanta.prepare(muistettu.sql);
    lisays.bind(1, keyLohko);
    // arvot[0] belongs to ?2, hence the shift by two.
    for (int i = 0; i < muistettu.arvot.size(); ++i)
        lisays.bind(i + 2, muistettu.arvot[i]);
    lisays.execute();
}

} // namespace

bool LisaaKirjanpitorivit(const QString& polku, qint32 keyLohko)
{
    return plandb::levyvirheella([&] {
        LisaaKirjanpitorivit(Database::open(polku), keyLohko);
        return true;
    });
}

void LisaaKirjanpitorivit(const Database& tietokanta, qint32 keyLohko)
{
    // Both pages' rows are added before the commit, so that a failure on the second does not leave
    // the parcel with only one of them.
    platform::db::Transaction tapahtuma(tietokanta);
    for (const plandb::TableDescriptor* taulu : {&plandb::tables::KIRJANPITO(), &plandb::tables::KIRJANPITO_2()})
        lisaaKirjanpitorivi(tietokanta, *taulu, keyLohko);
    tapahtuma.commit();
}

void KirjoitaKirjanpitorivit(platform::db::RowCursor& kirjanpito, platform::db::RowCursor& kirjanpito_2)
{
    // The pending changes are copied before anything is written, as the catch branch needs them in
    // their full form even if the first row was already updated.
    const auto muutokset1 = kirjanpito.changes();
    const auto muutokset2 = kirjanpito_2.changes();
    // With nothing to write the plan is not even opened for a transaction.
    if (muutokset1.isEmpty() && muutokset2.isEmpty())
        return;
    try {
        // The transaction is opened on the path of the first cursor, so both cursors must belong
        // to the same plan.
        platform::db::Transaction kirjoitus(Database::open(kirjanpito.path()));
        if (kirjanpito.hasRow())
            kirjanpito.update();
        if (kirjanpito_2.hasRow())
            kirjanpito_2.update();
        kirjoitus.commit();
    } catch (...) {
        // Rolled back: what was written of either row is still to be written.
        kirjanpito.restoreChanges(muutokset1);
        kirjanpito_2.restoreChanges(muutokset2);
        throw;
    }
}

std::optional<qint32> EnsimmaisenKirjanpitorivinLohko(const QString& polku)
{
    try {
        // A Null key reads as 0, which is a value to the caller; nullopt is kept for an empty
        // table or a failure, and the two are not told apart.
        auto rivi = Database::open(polku).prepare("SELECT fKeyLohko FROM KIRJANPITO ORDER BY rowid LIMIT 1");
        if (!rivi.next())
            return std::nullopt;
        return rivi.int32Or("fKeyLohko", 0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool LueKalkitusvuodet(const QString& polku, qint32 keyLohko, QString& kalkittu, QString& hivenet,
                       QString& muistiinpanoTamaVuosi, QString& muistiinpanoEdVuosi)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        // Comes before the results are set: for a key that is not in the plan the caller's four
        // strings stay as they were.
        vaadiLohko(tietokanta, keyLohko);
        // A parcel without ledger rows has empty years and memos. Ledger texts are
        // read as texts: a Null, as another program leaves a field never typed in,
        // is the empty text.
        const auto rivi = kirjanpitoriviJosOn(tietokanta, keyLohko,
                                              "txtKalkittuVuonna, txtHivViimeksi, sMPanoTamaVuosi, sMPanoEdVuosi");
        const auto teksti = [&rivi](const char* sarake) { return rivi ? rivi->textOr(sarake, QString()) : QString(); };
        kalkittu = teksti("txtKalkittuVuonna");
        hivenet = teksti("txtHivViimeksi");
        muistiinpanoTamaVuosi = teksti("sMPanoTamaVuosi");
        muistiinpanoEdVuosi = teksti("sMPanoEdVuosi");
        return true;
    });
}

bool TallennaKalkitusvuodet(const QString& polku, qint32 keyLohko, const QString& kalkittu, const QString& hivenet,
                            const QString& muistiinpanoTamaVuosi, const QString& muistiinpanoEdVuosi)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        // Begun before the checks, so that rows added for an unopened parcel and the texts written
        // into them are committed together or not at all.
        platform::db::Transaction tapahtuma(tietokanta);
        vaadiLohko(tietokanta, keyLohko);
        // A parcel whose pages were never opened gets its ledger rows now.
        if (!kirjanpitoriviJosOn(tietokanta, keyLohko, "rowid"))
            LisaaKirjanpitorivit(tietokanta, keyLohko);
        // Changes only the row with the lowest rowid, the same one LueKalkitusvuodet reads back.
        // Further rows of the parcel are not touched.
        tietokanta
            .prepare("UPDATE KIRJANPITO SET txtKalkittuVuonna = ?1, txtHivViimeksi = ?2, sMPanoTamaVuosi = ?3, "
                     "sMPanoEdVuosi = ?4 WHERE rowid = (SELECT min(rowid) FROM KIRJANPITO WHERE fKeyLohko = ?5)")
            .bind(1, kalkittu)
            .bind(2, hivenet)
            .bind(3, muistiinpanoTamaVuosi)
            .bind(4, muistiinpanoEdVuosi)
            .bind(5, keyLohko)
            .execute();
        tapahtuma.commit();
        return true;
    });
}

bool LueKasvipeitteinenAla(const QString& polku, double& ala)
{
    // Set before the plan is opened, so that a failure leaves 0 and not an earlier figure.
    ala = 0;
    return plandb::levyvirheella([&] {
        // The IN test picks rows of LOHKOT, so a parcel with two marked ledger rows still adds its
        // area once. Any mark other than 0 counts, 1 and -1 alike.
        auto rivi = Database::open(polku).prepare(
            "SELECT Pala FROM LOHKOT WHERE keyLohko IN "
            "(SELECT fKeyLohko FROM KIRJANPITO WHERE chkKasvipeite IS NOT NULL AND chkKasvipeite <> 0)");
        common::SumOfSingles summa;
        while (rivi.next())
            summa.add(rivi.singleOr("Pala", 0));
        ala = summa.value();
        return true;
    });
}

bool LueVuodenTase(const QString& polku, qint32 keyLohko, LedgerFigures& tase)
{
    return lueLuvut(polku, keyLohko, "txtVuodenTaseN", "txtVuodenTaseP", "txtVuodenTaseK", tase);
}

bool LueSiirtyvatKirjanpidosta(const QString& polku, qint32 keyLohko, LedgerFigures& siirtyvat)
{
    // N and P are taken from the siirtyvaYmp columns, not from siirtyvaN and siirtyvaP, while K
    // comes from siirtyvaK.
    return lueLuvut(polku, keyLohko, "siirtyvaYmpN", "siirtyvaYmpP", "siirtyvaK", siirtyvat);
}

bool LueSatotiedot(const QString& polku, QList<SatotietoRivi>& rivit)
{
    return plandb::ohjelmavirheella("Lue satotiedot", [&] {
        // One pass over the ledger: a parcel's first row is its page.
        std::array<QString, 4> yhtSarakkeet;
        std::array<QString, 4> haSarakkeet;
        QStringList sarakkeet{"fKeyLohko"};
        // Index 0 stands for harvest 1: h = 0 gives sato1KgYht and sato1KgHa, h = 3 the columns of
        // harvest 4.
        for (std::size_t h = 0; h < 4; ++h) {
            yhtSarakkeet[h] = QString("sato%1KgYht").arg(h + 1);
            haSarakkeet[h] = QString("sato%1KgHa").arg(h + 1);
            sarakkeet << yhtSarakkeet[h] << haSarakkeet[h];
        }
        struct Kentat {
            std::array<QString, 4> yhteensa;
            std::array<QString, 4> hehtaarilta;
        };
        QSet<qint32> haettavat;
        for (const SatotietoRivi& lohko : std::as_const(rivit))
            haettavat.insert(lohko.keyLohko);
        QHash<qint32, Kentat> kentat;
        auto rivi = Database::open(polku).prepare("SELECT " + sarakkeet.join(", ") + " FROM KIRJANPITO ORDER BY rowid");
        while (rivi.next()) {
            const qint32 avain = rivi.int32Or("fKeyLohko", 0);
            // Skips parcels nobody asked for and every later row of one already read; the order by
            // rowid makes the row that is kept the first.
            if (!haettavat.contains(avain) || kentat.contains(avain))
                continue;
            Kentat& k = kentat[avain];
            for (std::size_t h = 0; h < 4; ++h) {
                k.yhteensa[h] = rivi.textOr(yhtSarakkeet[h], QString()).trimmed();
                k.hehtaarilta[h] = rivi.textOr(haSarakkeet[h], QString()).trimmed();
            }
        }
        for (SatotietoRivi& lohko : rivit) {
            const auto k = kentat.constFind(lohko.keyLohko);
            // Without a ledger row the harvests keep what the caller put in them; -1 is set only
            // when a row exists and both its fields are empty.
            if (k == kentat.cend())
                continue;
            // A typed total wins over the figure per hectare, which is multiplied by the area the
            // caller gave. With the total empty, "4000" per hectare and an area of 2.5 the harvest
            // is 10000.
            for (std::size_t h = 0; h < 4; ++h) {
                // Typed figures are read with a comma or a point.
                if (!k->yhteensa[h].isEmpty())
                    lohko.sato[h] = PERUS::Desimaaliluvuksi(k->yhteensa[h]);
                else if (!k->hehtaarilta[h].isEmpty())
                    lohko.sato[h] = PERUS::Desimaaliluvuksi(k->hehtaarilta[h]) * lohko.ala;
                else
                    lohko.sato[h] = -1;
            }
        }
        return true;
    });
}

bool LuePTasausmerkinnat(const QString& polku, const QString& peruslohko, PTasauksenMerkinnat& tulos)
{
    tulos = {};
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        // Compared here and not in the query, because SQLite's own lower() by default changes only
        // ASCII letters and would leave Ä and Ö as they are.
        const QString haettava = peruslohko.trimmed().toLower();
        auto lohkot = tietokanta.prepare("SELECT keyLohko, perLohTunnus, kasvuLohTunnus FROM LOHKOT ORDER BY rowid");
        while (lohkot.next()) {
            const QString tunnus = lohkot.text("perLohTunnus").trimmed().toLower();
            if (tunnus != haettava)
                continue;
            tulos.peruslohkot << tunnus;
            tulos.kasvulohkot << lohkot.text("kasvuLohTunnus").trimmed().toLower();
            tulos.avaimet << QString::number(lohkot.integer("keyLohko"));
        }
        // Goes through the keys in the order they were collected and adds one mark for each, which
        // keeps the i-th entries of the lists on the same parcel.
        for (const QString& avain : std::as_const(tulos.avaimet)) {
            // A parcel without ledger rows has no mark yet.
            const auto rivi = kirjanpitoriviJosOn(tietokanta, avain.toInt(), "sPTasaus");
            const QString merkinta = rivi ? rivi->textOr("sPTasaus", QString()).trimmed() : QString();
            tulos.merkinnat << (merkinta.isEmpty() ? QString("merkitsemätta") : merkinta);
        }
        return true;
    });
}

bool LueKirjaukset(const QString& polku, qint32 keyLohko, QList<clsKirjausAlkio>& kirjaukset)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        auto rivi = tietokanta.prepare("SELECT * FROM KIRJAUKSET WHERE lFKeyLohko = ?1 ORDER BY rowid");
        rivi.bind(1, keyLohko);
        // Collected in a list of its own, so that the caller's list is replaced only when entries
        // were found and stays as it was whenever the answer is false.
        QList<clsKirjausAlkio> luetut;
        while (rivi.next()) {
            clsKirjausAlkio kirjaus;
            plandb::readFields(rivi, plandb::tables::kirjausKentat(), kirjaus);
            luetut << kirjaus;
        }
        if (luetut.isEmpty())
            return false;
        kirjaukset = luetut;
        return true;
    });
}

bool TallennaKirjaukset(const QString& polku, qint32 keyLohko, const QList<clsKirjausAlkio>& kirjaukset)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        // The old entries are deleted in the same transaction that adds the new ones, so a failed
        // insert does not lose them. An empty list just deletes.
        platform::db::Transaction tapahtuma(tietokanta);
        tietokanta.prepare("DELETE FROM KIRJAUKSET WHERE lFKeyLohko = ?1").bind(1, keyLohko).execute();
        const auto& kentat = plandb::tables::kirjausKentat();
        auto lisays = tietokanta.prepare(plandb::insertSql("KIRJAUKSET", kentat, {"lFKeyLohko"}));
        for (const clsKirjausAlkio& kirjaus : kirjaukset) {
            // The one prepared insert serves all entries; SQLite accepts new bindings only after
            // the statement has been reset.
            lisays.reset();
            auto arvot = plandb::valuesOf(kentat, kirjaus);
            // The key goes last because lFKeyLohko is named as the extra column after those of the
            // field list.
            arvot << keyLohko;
            plandb::bindAll(lisays, arvot);
            lisays.execute();
        }
        tapahtuma.commit();
        return true;
    });
}

} // namespace basTIEDOSTOT
