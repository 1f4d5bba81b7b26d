/*
 * Carries the cropping history of an old plan into the rotation of a new one.
 * MuodostaHistoriatapahtumat opens both databases and runs Historia, which first copies the
 * rotation the old plan may already have and then turns the ledger rows into entries, one for each
 * row whose parcel and base parcel are found. Both steps share one renumbering table that leads
 * from parcel ids and old keys to the new base parcel keys. A Lannoitusmuistio supplies the
 * fertiliser and manure lines of the memo, in one variant from a second ledger table and in the
 * other from the ledger row itself.
 */
#include "records/Historiansiirto.h"

#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Kierrot.h"
#include "plandb/KirjanpidonPerustiedot.h"
#include "platform/db/Database.h"

namespace records {

namespace {

using platform::db::Database;
using platform::db::Statement;

const QString Rivinvaihto = "\r\n";

// The form in which base parcel ids are compared: "12 3" and "123" become the same id.
QString ilmanValeja(const QString& teksti)
{
    return PERUS::PoistaMerkit(teksti, {u' '});
}

// A text of the row, empty for a Null or for a column the plan's version lacks.
QString teksti(const Statement& rivi, const QString& sarake)
{
    return rivi.hasColumn(sarake) ? rivi.textOr(sarake, QString()) : QString();
}

// The year the old plan was made for; "?" without a farm row.
QString vanhaVuosi(const Database& vanha)
{
    auto tila = vanha.prepare("SELECT suunnitteluvuosi FROM TILA ORDER BY rowid LIMIT 1");
    // A farm row whose year is Null gives an empty text, not the question mark.
    return tila.next() ? tila.textOr("suunnitteluvuosi", QString()) : QString("?");
}

QString lajikkeet(const Statement& kirjanpito)
{
    // The amount column is named after the variety column: lajike1 goes with lajike1KgHa. A
    // variety without a name adds no line.
    QString rivit;
    for (const char* lajike : {"lajike1", "lajike2"}) {
        const QString nimi = teksti(kirjanpito, lajike).trimmed();
        if (!nimi.isEmpty())
            rivit += nimi + ", " + teksti(kirjanpito, QString(lajike) + "KgHa").trimmed() + " kg/ha" + Rivinvaihto;
    }
    return rivit;
}

QString omaRivi(const Statement& kirjanpito, const char* sarake)
{
    // A missing, Null or blank column adds nothing, so the memo gets no empty line for it.
    const QString arvo = teksti(kirjanpito, sarake).trimmed();
    return arvo.isEmpty() ? QString() : arvo + Rivinvaihto;
}

// The memo of an entry: the parts asked, in their order, then the autumn manure
// in front when the parcel had it.
QString muistiinpano(const Statement& kirjanpito, const Historiasiirrot& siirrot, const QString& lannoitteet,
                     const QString& lannat, const QString& syyslanta)
{
    // Each part brings its own line breaks, so the parts are joined without a separator and one
    // not asked for leaves no gap.
    QString muistio;
    if (siirrot.lajike)
        muistio += lajikkeet(kirjanpito);
    if (siirrot.lannoitus)
        muistio += lannoitteet;
    if (siirrot.lannanKaytto)
        muistio += lannat;
    if (siirrot.hivenet)
        muistio += omaRivi(kirjanpito, "txtHivenet");
    if (siirrot.kalkitus)
        muistio += omaRivi(kirjanpito, "txtKalkitus");
    // Does not depend on what was asked in siirrot. With the manure text "20 t" the memo is the
    // line "LANTAA SYKSYLLÄ: 20 t", then the parts gathered above, then one more line break.
    if (!syyslanta.isEmpty())
        muistio = "LANTAA SYKSYLLÄ: " + syyslanta + Rivinvaihto + muistio + Rivinvaihto;
    return muistio;
}

// The name and amount columns of the ledger's second page's fertiliser and
// manure slots, made once: the memo is read for every parcel.
using Paikat = QList<std::pair<QString, QString>>;
const std::pair<Paikat, Paikat>& muistionSarakkeet()
{
    static const auto paikat = [](const char* alku, int paikkoja, const char* nimi, const char* maara) {
        Paikat nimet;
        for (int n = 1; n <= paikkoja; ++n) {
            const QString paikka = QString("%1%2").arg(QLatin1String(alku)).arg(n);
            nimet.append({paikka + QLatin1String(nimi), paikka + QLatin1String(maara)});
        }
        return nimet;
    };
    // Gives the pairs txtLannoite1Nimi and txtLannoite1KgHa up to slot 9, and txtLanta1Nimi and
    // txtLanta1MaaraHa up to slot 6. Lannoitusmuistio10::lue loops to the same 9 and 6, so the
    // counts must be changed together.
    static const std::pair<Paikat, Paikat> sarakkeet{paikat("txtLannoite", 9, "Nimi", "KgHa"),
                                                     paikat("txtLanta", 6, "Nimi", "MaaraHa")};
    return sarakkeet;
}

// Makes an entry for every ledger row of the old plan.
class Historia {
public:
    // The two queries are prepared once and bound anew for each parcel. siirrot and muistio are
    // kept as references and must outlive this object.
    Historia(const Database& vanha, const Database& uusi, const Historiasiirrot& siirrot, Lannoitusmuistio& muistio)
        : vanha_(vanha), kirjoitin_(uusi), siirrot_(siirrot), muistio_(muistio),
          lohko_(vanha.prepare("SELECT * FROM LOHKOT WHERE keyLohko = ?1")),
          nurmi_(vanha.prepare("SELECT sPerustVuosi FROM NURMI WHERE keyNurmi = ?1"))
    {
    }

