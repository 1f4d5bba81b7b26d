// The grass form's fertiliser of each application, the supplementary
// fertiliser's clearing, the "Ei" buttons, the stocks while the form is open,
// the manure of an application and the manure-P exception of three sizes.
#include "crops/NurmiMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/HivenetMalli.h"
#include "crops/Lippuvahti.h"
#include "crops/Lomakeluvut.h"
#include "crops/Viljalaskenta.h"
#include "fertilisers/Kasviryhma.h"
#include "fertilisers/Kertajono.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/Varastolaskenta.h"
#include "state/GLOBAL.h"

using namespace crops::nurmet;

namespace {

using crops::lomake::arvo;
using crops::lomake::ilmoita;

using crops::lomake::kysy;

const QString& osa(const Kertajono::Osat& osat, int k)
{
    return k == 0 ? osat.tulos1 : k == 1 ? osat.tulos2 : osat.tulos3;
}

} // namespace

// --- The fertiliser of an application -------------------------------------------------

void NurmiMalli::asetaKierroksenPaikka(int k, qint16 lannoite, float kgHa)
{
    asetaPaikka(k, lannoite, kgHa);
}

void NurmiMalli::AsetaKierroksenLannoite(int k, bool valittu)
{
    if (ruudut_.lannoite.at(k) == valittu)
        return;
    ruudut_.lannoite[k] = valittu;
    if (mbLannoiteruutujaAsetetaan_ || !lasketaan())
        return;
    if (valittu)
        kierrosValittu(k);
    else
        kierrosPoistettu(k);
}

void NurmiMalli::kierrosValittu(int k)
{
    const double N = arvo(ruudut_.maara[k][0]), P = arvo(ruudut_.maara[k][1]), K = arvo(ruudut_.maara[k][2]);
    if (N < 0) {
        common::show("Typen tarve oltava suurempi tai yhtäsuuri kuin 0", common::Icon::Warning);
        AsetaKierroksenLannoite(k, false);
        return;
    }
    bool eiLannoitetta = false;
    if (N <= 0 && P <= 0 && K <= 0) {
        if (!kysy("Kaikkien ravinteiden tarve on 0.")) {
            AsetaKierroksenLannoite(k, false);
            kohdeKierros_ = k;
            kohdista(Kohde::Summa);
            return;
        }
        eiLannoitetta = true;
    } else if (N <= 5 && K <= 5 && P <= 3) {
        // No goes on to the choice, so a checked box always has its fertiliser or says it has none.
        eiLannoitetta = kysy("Ravinnetarve on merkityksettömän pieni. Jätetäänkö lannoite valitsematta?");
    }
    if (eiLannoitetta) {
        ruudut_.lannoiteteksti[k] = EiLannoitetta;
        asetaKierroksenPaikka(k, 0, 0);
        return;
    }

    GLOBAL::State& tila = GLOBAL::state();
    LannoitustarveTietue& pyynto = tila.LannoitustarveTietue;
    pyynto = {};
    pyynto.kasvityyppi = QString("vilja").leftJustified(12);
    pyynto.tarveN = float(N);
    pyynto.tarveP = float(P);
    pyynto.tarveK = float(K);
    PaivitaLomakkeenVarastot();
    const Kierrosrajat rajat =
        KierroksenRajat(k, ruudut_.tarve[k][0], ruudut_.vahennys[k][0], ruudut_.tarve[k][1], ruudut_.vahennys[k][1]);
    const bool hyvaksytty = dialogit.lannoitteenValinta && dialogit.lannoitteenValinta(rajat.n, rajat.p, -1);
    const qint16 lannoite = hyvaksytty ? common::CInt(pyynto.tarveN) : 0;
    if (!onkoLannoite(lannoite)) {
        AsetaKierroksenLannoite(k, false);
        return;
    }
    asetaKierroksenPaikka(k, lannoite, pyynto.tarveP);
    NaytaKierroksenLannoite(k, lannoite, pyynto.tarveP);
    if (k < 2 && OnkoMyohempiaLannoitteita(k) && kysy(MyohemmatKysymys))
        PeruKierrostenLannoitteet(k + 1);
    if (TarkistaPoikkeusLannan15kgP(true))
        FRMLaskeTarveYhteensa(true);
    KirjoitaVahennyksetAlkaen(k + 1);
    FRMLaskeRavinnesaanti();
}

