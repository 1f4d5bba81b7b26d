/*
 * Brings a plan file of an earlier layout up to the present one and finds the folder an older
 * program was installed in. The steps share no memory, only the file itself: they widen old
 * tables, fill the new columns and create whole tables. The ledger transfer depends on earlier
 * work, because it inserts into KIRJANPITO_2, which the first step creates. The folder search is
 * separate from the conversion and walks a list of places whose first entry must be the home
 * folder.
 */
#include "plans/basSIIRTO.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "common/Tiedostot.h"
#include "plandb/Frame.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanValues.h"
#include "plandb/Tables.h"
#include "plans/Tiedostovalinta.h"
#include "platform/db/Database.h"

#include <QDir>

namespace basSIIRTO {

namespace {

using platform::db::Database;
namespace tables = plandb::tables;

// These lists serve both the steps and LisattavatSarakkeet, so what is added and what is announced
// stay the same. Where a step pairs a list with fixed values, the order matters: a column put in
// the middle needs its value at the same position in that step.
const QStringList KirjanpidonTaseet{"txtVuodenTaseN", "txtVuodenTaseP", "txtVuodenTaseK"};
const QStringList LannoitteenKentat{"txtMyyja", "S", "Ca", "Se", "Cd", "txtLannoitetietojenPvm"};
const QStringList NaytteenKentat{"SPit", "S", "txtNaytteenPvm"};
const QStringList VersionKentat{"bOnkoMuunnettu9sta"};
const QStringList LantalajinKentat{"txtPaivamaara"};
const QStringList KasvinKentat{"dPeltotaseN", "dPeltotaseP", "sKasvinsuojelu2"};
const QStringList MarjanKentat{"sKasvinsuojelu2"};

// The name a descriptor spells a column with; the steps name them as the file's
// tables do, and SQL matches names in any case.
QString sarake(const plandb::TableDescriptor& taulu, const QString& nimi)
{
    // The name must exist in the descriptor, because the result of column() is dereferenced
    // without a test.
    return taulu.column(nimi)->name;
}

void lisaa(const Database& tietokanta, const plandb::TableDescriptor& taulu, const QStringList& sarakkeet)
{
    plandb::addColumns(tietokanta, taulu, sarakkeet);
}

// Sets the columns of every row to fixed values (bound, in the column order).
void asetaKaikille(const Database& tietokanta, const plandb::TableDescriptor& taulu, const QStringList& sarakkeet,
                   const QVariantList& arvot)
{
    // Parameters are numbered from 1 while the lists count from 0. The columns S and Ca give "S" =
    // ?1, "Ca" = ?2, and the values are then bound to 1 and 2. Both lists must therefore be
    // equally long and in the same order. There is no WHERE, so existing contents of the named
    // columns are overwritten in the whole table.
    QStringList asetukset;
    for (int i = 0; i < sarakkeet.size(); ++i)
        asetukset << QString("\"%1\" = ?%2").arg(sarake(taulu, sarakkeet[i])).arg(i + 1);
    auto paivitys = tietokanta.prepare("UPDATE \"" + taulu.name + "\" SET " + asetukset.join(", "));
    for (int i = 0; i < arvot.size(); ++i)
        paivitys.bind(i + 1, arvot[i]);
    paivitys.execute();
}

bool paivitaNaytteet(const QString& polku, const plandb::TableDescriptor& taulu)
{
    // Samples and parcels get the same three columns, so one body serves both tables; each call
    // opens the plan anew.
    return plandb::ohjelmavirheella("Luo uudet näytteiden kentät", [&] {
        const auto tietokanta = Database::open(polku);
        lisaa(tietokanta, taulu, NaytteenKentat);
        asetaKaikille(tietokanta, taulu, NaytteenKentat, {QString(), QString(), QString()});
        return true;
    });
}

// A value of the old ledger format: Null counts as empty, blanks do not.
bool onArvo(const platform::db::Statement& rivi, const QString& sarake)
{
    return !rivi.isNull(sarake) && !rivi.text(sarake).isEmpty();
}

// One old ledger row's entries, read before anything is written.
struct VanhaRivi {
    // Index 0 to 3 in the arrays stands for the numbered columns 1 to 4 of the old table. The
    // flags keep the verdict of onArvo, so the writing side need not look at the row again.
    qint32 fKeyLohko = 0;
    QString lannoite[4], kgHa[4], pvm[4];
    bool onLannoite[4]{}, onKgHa[4]{}, onPvm[4]{};
    QString lanta, lantaPvm, lantaM3Ha;
    bool onLanta = false, onLantaPvm = false, onLantaM3Ha = false;
};

// Takes out of the copy the old ledger rows whose parcel the plan no longer
// has (a parcel deleted by an earlier program that left its ledger behind),
// keeping their parcel keys in table order.
void jataOrvotRivit(const Database& tietokanta, QList<qint32>* jatetyt)
{
    // The references come from the ledger's own value rules, so the rule table must know
    // KIRJANPITO. The dangling rows are looked up afresh for each reference, after the deletions
    // made for the one before.
    const plandb::ValueRules* saannot = plandb::valueRulesOf(tables::KIRJANPITO().name);
    for (const plandb::KeyReference& viittaus : saannot->references) {
        for (const qint64 rivi : plandb::danglingRows(tietokanta, saannot->table->name, viittaus)) {
            if (jatetyt) {
                // The key has to be read before the deletion below, as the row is its only source
                // here. A parcel with two orphan rows puts its key in the list twice.
                auto avain = tietokanta.prepare("SELECT fKeyLohko FROM KIRJANPITO WHERE rowid = ?1");
                avain.bind(1, rivi);
                if (avain.next())
                    *jatetyt << avain.int32("fKeyLohko");
            }
            auto poisto = tietokanta.prepare("DELETE FROM KIRJANPITO WHERE rowid = ?1");
            poisto.bind(1, rivi);
            poisto.next();
        }
    }
}

QList<VanhaRivi> lueVanhatRivit(const Database& tietokanta)
{
    QList<VanhaRivi> rivit;
    // Everything is copied into memory, so no read of the old table is open while the new rows are
    // written. Ordering by rowid also fixes the order of the new rows and of the parcel list shown
    // to the user.
    auto rivi = tietokanta.prepare("SELECT * FROM KIRJANPITO ORDER BY rowid");
    while (rivi.next()) {
        VanhaRivi r;
        r.fKeyLohko = rivi.int32("fKeyLohko");
        for (int i = 0; i < 4; ++i) {
            // For i = 0 the columns are lannoite1, lannoite1kgHa and lan1pvm: the number sits in
            // the middle of two of the names.
            const QString n = QString::number(i + 1);
            r.onLannoite[i] = onArvo(rivi, "lannoite" + n);
            r.onKgHa[i] = onArvo(rivi, "lannoite" + n + "kgHa");
            r.onPvm[i] = onArvo(rivi, "lan" + n + "pvm");
            r.lannoite[i] = rivi.textOr("lannoite" + n, QString());
            r.kgHa[i] = rivi.textOr("lannoite" + n + "kgHa", QString());
            r.pvm[i] = rivi.textOr("lan" + n + "pvm", QString());
        }
        r.onLanta = onArvo(rivi, "lanta");
        r.onLantaPvm = onArvo(rivi, "lantaPvm");
        r.onLantaM3Ha = onArvo(rivi, "lantaM3Ha");
        r.lanta = rivi.textOr("lanta", QString());
        r.lantaPvm = rivi.textOr("lantaPvm", QString());
        r.lantaM3Ha = rivi.textOr("lantaM3Ha", QString());
        rivit << r;
    }
    return rivit;
}

// The columns of the new ledger row that step 5 writes; the rest keep their defaults.
QStringList siirrettavatSarakkeet()
{
    // The order here is a contract with siirraRivi, which binds by running position: 1 is the
    // parcel key, 2 to 17 are the four fertilisers with four columns each, and 18 to 21 are the
    // manure. txtLannoite2Nimi is thus parameter 6. A column added or moved here must be added or
    // moved there too.
    QStringList sarakkeet{"fKeyLohko"};
    for (int i = 1; i <= 4; ++i) {
        const QString paikka = QString("txtLannoite%1").arg(i);
        sarakkeet << paikka + "Nimi" << paikka + "KgHa" << paikka + "Pvm" << paikka + "LanMtrIndeksiTaiHivKey";
    }
    sarakkeet << "txtLanta1Nimi"
              << "txtLanta1Pvm"
              << "txtLanta1MaaraHa"
              << "txtLanta1MaaranYksikko";
    return sarakkeet;
}

QString lisayslause(const QString& taulu, const QStringList& sarakkeet)
{
    // Table and column names cannot be bound as parameters, so they are written into the text in
    // quotes. Columns a and b of table T give INSERT INTO "T" ("a", "b") VALUES (?1, ?2).
    QStringList nimet, paikat;
    for (int i = 0; i < sarakkeet.size(); ++i) {
        nimet << '"' + sarakkeet[i] + '"';
        paikat << QString("?%1").arg(i + 1);
    }
    return "INSERT INTO \"" + taulu + "\" (" + nimet.join(", ") + ") VALUES (" + paikat.join(", ") + ")";
}

// Writes the new row of one old row and gives what the parcel list gets.
void siirraRivi(platform::db::Statement& lisays, const VanhaRivi& r, const LohkoTietue& lohko, QStringList& lohkot)
{
    // The trimmed name and id are joined by one space, which stays at the end when the id is
    // blank.
    const QString tunnus = lohko.Lohko.trimmed() + " " + lohko.kasvuLohTunnus.trimmed();
    int paikka = 1;
    lisays.bind(paikka++, r.fKeyLohko);
    bool lannoitus = false;
    for (int i = 0; i < 4; ++i) {
        // One of the three entries is enough to make the fertiliser count. With only a date given,
        // the name and amount are written empty, the key column gets "0" and the parcel is listed.
        // An entry of mere blanks counts as well, although trimming leaves nothing of it.
        const bool merkitty = r.onLannoite[i] || r.onKgHa[i] || r.onPvm[i];
        lisays.bind(paikka++, r.onLannoite[i] ? r.lannoite[i].trimmed() : QString());
        lisays.bind(paikka++, r.onKgHa[i] ? r.kgHa[i].trimmed() : QString());
        lisays.bind(paikka++, r.onPvm[i] ? r.pvm[i].trimmed() : QString());
        // 0 marks a fertiliser that is not in the fertiliser table.
        lisays.bind(paikka++, merkitty ? QStringLiteral("0") : QString());
        lannoitus = lannoitus || merkitty;
    }
    // Only the manure's name is trimmed; its date and amount pass through unchanged. The unit
    // follows the amount: "20" is stored with "m3/ha", while a manure row without an amount gets
    // no unit.
    lisays.bind(paikka++, r.onLanta ? r.lanta.trimmed() : QString());
    lisays.bind(paikka++, r.onLantaPvm ? r.lantaPvm : QString());
    lisays.bind(paikka++, r.onLantaM3Ha ? r.lantaM3Ha : QString());
    lisays.bind(paikka++, r.onLantaM3Ha ? QStringLiteral("m3/ha") : QString());
    // The statement is prepared once for all rows, so it must be reset before the next one. All 21
    // parameters are bound on each call, which keeps values of the previous row from carrying
    // over.
    lisays.execute();
    lisays.reset();
    if (lannoitus)
        lohkot << "Lannoitus: " + tunnus;
    // Fertiliser and manure are judged apart, so one old row yields no line, one line or two. A
    // parcel with several old rows can appear repeatedly.
    if (r.onLanta || r.onLantaPvm || r.onLantaM3Ha)
        lohkot << "Lannan levitys: " + tunnus;
}

} // namespace

QString LannoitteenMyyja(bool sarja1, bool sarja2, const QString& nimi)
{
    // The order decides when rules overlap: with both flags set the first range wins, and a flag
    // wins even over a blank name.
    if (sarja1)
        return Sarjan1Myyja;
    if (sarja2)
        return Sarjan2Myyja;
    if (nimi.trimmed().isEmpty())
        return QString();
    // Only the fertiliser's name is lowered before the comparison, so the fragment itself has to
    // be in lower case to match.
    if (!Nimiosa.isEmpty() && nimi.toLower().contains(Nimiosa))
        return NimiosanMyyja;
    return OletusMyyja;
}

const QList<Lisays>& LisattavatSarakkeet()
{
    // The list is built on the first call and lives until the program ends, so the returned
    // reference stays valid. It holds the functions that give the descriptors, which are called
    // only when a user of the list needs them.
    static const QList<Lisays> lisaykset{
        {&tables::KIRJANPITO, KirjanpidonTaseet}, {&tables::LANNOITTEET, LannoitteenKentat},
        {&tables::NAYTTEET, NaytteenKentat},      {&tables::LOHKOT, NaytteenKentat},
        {&tables::VERSIONUMERO, VersionKentat},   {&tables::lantalajit, LantalajinKentat},
        {&tables::VILJA, KasvinKentat},           {&tables::MUUT, KasvinKentat},
        {&tables::NURMI, KasvinKentat},           {&tables::MARJA, MarjanKentat},
    };
    return lisaykset;
}

QList<const plandb::TableDescriptor*> LuotavatTaulut()
{
    return {&tables::KIRJANPITO_2(), &tables::tbKASVINSUOJELU()};
}

bool LuoKirjanpito2Taulu(const QString& polku)
{
    return plandb::ohjelmavirheella("Luo kirjanpidon toinen taulu", [&] {
        const auto tietokanta = Database::open(polku);
        // The balance columns are only added here; unlike the columns of the later steps they are
        // given no starting values.
        lisaa(tietokanta, tables::KIRJANPITO(), KirjanpidonTaseet);
        plandb::createTable(tietokanta, tables::KIRJANPITO_2());
        return true;
    });
}

bool LuoLannoitekentat(const QString& polku)
{
    return plandb::ohjelmavirheella("Luo uudet lannoitekentät", [&] {
        const auto tietokanta = Database::open(polku);
        const auto& taulu = tables::LANNOITTEET();
        lisaa(tietokanta, taulu, LannoitteenKentat);
        // txtMyyja is left out because its value differs by row and is set below. The four figures
        // start at 0.
        asetaKaikille(tietokanta, taulu, {"S", "Ca", "Se", "Cd", "txtLannoitetietojenPvm"}, {0, 0, 0, 0, QString()});
        auto rivi = tietokanta.prepare("SELECT rowid, bTigoLannoite, bViipurinLannoite, nimi FROM LANNOITTEET");
        // The sellers are collected first and written afterwards, so the table is not changed
        // while it is being read. A Null flag reads as false and a Null name as empty, so such a
        // row falls to the rule for blank names.
        QList<QPair<qint64, QString>> myyjat;
        while (rivi.next()) {
            myyjat << qMakePair(rivi.integer("rowid"), LannoitteenMyyja(rivi.booleanOr("bTigoLannoite", false),
                                                                        rivi.booleanOr("bViipurinLannoite", false),
                                                                        rivi.textOr("nimi", QString())));
        }
        auto paivitys = tietokanta.prepare("UPDATE LANNOITTEET SET txtMyyja = ?1 WHERE rowid = ?2");
        for (const auto& [rivinumero, myyja] : myyjat) {
            paivitys.bind(1, myyja).bind(2, rivinumero).execute();
            paivitys.reset();
        }
        return true;
    });
}

bool PaivitaNaytetaulu(const QString& polku)
{
    // The parcels are left alone when the sample table fails, so the user is not led through a
    // second attempt after the first error.
    return paivitaNaytteet(polku, tables::NAYTTEET()) && paivitaNaytteet(polku, tables::LOHKOT());
}

bool PaivitaVersiotaulu(const QString& polku)
{
    return plandb::ohjelmavirheella("Päivitä versiotaulu", [&] {
        const auto tietokanta = Database::open(polku);
        const auto& taulu = tables::VERSIONUMERO();
        lisaa(tietokanta, taulu, VersionKentat);
        // Setting the values is a plain UPDATE, which would do nothing in an empty table and leave
        // the plan without a version. A row of defaults is therefore inserted first when the count
        // is 0. Should there be several rows, all get the same version and flag.
        auto maara = tietokanta.prepare("SELECT count(*) AS maara FROM VERSIONUMERO");
        maara.next();
        if (maara.integer("maara") == 0)
            tietokanta.execute("INSERT INTO VERSIONUMERO DEFAULT VALUES");
        asetaKaikille(tietokanta, taulu, {"versionumero", "bOnkoMuunnettu9sta"}, {QStringLiteral("10.0"), true});
        return true;
    });
}

bool SiirraKirjanpitoUuteenMuotoon(const QString& polku, QStringList& lohkot, QList<qint32>* jatetyt)
{
    // Both result lists start empty, so nothing of an earlier call remains. After a failure they
    // may be partly filled and should not be used.
    lohkot.clear();
    if (jatetyt)
        jatetyt->clear();
    try {
        const auto tietokanta = Database::open(polku);
        // Orphans must go before the rows are read: each row that remains is looked up with
        // LueLohko, and a single parcel it cannot read ends the step.
        jataOrvotRivit(tietokanta, jatetyt);
        const QList<VanhaRivi> rivit = lueVanhatRivit(tietokanta);
        auto lisays = tietokanta.prepare(lisayslause("KIRJANPITO_2", siirrettavatSarakkeet()));
        for (const VanhaRivi& r : rivit) {
            LohkoTietue lohko;
            // The reader tells why a parcel cannot be read.
            if (!basTIEDOSTOT::LueLohko(polku, r.fKeyLohko, lohko))
                return false;
            siirraRivi(lisays, r, lohko, lohkot);
        }
        // The old figures were worked out from entries that are gone from the page.
        asetaKaikille(tietokanta, tables::KIRJANPITO(),
                      {"yhtN", "yhtP", "yhtK", "siirtyvaN", "siirtyvaYmpN", "siirtyvaP", "siirtyvaYmpP", "siirtyvaK"},
                      QVariantList(8, QString()));
        return true;
    } catch (const std::exception& virhe) {
        // The error box's own answer is passed on as the result of the step.
        return plandb::reportProgramError("Päivitä kirjanpitomerkinnät muunnettavaan suunnitelmaan.", virhe);
    }
}

bool LisaaLantalajienPvm(const QString& polku)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        lisaa(tietokanta, tables::lantalajit(), LantalajinKentat);
        asetaKaikille(tietokanta, tables::lantalajit(), LantalajinKentat, {QString()});
        return true;
    });
}

