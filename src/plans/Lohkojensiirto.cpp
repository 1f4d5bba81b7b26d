#include "plans/Lohkojensiirto.h"

#include "common/Presenter.h"
#include "common/Syottosaanto.h"
#include "maps/KartanAvain.h"
#include "plandb/Frame.h"
#include "plandb/KartanAvaimet.h"
#include "plandb/Kirjoitussuoja.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/Tasetaulut.h"
#include "plandb/Tila.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "plans/Lahdesuunnitelma.h"
#include "plans/Lannansiirto.h"
#include "plans/MistaLannoiteLuetaan.h"
#include "plans/Siirtoikkunat.h"
#include "plans/Tilansiirto.h"
#include "platform/db/Database.h"
#include "platform/db/OnePassCache.h"
#include "platform/db/Transaction.h"
#include "records/Kirjanpitosyotteet.h"
#include "records/Taseidenkopiointi.h"

#include <QHash>
#include <algorithm>
#include <memory>

namespace plans {

namespace {

using platform::db::Database;

constexpr qint32 KartanOhje = 5510;

QString tunnus(const LohkoTietue& lohko)
{
    return "\"" + lohko.Lohko.trimmed() + " " + lohko.kasvuLohTunnus.trimmed() + "\"";
}

std::array<qint16*, KirjanpidonPerustiedot::SiirtyviaRavinteita> siirtyvat(LohkoTietue& lohko)
{
    return {&lohko.edVuodenN, &lohko.edVuodenP, &lohko.edVuodenK, &lohko.edVuodenYmpN, &lohko.edVuodenYmpP};
}

void nollaaSiirtyvat(LohkoTietue& lohko)
{
    for (qint16* arvo : siirtyvat(lohko))
        *arvo = 0;
}

// The nutrients the parcel carries into the new year, from its old ledger row.
// False when the user stops the work, or when a carried figure is past its
// ledger box's rule (told).
bool siirtyvatKirjanpidosta(LohkoTietue& lohko, const KirjanpidonPerustiedot& kirjanpito)
{
    const bool suunniteltu = lohko.fKeyTamaVuosi != 0;
    if (kirjanpito.siirtyvat[4].trimmed().isEmpty()) {
        const QString syy =
            suunniteltu ? " on suunnitelma mutta sen ymp.tuen tasekirjanpito on täyttämättä (N tai P). Siirtyvät "
                          "ravinteet luetaan AINA kirjanpidosta. Todennäköisesti on kysymys virheestä. "
                        : " kirjanpidosta puuttuu ymp.tuen ravinnetase (N tai P). Siirtyvät ravinteet luetaan AINA "
                          "kirjanpidosta. Kysymyksessä voi olla virhe.";
        // Stopping is what stores nothing: the new plan is made in one transaction.
        if (common::ask("Lohkolla   " + tunnus(lohko) + syy + "\nKeskeytetäänkö uuden suunnitelman luominen.",
                        common::Icon::Warning, common::Buttons::YesNo, common::Answer::Yes) == common::Answer::Yes)
            return false;
    }
    const bool kirjattu = std::any_of(kirjanpito.siirtyvat.begin(), kirjanpito.siirtyvat.end(),
                                      [](const QString& teksti) { return !teksti.trimmed().isEmpty(); });
    if (kirjattu) {
        const auto arvot = siirtyvat(lohko);
        for (int i = 0; i < KirjanpidonPerustiedot::SiirtyviaRavinteita; ++i) {
            *arvot[i] = plandb::siirtyvaRavinne(kirjanpito.siirtyvat[i]);
            // A figure the ledger's box would not take as typed is told, naming the
            // parcel, and the work stops: the plan is made in one transaction.
            const QString sarake = KirjanpidonPerustiedot::SiirtyvienSarakkeet[i];
            if (const auto ruutu = records::KirjanpitosarakkeenRuutu(sarake);
                ruutu && common::ilmoitaVika(ruutu->otsikko + ", lohko " + lohko.Lohko.trimmed() + " " +
                                                 lohko.kasvuLohTunnus.trimmed(),
                                             QString::number(-*arvot[i]), records::KirjanpitokentanSaanto(ruutu->laji)))
                return false;
        }
        return true;
    }
    if (!suunniteltu) {
        // Yes keeps what the old parcel row carried, and so does no one's answer.
        if (common::ask(
                "Lohkolla  " + tunnus(lohko) +
                    " ei ole kirjapidossa siirtyviä ravinteita.\nLuetaanko kaikki siirtyvät ravinteet "
                    "aikaisemman vuoden tiedoista (vastaa \"Kyllä\"), vai merkitäänkö nollaksi (vastaa \"Ei\").",
                common::Icon::Question, common::Buttons::YesNo, common::Answer::Yes) == common::Answer::Yes)
            return true;
    } else {
        common::show("Lohkolla  " + tunnus(lohko) +
                         " kirjanpitoon ei ole merkitty siirtyviä ravinteita.\nOhjelma merkitsee siirtyvät nollaksi.",
                     common::Icon::Warning);
    }
    nollaaSiirtyvat(lohko);
    return true;
}

// The balance entries and the user's own crop analyses. Neither stops the work:
// a failed copy leaves nothing of itself behind, and the user is told.
void siirraTaseet(const Lahdesuunnitelma& lahde, const QString& uusi)
{
    if (!lahde.siirretaankoTaseet())
        return;
    if (basTaselaskenta::OnkoTasetauluOlemassa(lahde.polku()) &&
        !basTaselaskenta::KopioiTaseetKohdesuunnitelmaan(lahde.polku(), uusi))
        common::show("Tasetietoja ei saatu kopioitua.", common::Icon::Warning);
    if (basTaselaskenta::OnkoNimiketauluOlemassa(lahde.polku()))
        basTaselaskenta::KopioiOmatAnalyysit(lahde.polku(), uusi);
}

void pudotaSuunnitelma(LohkoTietue& lohko)
{
    lohko.fKeyTamaVuosi = 0;
    lohko.tauluTamaVuosi = "UUSI ";
    lohko.fKeyVilja = 0;
    lohko.fKeyNurmi = 0;
    lohko.fKeyMuut = 0;
    lohko.fKeyMarja = 0;
    lohko.fKeyKalSu = 0;
}

class Siirto {
public:
    Siirto(const Lahdesuunnitelma& lahde, const QString& uusiPolku, Siirtoikkunat& ikkunat)
        : lahde_(lahde), uusi_(uusiPolku), ikkunat_(ikkunat)
    {
    }