void NurmiMalli::kierrosPoistettu(int k)
{
    ruudut_.lannoiteteksti[k] = " -";
    asetaKierroksenPaikka(k, 0, 0);
    if (miTaydennysKerralle == k + 1)
        TyhjennaTaydennyslannoite();
    KirjoitaVahennyksetAlkaen(k + 1);
    if (k < 2 && OnkoMyohempiaLannoitteita(k) && kysy(MyohemmatKysymys))
        PeruKierrostenLannoitteet(k);
    FRMLaskeRavinnesaanti();
}

void NurmiMalli::NaytaKierroksenLannoite(int k, qint16 lannoite, float kgHa)
{
    ruudut_.lannoiteteksti.at(k) = crops::Kierrokset::kierroksenTeksti(lannoite, kgHa);
}

void NurmiMalli::EiKierroksenLannoitetta(int k)
{
    AsetaKierroksenLannoite(k, false);
    if (miTaydennysKerralle == k + 1)
        TyhjennaTaydennyslannoite();
    asetaKierroksenPaikka(k, 0, 0);
    ruudut_.lannoiteteksti.at(k) = EiLannoitetta;
    {
        Lippuvahti vahti(mbLannoiteruutujaAsetetaan_);
        AsetaKierroksenLannoite(k, true);
    }
    FRMLaskeRavinnesaanti();
}

bool NurmiMalli::OnkoMyohempiaLannoitteita(int kerta) const
{
    return ruudut_.OnkoMyohempiaLannoitteita(kerta, kierrosNakyy_);
}

void NurmiMalli::PeruKierrostenLannoitteet(int kerta)
{
    {
        Lippuvahti vahti(mbLannoiteruutujaAsetetaan_);
        if (ruudut_.PeruLannoitteetAlkaen(kerta, miTaydennysKerralle))
            TyhjennaTaydennyslannoite();
    }
    KirjoitaVahennyksetAlkaen(kerta + 1);
}

void NurmiMalli::TyhjennaTaydennyslannoite()
{
    Lippuvahti vahti(mbLannoiteruutujaAsetetaan_);
    NollaaTaydennyslannoite();
}

void NurmiMalli::AsetaTaydennyslannoite(bool valittu)
{
    if (ruudut_.taydennys == valittu)
        return;
    ruudut_.taydennys = valittu;
    if (mbLannoiteruutujaAsetetaan_ || !lasketaan())
        return;
    const GLOBAL::State& tila = GLOBAL::state();
    // Refused before it was given to any application: no reduction changes.
    const auto jatetty = [this] {
        TyhjennaTaydennyslannoite();
        FRMLaskeRavinnesaanti();
        LaskeNurmenSiirtyvat();
    };
    const QString EiVarsinaista = "Varsinainen lannoite on valittava ennen täydennyslannoitetta.";
    if (!valittu) {
        // The application it was given to is where its reductions are taken back from.
        const int kerta = miTaydennysKerralle;
        TyhjennaTaydennyslannoite();
        if (kerta > 0)
            KirjoitaVahennyksetAlkaen(kerta);
        FRMLaskeRavinnesaanti();
        LaskeNurmenSiirtyvat();
        return;
    }
    // Offered up to the last shown application that has its fertiliser.
    int viimeinen = 0;
    for (int k = 0; k < 3; ++k) {
        if (kierrosNakyy_[k] && tila.ValitutLannoitteet[k] != 0)
            viimeinen = k + 1;
    }
    if (viimeinen == 0) {
        common::show(EiVarsinaista, common::Icon::Warning);
        jatetty();
        return;
    }
    QStringList vaihtoehdot;
    for (int kerta = 1; kerta <= viimeinen; ++kerta)
        vaihtoehdot << common::Str(qint64(kerta)) + ". lannoituskerralle";
    const std::optional<qint16> valinta =
        dialogit.vaihtoehto ? dialogit.vaihtoehto("Täydennyslannoite annetaan:", vaihtoehdot) : std::nullopt;
    if (!valinta || *valinta < 0 || *valinta >= viimeinen) {
        jatetty();
        return;
    }
    const int kerta = *valinta + 1;
    if (tila.ValitutLannoitteet[kerta - 1] == 0) {
        common::show(EiVarsinaista, common::Icon::Warning);
        jatetty();
        return;
    }
    ruudut_.taydennysKerta = "-";
    const auto maara = dialogit.maaraaLannoite ? dialogit.maaraaLannoite() : std::nullopt;
    if (!maara || !onkoLannoite(maara->lannoite)) {
        jatetty();
        return;
    }
    const float kgHa = float(common::CInt(maara->kgHa));
    asetaPaikka(3, maara->lannoite, kgHa);
    miTaydennysKerralle = qint16(kerta);
    const LannoiteTietue& l = tila.LannoiteTaulukko[maara->lannoite];
    ruudut_.taydennysteksti = l.nimi.trimmed() + " " + l.NPK + common::Str(kgHa) + " kg";
    ruudut_.taydennysKerta = QString::number(kerta);
    KirjoitaVahennyksetAlkaen(kerta);
    FRMLaskeRavinnesaanti();
    LaskeNurmenSiirtyvat();
}

