#include "plandb/Kierrot.h"

#include "plandb/Frame.h"
#include "platform/db/Database.h"

namespace basTIEDOSTOT {

using platform::db::Database;

bool LueKiertolohkot(const QString& polku, const QString& konteksti, QList<KiertolohkoRivi>& lohkot)
{
    lohkot.clear();
    return plandb::ohjelmavirheella(konteksti, [&] {
        auto rivi = Database::open(polku).prepare("SELECT * FROM KIERTOLOHKOT ORDER BY sPeruslohkonNimi, lAvain");
        while (rivi.next())
            lohkot << KiertolohkoRivi{rivi.int32Or("lAvain", 0), rivi.textOr("sPeruslohkonTunnus", QString()),
                                      rivi.textOr("sPeruslohkonNimi", QString())};
        return true;
    });
}

bool LueKierrot(const QString& polku, const QString& konteksti, qint32 lFKeyPeruslohko, QList<KiertoRivi>& kierrot)
{
    kierrot.clear();
    return plandb::ohjelmavirheella(konteksti, [&] {
        auto rivi = Database::open(polku).prepare("SELECT * FROM KIERROT WHERE lFKeyPeruslohko = ?1 ORDER BY rowid");
        rivi.bind(1, lFKeyPeruslohko);
        while (rivi.next()) {
            KiertoRivi k;
            k.lAvain = rivi.int32Or("lAvain", 0);
            k.lFKeyPeruslohko = rivi.int32Or("lFKeyPeruslohko", 0);
            k.sAlkionTyyppi = rivi.textOr("sAlkionTyyppi", QString());
            k.sVuosi = rivi.textOr("sVuosi", QString());
            k.sKasvulohkonTunnus = rivi.textOr("sKasvulohkonTunnus", QString());
            k.dKasvulohkonAla = rivi.realOr("dKasvulohkonAla", 0);
            k.sKasvi = rivi.textOr("sKasvi", QString());
            k.dPTase = rivi.realOr("dPTase", 0);
            k.dNTase = rivi.realOr("dNTase", 0);
            k.dKTase = rivi.realOr("dKTase", 0);
            k.sMuistiinpano = rivi.textOr("sMuistiinpano", QString());
            k.sNurmenPerustVuosi = rivi.textOr("sNurmenPerustVuosi", QString());
            k.sSyksynLantamerkinta = rivi.textOr("sSyksynLantamerkinta", QString());
            k.sPTasaus = rivi.textOr("sPTasaus", QString());
            kierrot << k;
        }
        return true;
    });
}

} // namespace basTIEDOSTOT
