#include "plandb/Kierrot.h"

#include "plandb/Frame.h"
#include "plandb/RecordBinding.h"
#include "platform/db/Database.h"

#include <QSet>
#include <array>

namespace plandb {

KiertoRivi lueKiertoRivi(const platform::db::Statement& rivi)
{
    KiertoRivi k;
    k.lAvain = rivi.int32Or("lAvain", 0);
    k.lFKeyPeruslohko = rivi.int32Or("lFKeyPeruslohko", 0);
    k.sAlkionTyyppi = rivi.textOr("sAlkionTyyppi", QString());
    k.sVuosi = rivi.textOr("sVuosi", QString());
    k.sKasvulohkonTunnus = rivi.textOr("sKasvulohkonTunnus", QString());
    k.dKasvulohkonAla = rivi.realOr("dKasvulohkonAla", 0);
    k.sKasvi = rivi.textOr("sKasvi", QString());
    k.dPTase = rivi.realOr("dPTase", 0);
    k.dNTase = rivi.realOr("dNTase", 0);
    k.dKTase = rivi.realOr("dKTase", 0);
    k.sMuistiinpano = rivi.textOr("sMuistiinpano", QString());
    k.sNurmenPerustVuosi = rivi.textOr("sNurmenPerustVuosi", QString());
    k.sSyksynLantamerkinta = rivi.textOr("sSyksynLantamerkinta", QString());
    // Older plans kept no levelling mark with their entries.
    if (rivi.hasColumn("sPTasaus"))
        k.sPTasaus = rivi.textOr("sPTasaus", QString());
    return k;
}

} // namespace plandb

