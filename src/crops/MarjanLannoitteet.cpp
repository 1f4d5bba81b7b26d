// The berry and vegetable form's manure by spreading time, the fertiliser of
// each application with its "Ei" button, the clearing of later applications
// and the stocks while the form is open.
#include "crops/MarjaMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Lippuvahti.h"
#include "crops/Lomakeluvut.h"
#include "crops/Nurmilaskenta.h"
#include "state/GLOBAL.h"

#include <algorithm>

using crops::lomake::arvo;
using crops::lomake::ilmoita;
using crops::lomake::kysy;

// --- Manure ----------------------------------------------------------------------------

void MarjaMalli::naytaLanta()
{
    lantateksti();
    NaytaLannanRavinteet();
}

void MarjaMalli::LisaaLanta()
{
    if (!lasketaan())
        return;
    if (!kasviValittu()) {
        common::show("Valitse kasvi.", common::Icon::Warning);
        return;
    }
    clsColLanta& lannat = GLOBAL::state().colLohkonLannat;
    if (lannat.LevityskertojenLkm() >= 6) {
        ilmoita("Lannan levityskertoja on jo 6. Ohjelmaan ei voi asettaa useampia levityskertoja.");
        return;
    }
    const qint16 kerta = dialogit.levityskerta ? dialogit.levityskerta(lantakutsuja(), 3, false) : qint16(0);
    if (kerta != -1 && (kerta < 1 || kerta > 3))
        return;
    // Last autumn's manure counts with the spring application.
    const int rivi = kerta == -1 ? 0 : kerta - 1;
    const auto kokonais = [](double x) { return double(common::CInt(x)); };
    const LantaMalli::Tarpeet tarpeet{kokonais(arvo(ruudut_.maara[rivi][0])), kokonais(arvo(ruudut_.maara[rivi][1])),
                                      kokonais(arvo(ruudut_.maara[rivi][2])),
                                      kokonais(arvo(ruudut_.tarve[rivi][0]) + arvo(ruudut_.vahennys[rivi][0])),
                                      kokonais(arvo(ruudut_.tarve[rivi][1]) + arvo(ruudut_.vahennys[rivi][1]))};
    if (!dialogit.lanta || !dialogit.lanta(lantakutsuja(), tarpeet, kerta))
        return;

    // The newest spreading's application decides what the fertilisers rest on.
    int uusin = rivi;
    if (const auto lanta = lannat.HaeLanta(lannat.LevityskertojenLkm()))
        uusin = std::clamp(lanta->milleLevityskerralle == -1 ? 0 : lanta->milleLevityskerralle - 1, 0, 2);
    if ((ruudut_.lannoite[uusin] || OnkoMyohempiaLannoitteita(uusin)) && kysy(LantaKysymys))
        FRMPeruutaLannoitus(uusin);
    naytaLanta();
    LaskeVahennyksetKerrasta(0);
    FRMLaskeTarveYhteensa();
    FRMLaskeRavinnesaanti();
}

void MarjaMalli::PoistaLanta()
{
    if (!lasketaan())
        return;
    const qint16 poistettu = dialogit.poistaLanta ? dialogit.poistaLanta() : qint16(0);
    if (poistettu <= 0)
        return;
    if ((ruudut_.lannoite[0] || OnkoMyohempiaLannoitteita(0)) && kysy(LannanPoistoKysymys))
        FRMPeruutaLannoitus(0);
    naytaLanta();
    LaskeVahennyksetKerrasta(0);
    FRMLaskeRavinnesaanti();
}

// --- The fertiliser of an application ----------------------------------------------------

void MarjaMalli::AsetaKierroksenLannoite(int k, bool valittu)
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

