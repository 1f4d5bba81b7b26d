#include "maps/Karttavirheet.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "platform/mapcad/MapFileError.h"

namespace basKartta {

bool NaytaKarttavirhe(const platform::db::Error& virhe, const QString& konteksti)
{
    if (dynamic_cast<const platform::mapcad::MapFileError*>(&virhe)) {
        common::show(virhe.description(), common::Icon::Warning);
        return false;
    }
    return PERUS::NaytaVirheilmoitus(konteksti, common::Failure(virhe));
}

} // namespace basKartta