namespace basTIEDOSTOT {

using platform::db::Database;

namespace {

// The text without the blanks at its ends, as the engine's TRIM takes them when
// the year is deleted: tabs and other white space stay.
QString ilmanReunavalilyonteja(const QString& teksti)
{
    qsizetype alku = 0;
    qsizetype loppu = teksti.size();
    while (alku < loppu && teksti[alku] == u' ')
        ++alku;
    while (loppu > alku && teksti[loppu - 1] == u' ')
        --loppu;
    return alku == 0 && loppu == teksti.size() ? teksti : teksti.mid(alku, loppu - alku);
}

} // namespace

bool LueKiertolohkot(const QString& polku, const QString& konteksti, QList<KiertolohkoRivi>& lohkot)
{
    lohkot.clear();
    return plandb::ohjelmavirheella(konteksti, [&] {
        auto rivi = Database::open(polku).prepare("SELECT * FROM KIERTOLOHKOT ORDER BY sPeruslohkonNimi, lAvain");
        while (rivi.next())
            lohkot << KiertolohkoRivi{rivi.int32Or("lAvain", 0), rivi.textOr("sPeruslohkonTunnus", QString()),
                                      rivi.textOr("sPeruslohkonNimi", QString())};
        return true;
    });
}

bool LueKiertolohkotTaulusta(const QString& polku, const QString& konteksti, QList<KiertolohkoRivi>& lohkot)
{
    lohkot.clear();
    return plandb::ohjelmavirheella(konteksti, [&] {
        auto rivi = Database::open(polku).prepare("SELECT * FROM KIERTOLOHKOT ORDER BY rowid");
        while (rivi.next())
            lohkot << KiertolohkoRivi{rivi.int32Or("lAvain", 0), rivi.textOr("sPeruslohkonTunnus", QString()),
                                      rivi.textOr("sPeruslohkonNimi", QString())};
        return true;
    });
}

bool LueKiertolohko(const QString& polku, const QString& konteksti, qint32 avain, std::optional<KiertolohkoRivi>& lohko)
{
    lohko.reset();
    return plandb::ohjelmavirheella(konteksti, [&] {
        auto rivi = Database::open(polku).prepare("SELECT * FROM KIERTOLOHKOT WHERE lAvain = ?1");
        rivi.bind(1, avain);
        if (rivi.next())
            lohko = KiertolohkoRivi{rivi.int32Or("lAvain", 0), rivi.textOr("sPeruslohkonTunnus", QString()),
                                    rivi.textOr("sPeruslohkonNimi", QString())};
        return true;
    });
}

bool EtsiKiertolohkoIlmanValeja(const QString& polku, const QString& konteksti, const QString& tunnus,
                                std::optional<KiertolohkoRivi>& lohko)
{
    lohko.reset();
    return plandb::ohjelmavirheella(konteksti, [&] {
        auto rivi = Database::open(polku).prepare(
            "SELECT * FROM KIERTOLOHKOT WHERE REPLACE(sPeruslohkonTunnus, ' ', '') = ?1 ORDER BY rowid LIMIT 1");
        rivi.bind(1, tunnus);
        if (rivi.next())
            lohko = KiertolohkoRivi{rivi.int32Or("lAvain", 0), rivi.textOr("sPeruslohkonTunnus", QString()),
                                    rivi.textOr("sPeruslohkonNimi", QString())};
        return true;
    });
}

bool LueKierrot(const QString& polku, const QString& konteksti, qint32 lFKeyPeruslohko, QList<KiertoRivi>& kierrot)
{
    kierrot.clear();
    return plandb::ohjelmavirheella(konteksti, [&] {
        auto rivi = Database::open(polku).prepare("SELECT * FROM KIERROT WHERE lFKeyPeruslohko = ?1 ORDER BY rowid");
        rivi.bind(1, lFKeyPeruslohko);
        while (rivi.next())
            kierrot << plandb::lueKiertoRivi(rivi);
        return true;
    });
}

bool LueKiertovuodet(const QString& polku, const QString& konteksti, QStringList& vuodet)
{
    vuodet.clear();
    return plandb::ohjelmavirheella(konteksti, [&] {
        // One pass in stored order: grouping in the engine would sort every row.
        auto rivi = Database::open(polku).prepare("SELECT sVuosi FROM KIERROT ORDER BY rowid");
        QSet<QString> nahdyt;
        while (rivi.next()) {
            const QString vuosi = ilmanReunavalilyonteja(rivi.textOr("sVuosi", QString()));
            if (!nahdyt.contains(vuosi)) {
                nahdyt.insert(vuosi);
                vuodet << vuosi;
            }
        }
        return true;
    });
}

bool OnKiertoja(const QString& polku, const QString& konteksti, const QString& tyyppi, bool& on)
{
    on = false;
    return plandb::ohjelmavirheella(konteksti, [&] {
        auto rivi = Database::open(polku).prepare(
            "SELECT EXISTS (SELECT 1 FROM KIERROT INNER JOIN KIERTOLOHKOT ON KIERTOLOHKOT.lAvain = "
            "KIERROT.lFKeyPeruslohko WHERE KIERTOLOHKOT.lAvain > 0 AND upper(trim(KIERROT.sAlkionTyyppi)) = ?1) AS n");
        rivi.bind(1, tyyppi.trimmed().toUpper());
        on = rivi.next() && rivi.integerOr("n", 0) != 0;
        return true;
    });
}

} // namespace basTIEDOSTOT