    // A row that is passed over counts as success; the loop ends early just when tapahtuma()
    // returns false.
    bool muodosta()
    {
        vuosi_ = vanhaVuosi(vanha_);
        // Must come before the ledger loop. SiirraKiertohistoria adds a base parcel for every
        // element in numerointi_, so elements made by the loop would be added twice, and the
        // ledger rows are to find the base parcels carried over here.
        if (vanha_.hasTable("KIERTOLOHKOT"))
            SiirraKiertohistoria(vanha_, kirjoitin_, numerointi_);
        // Needed before the first lue(): one variant prepares its query here, the other finds out
        // how many fertiliser slots the ledger has.
        muistio_.avaa(vanha_);
        auto kirjanpito = vanha_.prepare("SELECT * FROM KIRJANPITO ORDER BY rowid");
        while (kirjanpito.next())
            if (!tapahtuma(kirjanpito))
                return false;
        return true;
    }

private:
    bool tapahtuma(const Statement& kirjanpito)
    {
        QString lannoitteet, lannat;
        // Read before the parcel is looked up, so a failure here ends the run even for a row that
        // would have been passed over below.
        if (!muistio_.lue(kirjanpito, siirrot_, lannoitteet, lannat))
            return false;
        lohko_.reset();
        lohko_.bind(1, kirjanpito.int32Or("fKeyLohko", 0));
        // A ledger row without its parcel makes no entry, and the run goes on with the next one.
        if (!lohko_.next())
            return true;
        const qint32 peruslohko =
            peruslohkonAvain(lohko_.textOr("perLohTunnus", QString()), lohko_.textOr("Lohko", QString()));
        // The base parcel could not be added, and an entry needs one to belong to.
        if (peruslohko < 0)
            return true;

        KiertoRivi rivi;
        rivi.lFKeyPeruslohko = peruslohko;
        rivi.sAlkionTyyppi = "T";
        rivi.sVuosi = vuosi_;
        rivi.sKasvulohkonTunnus = lohko_.textOr("kasvuLohTunnus", QString());
        rivi.dKasvulohkonAla = lohko_.realOr("Pala", 0);
        rivi.sKasvi = teksti(kirjanpito, "kasvilaji").trimmed();
        if (rivi.sKasvi.isEmpty())
            rivi.sKasvi = "??";
        // The figures as the ledger shows them, the sign kept.
        rivi.dNTase = plandb::kirjanpidonLuku(teksti(kirjanpito, "siirtyvaYmpN"));
        rivi.dPTase = plandb::kirjanpidonLuku(teksti(kirjanpito, "siirtyvaYmpP"));
        rivi.dKTase = plandb::kirjanpidonLuku(teksti(kirjanpito, "siirtyvaK"));
        rivi.sNurmenPerustVuosi = nurmenPerustamisvuosi();
        rivi.sSyksynLantamerkinta = teksti(kirjanpito, "sSyksynLanta").trimmed();
        rivi.sPTasaus = teksti(kirjanpito, "sPTasaus").trimmed();
        // Takes the autumn manure text set just above, already trimmed, so it must come after it.
        rivi.sMuistiinpano = muistiinpano(kirjanpito, siirrot_, lannoitteet, lannat, rivi.sSyksynLantamerkinta);
        kirjoitin_.tallenna(rivi);
        return true;
    }