bool LuoKasvinsuojelutaulu(const QString& polku)
{
    return plandb::ohjelmavirheella("Luo kasvinsuojelutaulu", [&] {
        // The opened database is a temporary that lives until the whole createTable call has
        // finished.
        plandb::createTable(Database::open(polku), tables::tbKASVINSUOJELU());
        return true;
    });
}

bool LisaaKasvitaulujenKentat(const QString& polku)
{
    return plandb::levyvirheella([&] {
        const auto tietokanta = Database::open(polku);
        // The loop holds functions, hence the call taulu(). The values 0, 0 and empty text match
        // KasvinKentat in order. MARJA is handled apart because it gets no field-balance columns.
        for (auto taulu : {&tables::VILJA, &tables::MUUT, &tables::NURMI}) {
            lisaa(tietokanta, taulu(), KasvinKentat);
            asetaKaikille(tietokanta, taulu(), KasvinKentat, {0, 0, QString()});
        }
        lisaa(tietokanta, tables::MARJA(), MarjanKentat);
        asetaKaikille(tietokanta, tables::MARJA(), MarjanKentat, {QString()});
        return true;
    });
}

QStringList Hakupaikat()
{
    // The home folder must stay first, since Version9Alkukansio takes the first place as home.
    const QString koti = QDir::homePath();
    QStringList paikat{koti};
    // The root holds the home folder and the disks; it is no place of its own.
    for (const QString& asema : Tiedostovalinta::Asemat()) {
        // Both paths are tidied before the comparison, so different spellings of one folder can
        // match and the home folder is not searched twice.
        const QString siisti = Tiedostovalinta::SiistiKansio(asema);
        if (siisti != "/" && siisti != Tiedostovalinta::SiistiKansio(koti))
            paikat << siisti;
    }
    return paikat;
}

