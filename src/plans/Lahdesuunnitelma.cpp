#include "plans/Lahdesuunnitelma.h"

#include "common/Presenter.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/Tila.h"
#include "plandb/bas10Versio.h"
#include "plans/Tiedostovalinta.h"
#include "platform/db/Database.h"
#include "records/Historiansiirto.h"

namespace plans {

bool Lahdesuunnitelma::lueLohkoavaimet(QList<qint32>& avaimet) const
{
    return basTIEDOSTOT::LueLohkoavaimet(polku_, avaimet);
}

bool Lahdesuunnitelma::lueKirjanpito(qint32 keyLohko, KirjanpidonPerustiedot& tiedot, bool& onRivi) const
{
    return basTIEDOSTOT::LueKirjanpidonPerustiedot(polku_, keyLohko, tasausvuosi(), tiedot, onRivi);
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
    records::Lannoitusmuistio10 muistio;
    return records::MuodostaHistoriatapahtumat(polku(), uusiPolku, siirrot, muistio);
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

bool LahdesuunnitelmaVanha::lueSuunnittelutapa(Suunnittelutapa& tapa) const
{
    if (onSarake("TILA", "iVahennettyLannoitus") && onSarake("TILA", "iLaajaperainenNurmituotanto"))
        return basTIEDOSTOT::LueSuunnittelutapa(polku(), tapa.tapa, tapa.kotielainlanta, tapa.vahennettyLannoitus,
                                                tapa.laajaperainenNurmituotanto);
    // The oldest plans had neither measure: both count as not given.
    tapa.vahennettyLannoitus = 0;
    tapa.laajaperainenNurmituotanto = 0;
    return basTIEDOSTOT::LueSuunnittelutapaLyhyt(polku(), tapa.tapa, tapa.kotielainlanta);
}

bool LahdesuunnitelmaVanha::muodostaHistoriatapahtumat(const QString& uusiPolku,
                                                       const records::Historiasiirrot& siirrot) const
{
    records::LannoitusmuistioVanha muistio;
    return records::MuodostaHistoriatapahtumat(polku(), uusiPolku, siirrot, muistio);
}

std::unique_ptr<Lahdesuunnitelma> AvaaLahdesuunnitelma(const QString& polku)
{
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
    if (*tamaVersio)
        return std::make_unique<Lahdesuunnitelma10>(polku);
    return std::make_unique<LahdesuunnitelmaVanha>(polku);
}

} // namespace plans
