#include "printing/Nakymataulut.h"

#include "crops/KasvinsuojeluMalli.h"
#include "crops/MarjasuunnitelmanNakyma.h"
#include "crops/MuidensuunnitelmanNakyma.h"
#include "crops/NurmisuunnitelmanNakyma.h"
#include "crops/Suunnitelmanakymat.h"
#include "crops/ViljasuunnitelmanNakyma.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Lannoitteet.h"
#include "plandb/RecordBinding.h"
#include "plandb/Tables.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <array>
#include <utility>

namespace printing {

namespace {

using platform::db::Database;
using platform::report::ComputedTable;
using Suunnitelmanakymat::lannoitteenNimi;
using Suunnitelmanakymat::lannoitusValittu;

// A row of a computed table: its values under their columns' names.
using Nakymarivi = QList<std::pair<QString, QVariant>>;

QVariant lippu(bool arvo)
{
    return arvo ? 1 : 0;
}

// The view lists trace fertilisers unless the plan has none chosen.
bool hivenetNakyvat(const QString& teksti)
{
    return teksti != Suunnitelmanakymat::EiValittu;
}

// The rows of the group's crop table in stored order, read as the plan window
// reads a plan. A row that will not read so (the plan window cannot show it
// either) is left out: its parcel prints without the view's figures, and the
// rows of other parcels, or of last year's plans that no parcel prints, do not
// stop the printout.
template <class Ryhma> QList<typename Ryhma::Tietue> kasvinSuunnitelmat(const Database& tietokanta)
{
    const auto& taulu = Ryhma::taulu();
    QList<typename Ryhma::Tietue> suunnitelmat;
    auto rivi = tietokanta.prepare(QString("SELECT * FROM \"%1\" ORDER BY rowid").arg(taulu.table));
    while (rivi.next()) {
        typename Ryhma::Tietue tietue;
        try {
            plandb::readFields(rivi, taulu.fields, tietue);
        } catch (const platform::db::Error&) {
            continue;
        }
        suunnitelmat << tietue;
    }
    return suunnitelmat;
}

// The catalogue the view names the fertilisers from; without a readable one
// each fertiliser keeps the name stored with its plan.
LannoiteTaulukkoTyyppi luettelo(const Database& tietokanta)
{
    return basTIEDOSTOT::Lannoiteluettelo(tietokanta).value_or(LannoiteTaulukkoTyyppi{});
}

// The group's table: the columns are those a row gives, also when there is none.
template <class Ryhma, class Rivi> platform::report::TableComputation nakymataulu(Rivi rivi)
{
    return [rivi = std::move(rivi)](const Database& tietokanta) {
        const LannoiteTaulukkoTyyppi lannoitteet = luettelo(tietokanta);
        ComputedTable taulu;
        for (const auto& sarake : rivi(typename Ryhma::Tietue{}, lannoitteet))
            taulu.columns << sarake.first;
        for (const auto& suunnitelma : kasvinSuunnitelmat<Ryhma>(tietokanta)) {
            QVariantList arvot;
            for (const auto& sarake : rivi(suunnitelma, lannoitteet))
                arvot << sarake.second;
            taulu.rows << arvot;
        }
        return taulu;
    };
}

// For a winter crop the view's N column is the autumn's and a column of its
// own the spring's.
Nakymarivi viljarivi(const ViljaTietue& v, const LannoiteTaulukkoTyyppi& lannoitteet, const Kasvilistat& listat)
{
    const ViljasuunnitelmanNakyma::Tekstit t = ViljasuunnitelmanNakyma::NaytaViljasuunnitelma(
        v, SiemenTietue{}, LohkoTietue{}, listat.viljakasvit, listat.esikasvit, lannoitteet);
    return {{"keyVilja", v.keyVilja},
            {"kasvi", t.lblKasvi},
            {"esikasvi", t.lblEsikasvi},
            {"lanta", t.lblLanta},
            {"kevatN", lippu(t.kevatNNakyvissa)},
            {"tarveN", t.lblTarve[0]},
            {"tarveP", t.lblTarve[1]},
            {"tarveK", t.lblTarve[2]},
            {"tarveKevatN", t.lblTarve[3]},
            {"euTarveN", t.lblEuTarve[0]},
            {"euTarveP", t.lblEuTarve[1]},
            {"euTarveKevatN", t.lblEuTarve[2]},
            {"saantiN", t.lblSaanti[0]},
            {"saantiP", t.lblSaanti[1]},
            {"saantiK", t.lblSaanti[2]},
            {"saantiKevatN", t.lblSaanti[3]},
            {"seurN", t.lblSeurVuodelle[0]},
            {"seurP", t.lblSeurVuodelle[1]},
            {"seurK", t.lblSeurVuodelle[2]},
            {"lannoite1", lannoitteenNimi(v.lanInd, v.lanNimi0, lannoitteet)},
            {"lannoite2Otsikko", t.lblSyysOtsikko},
            {"lannoite2", lannoitteenNimi(v.syysvilInd, v.lanNimi1, lannoitteet)},
            {"hivenet", lippu(hivenetNakyvat(t.lblHivenet))}};
}

Nakymarivi muidenrivi(const MuutTietue& m, const LannoiteTaulukkoTyyppi& lannoitteet)
{
    const MuidensuunnitelmanNakyma::Tekstit t =
        MuidensuunnitelmanNakyma::NaytaMuidensuunnitelma(m, SiemenTietue{}, LohkoTietue{}, lannoitteet);
    return {{"keyMuut", m.keyMuut},
            {"kasvi", t.lblKasvi},
            {"esikasvi", t.lblEsikasvi},
            {"lanta", t.lblLanta},
            {"tarveN", t.lblTarve[0]},
            {"tarveP", t.lblTarve[1]},
            {"tarveK", t.lblTarve[2]},
            {"euTarveN", t.lblEuTarve[0]},
            {"euTarveP", t.lblEuTarve[1]},
            {"saantiN", t.lblSaanti[0]},
            {"saantiP", t.lblSaanti[1]},
            {"saantiK", t.lblSaanti[2]},
            {"seurN", t.lblSeurVuodelle[0]},
            {"seurP", t.lblSeurVuodelle[1]},
            {"seurK", t.lblSeurVuodelle[2]},
            {"lannoite1", lannoitteenNimi(m.lanInd, m.lanNimi, lannoitteet)},
            {"lannoite2", lannoitteenNimi(m.lan2Ind, m.lan2Nimi, lannoitteet)},
            {"hivenet", lippu(hivenetNakyvat(t.lblLannoite3))}};
}

// The three applications and the supplementary fertiliser of a grass or berry
// plan: each fertiliser's name, and whether the plan gives it: its box ticked,
// a fertiliser chosen and, for grass, the application among the cuts planned.
template <class Suunnitelma>
void kerrat(Nakymarivi& rivi, const Suunnitelma& s, const LannoiteTaulukkoTyyppi& lannoitteet, qint16 kertoja)
{
    const std::array<std::pair<qint16, qint16>, 3> valinnat{
        {{s.lan1Ind, s.lan1ruutu}, {s.lan2Ind, s.lan2Ruutu}, {s.lan3Ind, s.lan3ruutu}}};
    const std::array<const QString*, 3> nimet{&s.lan1Nimi, &s.lan2Nimi, &s.lan3Nimi};
    for (int k = 0; k < 3; ++k) {
        const QString kerta = QString::number(k + 1);
        const bool kaytossa = k < kertoja;
        rivi << std::pair<QString, QVariant>{"kerta" + kerta, lippu(kaytossa)}
             << std::pair<QString, QVariant>{"lannoite" + kerta,
                                             lannoitteenNimi(valinnat[k].first, *nimet[k], lannoitteet)}
             << std::pair<QString, QVariant>{
                    "lannoite" + kerta + "Valittu",
                    lippu(kaytossa && lannoitusValittu(valinnat[k].first, valinnat[k].second))};
    }
    const bool taydennys = lannoitusValittu(s.lan4Ind, s.lan4ruutu) && s.lan4Kerralle >= 1 && s.lan4Kerralle <= kertoja;
    rivi << std::pair<QString, QVariant>{"taydennys", lannoitteenNimi(s.lan4Ind, s.lan4Nimi, lannoitteet)}
         << std::pair<QString, QVariant>{"taydennysKerralle", QString::number(s.lan4Kerralle) + ":lle"}
         << std::pair<QString, QVariant>{"taydennysValittu", lippu(taydennys)};
}

// The need, supply and carry-over of N, P and K and the trace-element mark, as
// the grass and berry views give them.
template <class Tekstit> void kierroslukuja(Nakymarivi& rivi, const Tekstit& t)
{
    static const std::array<QString, 3> ravinteet{"N", "P", "K"};
    for (std::size_t i = 0; i < ravinteet.size(); ++i) {
        rivi << std::pair<QString, QVariant>{"tarve" + ravinteet[i], t.lblTarve[i]}
             << std::pair<QString, QVariant>{"saanti" + ravinteet[i], t.lblSaanti[i]}
             << std::pair<QString, QVariant>{"seur" + ravinteet[i], t.lblSeurVuodelle[i]};
    }
    rivi << std::pair<QString, QVariant>{"hivenet", lippu(hivenetNakyvat(t.lblHivenet))};
}

Nakymarivi nurmirivi(const NurmiTietue& n, const LannoiteTaulukkoTyyppi& lannoitteet)
{
    const NurmisuunnitelmanNakyma::Tekstit t =
        NurmisuunnitelmanNakyma::NaytaNurmisuunnitelma(n, SiemenTietue{}, LohkoTietue{}, lannoitteet);
    Nakymarivi rivi{{"keyNurmi", n.keyNurmi}, {"kasvi", t.lblKasvi}, {"lanta", t.lblLanta}};
    kierroslukuja(rivi, t);
    rivi << std::pair<QString, QVariant>{"euTarveN", t.lblEuTarve[0]}
         << std::pair<QString, QVariant>{"euTarveP", t.lblEuTarve[1]};
    kerrat(rivi, n, lannoitteet, NurmisuunnitelmanNakyma::Korjuukertoja(n));
    return rivi;
}

Nakymarivi marjarivi(const MarjaTietue& m, const LannoiteTaulukkoTyyppi& lannoitteet)
{
    const MarjasuunnitelmanNakyma::Tekstit t =
        MarjasuunnitelmanNakyma::NaytaMarjasuunnitelma(m, SiemenTietue{}, LohkoTietue{}, lannoitteet);
    Nakymarivi rivi{{"keyMarjat", m.keyMarjat}, {"kasvi", t.lblKasvi}, {"lanta", t.lblLanta}};
    kierroslukuja(rivi, t);
    // A berry plan has its three applications, whichever it gives.
    kerrat(rivi, m, lannoitteet, 3);
    return rivi;
}

ComputedTable kasvinsuojelurivit(const Database& tietokanta)
{
    ComputedTable taulu{
        {"fd_lSuunnitelmanViiteavain", "fd_sSuunnitelmanViitetaulu", "aine", "maara", "maaraPerHa", "yksikko"}, {}};
    auto rivi = tietokanta.prepare("SELECT * FROM tbKASVINSUOJELU ORDER BY rowid");
    while (rivi.next()) {
        clsKasvinsuojelutietue r;
        try {
            plandb::readFields(rivi, plandb::tables::kasvinsuojeluKentat(), r);
        } catch (const platform::db::Error&) {
            continue; // a row that will not read is left out
        }
        taulu.rows << QVariantList{
            r.lSuunnitelmanViiteavain, r.sSuunnitelmanViitetaulu,
            r.sAineenNimi.trimmed(),   Kasvinsuojelu::Hehtaarimaara(r.dKayttomaaraPerHa, r.sMaaranYksikko.trimmed()),
            r.dKayttomaaraPerHa,       r.sMaaranYksikko.trimmed()};
    }
    return taulu;
}

} // namespace

QHash<QString, platform::report::TableComputation> Nakymataulut(const Kasvilistat& listat)
{
    using plandb::Kasviryhma;
    using plandb::Ryhma;
    const auto vilja = [listat](const ViljaTietue& v, const LannoiteTaulukkoTyyppi& lannoitteet) {
        return viljarivi(v, lannoitteet, listat);
    };
    return {{"VILJANAKYMA", nakymataulu<Ryhma<Kasviryhma::Vilja>>(vilja)},
            {"NURMINAKYMA", nakymataulu<Ryhma<Kasviryhma::Nurmi>>(&nurmirivi)},
            {"MUUTNAKYMA", nakymataulu<Ryhma<Kasviryhma::Muut>>(&muidenrivi)},
            {"MARJANAKYMA", nakymataulu<Ryhma<Kasviryhma::Marja>>(&marjarivi)},
            {"KASVINSUOJELURIVIT", &kasvinsuojelurivit}};
}

} // namespace printing