QString EtsiOhjelmakansio(const QString& kansio, const QString& tiedosto)
{
    return EtsiOhjelmakansio(kansio, tiedosto, Hakupaikat());
}

QString EtsiOhjelmakansio(const QString& kansio, const QString& tiedosto, const QStringList& paikat)
{
    for (const QString& paikka : paikat) {
        // The closing slash lets the file name be appended directly, and the same text is then the
        // result. The first match ends the search, so the order of the places is their priority.
        const QString ohjelmakansio = Tiedostovalinta::LiitaKansioon(paikka, kansio) + '/';
        if (basTIEDOSTOT::TiedostoOnOlemassa(ohjelmakansio + tiedosto, false))
            return ohjelmakansio;
    }
    return QString();
}

QString MolemmatKansiot(const QString& aravo90)
{
    return "Koneeltasi löytyvät sekä Aravo 9.0 kansio (vanha ohjelmaversio) että Aravo 9.1 kansio (uudempi versio). "
           "Seuraavassa avataan valmiiksi Aravo 9.1 -kansio. Jos haluamaasi suunnitelmaa ei löydy sieltä, voit "
           "selata sen vanhemman ohjelman kansiosta (tavallisesti " +
           aravo90 + ").";
}

QString Version8Alkukansio(const QString& varakansio)
{
    return Version8Alkukansio(varakansio, Hakupaikat());
}

