#include "printing/Nakymataulut.h"

#include "common/NumberRules.h"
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

#include <QHash>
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

// What the view reads beside a plan: the plan's catalogue, which the view
// names the fertilisers from (without a readable one each fertiliser keeps
// the name stored with its plan), and the seed plans by their key.
struct Lahteet {
    LannoiteTaulukkoTyyppi lannoitteet;
    QHash<qint32, SiemenTietue> siemenet;

    // The plan's seed plan; none (empty) for a plan without one.
    SiemenTietue siemen(qint32 avain) const { return siemenet.value(avain); }
};

// The seed plans of the file, the first stored of each key as a join takes
// it. A row that will not read is left out: its plan shows no seed.
QHash<qint32, SiemenTietue> siemenet(const Database& tietokanta)
{
    QHash<qint32, SiemenTietue> siemenet;
    auto rivi = tietokanta.prepare("SELECT * FROM SIEMEN ORDER BY rowid");
    while (rivi.next()) {
        SiemenTietue siemen;
        try {
            plandb::readFields(rivi, plandb::tables::siemenKentat(), siemen);
        } catch (const platform::db::Error&) {
            continue;
        }
        if (!siemenet.contains(siemen.keySiemen))
            siemenet.insert(siemen.keySiemen, siemen);
    }
    return siemenet;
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

// The group's table: the columns are those a row gives, also when there is none.
template <class Ryhma, class Rivi> platform::report::TableComputation nakymataulu(Rivi rivi)
{
    return [rivi = std::move(rivi)](const Database& tietokanta) {
        const Lahteet lahteet{basTIEDOSTOT::Lannoiteluettelo(tietokanta).value_or(LannoiteTaulukkoTyyppi{}),
                              siemenet(tietokanta)};
        ComputedTable taulu;
        for (const auto& sarake : rivi(typename Ryhma::Tietue{}, lahteet))
            taulu.columns << sarake.first;
        for (const auto& suunnitelma : kasvinSuunnitelmat<Ryhma>(tietokanta)) {
            QVariantList arvot;
            for (const auto& sarake : rivi(suunnitelma, lahteet))
                arvot << sarake.second;
            taulu.rows << arvot;
        }
        return taulu;
    };
}

// A correction as the form shows it: with its sign, "+0;-0;0".
QString korjaus(double kg)
{
    return common::Format(kg, "+0;-0;0");
}

// The field balance the need holds, N and P, and whether it holds one.
template <class Suunnitelma> void peltotase(Nakymarivi& rivi, const Suunnitelma& s)
{
    rivi << std::pair<QString, QVariant>{"peltotase", lippu(s.dPeltotaseN != 0 || s.dPeltotaseP != 0)}
         << std::pair<QString, QVariant>{"peltotaseN", korjaus(s.dPeltotaseN)}
         << std::pair<QString, QVariant>{"peltotaseP", korjaus(s.dPeltotaseP)};
}

// The seed lines: whether the plan has seed and which of its two varieties the
// view names (those not blank); the view's own texts for a plan without seed.
void siemenlinjat(Nakymarivi& rivi, bool kaytossa, const SiemenTietue& siemen, const QString& ilman)
{
    rivi << std::pair<QString, QVariant>{"siemen", lippu(kaytossa)}
         << std::pair<QString, QVariant>{"siemen1", lippu(kaytossa && !siemen.lajike0.trimmed().isEmpty())}
         << std::pair<QString, QVariant>{"siemen2", lippu(kaytossa && !siemen.lajike1.trimmed().isEmpty())}
         << std::pair<QString, QVariant>{"siemenIlman", ilman};
}

// The environmental-aid supply and carry-over, as the view's "ymp.laskelma" rows.
template <class Tekstit> void ympLaskelma(Nakymarivi& rivi, const Tekstit& t)
{
    rivi << std::pair<QString, QVariant>{"euSaantiN", t.lblEusaanti[0]}
         << std::pair<QString, QVariant>{"euSaantiP", t.lblEusaanti[1]};
}
template <class Tekstit> void ympSiirtyva(Nakymarivi& rivi, const Tekstit& t)
{
    rivi << std::pair<QString, QVariant>{"euSeurN", t.lblSeurVuodelleEu[0]}
         << std::pair<QString, QVariant>{"euSeurP", t.lblSeurVuodelleEu[1]};
}

// For a winter crop the view's N column is the autumn's and a column of its
// own the spring's.
Nakymarivi viljarivi(const ViljaTietue& v, const Lahteet& lahteet, const Kasvilistat& listat)
{
    const SiemenTietue siemen = lahteet.siemen(v.fKeySiemen);
    const ViljasuunnitelmanNakyma::Tekstit t = ViljasuunnitelmanNakyma::NaytaViljasuunnitelma(
        v, siemen, LohkoTietue{}, listat.viljakasvit, listat.esikasvit, lahteet.lannoitteet);
    Nakymarivi rivi{{"keyVilja", v.keyVilja},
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
                    {"lannoite1", lannoitteenNimi(v.lanInd, v.lanNimi0, lahteet.lannoitteet)},
                    {"lannoite2Otsikko", t.lblSyysOtsikko},
                    {"lannoite2", lannoitteenNimi(v.syysvilInd, v.lanNimi1, lahteet.lannoitteet)},
                    {"hivenet", lippu(hivenetNakyvat(t.lblHivenet))},
                    {"satotaso", t.lblSatotaso},
                    {"korrensaade", t.lblKorrenvahvistaja},
                    {"euSaantiKevatN", t.lblEusaanti[2]},
                    {"lannoite1Valittu", lippu(v.lanInd != 0)},
                    {"lannoite1Teksti", t.lblLannoite1},
                    {"lannoite2Valittu", lippu(v.syysvilInd != 0)},
                    {"lannoite2Teksti", t.lblLannoite2},
                    {"hivenetTeksti", t.lblHivenet}};
    ympLaskelma(rivi, t);
    ympSiirtyva(rivi, t);
    peltotase(rivi, v);
    siemenlinjat(rivi, v.siemenenKaytto != 0, siemen, t.lblSiemen0);
    return rivi;
}

Nakymarivi muidenrivi(const MuutTietue& m, const Lahteet& lahteet)
{
    const SiemenTietue siemen = lahteet.siemen(m.fKeySiemen);
    const MuidensuunnitelmanNakyma::Tekstit t =
        MuidensuunnitelmanNakyma::NaytaMuidensuunnitelma(m, siemen, LohkoTietue{}, lahteet.lannoitteet);
    Nakymarivi rivi{{"keyMuut", m.keyMuut},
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
                    {"lannoite1", lannoitteenNimi(m.lanInd, m.lanNimi, lahteet.lannoitteet)},
                    {"lannoite2", lannoitteenNimi(m.lan2Ind, m.lan2Nimi, lahteet.lannoitteet)},
                    {"hivenet", lippu(hivenetNakyvat(t.lblLannoite3))},
                    {"lannoite1Valittu", lippu(m.lanInd != 0)},
                    {"lannoite1Teksti", t.lblLannoite1},
                    {"lannoite2Valittu", lippu(m.lan2Ind != 0)},
                    {"hivenetTeksti", t.lblLannoite3}};
    ympLaskelma(rivi, t);
    ympSiirtyva(rivi, t);
    peltotase(rivi, m);
    siemenlinjat(rivi, m.siemenenKaytto != 0, siemen, t.lblSiemen0);
    return rivi;
}

// The three applications and the supplementary fertiliser of a grass or berry
// plan: each fertiliser's name, and whether the plan gives it: its box ticked,
// a fertiliser chosen and, for grass, the application among the cuts planned;
// whether the application is ticked without a fertiliser, which the view
// tells ("Ei väkilannoitetta").
template <class Suunnitelma>
void kerrat(Nakymarivi& rivi, const Suunnitelma& s, const LannoiteTaulukkoTyyppi& lannoitteet, qint16 kertoja)
{
    const std::array<std::pair<qint16, qint16>, 3> valinnat{
        {{s.lan1Ind, s.lan1ruutu}, {s.lan2Ind, s.lan2Ruutu}, {s.lan3Ind, s.lan3ruutu}}};
    const std::array<const QString*, 3> nimet{&s.lan1Nimi, &s.lan2Nimi, &s.lan3Nimi};
    for (int k = 0; k < 3; ++k) {
        const QString kerta = QString::number(k + 1);
        const bool kaytossa = k < kertoja;
        const auto [indeksi, ruutu] = valinnat[k];
        rivi << std::pair<QString, QVariant>{"kerta" + kerta, lippu(kaytossa)}
             << std::pair<QString, QVariant>{"lannoite" + kerta, lannoitteenNimi(indeksi, *nimet[k], lannoitteet)}
             << std::pair<QString, QVariant>{"lannoite" + kerta + "Valittu",
                                             lippu(kaytossa && lannoitusValittu(indeksi, ruutu))}
             << std::pair<QString, QVariant>{"lannoite" + kerta + "Ilman",
                                             lippu(kaytossa && ruutu == 1 && indeksi == 0)};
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
    rivi << std::pair<QString, QVariant>{"hivenet", lippu(hivenetNakyvat(t.lblHivenet))}
         << std::pair<QString, QVariant>{"hivenetTeksti", t.lblHivenet};
    ympSiirtyva(rivi, t);
}

Nakymarivi nurmirivi(const NurmiTietue& n, const Lahteet& lahteet)
{
    const SiemenTietue siemen = lahteet.siemen(n.fKeySiemen);
    const NurmisuunnitelmanNakyma::Tekstit t =
        NurmisuunnitelmanNakyma::NaytaNurmisuunnitelma(n, siemen, LohkoTietue{}, lahteet.lannoitteet);
    Nakymarivi rivi{{"keyNurmi", n.keyNurmi}, {"kasvi", t.lblKasvi}, {"lanta", t.lblLanta}};
    kierroslukuja(rivi, t);
    rivi << std::pair<QString, QVariant>{"euTarveN", t.lblEuTarve[0]}
         << std::pair<QString, QVariant>{"euTarveP", t.lblEuTarve[1]}
         << std::pair<QString, QVariant>{"tuotantomuoto", t.lblTuotantomuoto};
    ympLaskelma(rivi, t);
    kerrat(rivi, n, lahteet.lannoitteet, NurmisuunnitelmanNakyma::Korjuukertoja(n));
    peltotase(rivi, n);
    siemenlinjat(rivi, n.siemenenKaytto == 1, siemen, t.lblSiemen);
    return rivi;
}

Nakymarivi marjarivi(const MarjaTietue& m, const Lahteet& lahteet)
{
    const SiemenTietue siemen = lahteet.siemen(m.fKeySiemen);
    const MarjasuunnitelmanNakyma::Tekstit t =
        MarjasuunnitelmanNakyma::NaytaMarjasuunnitelma(m, siemen, LohkoTietue{}, lahteet.lannoitteet);
    Nakymarivi rivi{{"keyMarjat", m.keyMarjat}, {"kasvi", t.lblKasvi}, {"lanta", t.lblLanta}, {"lajike", t.lblLajike}};
    kierroslukuja(rivi, t);
    // A berry plan has its three applications, whichever it gives.
    kerrat(rivi, m, lahteet.lannoitteet, 3);
    siemenlinjat(rivi, m.siemenenKaytto == 1, siemen, t.lblSiemen);
    return rivi;
}

// The parcel as the views' first line names it: its name and area.
ComputedTable lohkorivit(const Database& tietokanta)
{
    ComputedTable taulu{{"keyLohko", "lohko", "kasvulohko"}, {}};
    auto rivi = tietokanta.prepare("SELECT keyLohko, Lohko, Pala, kasvuLohTunnus FROM LOHKOT ORDER BY rowid");
    while (rivi.next()) {
        LohkoTietue lohko;
        lohko.Lohko = rivi.textOr("Lohko", QString());
        lohko.Pala = rivi.singleOr("Pala", 0);
        const QString tunnus = rivi.textOr("kasvuLohTunnus", QString()).trimmed();
        taulu.rows << QVariantList{rivi.value("keyLohko"), Suunnitelmanakymat::lohko(lohko),
                                   tunnus.isEmpty() ? QString() : "(kasvulohko " + tunnus + ")"};
    }
    return taulu;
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
    const auto vilja = [listat](const ViljaTietue& v, const Lahteet& lahteet) { return viljarivi(v, lahteet, listat); };
    return {{"VILJANAKYMA", nakymataulu<Ryhma<Kasviryhma::Vilja>>(vilja)},
            {"NURMINAKYMA", nakymataulu<Ryhma<Kasviryhma::Nurmi>>(&nurmirivi)},
            {"MUUTNAKYMA", nakymataulu<Ryhma<Kasviryhma::Muut>>(&muidenrivi)},
            {"MARJANAKYMA", nakymataulu<Ryhma<Kasviryhma::Marja>>(&marjarivi)},
            {"LOHKONAKYMA", &lohkorivit},
            {"KASVINSUOJELURIVIT", &kasvinsuojelurivit}};
}

} // namespace printing
