/*
 * Judges the lime need of the crop rows from the pH class, and a lack of calcium or magnesium from
 * their classes. Avaa puts the parcel's own values into nayte_ and VaihdaNayte those of a sample;
 * both then run NaytaArvio, which renews the labels from it. Position 0 stands for the parcel's
 * own values, 1 and up for samples.
 */
#include "soil/KalkkiArvioMalli.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "common/Viljavuusluokat.h"

namespace {

// Class number 0 is an unknown class, numbers up to 3 give the text of the lack.
QString puute(const QString& luokka, const QString& puuttuu)
{
    const int numero = PERUS::ViljavuusluokanNumero(luokka.trimmed());
    return numero == 0 ? QString("?") : numero > 3 ? QString("Ei tarvetta") : puuttuu;
}

} // namespace

bool KalkkiArvioMalli::Avaa(const LohkoTietue& lohko)
{
    nayte_ = Kalkitusnayte::lohkosta(lohko);
    paikka_ = 0;
    lblNayteNro.clear();
    return NaytaArvio();
}

bool KalkkiArvioMalli::NaytaArvio()
{
    try {
        lblpHArvo = common::Val(nayte_.pHarvo) == 0 ? QString("-") : nayte_.pHarvo;
        // Each crop wants liming below its own target class: sugar beet below
        // "Korkea", cereals and grass below "Hyvä", potato below "Tyydyttävä".
        const int luokka = PERUS::ViljavuusluokanNumero(nayte_.pH.trimmed());
        // In the order of the rows. Class 5 gives yes for the first, as 5 < 6, and no for the
        // other two.
        const int rajat[Kasveja] = {6, 5, 4};
        for (int i = 0; i < Kasveja; ++i)
            lblOnkoTarvetta[i] = luokka == 0 ? QString("?") : luokka < rajat[i] ? QString(" Kyllä") : QString(" Ei");
        lblCa = puute(nayte_.Ca, "Kalsiumista on puutetta");
        lblMg = puute(nayte_.Mg, "Magnesiumista on puutetta");
        // This can throw, so it comes last, when the other labels are already renewed.
        lblCaPerMg = Kalkitusnayte::CaMgSuhde(nayte_.CaPit, nayte_.MgPit);
        return true;
    } catch (const common::NumberOverflow& virhe) {
        return PERUS::NaytaVirheilmoitus("Kalkitusarvio", virhe.what(), common::NumberOverflow::number);
    }
}

bool KalkkiArvioMalli::VaihdaNayte(const clsColLohkonNaytteet& naytteet)
{
    const int n = naytteet.naytteidenLkm();
    if (n == 0)
        return false;
    paikka_ = Kalkitusnayte::seuraavaPaikka(paikka_, n);
    if (n == 1)
        common::show("Lohkolla on vain yksi näyte.", common::Icon::Information);
    const auto nayte = naytteet.LueNayteIndeksilla(paikka_);
    if (!nayte)
        return false;
    nayte_ = Kalkitusnayte::naytteesta(*nayte);
    lblNayteNro = "Näyte " + common::Format(paikka_, "0") + "/" + common::Format(n, "0");
    return NaytaArvio();
}
