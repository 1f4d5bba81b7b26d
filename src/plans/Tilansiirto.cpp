/*
 * Carries the farm-level data of an earlier plan into a new plan file, in three steps: the
 * planning year is asked, the farm row is copied with that year, and the planning method is
 * stored. The first two steps can end the work with false. Once the row is copied the result is
 * true, even if the method cannot be stored.
 */
#include "plans/Tilansiirto.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "fertilisers/VahennetytRajat.h"
#include "plandb/Frame.h"
#include "plandb/Tila.h"
#include "plans/Lahdesuunnitelma.h"
#include "plans/Siirtoikkunat.h"
#include "plans/TilaJaVyohyke.h"
#include "platform/db/Database.h"

namespace plans {

namespace {

// Opens both databases inside the try, so a failed open is reported the same way as a failed copy.
// A copy that returns false without throwing falls through to the general disk-error box.
bool kopioiTilanRivi(const QString& vanhaPolku, const QString& uusiPolku, const QString& vuosi)
{
    try {
        using platform::db::Database;
        if (basTIEDOSTOT::KopioiTilatiedot(Database::open(vanhaPolku), Database::open(uusiPolku), vuosi))
            return true;
    } catch (const std::exception& virhe) {
        return plandb::reportDiskError(virhe);
    }
    return basTIEDOSTOT::NaytaLevyvirhe();
}

} // namespace

bool SiirraTilanTiedot(const Lahdesuunnitelma& lahde, const QString& uusiPolku, Siirtoikkunat& ikkunat)
{
    const std::optional<QString> vuosi = ikkunat.kysySuunnitteluvuosi();
    if (!vuosi)
        return false;
    if (!kopioiTilanRivi(lahde.polku(), uusiPolku, *vuosi))
        return false;

    // A failed read is not an error here: the struct is reset, so nothing half-read is carried
    // over.
    Suunnittelutapa tapa;
    if (!lahde.lueSuunnittelutapa(tapa))
        tapa = {};
    if (tapa.tapa != Tarkennettu) {
        common::show("Edellisen version suunnittelutapa on \"Perustuen mukainen\". Koska vain tarkennettu suunnittelu "
                     "on mahdollista, niin ohjelma korjaa sen muotoon \"Tarkennettu\".\r\rTarkista valikosta "
                     "PERUSTIEDOT (- TILATIEDOT), onko kysymyksessä KOTIELÄINTILA, jolla voidaan käyttää lannan "
                     "P-poikkeusta, ja onko lisätoimenpide \"vähennetty lannoitus\" valittu.",
                     common::Icon::Warning);
        tapa.tapa = Tarkennettu;
    }
    lannoita2007_vahennetty::IlmoitaPuuttuvaLisatoimenpide(tapa.vahennettyLannoitus, tapa.laajaperainenNurmituotanto);
    // Stored after the correction above, so the new plan gets the corrected method. A failure is
    // only told, since the user can set the method in the farm data.
    if (!basTIEDOSTOT::TallennaSuunnittelutapa(uusiPolku, tapa.tapa, tapa.kotielainlanta, tapa.vahennettyLannoitus,
                                               tapa.laajaperainenNurmituotanto))
        common::show("Koko tilan suunnittelutapaa ei voitu tallentaa. Korjaa se tilatiedoista.",
                     common::Icon::Information);
    return true;
}

} // namespace plans
