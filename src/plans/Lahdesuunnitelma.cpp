/*
 * Opens an earlier plan file and reads from it what a new plan takes over. AvaaLahdesuunnitelma
 * picks the class from the tables in the file and checks tables, columns and values before it
 * hands the object out, so the read methods run on a plan already checked. Those methods pass the
 * plan's path to the readers of its layout, while luettavat lists the same reads for the check.
 * The two have to change together: a reader missing from the list would meet its faults in the
 * middle of the carry-over.
 */
#include "plans/Lahdesuunnitelma.h"

#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/KartanAvaimet.h"
#include "plandb/KirjanpidonPerustiedot.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanSchema.h"
#include "plandb/PlanValues.h"
#include "plandb/Tables.h"
#include "plandb/Tasetiedot.h"
#include "plandb/Tila.h"
#include "plandb/bas10Versio.h"
#include "plans/Tiedostovalinta.h"
#include "platform/db/Database.h"
#include "records/Historiansiirto.h"
#include "records/PTasausmerkinnat.h"

namespace plans {

bool Lahdesuunnitelma::lueLohkoavaimet(QList<qint32>& avaimet) const
{
    return basTIEDOSTOT::LueLohkoavaimet(polku_, avaimet);
}

bool Lahdesuunnitelma::lueKirjanpito(qint32 keyLohko, KirjanpidonPerustiedot& tiedot, bool& onRivi) const
{
    // tasausvuosi() is virtual: it tells the shared reader whether this plan's ledger has the
    // start-year column, and for an older plan the first call probes the file.
    return basTIEDOSTOT::LueKirjanpidonPerustiedot(polku_, keyLohko, tasausvuosi(), tiedot, onRivi);
}

plandb::TableReads Lahdesuunnitelma::luettavat() const
{
    namespace tiedostot = basTIEDOSTOT::luettavat;
    namespace taseet = basTaselaskenta::luettavat;
    // The ledger's share is built with the same tasausvuosi() that lueKirjanpito passes, so an
    // older plan without the start year is not refused for lacking it.
    plandb::TableReads lukee = tiedostot::LueKartanAvaimet() + tiedostot::LueLohkoavaimet() +
                               tiedostot::LueKirjanpidonPerustiedot(tasausvuosi()) + tiedostot::KopioiTilatiedot() +
                               tiedostot::LueTilanMuistiinpanot() +
                               PTasausmerkinnat::luettavat::TarkistaFosforinTasausruudut();
    // The balance records and the user's own analyses go over when the plan has them.
    for (plandb::TableRead taulu : taseet::LueTasetiedot() + taseet::LueKasvienRavinnepitoisuudet()) {
        taulu.ifPresent = true;
        lukee << taulu;
    }
    return lukee + versionLuettavat();
}

bool Lahdesuunnitelma10::lueLohko(qint32 keyLohko, LohkoTietue& lohko) const
{
    return basTIEDOSTOT::LueLohko(polku(), keyLohko, lohko);
}

bool Lahdesuunnitelma10::lueNaytteet(qint32 keyLohko, clsColLohkonNaytteet& naytteet) const
{
    return basTIEDOSTOT::LueLohkonNaytteet(polku(), keyLohko, naytteet);
}

bool Lahdesuunnitelma10::lueLantalajit(LantalajiTaulukkoTyyppi& taulukko) const
{
    return basTIEDOSTOT::LueLantalajit(polku(), taulukko);
}

bool Lahdesuunnitelma10::lueSuunnittelutapa(Suunnittelutapa& tapa) const
{
    return basTIEDOSTOT::LueSuunnittelutapa(polku(), tapa.tapa, tapa.kotielainlanta, tapa.vahennettyLannoitus,
                                            tapa.laajaperainenNurmituotanto);
}

bool Lahdesuunnitelma10::muodostaHistoriatapahtumat(const QString& uusiPolku,
                                                    const records::Historiasiirrot& siirrot) const
{
    // The type of muistio must be the one versionLuettavat names, or the check would cover other
    // history reads than those made here.
    records::Lannoitusmuistio10 muistio;
    return records::MuodostaHistoriatapahtumat(polku(), uusiPolku, siirrot, muistio);
}

plandb::TableReads Lahdesuunnitelma10::versionLuettavat() const
{
    namespace tiedostot = basTIEDOSTOT::luettavat;
    return tiedostot::LueLohko() + tiedostot::LueLohkonNaytteet() + tiedostot::LueLantalajit() +
           tiedostot::LueSuunnittelutapa() +
           records::luettavat::MuodostaHistoriatapahtumat(records::Lannoitusmuistio10());
}

bool LahdesuunnitelmaVanha::lueLohko(qint32 keyLohko, LohkoTietue& lohko) const
{
    return bas10Versio::LueVanhaLohko(polku(), keyLohko, lohko);
}

bool LahdesuunnitelmaVanha::lueNaytteet(qint32 keyLohko, clsColLohkonNaytteet& naytteet) const
{
    return bas10Versio::LueVanhatNaytteet(polku(), keyLohko, naytteet);
}

bool LahdesuunnitelmaVanha::onSarake(const QString& taulu, const QString& sarake) const
{
    try {
        return platform::db::Database::open(polku()).hasColumn(taulu, sarake);
    } catch (const std::exception&) {
        // The reader that needs the column meets the fault and tells it.
        return true;
    }
}

// The first call probes the file and the answer is kept for the object's life, so later parcels
// open nothing for it. The answer after a failed probe, Mukana, is kept too.
Tasausvuosi LahdesuunnitelmaVanha::tasausvuosi() const
{
    if (!tasausvuosi_)
        tasausvuosi_ = onSarake("KIRJANPITO", "sTasauksenAlVuosi") ? Tasausvuosi::Mukana : Tasausvuosi::Puuttuu;
    return *tasausvuosi_;
}

bool LahdesuunnitelmaVanha::lueLantalajit(LantalajiTaulukkoTyyppi& taulukko) const
{
    return bas10Versio::LueVanhatLantalajit(polku(), taulukko);
}

bool LahdesuunnitelmaVanha::onMolemmatLisatoimenpiteet() const
{
    // The full reader needs both columns. A plan with only iVahennettyLannoitus answers false
    // here, takes the short reader and gets 0 for both measures.
    return onSarake("TILA", "iVahennettyLannoitus") && onSarake("TILA", "iLaajaperainenNurmituotanto");
}

bool LahdesuunnitelmaVanha::lueSuunnittelutapa(Suunnittelutapa& tapa) const
{
    if (onMolemmatLisatoimenpiteet())
        return basTIEDOSTOT::LueSuunnittelutapa(polku(), tapa.tapa, tapa.kotielainlanta, tapa.vahennettyLannoitus,
                                                tapa.laajaperainenNurmituotanto);
    // The oldest plans had neither measure: both count as not given.
    tapa.vahennettyLannoitus = 0;
    tapa.laajaperainenNurmituotanto = 0;
    // The short reader is not handed the two measures, so without the zeros above whatever the
    // caller's struct held would go over.
    return basTIEDOSTOT::LueSuunnittelutapaLyhyt(polku(), tapa.tapa, tapa.kotielainlanta);
}

bool LahdesuunnitelmaVanha::muodostaHistoriatapahtumat(const QString& uusiPolku,
                                                       const records::Historiasiirrot& siirrot) const
{
    records::LannoitusmuistioVanha muistio;
    return records::MuodostaHistoriatapahtumat(polku(), uusiPolku, siirrot, muistio);
}

plandb::TableReads LahdesuunnitelmaVanha::versionLuettavat() const
{
    namespace tiedostot = basTIEDOSTOT::luettavat;
    // The condition has to stay the one lueSuunnittelutapa uses: with the full share in both
    // cases, the oldest plans would be refused for columns that are never read from them.
    return tiedostot::LueLohko() + tiedostot::LueLohkonNaytteet() + tiedostot::LueLantalajit() +
           (onMolemmatLisatoimenpiteet() ? tiedostot::LueSuunnittelutapa() : tiedostot::LueSuunnittelutapaLyhyt()) +
           records::luettavat::MuodostaHistoriatapahtumat(records::LannoitusmuistioVanha());
}

std::unique_ptr<Lahdesuunnitelma> AvaaLahdesuunnitelma(const QString& polku, bool lantalajitMukaan)
{
    // Three outcomes: empty for a file that is no plan or could not be probed, true for this
    // version's layout, false for an older one.
    std::optional<bool> tamaVersio;
    if (Tiedostovalinta::OnkoSuunnitelma(polku)) {
        try {
            tamaVersio =
                platform::db::Database::open(polku, platform::db::Database::Mode::ReadOnly).hasTable("KIRJANPITO_2");
        } catch (const std::exception&) {
            // Told below, as any file that is no plan.
        }
        platform::db::Database::closeIdle(polku);
    }
    if (!tamaVersio) {
        common::show(Tiedostovalinta::EiLuettavaSuunnitelma(polku), common::Icon::Warning);
        return nullptr;
    }
    std::unique_ptr<Lahdesuunnitelma> lahde;
    if (*tamaVersio)
        lahde = std::make_unique<Lahdesuunnitelma10>(polku);
    else
        lahde = std::make_unique<LahdesuunnitelmaVanha>(polku);
    // Told as the plan's own opening tells it; the file is only read.
    const plandb::TableReads luettavat = lahde->luettavat();
    // The manure types are read only when they go over.
    plandb::TableReads arvot;
    // The list without the manure types serves only the value check; checkReads still gets the
    // full list, whatever lantalajitMukaan says.
    for (const plandb::TableRead& taulu : luettavat) {
        if (lantalajitMukaan || taulu.table != plandb::tables::lantalajit().name)
            arvot << taulu;
    }
    const bool ehja = plandb::levyvirheella(polku, [&] {
        const auto tiedosto = platform::db::Database::open(polku, platform::db::Database::Mode::ReadOnly);
        // The layout comes first: the value check reads columns whose presence this call has
        // settled.
        plandb::checkReads(tiedosto, luettavat);
        // A ledger row of a parcel deleted long ago is passed over by the
        // carry-over, as the parcels and the history are read by their parcels.
        plandb::checkReadValues(tiedosto, arvot,
                                {plandb::tables::KIRJANPITO().name, plandb::tables::KIRJANPITO_2().name});
        return true;
    });
    // The handle inside the lambda is gone by now, and the call stands before the refusal so that
    // it is made for a refused file too.
    platform::db::Database::closeIdle(polku);
    if (!ehja)
        return nullptr;
    return lahde;
}

} // namespace plans