    // The new key of the parcel's base parcel, added when the rotation does not
    // have it yet; -1 when it could not be added.
    qint32 peruslohkonAvain(const QString& perLohTunnus, const QString& nimi)
    {
        // The first parcel with an id adds the base parcel and gives it its name; later ones with
        // the same id, blanks aside, get the same key.
        int i = numerointi_.EtsiPeruslohko(perLohTunnus);
        if (i < 0) {
            const QString tunnus = ilmanValeja(perLohTunnus);
            // A failed addition is recorded too, with an empty new key. Later parcels with this id
            // then find the element and get -1 at once, instead of trying the addition again.
            const qint32 avain = LisaaPeruslohkoKiertoon(kirjoitin_, tunnus, nimi);
            // Found again by the whole id too, when the table keeps only its start.
            i = numerointi_.lisaa({tunnus.trimmed().left(20), nimi.trimmed().left(20), QString(),
                                   avain < 0 ? QString() : QString::number(avain)},
                                  tunnus);
        }
        const QString& uusi = numerointi_[i].uusiAvain;
        return uusi.isEmpty() ? -1 : uusi.toInt();
    }

    QString nurmenPerustamisvuosi()
    {
        // fKeyTamaVuosi is a key into the table that tauluTamaVuosi names. NURMI may be searched
        // with it just when that table is the ley group's; otherwise the key could hit an
        // unrelated row.
        if (plandb::kasviryhmaTaulusta(lohko_.textOr("tauluTamaVuosi", QString()).trimmed()) !=
            plandb::Kasviryhma::Nurmi)
            return {};
        nurmi_.reset();
        nurmi_.bind(1, lohko_.int32Or("fKeyTamaVuosi", 0));
        return nurmi_.next() ? nurmi_.textOr("sPerustVuosi", QString()) : QString();
    }

