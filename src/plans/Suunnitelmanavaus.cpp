#include "plans/Suunnitelmanavaus.h"

#include "common/ErrorBoxes.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/Varastolaskenta.h"
#include "fertilisers/Varastot.h"
#include "fertilisers/basVirheellinenLannoite.h"
#include "plandb/Frame.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanSchema.h"
#include "plandb/PlanValues.h"
#include "plandb/Suunnitelmanluku.h"
#include "plandb/Tila.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "state/GLOBAL.h"
#include "state/basLANLOMAKE.h"

#include <QFileInfo>
#include <array>
#include <optional>

namespace plans {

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

bool KirjaaLohkoUudelleen(const QString& polku, qint32 keyLohko, GLOBAL::State& tila)
{
    const qsizetype paikka = tila.SuunnitelmaHakemisto.paikka(keyLohko);
    if (paikka == 0)
        return true;
    // The reading goes through the current parcel's records, which the plan
    // window and an open form still hold: they come back whatever happens.
    const LohkoTietue lohko = tila.LohkoTietue;
    const ViljaTietue vilja = tila.ViljaTietue;
    const NurmiTietue nurmi = tila.NurmiTietue;
    const MuutTietue muut = tila.MuutTietue;
    const MarjaTietue marja = tila.MarjaTietue;
    const SiemenTietue siemen = tila.SiemenTietue;
    const clsColLanta lannat = tila.colLohkonLannat;
    const Kasvinsuojelurivit kasvinsuojelu = tila.colKasvinsuojelurivit;
    auto suunnitelmat = tila.kasvisuunnitelmat();
    const bool luettu = basTIEDOSTOT::LueLohkoJaSuunnitelma("UUSI ", polku, keyLohko, tila.LohkoTietue, suunnitelmat);
    if (luettu) {
        KirjaaLohkonSuunnitelma(tila.LohkoTietue.tauluTamaVuosi, keyLohko, tila);
        LANNOITA::PaivitaVarastot(tila);
    }
    tila.LohkoTietue = lohko;
    tila.ViljaTietue = vilja;
    tila.NurmiTietue = nurmi;
    tila.MuutTietue = muut;
    tila.MarjaTietue = marja;
    tila.SiemenTietue = siemen;
    tila.colLohkonLannat = lannat;
    tila.colKasvinsuojelurivit = kasvinsuojelu;
    return luettu;
}

namespace {

// Room in each summary for a row per parcel of its crop group.
void varaaYhteenvedot(const QList<plandb::Suunnitelmanluku::Lohko>& lohkot, GLOBAL::AvoinSuunnitelma& tila)
{
    std::array<qsizetype, 4> ryhmittain{};
    for (const auto& lohko : lohkot) {
        if (!lohko.tietue)
            continue;
        if (const auto ryhma = plandb::kasviryhmaSanasta(lohko.tietue->tauluTamaVuosi))
            ++ryhmittain[std::size_t(*ryhma)];
    }
    tila.ViljaYhteenveto.reserve(ryhmittain[std::size_t(plandb::Kasviryhma::Vilja)] + 1);
    tila.NurmiYhteenveto.reserve(ryhmittain[std::size_t(plandb::Kasviryhma::Nurmi)] + 1);
    tila.MuutYhteenveto.reserve(ryhmittain[std::size_t(plandb::Kasviryhma::Muut)] + 1);
    tila.MarjaYhteenveto.reserve(ryhmittain[std::size_t(plandb::Kasviryhma::Marja)] + 1);
}

} // namespace

bool LueSuunnitelma(const QString& polku, GLOBAL::State& tila, const LohkoLuettu& lohkoLuettu)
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