bool NurmiMalli::jatketaankoHivenet()
{
    // Every shown application needs its box decided; a hidden first one counts as undecided.
    bool kaikki = kierrosNakyy_[0];
    for (int k = 0; k < 3; ++k)
        kaikki = kaikki && (!kierrosNakyy_[k] || ruudut_.lannoite[k]);
    return kaikki || kysy("Koska kaikkia lannoitetta ei ole valittu, niiden mahdollisesti sisältämiä "
                          "hivenravinteita ei voida huomioida. Jatketaanko?");
}

void NurmiMalli::PaivitaLomakkeenVarastot()
{
    const GLOBAL::State& tila = GLOBAL::state();
    // The stored plan's checked rounds come back; the supplementary neither
    // comes back nor is booked, as on the other forms.
    QList<Lannoitemaara> palautettavat;
    if (tila.SuunnitelmaaKorjataan == 1) {
        const NurmiTietue& n = tila.NurmiTietue;
        const std::array<qint16, 3> ind{n.lan1Ind, n.lan2Ind, n.lan3Ind};
        const std::array<float, 3> kg{n.lan1Kg, n.lan2Kg, n.lan3Kg};
        const std::array<qint16, 3> ruutu{n.lan1ruutu, n.lan2Ruutu, n.lan3ruutu};
        for (int k = 0; k < 3; ++k) {
            if (ruutu[k] == 1 && ind[k] != 0 && onkoLannoite(ind[k]))
                palautettavat << std::pair{ind[k], kg[k]};
        }
    }
    QList<Lannoitemaara> varattavat;
    for (int k = 0; k < 3; ++k) {
        if (kierrosNakyy_[k] && ruudut_.lannoite[k] && tila.ValitutLannoitteet[k] != 0)
            varattavat << std::pair{tila.ValitutLannoitteet[k], tila.ValitutLannoitemaarat[k]};
    }
    varaaLomakkeenLannoitteet(palautettavat, varattavat);
}

// --- Manure ----------------------------------------------------------------------------

void NurmiMalli::LisaaLanta()
{
    if (!lasketaan())
        return;
    clsColLanta& lannat = GLOBAL::state().colLohkonLannat;
    if (lannat.LevityskertojenLkm() >= 6) {
        ilmoita("Lannan levityskertoja on jo 6. Ohjelmaan ei voi asettaa useampia levityskertoja.");
        return;
    }
    if (!kasviValittu()) {
        ilmoita("Valitse ensin kasvi.");
        return;
    }
    const qint16 n = KorjuukertojenLkm();
    const bool perustaminen = n <= 2 && valinnat_.perustaminen && (chkPerustaminen_[0] || chkPerustaminen_[1]);
    qint16 kerta = 0;
    if (kasvi() == "Perustaminen syksyllä") {
        kerta = 1;
        ilmoita("Koska lannan typpi käytetään jo syksyllä, niin valitse levitystavaksi \"Nurmen 1. sato\".");
    } else {
        kerta = dialogit.levityskerta ? dialogit.levityskerta(lantakutsuja(), n, perustaminen) : qint16(0);
    }
    if (kerta == 0)
        return;
    const int rivi = std::clamp(kerta == -1 ? 0 : kerta - 1, 0, 2);

    double euP = common::CInt(arvo(ruudut_.tarve[rivi][1]) + arvo(ruudut_.vahennys[rivi][1]));
    if (const qint16 kg = poikkeusKg(); kg > 0)
        euP = PoikkeuksenLantaP(rivi, osa(Kertajono::FRMPilkoJono(FRMLaskeRavinteenVahennykset(1, true)), rivi), kg);
    const LantaMalli::Tarpeet tarpeet{
        double(common::CInt(arvo(ruudut_.maara[rivi][0]))), double(common::CInt(arvo(ruudut_.maara[rivi][1]))),
        double(common::CInt(arvo(ruudut_.maara[rivi][2]))),
        double(common::CInt(arvo(ruudut_.tarve[rivi][0]) + arvo(ruudut_.vahennys[rivi][0]))), euP};
    if (!dialogit.lanta || !dialogit.lanta(lantakutsuja(), tarpeet, kerta))
        return;

    // The newest spreading's application decides what its fertilisers rest on.
    int uusin = rivi;
    if (const auto lanta = lannat.HaeLanta(lannat.LevityskertojenLkm()))
        uusin = std::clamp(lanta->milleLevityskerralle == -1 ? 0 : lanta->milleLevityskerralle - 1, 0, 2);
    if ((OnkoMyohempiaLannoitteita(uusin) || (kierrosNakyy_[uusin] && ruudut_.lannoite[uusin])) &&
        kysy("Lannoitevalinnan perusteet muuttuvat. Peruutatko jo aikaisemmin valitun lannoitteen?"))
        PeruKierrostenLannoitteet(uusin);
    TeeLannanLisaystoimet();
}

