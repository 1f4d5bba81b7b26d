#include "plans/Suunnitelmanavaus.h"

#include "common/ErrorBoxes.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/Varastot.h"
#include "fertilisers/basVirheellinenLannoite.h"
#include "plandb/Frame.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanSchema.h"
#include "plandb/Tila.h"
#include "plans/basLANLOMAKE.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "state/GLOBAL.h"

#include <optional>

namespace plans {

namespace {

// Reads this year's crop plan of the current parcel by its crop-table word.
// A word that names no crop table reads nothing and succeeds.
bool lueKasvinSuunnitelma(const QString& polku, const QString& kasvitaulu, GLOBAL::State& tila)
{
    if (!plandb::kasviryhmaSanasta(kasvitaulu))
        return true;
    auto suunnitelmat = tila.kasvisuunnitelmat();
    return basTIEDOSTOT::LueKasvinSuunnitelma(polku, kasvitaulu, tila.LohkoTietue.fKeyTamaVuosi, suunnitelmat);
}

} // namespace

void TyhjennaYhteenvedot(GLOBAL::AvoinSuunnitelma& tila)
{
    tila.ViljaYhteenveto = {ViljaYhteenvetoRivi{}};
    tila.NurmiYhteenveto = {NurmiYhteenvetoRivi{}};
    tila.MuutYhteenveto = {MuutYhteenvetoRivi{}};
    tila.MarjaYhteenveto = {MarjaYhteenvetoRivi{}};
    tila.SuunnitelmaHakemisto = {SuunnitelmaHakemistoAlkio{}};
    tila.LantalajiTaulukko = {LantalajiTietue{}};
}

QString KirjaaLohkonSuunnitelma(const QString& kasvitaulu, qint32 keyLohko, GLOBAL::State& tila)
{
    const auto ryhma = plandb::kasviryhmaSanasta(kasvitaulu);
    if (!ryhma)
        return {};
    qint16 rivinumero = 0;
    const QString teksti = basLANLOMAKE::PaivitaYhteenveto(*ryhma, keyLohko, rivinumero, tila);
    basLANLOMAKE::KirjaaSuunnitelmaHakemistoon(keyLohko, kasvitaulu, rivinumero, teksti, tila.SuunnitelmaHakemisto);
    return teksti;
}

bool LueSuunnitelma(const QString& polku, GLOBAL::State& tila,
                    const std::function<void(const AvattuLohko&)>& lohkoLuettu)
{
    TyhjennaYhteenvedot(tila);
    tila.colKaytetytLannat = {};

    if (!basTIEDOSTOT::LueLannoitteet(polku, tila.LannoiteTaulukko))
        return false;
    // What the check finds is the user's to correct; the plan opens either way.
    basVirheellinenLannoite::TarkistaVirheellisetLannoitteet(polku, tila.LannoiteTaulukko);
    // Without a readable string the fertilisers keep the flags they were read with.
    QString sallitut;
    if (basTIEDOSTOT::LueSallitutLannoitteet(polku, sallitut)) {
        const int lannoitteita = int(tila.LannoiteTaulukko.size()) - 1;
        LANNOITA::AsetaLannoitevalinnat(sovitaSallitutLannoitteet(sallitut, lannoitteita), tila.LannoiteTaulukko);
    }
    if (!basTIEDOSTOT::LueLantalajit(polku, tila.LantalajiTaulukko))
        return false;

    QList<qint32> avaimet;
    if (!basTIEDOSTOT::LueLohkotNimijarjestyksessa(polku, avaimet))
        return false;
    for (const qint32 avain : avaimet) {
        if (!basTIEDOSTOT::LueLohko(polku, avain, tila.LohkoTietue))
            return false;
        const LohkoTietue& lohko = tila.LohkoTietue;
        AvattuLohko rivi{lohko.keyLohko, lohko.sNumeroListassa, lohko.Lohko,          lohko.kasvuLohTunnus,
                         lohko.Pala,     lohko.fKeyKalSu != 0,  lohko.tauluTamaVuosi, {}};
        if (plandb::kasviryhmaSanasta(rivi.kasvitaulu)) {
            // The crop readers answer false without a word for a row that is gone.
            if (!lueKasvinSuunnitelma(polku, rivi.kasvitaulu, tila))
                return basTIEDOSTOT::NaytaLevyvirhe(
                    {platform::db::NoCurrentRecord,
                     QString("Lohkon '%1' suunnitelmaa ei voi lukea").arg(rivi.Lohko.trimmed())});
            rivi.suunnitelmateksti = KirjaaLohkonSuunnitelma(rivi.kasvitaulu, rivi.keyLohko, tila);
        }
        if (lohkoLuettu)
            lohkoLuettu(rivi);
    }
    tila.Varastolista = PERUS::Varastolista(tila.LannoiteTaulukko, tila.LantalajiTaulukko);
    return true;
}

bool AvaaSuunnitelma(const QString& polku, GLOBAL::State& tila,
                     const std::function<void(const AvattuLohko&)>& lohkoLuettu)
{
    std::optional<platform::db::Transaction> avaus;
    try {
        avaus.emplace(platform::db::Database::open(polku));
    } catch (const std::exception& virhe) {
        return plandb::reportDiskError(virhe);
    }
    if (!basTIEDOSTOT::TaydennaSuunnitelmanSarakkeet(polku) || !LueSuunnitelma(polku, tila, lohkoLuettu))
        return false;
    try {
        avaus->commit();
    } catch (const std::exception& virhe) {
        return plandb::reportDiskError(virhe);
    }
    return true;
}

} // namespace plans
