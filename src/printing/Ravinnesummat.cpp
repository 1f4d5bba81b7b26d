#include "printing/Ravinnesummat.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "fertilisers/Varastolaskenta.h"
#include "plandb/LantalajiTietue.h"
#include "printing/basTULOSTE.h"
#include "state/GLOBAL.h"
#include "state/basLANLOMAKE.h"

#include <array>

namespace basTULOSTE {

namespace {

using Ravinteet = std::array<double, 3>; // kg of N, P and K

void lisaaRivi(QList<Tulosterivi4>& rivit, const QString& nimi, const Ravinteet& r)
{
    LisaaTulosterivi(rivit, nimi, common::Str(r[0]), common::Str(r[1]), common::Str(r[2]));
}

Ravinteet operator+(const Ravinteet& a, const Ravinteet& b)
{
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

} // namespace

std::optional<QList<Tulosterivi4>> RavinnesummienRivit(const LannoiteTaulukkoTyyppi& lannoitteet,
                                                       const LantalajiTaulukkoTyyppi& lantalajit,
                                                       const clsColKaytetytLannat& kaytetytLannat,
                                                       double suunniteltuAla)
{
    QList<Tulosterivi4> rivit = UudetTulosterivit4();

    Ravinteet lannoitteista{};
    bool lannoitteita = false;
    for (qsizetype j = 1; j < lannoitteet.size(); ++j) {
        const LannoiteTietue& l = lannoitteet[j];
        if (l.kaytetty <= 0)
            continue;
        // Single precision, as the catalogue keeps its figures.
        const Ravinteet r{common::Int(l.n / 100.0f * l.kaytetty), common::Int(l.p / 100.0f * l.kaytetty),
                          common::Int(l.k / 100.0f * l.kaytetty)};
        lisaaRivi(rivit, l.nimi.trimmed() + " " + l.NPK.trimmed() + "," + common::Str(common::Int(l.kaytetty)) + " kg",
                  r);
        lannoitteista = lannoitteista + r;
        lannoitteita = true;
    }
    if (lannoitteita) {
        lisaaRivi(rivit, "** Lannoitteet yhteensä", lannoitteista);
        LisaaTulosterivi(rivit, "", "", "", "");
    }

    // Element 0 is the "-" row of no manure.
    Ravinteet lannasta{};
    bool lantaa = false;
    for (qsizetype j = 1; j < lantalajit.size(); ++j) {
        const LantalajiTietue& l = lantalajit[j];
        if (plandb::onPaikanpitaja(l))
            continue;
        // Tonnes without a volume weight have no m3: they count by the tonne, as
        // the crop printouts count them, in whole tonnes as the m3 are whole.
        const double tonnit =
            LANNOITA::KokonaisetKuutiot(LANNOITA::LaskeLannanTonnitIlmanTilavuuspainoa(l.keyLantalaji, kaytetytLannat));
        if (l.kaytettyM3 <= 0 && tonnit <= 0)
            continue;
        QStringList maarat;
        Ravinteet r{};
        if (l.kaytettyM3 > 0) {
            const float m3 = float(l.kaytettyM3);
            if (l.pitOnKgPerTonni) {
                const float kerroin = l.kgM3 / 1000.0f;
                r = {common::Int(kerroin * l.NPit * m3), common::Int(kerroin * l.PPit * m3),
                     common::Int(kerroin * l.KPit * m3)};
            } else {
                // Contents per m3 times the m3, as the figures shown multiply:
                // 1,8 kg/m3 of 34000 m3 is 61200 kg, not a kilogram less.
                r = {common::Int(common::ProductOfSingles(l.NPit, m3)),
                     common::Int(common::ProductOfSingles(l.PPit, m3)),
                     common::Int(common::ProductOfSingles(l.KPit, m3))};
            }
            maarat << common::Str(int(l.kaytettyM3)) + " m3";
        }
        if (tonnit > 0) {
            // Contents per m3 go per tonne through the type's volume weight; without
            // one the tonnes give nothing, as they give nothing on the crop form.
            const double kerroin = l.pitOnKgPerTonni ? 1.0 : l.kgM3 > 0 ? 1000.0 / l.kgM3 : 0.0;
            r = r + Ravinteet{common::Int(kerroin * l.NPit * tonnit), common::Int(kerroin * l.PPit * tonnit),
                              common::Int(kerroin * l.KPit * tonnit)};
            maarat << common::Str(tonnit) + " t";
        }
        lisaaRivi(rivit, l.nimi + ", " + maarat.join(" ja "), r);
        lannasta = lannasta + r;
        lantaa = true;
    }
    if (lantaa)
        lisaaRivi(rivit, "** Lanta yhteensä", lannasta);

    if (!lannoitteita && !lantaa)
        return std::nullopt;
    LisaaTulosterivi(rivit, "", "", "", "");
    const Ravinteet kaikki = lannoitteista + lannasta;
    lisaaRivi(rivit, "** Kaikki yhteensä:", kaikki);
    const double ala = suunniteltuAla;
    if (ala != 0) {
        const auto hehtaarilta = [&](double kg) { return common::Format(kg / ala, "0.0;0.0"); };
        LisaaTulosterivi(rivit, "** Suunnitellut lohkot keskim:", hehtaarilta(kaikki[0]), hehtaarilta(kaikki[1]),
                         hehtaarilta(kaikki[2]));
    }
    return rivit;
}

bool TeeRavinnesummat(const QString& polku, const GLOBAL::AvoinSuunnitelma& suunnitelma)
{
    LANNOITA::KerroTilavuuspainottomatLantalajit(suunnitelma.LantalajiTaulukko, suunnitelma.colKaytetytLannat);
    const auto rivit =
        RavinnesummienRivit(suunnitelma.LannoiteTaulukko, suunnitelma.LantalajiTaulukko, suunnitelma.colKaytetytLannat,
                            basLANLOMAKE::SuunniteltujenLohkojenAla(suunnitelma));
    if (!rivit) {
        common::show("Suunnitelmassa ei ole tulostettavia rivejä.", common::Icon::Warning);
        return false;
    }
    return basTIEDOSTOT::TallennaYhteenveto4(polku, *rivit);
}

} // namespace basTULOSTE