void NurmiMalli::TeeLannanLisaystoimet()
{
    NaytaNurmenLantatiedot();
    KirjoitaVahennyksetAlkaen(1);
    FRMLaskeTarveYhteensa(true);
    FRMLaskeRavinnesaanti();
}

void NurmiMalli::PoistaLanta()
{
    if (!lasketaan())
        return;
    const qint16 poistettu = dialogit.poistaLanta ? dialogit.poistaLanta() : qint16(0);
    NaytaNurmenLantatiedot();
    if (poistettu == 0)
        return;
    if ((OnkoMyohempiaLannoitteita(0) || (kierrosNakyy_[0] && ruudut_.lannoite[0])) &&
        kysy("Lannan poistaminen muuttaa lannoitevalinnan perusteita. Peruutetaanko lannoitevalinnat?"))
        PeruKierrostenLannoitteet(0);
    // The totals too: the K and the aid P limit under the exception rest on the manure.
    KirjoitaVahennyksetAlkaen(1);
    FRMLaskeTarveYhteensa(true);
    FRMLaskeRavinnesaanti();
}

// --- Manure-P exception -------------------------------------------------------------------

bool NurmiMalli::TarkistaPoikkeusLannan15kgP(bool ilmoitetaan)
{
    if (!poikkeus_.kaytossa())
        return false;
    // The applications' fertilisers; the supplementary does not end the exception.
    if (!lannoitteissaFosforia(3))
        return false;
    if (ilmoitetaan && arvo(luvut_.lblEuLanta[1]) != 0)
        ilmoita("Koska lannoite sisältää fosforia, ei lohkolla ei voida käyttää lannan 15-20-30kg P poikkeusta.");
    poikkeus_ = {};
    asetaPoikkeus(false, false, poikkeusKaytettavissa(), poikkeuksenOtsikko());
    return true;
}

void NurmiMalli::poikkeusPaattyi()
{
    if (TarkistaPoikkeusLannan15kgP(false))
        ilmoita("Valittu lannoite sisältää fosforia. Poikkeusta 15-20-30kg karjanlannan P:a ei voida käyttää.");
    FRMLaskeTarveYhteensa(true);
    LaskeNurmenSiirtyvat();
}

void NurmiMalli::ValitsePoikkeus(bool valittu)
{
    if (valittu) {
        AsetaLannanPPoikkeus(nakyvienPTarve(), false);
        if (poikkeus_.kaytossa()) {
            asetaPoikkeus(true, true, true, poikkeuksenOtsikko());
        } else {
            ilmoita("Lannan P-poikkeusta ei voida käyttää liian hyvien viljavuusleimojen takia.");
            asetaPoikkeus(false, false, false, poikkeuksenOtsikko());
        }
    } else {
        poikkeus_ = {};
        asetaPoikkeus(false, false, poikkeusKaytettavissa(), poikkeuksenOtsikko());
    }
    poikkeusPaattyi();
}

void NurmiMalli::ValitseKasviOnMonivuotinen(bool valittu)
{
    if (chkKasviOnMonivuotinen_ == valittu)
        return;
    chkKasviOnMonivuotinen_ = valittu;
    AsetaLannanPPoikkeus(nakyvienPTarve(), true);
    if (valittu && !poikkeusKaytettavissa()) {
        ilmoita("Lannan P-poikkeusta ei voida käyttää joko siksi, että viljavuusleimat ovat korkeat tai siksi, että "
                "jo sallittu P-määrä on suurempi kuin mitä poikkeussääntö sallii (poikkeussääntö olisi hyödytön).");
        ValitseKasviOnMonivuotinen(false);
        return;
    }
    if (!valittu) {
        poikkeus_ = {};
        asetaPoikkeus(false, false, poikkeusKaytettavissa(), poikkeuksenOtsikko());
    }
    poikkeusPaattyi();
}