namespace plandb {

using platform::db::Database;

Kiertokirjoitin::Kiertokirjoitin(const Database& db)
    : db_(db),
      peruslohko_(db.prepare("INSERT INTO KIERTOLOHKOT (sPeruslohkonTunnus, sPeruslohkonNimi) VALUES (?1, ?2)")),
      kierto_(
          db.prepare("INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvulohkonTunnus, "
                     "dKasvulohkonAla, sKasvi, dNTase, dPTase, dKTase, sMuistiinpano, sNurmenPerustVuosi, "
                     "sSyksynLantamerkinta, sPTasaus) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)"))
{
}

qint32 Kiertokirjoitin::lisaaPeruslohko(const QString& tunnus, const QString& nimi)
{
    peruslohko_.reset();
    peruslohko_.bind(1, tunnus.trimmed().left(20)).bind(2, nimi.trimmed().left(20)).execute();
    return qint32(db_.lastInsertId());
}

namespace {

// The entry's columns as tallenna writes them, after the base parcel's key.
constexpr std::array<const char*, 12> kopioitavatSarakkeet{
    "sAlkionTyyppi", "sVuosi",        "sKasvulohkonTunnus", "dKasvulohkonAla",      "sKasvi",  "dNTase", "dPTase",
    "dKTase",        "sMuistiinpano", "sNurmenPerustVuosi", "sSyksynLantamerkinta", "sPTasaus"};

// The entry's columns in the old plan, Null for one its layout lacks.
QStringList kopioitavat(const Database& lahde)
{
    // Older plans kept no levelling mark with their entries.
    const QStringList olemassa = lahde.columns("KIERROT");
    QStringList sarakkeet;
    for (const char* sarake : kopioitavatSarakkeet)
        sarakkeet << (olemassa.contains(QLatin1String(sarake), Qt::CaseInsensitive)
                          ? QString("\"%1\"").arg(QLatin1String(sarake))
                          : QString("NULL"));
    return sarakkeet;
}

// The widths of the entry's texts, in the columns' order; 0 for a number.
constexpr std::array<int, 12> kopioitavienPituudet{1, 4, 1, 0, 20, 0, 0, 0, 250, 4, 50, 20};

// Where each text of a batch's entry is kept: its place within the entry's share of the buffer.
constexpr std::array<int, 12> tekstienPaikat = [] {
    std::array<int, 12> paikat{};
    int paikka = 0;
    for (std::size_t i = 0; i < paikat.size(); ++i) {
        paikat[i] = paikka;
        paikka += kopioitavienPituudet[i];
    }
    return paikat;
}();
constexpr int TekstejaKopiossa = tekstienPaikat.back() + kopioitavienPituudet.back();

// A text of the entry as tallenna writes it, ?1 cut to ?2 characters: Null as
// the empty text, cut only when it is too long (most are not, and cutting copies it).
const char* const TekstinaKopioon = "SELECT CASE WHEN length(?1) > ?2 THEN substr(?1, 1, ?2) ELSE ifnull(?1, '') END";

// The values of the entry's columns (after the base parcel's key) in the batch:
// the texts come bound as tallenna writes them (see sidoTeksti), a number Null reads as 0.
QString kopionArvot(const QStringList& sarakkeet)
{
    QStringList arvot;
    for (qsizetype i = 0; i < sarakkeet.size(); ++i)
        arvot << (kopioitavienPituudet[std::size_t(i)] > 0 ? sarakkeet[i] : "ifnull(" + sarakkeet[i] + ", 0)");
    return arvot.join(", ");
}

const char* const KopionSarakkeet =
    "INSERT INTO KIERROT (lFKeyPeruslohko, sAlkionTyyppi, sVuosi, sKasvulohkonTunnus, dKasvulohkonAla, sKasvi, "
    "dNTase, dPTase, dKTase, sMuistiinpano, sNurmenPerustVuosi, sSyksynLantamerkinta, sPTasaus) ";

// Entries written by one statement: the engine's work at each statement's end
// is done once for the batch.
constexpr int KopioitaKerralla = 50;
constexpr int KopionArvoja = 13;
static_assert(KopionArvoja == int(kopioitavatSarakkeet.size()) + 1);

// The insert of a batch: the places of the entries not given stay Null and
// write nothing. A Null reads as an empty text or 0 and the texts are cut as
// tallenna cuts them; the engine counts characters as the QString does for
// these texts.
QString kopioidenLisays()
{
    QStringList rivit;
    for (int r = 0; r < KopioitaKerralla; ++r) {
        QStringList paikat{QString::number(r)};
        for (int i = 1; i <= KopionArvoja; ++i)
            paikat << QString("?%1").arg(r * KopionArvoja + i);
        rivit << "(" + paikat.join(", ") + ")";
    }
    QStringList sarakkeet;
    for (int i = 3; i <= KopionArvoja + 1; ++i)
        sarakkeet << QString("column%1").arg(i);
    return KopionSarakkeet + QString("SELECT column2, ") + kopionArvot(sarakkeet) + " FROM (VALUES " +
           rivit.join(", ") + ") WHERE column2 IS NOT NULL ORDER BY column1";
}

} // namespace

void Kiertokirjoitin::kopioiKierrot(const Database& lahde, const QHash<qint32, qint32>& avaimet)
{
    auto kierrot =
        lahde.prepare("SELECT lFKeyPeruslohko, " + kopioitavat(lahde).join(", ") + " FROM KIERROT ORDER BY rowid");
    while (kierrot.next()) {
        const auto uusi = avaimet.constFind(kierrot.isNullAt(0) ? 0 : kierrot.int32At(0, "lFKeyPeruslohko"));
        if (uusi != avaimet.cend())
            kopioi(kierrot, *uusi);
    }
    kirjoitaKopiot();
}

void Kiertokirjoitin::kopioi(const platform::db::Statement& lahde, qint32 lFKeyPeruslohko)
{
    static const QString lisays = kopioidenLisays();
    if (!kopio_) {
        kopio_ = db_.prepare(lisays);
        kopioita_ = 0;
        tekstit_.assign(std::size_t(KopioitaKerralla * TekstejaKopiossa), '\0');
    }
    const int p = kopioita_ * KopionArvoja;
    kopio_->bind(p + 1, lFKeyPeruslohko);
    for (int i = 1; i < KopionArvoja; ++i) {
        const int pituus = kopioitavienPituudet[std::size_t(i - 1)];
        if (pituus > 0)
            sidoTeksti(p + i + 1, lahde, i, pituus,
                       tekstit_.data() + kopioita_ * TekstejaKopiossa + tekstienPaikat[std::size_t(i - 1)]);
        else
            kopio_->bindFrom(p + i + 1, lahde, i);
    }
    if (++kopioita_ == KopioitaKerralla)
        kirjoitaKopiot();
}

void Kiertokirjoitin::sidoTeksti(int paikka, const platform::db::Statement& lahde, int sarake, int pituus, char* sailo)
{
    using Storage = platform::db::Statement::Storage;
    const Storage laji = lahde.storageAt(sarake);
    if (laji == Storage::Null) {
        kopio_->bind(paikka, QString(""));
        return;
    }
    // No more bytes than the width: no more characters either, so nothing is cut.
    if (laji == Storage::Text && lahde.bytesAt(sarake) <= pituus) {
        const QByteArrayView teksti = lahde.utf8At(sarake);
        if (teksti.size() <= pituus) {
            std::copy(teksti.begin(), teksti.end(), sailo);
            kopio_->bindKeptText(paikka, sailo, int(teksti.size()));
            return;
        }
    }
    if (laji == Storage::Blob && lahde.bytesAt(sarake) <= pituus) {
        kopio_->bindFrom(paikka, lahde, sarake);
        return;
    }
    // A long text, or a number where a text belongs: the engine cuts it as the column's rule says.
    if (!leikkaus_)
        leikkaus_ = db_.prepare(TekstinaKopioon);
    leikkaus_->reset();
    leikkaus_->bindFrom(1, lahde, sarake);
    leikkaus_->bind(2, pituus);
    leikkaus_->next();
    kopio_->bindFrom(paikka, *leikkaus_, 0);
}

void Kiertokirjoitin::kirjoitaKopiot()
{
    if (!kopio_ || kopioita_ == 0)
        return;
    kopio_->execute();
    kopio_->reset();
    kopioita_ = 0;
}

qint32 Kiertokirjoitin::tallenna(const KiertoRivi& r)
{
    kierto_.reset();
    kierto_.bind(1, r.lFKeyPeruslohko)
        .bind(2, r.sAlkionTyyppi.left(1))
        .bind(3, r.sVuosi.left(4))
        .bind(4, r.sKasvulohkonTunnus.left(1))
        .bind(5, r.dKasvulohkonAla)
        .bind(6, r.sKasvi.left(20))
        .bind(7, r.dNTase)
        .bind(8, r.dPTase)
        .bind(9, r.dKTase)
        .bind(10, r.sMuistiinpano.left(250))
        .bind(11, r.sNurmenPerustVuosi.left(4))
        .bind(12, r.sSyksynLantamerkinta.left(50))
        .bind(13, r.sPTasaus.left(20))
        .execute();
    return qint32(db_.lastInsertId());
}

std::optional<qint32> Kiertokirjoitin::korvaa(qint32 entinen, const KiertoRivi& r)
{
    auto vanha = db_.prepare("SELECT * FROM KIERROT WHERE lAvain = ?1");
    vanha.bind(1, entinen);
    if (!vanha.next())
        return std::nullopt;
    const QVariantHash tallennettu = plandb::rowValues(vanha);
    const qint32 uusi = tallenna(r);
    // What a Null reads as, column by column: the entry left it as it was read.
    const std::pair<const char*, bool> sarakkeet[] = {
        {"sVuosi", r.sVuosi.isEmpty()},
        {"sKasvulohkonTunnus", r.sKasvulohkonTunnus.isEmpty()},
        {"dKasvulohkonAla", r.dKasvulohkonAla == 0},
        {"sKasvi", r.sKasvi.isEmpty()},
        {"dPTase", r.dPTase == 0},
        {"dNTase", r.dNTase == 0},
        {"dKTase", r.dKTase == 0},
        {"sMuistiinpano", r.sMuistiinpano.isEmpty()},
        {"sNurmenPerustVuosi", r.sNurmenPerustVuosi.isEmpty()},
        {"sSyksynLantamerkinta", r.sSyksynLantamerkinta.isEmpty()},
        {"sPTasaus", r.sPTasaus.isEmpty()},
    };
    for (const auto& [sarake, kuinNull] : sarakkeet) {
        const QString nimi = QString::fromLatin1(sarake);
        if (kuinNull && tallennettu.contains(nimi) && tallennettu.value(nimi).isNull())
            db_.prepare("UPDATE KIERROT SET \"" + nimi + "\" = NULL WHERE lAvain = ?1").bind(1, uusi).execute();
    }
    poistaKierto(entinen);
    return uusi;
}

bool Kiertokirjoitin::muutaPeruslohko(qint32 avain, const QString& tunnus, const QString& nimi)
{
    db_.prepare("UPDATE KIERTOLOHKOT SET sPeruslohkonTunnus = ?1, sPeruslohkonNimi = ?2 WHERE lAvain = ?3")
        .bind(1, tunnus.left(20))
        .bind(2, nimi.left(20))
        .bind(3, avain)
        .execute();
    return db_.changes() > 0;
}

bool Kiertokirjoitin::poistaPeruslohko(qint32 avain)
{
    db_.prepare("DELETE FROM KIERTOLOHKOT WHERE lAvain = ?1").bind(1, avain).execute();
    return db_.changes() > 0;
}

bool Kiertokirjoitin::poistaKierto(qint32 avain)
{
    db_.prepare("DELETE FROM KIERROT WHERE lAvain = ?1").bind(1, avain).execute();
    return db_.changes() > 0;
}

int Kiertokirjoitin::poistaPeruslohkonKierrot(qint32 lFKeyPeruslohko)
{
    db_.prepare("DELETE FROM KIERROT WHERE lFKeyPeruslohko = ?1").bind(1, lFKeyPeruslohko).execute();
    return db_.changes();
}

int Kiertokirjoitin::poistaVuosi(const QString& vuosi)
{
    db_.prepare("DELETE FROM KIERROT WHERE TRIM(COALESCE(sVuosi, '')) = ?1").bind(1, vuosi).execute();
    return db_.changes();
}

} // namespace plandb

namespace basTIEDOSTOT {

bool TallennaKiertotapahtuma(const QString& polku, const KiertoRivi& rivi, QString& avain)
{
    return plandb::levyvirheella([&] {
        avain = QString::number(plandb::Kiertokirjoitin(Database::open(polku)).tallenna(rivi));
        return true;
    });
}

} // namespace basTIEDOSTOT