    // The opening: the map-link question, the parcel list, the old links.
    bool avaa()
    {
        if (basTIEDOSTOT::OnkoKartanAvaimia(lahde_.polku())) {
            tapa_ = ikkunat_.siirretaankoKartanLiitokset();
            if (tapa_ == MistaLannoiteLuetaan::LiitoksetHylatty)
                return false;
        }
        if (!lahde_.lueLohkoavaimet(avaimet_))
            return false;
        if (avaimet_.isEmpty())
            common::show("Suunnitelmassa ei ole yhtään lohkoa.");
        if (!basTIEDOSTOT::LueKartanAvaimet(lahde_.polku(), vanhatLiitokset_)) {
            common::show("Karttojen liitoksia ei pystytä lukemaan. Ne on muodostettava uudelleen.",
                         common::Icon::Warning);
            vanhatLiitokset_.clear();
            tapa_ = MistaLannoiteLuetaan::LiitoksetJatetaan;
        }
        // Each parcel's first link, found without walking the list for every parcel.
        for (int i = vanhatLiitokset_.size() - 1; i >= 0; --i)
            ensimmainenLiitos_.insert(vanhatLiitokset_[i].lFKeyLohko, i);
        return true;
    }

    bool siirraLohkot()
    {
        for (const qint32 avain : std::as_const(avaimet_))
            if (!siirraLohko(avain))
                return false;
        return true;
    }

    bool siirraMuut(bool siirraLannat)
    {
        if (!SiirraTilanTiedot(lahde_, uusi_, ikkunat_))
            return false;
        QString tamaVuosi, edVuosi;
        if (!basTIEDOSTOT::LueTilanMuistiinpanot(lahde_.polku(), tamaVuosi, edVuosi))
            tamaVuosi.clear();
        if (!basTIEDOSTOT::TallennaTilanMuistiinpanot(uusi_, QString(), tamaVuosi))
            return false;
        if (siirraLannat && !SiirraLannat(lahde_, uusi_, ikkunat_))
            return false;
        if (tapa_ == MistaLannoiteLuetaan::LiitoksetSiirretaan &&
            !basTIEDOSTOT::TallennaKartanAvaimet(uusi_, uudetLiitokset_))
            return false;
        return true;
    }

    // After the commit: the links leave the old plan, or stay there, with the
    // user told which.
    void viimeisteleLiitokset()
    {
        if (tapa_ == MistaLannoiteLuetaan::LiitoksetSiirretaan) {
            // Another program may have the old plan open: its links then stay.
            if (const auto lukko = plandb::PlanLock::take(lahde_.polku()))
                basTIEDOSTOT::TallennaKartanAvaimet(lahde_.polku(), {});
            if (!uudetLiitokset_.isEmpty())
                kerro("1)  Kartta on siirretty uuden suunnitelman käyttöön. Älä liitä samaa karttaa vanhaan "
                      "suunnitelmaan.\r2)  Poista tarvittaessa kartalle tehdyt edellisen vuoden "
                      "viljelymuisiinpanot.\r\rOhje: paina F1");
        } else if (tapa_ == MistaLannoiteLuetaan::LiitoksetJatetaan && !vanhatLiitokset_.isEmpty()) {
            kerro("Kartta on jätetty entisen suunnitelman käyttöön. Älä liitä samaa karttaa uuteen "
                  "suunnitelmaan.\rOhje: paina F1");
        }
    }

private:
    bool siirraLohko(qint32 vanhaAvain)
    {
        LohkoTietue lohko;
        if (!lahde_.lueLohko(vanhaAvain, lohko))
            return true;
        clsColLohkonNaytteet naytteet;
        if (!lahde_.lueNaytteet(vanhaAvain, naytteet))
            return false;
        KirjanpidonPerustiedot kirjanpito;
        bool onRivi = false;
        if (!lahde_.lueKirjanpito(vanhaAvain, kirjanpito, onRivi))
            return false;
        if (!onRivi)
            nollaaSiirtyvat(lohko);
        else if (!siirtyvatKirjanpidosta(lohko, kirjanpito))
            return false;
        pudotaSuunnitelma(lohko);

        qint32 uusiAvain = 0;
        if (!basTIEDOSTOT::LisaaLohko(uusi_, lohko, uusiAvain) ||
            !basTIEDOSTOT::KirjoitaKirjanpidonPerustiedot(uusi_, uusiAvain, kirjanpito, lahde_.tasausvuosi()) ||
            !basTIEDOSTOT::TallennaLohkonNaytteet(uusi_, uusiAvain, naytteet))
            return false;

        const auto liitos = ensimmainenLiitos_.constFind(vanhaAvain);
        if (liitos != ensimmainenLiitos_.cend()) {
            const clsKartanAvaimet& vanha = vanhatLiitokset_[*liitos];
            basSUUNNITELMA::LisaaKartanAvain(uudetLiitokset_, uusiAvain, vanha.sKartanPolkunimi, vanha.sFKeyPolygon);
        }
        return true;
    }

