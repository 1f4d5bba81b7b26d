/*
 * Lists the saved models that suit the open crop form, and creates, applies and deletes them
 * through basMallit. NaytaMallit has to come first, since the other actions work on the form it
 * stores and do nothing without one. A row's position in lstMallit_ is also the model number
 * handed to basMallit, so the list must be refilled whenever the models change.
 */
#include "crops/MallitMalli.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "crops/MuutMalli.h"
#include "crops/NurmiMalli.h"
#include "crops/ViljaMalli.h"
#include "crops/basMallit.h"
#include "state/GLOBAL.h"

#include <cmath>
#include <exception>

using plandb::Kasviryhma;

void MallitMalli::NaytaMallit(KasvilomakeMalli& lomake, bool nakyvissa, double lohkonAla)
{
    lomake_ = &lomake;
    nakyvissa_ = nakyvissa;
    // The area travels in ten-thousandths of a hectare, as the seed totals count it.
    lohkonAla_ = std::nearbyint(lohkonAla * 10000) / 10000;
    TaytaLista();
}

void MallitMalli::TaytaLista()
{
    lstMallit_.clear();
    if (lomake_)
        basMallit::LuetteleMallit(*lomake_, lstMallit_);
}

void MallitMalli::LuoUusi()
{
    if (!lomake_)
        return;
    qint16 luotu = 0;
    // The form's real type picks the creator; for any other form luotu stays 0 and the list is
    // left alone.
    if (auto* vilja = dynamic_cast<ViljaMalli*>(lomake_))
        luotu = basMallit::LuoViljaMalli(*vilja, nakyvissa_, true);
    else if (auto* muut = dynamic_cast<MuutMalli*>(lomake_))
        luotu = basMallit::LuoMuutMalli(*muut, nakyvissa_, true);
    else if (auto* nurmi = dynamic_cast<NurmiMalli*>(lomake_))
        luotu = basMallit::LuoNurmiMalli(*nurmi, nakyvissa_, true);
    if (luotu == -1)
        TaytaLista();
}

int MallitMalli::kohde(int valittu, const QString& valitse) const
{
    // A single model is taken without a selection, even when valittu is -1.
    if (lstMallit_.size() == 1)
        return 0;
    if (valittu < 0 || valittu >= lstMallit_.size()) {
        common::show(valitse, common::Icon::Information);
        return -1;
    }
    return valittu;
}

bool MallitMalli::Kayta(int valittu)
{
    if (!lomake_ || lstMallit_.isEmpty())
        return false;
    const int malli = kohde(valittu, ValitseKaytettava);
    if (malli < 0)
        return false;
    // A failure while applying is shown to the user and goes no further; the caller still gets
    // true.
    try {
        kayta(malli);
    } catch (const std::exception& virhe) {
        PERUS::NaytaVirheilmoitus(Virhepaikka, QString::fromUtf8(virhe.what()), 0);
    }
    return true;
}

bool MallitMalli::kayta(int malli)
{
    const std::optional<Kasviryhma> ryhma = basMallit::mallienRyhma(*lomake_);
    if (!ryhma)
        return false;
    GLOBAL::State& tila = GLOBAL::state();
    KasvilomakeMalli& lomake = *lomake_;
    // The form is emptied and last year's nutrients are set before the model fills it. The sums
    // follow the model, and the lamps come last because they read those sums.
    lomake.Nollaa(tila.TilanPerustiedot.value(0).MKerPaks);
    lomake.AsetaEdVuodenRavinteet(tila.LohkoTietue);
    // The casts below are unchecked, so the group must agree with the form's real type.
    switch (*ryhma) {
    case Kasviryhma::Vilja: {
        auto& vilja = static_cast<ViljaMalli&>(lomake);
        basMallit::KaytaViljaMallia(vilja, malli, lohkonAla_);
        vilja.TarkistaPoikkeusLannan15kgP(false);
        vilja.LaskeViljanSaantiJaSiirtyvat();
        break;
    }
    case Kasviryhma::Muut: {
        auto& muut = static_cast<MuutMalli&>(lomake);
        basMallit::KaytaMuutMallia(muut, malli, lohkonAla_);
        muut.TarkistaPoikkeusLannan15kgP(false);
        muut.LaskeSaantiJaSiirtyvat();
        break;
    }
    case Kasviryhma::Nurmi: {
        auto& nurmi = static_cast<NurmiMalli&>(lomake);
        basMallit::KaytaNurmiMallia(nurmi, malli, lohkonAla_);
        nurmi.TarkistaPoikkeusLannan15kgP(false);
        nurmi.LaskeNurmenSaantiJaSiirtyvat();
        break;
    }
    case Kasviryhma::Marja:
        return false;
    }
    lomake.TarkistaKaikkiVaroituslamput();
    return true;
}

void MallitMalli::Poista(int valittu)
{
    if (!lomake_ || lstMallit_.isEmpty())
        return;
    const int malli = kohde(valittu, ValitsePoistettava);
    if (malli < 0)
        return;
    basMallit::PoistaMalli(basMallit::mallienRyhma(*lomake_), malli, false);
    // Rows after a deleted one move up, so old positions would point at the wrong models.
    TaytaLista();
}