    std::optional<platform::db::Transaction> luku;
    std::optional<plandb::Suunnitelmanluku> suunnitelma;
    const bool luettu = plandb::levyvirheella([&] {
        const auto tietokanta = platform::db::Database::open(polku);
        luku.emplace(tietokanta, platform::db::Transaction::Kind::Read);
        suunnitelma.emplace(tietokanta);
        return true;
    });
    if (!luettu)
        return false;
    const auto& lohkot = suunnitelma->lohkot();
    varaaYhteenvedot(lohkot, tila);
    auto suunnitelmat = tila.kasvisuunnitelmat();
    for (qsizetype i = 0; i < lohkot.size(); ++i) {
        plandb::Suunnitelmanluku::Lohko luettuLohko = suunnitelma->otaLohko(i);
        if (!luettuLohko.tietue) {
            try {
                std::rethrow_exception(luettuLohko.virhe);
            } catch (const std::exception& virhe) {
                return plandb::reportProgramError("Lohkon tietojen lukeminen", virhe);
            }
        }
        tila.LohkoTietue = std::move(*luettuLohko.tietue);
        const LohkoTietue& lohko = tila.LohkoTietue;
        AvattuLohko rivi{lohko.keyLohko,
                         lohko.sNumeroListassa,
                         lohko.Lohko,
                         lohko.kasvuLohTunnus,
                         lohko.Pala,
                         lohko.fKeyKalSu != 0,
                         lohko.tauluTamaVuosi,
                         {},
                         int(i + 1),
                         int(lohkot.size()),
                         {}};
        if (plandb::kasviryhmaSanasta(rivi.kasvitaulu)) {
            // The crop readers answer false without a word for a row that is gone.
            if (!suunnitelma->lueKasvinSuunnitelma(rivi.kasvitaulu, lohko.fKeyTamaVuosi, suunnitelmat))
                return basTIEDOSTOT::NaytaLevyvirhe(
                    {platform::db::NoCurrentRecord,
                     QString("Lohkon '%1' suunnitelmaa ei voi lukea").arg(rivi.Lohko.trimmed())});
            rivi.suunnitelmateksti = KirjaaLohkonSuunnitelma(rivi.kasvitaulu, rivi.keyLohko, tila);
            rivi.kasvinsuojelu = plandb::ryhmanMukaan(*plandb::kasviryhmaSanasta(rivi.kasvitaulu), [&](auto r) {
                using R = decltype(r);
                return R::tietue(suunnitelmat).*R::taulu().kasvinsuojelu;
            });
        }
        if (lohkoLuettu && !lohkoLuettu(rivi))
            return false;
    }
    // Only read: nothing to keep, and a failed end of reading changes nothing.
    try {
        luku->commit();
    } catch (const std::exception&) {
    }
    // What the plan uses and has left follows its crop plans, whatever the file
    // kept: an older program's figures or ones left stale.
    LANNOITA::PaivitaVarastot(tila);
    return true;
}

namespace {

// A plan that lacks a table or a column the plan window and its windows read,
// that will not take the program's own rows, or that holds a value the opening
// cannot use, is refused, naming the file and what is wrong, before anything of
// it is read or written.
bool onkoEhja(const platform::db::Database& tietokanta, const QString& polku)
{
    return plandb::levyvirheella(polku, [&] {
        plandb::checkPlanLayout(tietokanta);
        plandb::checkPlanConstraints(tietokanta);
        plandb::checkPlanValues(tietokanta);
        return true;
    });
}

} // namespace

bool LueAvattuSuunnitelma(const QString& polku, GLOBAL::State& tila, const LohkoLuettu& lohkoLuettu)
{
    std::optional<platform::db::Database> tietokanta;
    std::optional<platform::db::Transaction> avaus;
    try {
        tietokanta.emplace(platform::db::Database::open(polku));
        avaus.emplace(*tietokanta);
    } catch (const std::exception& virhe) {
        return plandb::reportDiskError(virhe);
    }
    if (!onkoEhja(*tietokanta, polku) || !basTIEDOSTOT::TaydennaSuunnitelmanSarakkeet(polku) ||
        !LueSuunnitelma(polku, tila, lohkoLuettu))
        return false;
    try {
        avaus->commit();
    } catch (const std::exception& virhe) {
        return plandb::reportDiskError(virhe);
    }
    return true;
}

void KorjaaTallennetutMaarat(const QString& polku, const GLOBAL::State& tila)
{
    if (QFileInfo(polku).isWritable())
        basTIEDOSTOT::KorjaaKaytetytMaarat(polku, tila.LannoiteTaulukko, tila.LantalajiTaulukko);
}

bool AvaaSuunnitelma(const QString& polku, GLOBAL::State& tila, const LohkoLuettu& lohkoLuettu)
{
    if (!LueAvattuSuunnitelma(polku, tila, lohkoLuettu))
        return false;
    KorjaaTallennetutMaarat(polku, tila);
    return true;
}

} // namespace plans
