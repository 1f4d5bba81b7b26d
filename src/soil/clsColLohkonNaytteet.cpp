/*
 * Keeps a parcel's samples as shared pointers in the order they were added, and answers a null
 * sample or a wrong position with a warning and an empty result.
 */
#include "soil/clsColLohkonNaytteet.h"

#include "common/Presenter.h"

namespace {

void kerroVirhe(const QString& kuvaus)
{
    if (!kuvaus.isEmpty())
        common::show("Virhe: " + kuvaus, common::Icon::Warning);
}

} // namespace

bool clsColLohkonNaytteet::LisaaNayte(const Nayte& nayte)
{
    if (!nayte) {
        kerroVirhe("Näytettä ei ole.");
        return false;
    }
    naytteet_ << nayte;
    return true;
}

clsColLohkonNaytteet::Nayte clsColLohkonNaytteet::LueNayteIndeksilla(int indeksi) const
{
    // Positions run from 1 to the count, so an empty set refuses every one.
    if (indeksi < 1 || indeksi > naytteet_.size()) {
        kerroVirhe("Näytettä ei löydy.");
        return {};
    }
    return naytteet_[indeksi - 1];
}

bool clsColLohkonNaytteet::PoistaKaikkiNaytteet()
{
    naytteet_.clear();
    return true;
}
