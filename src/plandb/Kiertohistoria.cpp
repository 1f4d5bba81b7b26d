/*
 * Turns the stored rotation rows of one base parcel into a list of entries keyed by the row's key
 * as text. The reader passes each row through the conversion and then through the guarded append,
 * so a duplicate key is refused there just as for an entry added by another caller. The list
 * itself holds the keys; no index beside it has to be kept in step.
 */
#include "plandb/Kiertohistoria.h"

#include "plandb/Frame.h"
#include "plandb/Kierrot.h"
#include "platform/db/Database.h"

namespace Kiertohistoria {

AvainOnJo::AvainOnJo() : std::runtime_error("Tämä avain on jo liitetty tämän kokoelman elementtiin.")
{
}

bool LuePeruslohkonKierrotDBsta(const QString& polku, QList<clsKiertoAlkio>& tapahtumat, qint32 peruslohkonAvain)
{
    tapahtumat.clear();
    return plandb::levyvirheella([&] {
        auto rivi = platform::db::Database::open(polku).prepare(
            "SELECT * FROM KIERROT WHERE lFKeyPeruslohko = ?1 ORDER BY rowid");
        rivi.bind(1, peruslohkonAvain);
        // Filled aside and moved over after the last row, so a failure halfway leaves the caller's
        // list empty, not half full.
        QList<clsKiertoAlkio> luetut;
        while (rivi.next())
            LisaaTapahtumaJoukkoon(luetut, KiertoAlkio(plandb::lueKiertoRivi(rivi)));
        tapahtumat = std::move(luetut);
        return true;
    });
}

clsKiertoAlkio KiertoAlkio(const KiertoRivi& r)
{
    return clsKiertoAlkio{r.lFKeyPeruslohko,
                          r.sAlkionTyyppi,
                          r.sVuosi,
                          r.sKasvulohkonTunnus,
                          r.dKasvulohkonAla,
                          r.sKasvi,
                          r.dPTase,
                          r.dNTase,
                          r.dKTase,
                          r.sMuistiinpano,
                          r.sNurmenPerustVuosi,
                          r.sSyksynLantamerkinta,
                          QString::number(r.lAvain),
                          r.sPTasaus};
}

void LisaaTapahtumaJoukkoon(QList<clsKiertoAlkio>& tapahtumat, const clsKiertoAlkio& alkio)
{
    // An empty key counts like any other: a second entry with one throws.
    if (EtsiTapahtuma(tapahtumat, alkio.sAvainLevylla) >= 0)
        throw AvainOnJo();
    tapahtumat << alkio;
}

qsizetype EtsiTapahtuma(const QList<clsKiertoAlkio>& tapahtumat, const QString& avain)
{
    for (qsizetype i = 0; i < tapahtumat.size(); ++i)
        if (tapahtumat[i].sAvainLevylla == avain)
            return i;
    return -1;
}

} // namespace Kiertohistoria
