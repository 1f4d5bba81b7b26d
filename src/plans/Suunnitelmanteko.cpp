/*
 * Makes a plan file by converting an old plan, copying the template, or filling the copy from an
 * earlier plan; a plan to convert takes precedence over the other two.
 */
#include "plans/Suunnitelmanteko.h"

#include "plans/Lohkojensiirto.h"
#include "plans/UusiSuunnitelmatiedosto.h"
#include "plans/Versio9muunnos.h"

namespace plans {

bool TeeSuunnitelma(const QString& polku, const Suunnitelmanlahde& lahde, Siirtoikkunat& ikkunat,
                    TehtySuunnitelma& tehty)
{
    tehty = {};
    UusiSuunnitelmatiedosto uusi(polku);
    if (!lahde.muunnettava.isEmpty()) {
        Muunnoksentulos tulos;
        if (!MuunnaVersio9(lahde.muunnettava, uusi, tulos) || !uusi.pida())
            return false;
        tehty = {tulos.tilanNimi, tulos.vuosi, tulos.lohkot};
        return true;
    }
    if (!uusi.KopioiPohjatietokanta(lahde.pohjakansio))
        return false;
    // The empty plan has no farm data yet: they are asked when it is opened.
    if (!lahde.siirrettava)
        return uusi.pida();
    QString tilanNimi, vuosi;
    // pida() goes in as a callback, so the transfer itself chooses the moment to keep the file.
    // The names reach tehty only after success.
    if (!SiirraLohkot(*lahde.siirrettava, uusi.tyopolku(), lahde.siirraLannat, ikkunat, tilanNimi, vuosi,
                      [&uusi] { return uusi.pida(); }))
        return false;
    tehty.tilanNimi = tilanNimi;
    tehty.vuosi = vuosi;
    return true;
}

} // namespace plans