QString Version8Alkukansio(const QString& varakansio, const QStringList& paikat)
{
    // The folder counts only when the program file is in it; an empty result is the sign of no
    // match. The fallback folder is returned as given, without checking that it exists.
    const QString kansio = EtsiOhjelmakansio("aravo80", "aravo80.exe", paikat);
    if (kansio.isEmpty()) {
        common::show(SijaintiEiLoydy, common::Icon::Warning);
        return varakansio;
    }
    return kansio;
}

QString Version9Alkukansio(const QString& varakansio)
{
    return Version9Alkukansio(varakansio, Hakupaikat());
}

QString Version9Alkukansio(const QString& varakansio, const QStringList& paikat)
{
    // value(0) gives an empty text for an empty list, where indexing would be out of range.
    const QString koti = paikat.value(0);
    const auto kotona = [&koti](const QString& kansio) {
        return basTIEDOSTOT::TiedostoOnOlemassa(Tiedostovalinta::LiitaKansioon(koti, kansio + "/" + kansio + ".exe"),
                                                false);
    };
    QString kansio;
    // Only the home folder decides which version is sought. With aravo91 on a mounted disk alone,
    // the search is for aravo90, and if that is nowhere the user is warned and gets the fallback
    // folder.
    if (kotona("aravo91")) {
        if (kotona("aravo90"))
            common::show(MolemmatKansiot(Tiedostovalinta::LiitaKansioon(koti, "aravo90")), common::Icon::Information);
        // The program was just found in the first place, so the search returns the home folder's
        // copy, in line with the notice above.
        kansio = EtsiOhjelmakansio("aravo91", "aravo91.exe", paikat);
    } else {
        kansio = EtsiOhjelmakansio("aravo90", "aravo90.exe", paikat);
    }
    if (kansio.isEmpty()) {
        common::show(SijaintiEiLoydy, common::Icon::Warning);
        return varakansio;
    }
    return kansio;
}

} // namespace basSIIRTO
