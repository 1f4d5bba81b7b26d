#include "maps/Karttavirheet.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "platform/mapcad/MapFileError.h"

namespace basKartta {

bool NaytaKarttavirhe(const platform::db::Error& virhe, const QString& konteksti)
{
    if (dynamic_cast<const KerrottuKarttavirhe*>(&virhe))
        return false;
    if (dynamic_cast<const platform::mapcad::MapFileError*>(&virhe)) {
        common::show(virhe.description(), common::Icon::Warning);
        return false;
    }
    // A map whose file went from under the program (its farm folder renamed or
    // deleted meanwhile) is no fault of the program: the file is named.
    if (virhe.number() == platform::db::FileNotFound) {
        common::show(virhe.description() + ".\rTiedosto tai sen kansio on ehkä nimetty uudelleen tai poistettu.",
                     common::Icon::Warning);
        return false;
    }
    return PERUS::NaytaVirheilmoitus(konteksti, common::Failure(virhe));
}

} // namespace basKartta