    const Database& vanha_;
    plandb::Kiertokirjoitin kirjoitin_;
    const Historiasiirrot& siirrot_;
    Lannoitusmuistio& muistio_;
    Statement lohko_;
    Statement nurmi_;
    QString vuosi_;
    PeruslohkonUudelleenNumerointi numerointi_;
};

} // namespace

int PeruslohkonUudelleenNumerointi::EtsiPeruslohko(const QString& tunnus) const
{
    return tunnukset_.value(ilmanValeja(tunnus), -1);
}

int PeruslohkonUudelleenNumerointi::etsiVanhaAvain(qint32 vanhaAvain) const
{
    return vanhatAvaimet_.value(vanhaAvain, -1);
}

// Appends the element and returns its index, which stays valid because elements are added at the
// end alone. An id or old key already known keeps leading to the element that had it first.
int PeruslohkonUudelleenNumerointi::lisaa(const Alkio& alkio, const QString& myosTunnuksella)
{
    const int i = int(alkiot_.size());
    alkiot_ << alkio;
    // Writes back the index already stored, if there is one: when elements 0 and 3 have the same
    // id, the search goes on giving 0.
    tunnukset_.insert(ilmanValeja(alkio.tunnus), tunnukset_.value(ilmanValeja(alkio.tunnus), i));
    // Null means that no second id was given; an empty text that is not null is registered like
    // any other.
    if (!myosTunnuksella.isNull())
        tunnukset_.insert(ilmanValeja(myosTunnuksella), tunnukset_.value(ilmanValeja(myosTunnuksella), i));
    bool onAvain = false;
    const qint32 vanha = alkio.vanhaAvain.toInt(&onAvain);
    // An element made from a ledger parcel has an empty old key, which is no number and so is not
    // registered.
    if (onAvain && !vanhatAvaimet_.contains(vanha))
        vanhatAvaimet_.insert(vanha, i);
    return i;
}

qint32 LisaaPeruslohkoKiertoon(plandb::Kiertokirjoitin& uusi, const QString& tunnus, const QString& nimi)
{
    // Stays -1 when lisaaPeruslohko throws, since the assignment is then not reached; callers test
    // for a negative key.
    qint32 avain = -1;
    plandb::ohjelmavirheella("Lisää peruslohko kiertoon", [&] {
        avain = uusi.lisaaPeruslohko(tunnus, nimi);
        return true;
    });
    return avain;
}

// Works in three passes: it collects the old base parcels, adds each to the new plan, and then
// copies the entries through a map from old keys to new ones.
bool SiirraKiertohistoria(const Database& vanha, plandb::Kiertokirjoitin& uusi,
                          PeruslohkonUudelleenNumerointi& uudelleenNumerointi)
{
    return plandb::ohjelmavirheella("Käsittele kiertotapahtumat", [&] {
        auto lohkot = vanha.prepare("SELECT * FROM KIERTOLOHKOT ORDER BY rowid");
        while (lohkot.next())
            uudelleenNumerointi.lisaa({lohkot.textOr("sPeruslohkonTunnus", QString()).trimmed(),
                                       lohkot.textOr("sPeruslohkonNimi", QString()).trimmed(),
                                       QString::number(lohkot.int32Or("lAvain", 0)), QString()});
        for (int i = 0; i < uudelleenNumerointi.koko(); ++i) {
            auto& alkio = uudelleenNumerointi[i];
            const qint32 avain = LisaaPeruslohkoKiertoon(uusi, alkio.tunnus, alkio.nimi);
            // A base parcel that was not added keeps its empty new key, and the map below leaves
            // it out.
            if (avain >= 0)
                alkio.uusiAvain = QString::number(avain);
        }
        // Base parcels without any entry table are a complete transfer as well.
        if (!vanha.hasTable("KIERROT"))
            return true;
        // Each old key leads to the base parcel first found with it; an entry
        // under no base parcel, or under one not added, would be shown nowhere.
        QHash<qint32, qint32> avaimet;
        // With old keys 7, 9 and 7 at indexes 0, 1 and 2, etsiVanhaAvain(7) gives 0, so index 2 is
        // passed over and 7 leads to the new key of index 0. If index 0 was not added, 7 is left
        // out altogether.
        for (int i = 0; i < uudelleenNumerointi.koko(); ++i) {
            const auto& alkio = uudelleenNumerointi[i];
            bool onAvain = false;
            const qint32 vanhaAvain = alkio.vanhaAvain.toInt(&onAvain);
            if (onAvain && uudelleenNumerointi.etsiVanhaAvain(vanhaAvain) == i && !alkio.uusiAvain.isEmpty())
                avaimet.insert(vanhaAvain, alkio.uusiAvain.toInt());
        }
        uusi.kopioiKierrot(vanha, avaimet);
        return true;
    });
}

Lannoitusmuistio10::Lannoitusmuistio10() = default;
Lannoitusmuistio10::~Lannoitusmuistio10() = default;

void Lannoitusmuistio10::avaa(const Database& vanha)
{
    // The slots' columns the page has, not its whole row: a column it lacks is
    // met when read, as with the whole row.
    const QStringList olemassa = vanha.columns("KIRJANPITO_2");
    // Heads the list so that the query is valid even when the table has none of the slot columns.
    QStringList sarakkeet{"rowid"};
    const auto& [lannoitteet, lannat] = muistionSarakkeet();
    for (const auto* paikat : {&lannoitteet, &lannat})
        for (const auto& [nimi, maara] : *paikat)
            for (const QString& sarake : {nimi, maara})
                if (olemassa.contains(sarake, Qt::CaseInsensitive))
                    sarakkeet << '"' + sarake + '"';
    // Kept for the whole run; lue() resets it and binds the next parcel. If a parcel has several
    // rows, the first one stored is used.
    toinenRivi_ = std::make_unique<Statement>(vanha.prepare("SELECT " + sarakkeet.join(", ") +
                                                            " FROM KIRJANPITO_2 WHERE fKeyLohko = ?1 ORDER BY rowid "
                                                            "LIMIT 1"));
}

bool Lannoitusmuistio10::lue(const Statement& kirjanpito, const Historiasiirrot& siirrot, QString& lannoitteet,
                             QString& lannat)
{
    // Null until avaa() has run, so that call must come first.
    Statement& rivi = *toinenRivi_;
    rivi.reset();
    rivi.bind(1, kirjanpito.int32Or("fKeyLohko", 0));
    // Tested before the choices in siirrot, so a parcel without its second page ends the whole
    // transfer even when neither fertilisers nor manure were asked for. The false goes back
    // through tapahtuma() and muodosta().
    if (!rivi.next()) {
        common::show("Kirjanpitotaulun lannoiteosaa ei löydy. Muistiinpanoja ei voida siirtää.",
                     common::Icon::Information);
        return false;
    }
    const auto& [lannoitteet9, lannat6] = muistionSarakkeet();
    if (siirrot.lannoitus)
        for (int n = 1; n <= 9; ++n) {
            const auto& [nimenSarake, maaranSarake] = lannoitteet9[n - 1];
            const QString nimi = rivi.textOr(nimenSarake, QString()).trimmed();
            if (nimi.isEmpty())
                continue;
            const QString maara = rivi.textOr(maaranSarake, QString()).trimmed();
            // The slot's own number is kept: with slots 1 and 3 filled the lines begin "1. " and
            // "3. ". Without an amount the line is just the number and the name.
            lannoitteet += QString::number(n) + ". " + nimi + (maara.isEmpty() ? QString() : ", " + maara + " kg/ha") +
                           Rivinvaihto;
        }
    if (siirrot.lannanKaytto)
        for (int n = 1; n <= 6; ++n) {
            const auto& [nimenSarake, maaranSarake] = lannat6[n - 1];
            const QString nimi = rivi.textOr(nimenSarake, QString()).trimmed();
            if (nimi.isEmpty())
                continue;
            // An amount of blanks is still an amount; only an empty one is none.
            const QString maara = rivi.textOr(maaranSarake, QString());
            lannat += nimi + (maara.isEmpty() ? QString() : ", " + maara.trimmed() + " m3/ha") + Rivinvaihto;
        }
    return true;
}

// Built from the same column list that avaa() and lue() use, so a change to the slots reaches all
// three. The columns are named whatever siirrot asks for.
plandb::TableReads Lannoitusmuistio10::luettavat() const
{
    QStringList sarakkeet{"fKeyLohko"};
    const auto& [lannoitteet, lannat] = muistionSarakkeet();
    for (const auto* paikat : {&lannoitteet, &lannat})
        for (const auto& [nimi, maara] : *paikat)
            sarakkeet << nimi << maara;
    return {{"KIRJANPITO_2", sarakkeet}};
}

void LannoitusmuistioVanha::avaa(const Database& vanha)
{
    // The column's presence tells whether this ledger has a fourth slot; lue() counts up to this
    // number.
    lannoitteita_ = vanha.hasColumn("KIRJANPITO", "lannoite4") ? 4 : 3;
}

// Everything needed is on the ledger row itself, so there is no second query and no case that
// returns false.
bool LannoitusmuistioVanha::lue(const Statement& kirjanpito, const Historiasiirrot& siirrot, QString& lannoitteet,
                                QString& lannat)
{
    if (siirrot.lannoitus)
        for (int n = 1; n <= lannoitteita_; ++n) {
            const QString sarake = QString("lannoite%1").arg(n);
            const QString nimi = kirjanpito.textOr(sarake, QString()).trimmed();
            if (nimi.isEmpty())
                continue;
            // A name "A" in lannoite2 with 300 in lannoite2kgHa gives "2. A, 300 kg/ha".
            lannoitteet += QString::number(n) + ". " + nimi + ", " +
                           kirjanpito.textOr(sarake + "kgHa", QString()).trimmed() + " kg/ha" + Rivinvaihto;
        }
    if (siirrot.lannanKaytto) {
        const QString lanta = kirjanpito.textOr("lanta", QString()).trimmed();
        if (!lanta.isEmpty())
            lannat += lanta + ", " + kirjanpito.textOr("lantaM3Ha", QString()).trimmed() + " m3/ha" + Rivinvaihto;
    }
    return true;
}

plandb::TableReads LannoitusmuistioVanha::luettavat() const
{
    QStringList sarakkeet;
    // A fixed 3 and not lannoitteita_, so the answer does not depend on avaa() having been called.
    for (int n = 1; n <= 3; ++n)
        sarakkeet << QString("lannoite%1").arg(n) << QString("lannoite%1kgHa").arg(n);
    sarakkeet << "lanta"
              << "lantaM3Ha";
    // The fourth fertiliser is read, with its amount, when the ledger has it.
    return {{"KIRJANPITO", sarakkeet}, {"KIRJANPITO", {"lannoite4kgHa"}, false, "lannoite4"}};
}

bool MuodostaHistoriatapahtumat(const QString& vanhaPolku, const QString& uusiPolku, const Historiasiirrot& siirrot,
                                Lannoitusmuistio& muistio)
{
    return plandb::ohjelmavirheella(muistio.konteksti(), [&] {
        const Database vanha = Database::open(vanhaPolku);
        // The new database is a temporary that lives to the end of this expression and so through
        // the whole of muodosta(). Storing the Historia object first and running it in a later
        // statement would leave the database destroyed before the work began.
        return Historia(vanha, Database::open(uusiPolku), siirrot, muistio).muodosta();
    });
}

plandb::TableReads luettavat::MuodostaHistoriatapahtumat(const Lannoitusmuistio& muistio)
{
    // The ledger's other columns are read as far as the plan's version has them;
    // the rotation is carried when the plan has one.
    const plandb::Kasviryhmanpiirteet& nurmi = plandb::piirteet(plandb::Kasviryhma::Nurmi);
    // Lists the columns that Historia and SiirraKiertohistoria read directly. Those read through
    // teksti() are left out, as it gives an empty text for a missing column. A new direct read has
    // to be added here too.
    plandb::TableReads historia{
        {"TILA", {"suunnitteluvuosi"}},
        {"KIRJANPITO", {"fKeyLohko"}},
        {"LOHKOT", {"keyLohko", "perLohTunnus", "Lohko", "kasvuLohTunnus", "Pala", "tauluTamaVuosi", "fKeyTamaVuosi"}},
        {nurmi.taulu, {nurmi.avain, "sPerustVuosi"}},
        {"KIERTOLOHKOT", {"lAvain", "sPeruslohkonTunnus", "sPeruslohkonNimi"}, true},
        {"KIERROT", {"lFKeyPeruslohko"}, true},
    };
    // The memo adds its own tables, since they depend on the variant in use.
    return historia + muistio.luettavat();
}

} // namespace records
