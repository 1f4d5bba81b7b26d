/*
 * Runs the choice of a nitrogen recommendation from a list of varieties. Avaa resets the answer,
 * reads the varieties of the requested type and chooses a row; ValitseLajike then shows that row's
 * nine values, and Hyvaksy turns the chosen cell's text into the answer in valinta_. lista_ and
 * lajikkeet_ are filled together in lueLista and share row numbers, so a list row indexes both.
 * The row and the cell are chosen separately: changing one keeps the other.
 */
#include "crops/LajikeNMalli.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/LajikeN.h"

bool LajikeNMalli::Avaa(const QString& polku, const LajikeNValinta& pyynto)
{
    polku_ = polku;
    valinta_ = pyynto;
    LomakeHyvaksytty_ = 0;
    pubVirheLadattaessa_ = 0;
    kuvatekstit_.fill("0");
    msValitunMaalajiryhma_.clear();
    msValitunAlue_.clear();
    lblNimi_.clear();

    const int tilanSolu = pyynto.tilanVyohyke + 3 * pyynto.lohkonMaalajiryhma;
    const int lomakkeenSolu = pyynto.lomakkeenVyohyke + 3 * pyynto.lomakkeenMaalajiryhma;
    if (tilanSolu != lomakkeenSolu)
        common::show(AlueMuutettu, common::Icon::Information);
    // A region or soil group out of range gives no cell, and Hyvaksy then refuses until the user
    // picks one.
    sininen_ = Lajiketyypit::solu(pyynto.tilanVyohyke, pyynto.lohkonMaalajiryhma);
    valittuSolu_ = sininen_;
    lblKasvilaji_ = pyynto.tyyppi;

    if (!lueLista()) {
        pubVirheLadattaessa_ = -1;
        return false;
    }
    int valittava = 0;
    // The remembered name counts only for the same crop type; a variety no longer in the list
    // falls back to row 0.
    if (muistettuTyyppi_ == lblKasvilaji_ && lista_.contains(muistettuLajike_))
        valittava = int(lista_.indexOf(muistettuLajike_));
    if (lista_.isEmpty())
        return epaonnistui(LatausVirhe, EiLajikkeita);
    ValitseLajike(valittava);
    return true;
}

bool LajikeNMalli::lueLista()
{
    lajikkeet_.clear();
    lista_.clear();
    valittuLajike_ = -1;
    return plandb::ohjelmavirheella(AvausVirhe, [&] {
        lajikkeet_ = LajikeN::LueTyypinLajikkeet(polku_, lblKasvilaji_, LajikeN::Jarjestys::Nimi);
        for (const LajikeNTietue& lajike : std::as_const(lajikkeet_))
            lista_ << lajike.Nimi;
        return true;
    });
}

bool LajikeNMalli::epaonnistui(const QString& konteksti, const QString& kuvaus)
{
    Sulje();
    pubVirheLadattaessa_ = -1;
    return PERUS::NaytaVirheilmoitus(konteksti, kuvaus, TyhjaLuettelo);
}

void LajikeNMalli::ValitseLajike(int rivi)
{
    if (rivi < 0 || rivi >= lajikkeet_.size())
        return;
    valittuLajike_ = rivi;
    const LajikeNTietue& lajike = lajikkeet_[rivi];
    lblNimi_ = " " + lajike.Nimi;
    kuvatekstit_ = lajike.suositus;
}

void LajikeNMalli::ValitseSuositus(int solu)
{
    if (solu >= 0 && solu < Lajiketyypit::Soluja)
        valittuSolu_ = solu;
}

bool LajikeNMalli::Hyvaksy()
{
    if (!valittuSolu_) {
        common::show(EiSuositusta, common::Icon::Information);
        return false;
    }
    const int solu = *valittuSolu_;
    const double arvo = common::Val(kuvatekstit_[solu]);
    if (arvo == 0) {
        common::show(NollaSuositus, common::Icon::Information);
        return false;
    }
    valinta_.lajikeN = common::CInt(arvo);
    valinta_.lajikeYmpN = valinta_.lajikeN;
    // The leading blank counts in the 20, leaving room for 19 characters of the name itself.
    valinta_.nimi = lblNimi_.left(20);
    if (valittuLajike_ >= 0)
        valinta_.Index = lajikkeet_[valittuLajike_].Index;
    msValitunMaalajiryhma_ = Lajiketyypit::maalajiryhmanTeksti(solu);
    msValitunAlue_ = Lajiketyypit::alueenTeksti(solu);

    // Remembered only after both checks have passed; Hylkaa and a refusal keep the earlier memory.
    muistettuTyyppi_ = lblKasvilaji_;
    muistettuLajike_ = valittuLajike_ >= 0 ? lista_[valittuLajike_] : QString();
    LomakeHyvaksytty_ = -1;
    return true;
}

bool LajikeNMalli::LueUudelleen()
{
    // lueLista has told the failure, so here the lists are only let go and the error flag set.
    if (!lueLista()) {
        Sulje();
        pubVirheLadattaessa_ = -1;
        return false;
    }
    if (lista_.isEmpty())
        return epaonnistui(LatausVirhe, EiLajikkeita);
    ValitseLajike(0);
    return true;
}

void LajikeNMalli::Sulje()
{
    lajikkeet_.clear();
    lista_.clear();
    valittuLajike_ = -1;
}

void LajikeNMalli::Unohda()
{
    muistettuTyyppi_.clear();
    muistettuLajike_.clear();
}
