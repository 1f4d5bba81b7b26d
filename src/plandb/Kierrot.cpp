#include "plandb/Kierrot.h"

#include "plandb/Frame.h"
#include "platform/db/Database.h"

#include <QSet>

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