void MarjaMalli::kierrosValittu(int k)
{
    const double N = arvo(ruudut_.maara[k][0]), P = arvo(ruudut_.maara[k][1]), K = arvo(ruudut_.maara[k][2]);
    if (N < 0) {
        common::show("Typen tarve oltava suurempi tai yhtäsuuri kuin 0", common::Icon::Warning);
        AsetaKierroksenLannoite(k, false);
        return;
    }
    bool eiLannoitetta = false;
    if (N <= 0 && P <= 0 && K <= 0) {
        if (!kysy("Kaikkien ravinteiden tarve on 0?")) {
            AsetaKierroksenLannoite(k, false);
            kohdeKierros_ = k;
            kohdista(Kohde::Summa);
            return;
        }
        eiLannoitetta = true;
    } else if (N <= 5 && K <= 5 && P <= 3) {
        eiLannoitetta = kysy("Ravinnetarve on merkityksettömän pieni. Jätetäänkö lannoite valitsematta?");
    }
    if (eiLannoitetta) {
        ruudut_.lannoiteteksti[k] = crops::Kierrokset::EiLannoitetta;
        asetaPaikka(k, 0, 0);
        return;
    }

    GLOBAL::State& tila = GLOBAL::state();
    LannoitustarveTietue& pyynto = tila.LannoitustarveTietue;
    pyynto = {};
    pyynto.kasvityyppi = QString("vilja").leftJustified(12);
    pyynto.tarveN = float(N);
    pyynto.tarveP = float(P);
    pyynto.tarveK = float(K);
    PaivitaLannoitteenKaytto();
    // The same aid limits per application as on the grass form.
    const crops::nurmet::Kierrosrajat rajat = crops::nurmet::KierroksenRajat(
        k, ruudut_.tarve[k][0], ruudut_.vahennys[k][0], ruudut_.tarve[k][1], ruudut_.vahennys[k][1]);
    const bool hyvaksytty = dialogit.lannoitteenValinta && dialogit.lannoitteenValinta(rajat.n, rajat.p, -1);
    const qint16 lannoite = hyvaksytty ? common::CInt(pyynto.tarveN) : 0;
    if (!onkoLannoite(lannoite)) {
        AsetaKierroksenLannoite(k, false);
        return;
    }
    asetaPaikka(k, lannoite, pyynto.tarveP);
    ruudut_.lannoiteteksti[k] = crops::Kierrokset::kierroksenTeksti(lannoite, pyynto.tarveP);
    if (k < 2 && OnkoMyohempiaLannoitteita(k) && kysy(MyohemmatKysymys))
        FRMPeruutaLannoitus(k + 1);
    LaskeVahennyksetKerrasta(k);
    FRMLaskeRavinnesaanti();
}

void MarjaMalli::kierrosPoistettu(int k)
{
    ruudut_.lannoiteteksti[k] = " -";
    asetaPaikka(k, 0, 0);
    if (miTaydennysKerralle == k + 1)
        NollaaTaydennyslannoite();
    LaskeVahennyksetKerrasta(k);
    if (k < 2 && OnkoMyohempiaLannoitteita(k) && kysy(MyohemmatKysymys))
        FRMPeruutaLannoitus(k);
    FRMLaskeRavinnesaanti();
}

void MarjaMalli::EiKierroksenLannoitetta(int k)
{
    AsetaKierroksenLannoite(k, false);
    if (miTaydennysKerralle == k + 1)
        NollaaTaydennyslannoite();
    asetaPaikka(k, 0, 0);
    ruudut_.lannoiteteksti.at(k) = crops::Kierrokset::EiLannoitetta;
    {
        Lippuvahti vahti(mbLannoiteruutujaAsetetaan_);
        AsetaKierroksenLannoite(k, true);
    }
    FRMLaskeRavinnesaanti();
}

void MarjaMalli::FRMPeruutaLannoitus(int m)
{
    {
        Lippuvahti vahti(mbLannoiteruutujaAsetetaan_);
        if (ruudut_.PeruLannoitteetAlkaen(m, miTaydennysKerralle))
            NollaaTaydennyslannoite();
    }
    LaskeVahennyksetKerrasta(std::clamp(m, 0, 2));
}

// --- Stocks -----------------------------------------------------------------------------

void MarjaMalli::PaivitaLannoitteenKaytto()
{
    const GLOBAL::State& tila = GLOBAL::state();
    QList<Lannoitemaara> palautettavat;
    if (tila.SuunnitelmaaKorjataan == 1) {
        const MarjaTietue& m = tila.MarjaTietue;
        const std::array<qint16, 3> ind{m.lan1Ind, m.lan2Ind, m.lan3Ind};
        const std::array<float, 3> kg{m.lan1Kg, m.lan2Kg, m.lan3Kg};
        const std::array<qint16, 3> ruutu{m.lan1ruutu, m.lan2Ruutu, m.lan3ruutu};
        for (int k = 0; k < 3; ++k) {
            if (ruutu[k] == 1 && ind[k] != 0 && onkoLannoite(ind[k]))
                palautettavat << std::pair{ind[k], kg[k]};
        }
    }
    QList<Lannoitemaara> varattavat;
    for (int k = 0; k < 3; ++k) {
        if (ruudut_.lannoite[k] && tila.ValitutLannoitteet[k] != 0)
            varattavat << std::pair{tila.ValitutLannoitteet[k], tila.ValitutLannoitemaarat[k]};
    }
    varaaLomakkeenLannoitteet(palautettavat, varattavat);
}