    static void kerro(const QString& teksti)
    {
        common::Message viesti;
        viesti.text = teksti;
        viesti.icon = common::Icon::Information;
        viesti.helpContext = KartanOhje;
        common::show(viesti);
    }

    const Lahdesuunnitelma& lahde_;
    const QString& uusi_;
    Siirtoikkunat& ikkunat_;
    int tapa_ = 0;
    QList<qint32> avaimet_;
    QList<clsKartanAvaimet> vanhatLiitokset_;
    QHash<qint32, int> ensimmainenLiitos_;
    QList<clsKartanAvaimet> uudetLiitokset_;
};

// The old plan is read parcel by parcel: one read transaction over the whole
// work spares the engine taking the file's lock for every statement. Without it
// (a file that will not open) the readers meet the fault themselves and tell it.
std::unique_ptr<platform::db::Transaction> lukuTapahtuma(const QString& polku)
{
    try {
        return std::make_unique<platform::db::Transaction>(Database::open(polku),
                                                           platform::db::Transaction::Kind::Read);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The old plan is read through once, a parcel after another and each table of
// history whole, and nothing of it is written until the work is done.
std::unique_ptr<platform::db::OnePassCache> lukuKerran(const QString& polku)
{
    try {
        return std::make_unique<platform::db::OnePassCache>(Database::open(polku));
    } catch (const std::exception&) {
        // The reading itself tells of a file that cannot be read.
        return nullptr;
    }
}

// Each parcel is stored in a savepoint of its own within the one transaction,
// and the engine keeps what a savepoint would undo in a file of its own: kept in
// memory for the work, it costs no writes. Set back after.
class SavepointitMuistissa {
public:
    explicit SavepointitMuistissa(const Database& tietokanta) : tietokanta_(tietokanta)
    {
        tietokanta_.execute("PRAGMA temp_store = MEMORY");
    }
    ~SavepointitMuistissa()
    {
        try {
            tietokanta_.execute("PRAGMA temp_store = DEFAULT");
        } catch (const std::exception&) {
            // The connection keeps its journal in memory; nothing is lost.
        }
    }
    SavepointitMuistissa(const SavepointitMuistissa&) = delete;
    SavepointitMuistissa& operator=(const SavepointitMuistissa&) = delete;

private:
    const Database& tietokanta_;
};

} // namespace

bool SiirraLohkot(const Lahdesuunnitelma& lahde, const QString& uusiPolku, bool siirraLannat, Siirtoikkunat& ikkunat,
                  QString& tilanNimi, QString& vuosi, const std::function<bool()>& valmis)
{
    Siirto siirto(lahde, uusiPolku, ikkunat);
    try {
        const Database uusi = Database::open(uusiPolku);
        const SavepointitMuistissa savepointit(uusi);
        platform::db::Transaction tapahtuma(uusi);
        const auto luku = lukuTapahtuma(lahde.polku());
        const auto kerran = lukuKerran(lahde.polku());
        if (!siirto.avaa() || !siirto.siirraLohkot() || !siirto.siirraMuut(siirraLannat))
            return false;
        basTIEDOSTOT::LueTilanNimi(uusiPolku, tilanNimi, vuosi);
        // The rotation history and the balance records; neither stops the work.
        if (!lahde.muodostaHistoriatapahtumat(uusiPolku, ikkunat.kysyHistoriasiirrot()))
            common::show("Tarkasta kiertohistoria virheiden varalta.", common::Icon::Information);
        siirraTaseet(lahde, uusiPolku);
        tapahtuma.commit();
    } catch (const std::exception& virhe) {
        return plandb::reportProgramError("Uusi suunnitelma", virhe);
    }
    if (valmis && !valmis())
        return false;
    siirto.viimeisteleLiitokset();
    return true;
}

} // namespace plans
