#include "plans/Versio9muunnos.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Tasetaulut.h"
#include "plandb/Tila.h"
#include "plans/Tiedostovalinta.h"
#include "plans/UusiSuunnitelmatiedosto.h"
#include "plans/basSIIRTO.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace plans {

namespace {

using platform::db::Database;

bool muunna(const QString& polku, QStringList& lohkot)
{
    using namespace basSIIRTO;
    return LuoKirjanpito2Taulu(polku) && LuoLannoitekentat(polku) && PaivitaNaytetaulu(polku) &&
           PaivitaVersiotaulu(polku) && SiirraKirjanpitoUuteenMuotoon(polku, lohkot) && LisaaLantalajienPvm(polku) &&
           LuoKasvinsuojelutaulu(polku) && LisaaKasvitaulujenKentat(polku);
}

// A plan of the previous version may lack the balance tables; a failure to make
// one has been told and does not stop the conversion.
void luoTasetaulut(const QString& polku)
{
    using namespace basTaselaskenta;
    if (!OnkoTasetauluOlemassa(polku))
        LuoTasetaulu(polku);
    if (!OnkoNimiketauluOlemassa(polku))
        LuoSadonRavinnetaulu(polku);
    if (!OnkoTulostetauluOlemassa(polku))
        LuoTaseenTulostetaulu(polku);
}

} // namespace

bool MuunnaVersio9(const QString& vanhaPolku, UusiSuunnitelmatiedosto& uusi, Muunnoksentulos& tulos)
{
    tulos = {};
    if (!Tiedostovalinta::OnkoSuunnitelma(vanhaPolku)) {
        common::show(EiSuunnitelmaa, common::Icon::Warning);
        return false;
    }
    if (!uusi.KopioiVanhaSuunnitelma(vanhaPolku))
        return false;
    const QString& polku = uusi.polku();
    const bool onnistui = plandb::ohjelmavirheella("Uusi suunnitelma", [&] {
        const auto tietokanta = Database::open(polku);
        // The new ledger table is what the conversion makes first.
        if (tietokanta.hasTable("KIRJANPITO_2")) {
            common::show(JoMuunnettu, common::Icon::Warning);
            return false;
        }
        // All of the conversion lands, or none of it: a failure or a crash midway
        // never leaves a half-converted plan.
        platform::db::Transaction tapahtuma(tietokanta);
        if (!muunna(polku, tulos.lohkot))
            return false;
        luoTasetaulut(polku);
        tapahtuma.commit();
        return true;
    });
    if (!onnistui) {
        tulos.lohkot.clear();
        uusi.poista();
        return false;
    }
    basTIEDOSTOT::LueTilanNimi(polku, tulos.tilanNimi, tulos.vuosi);
    return true;
}

} // namespace plans
