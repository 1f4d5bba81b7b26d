/*
 * Turns the stored rotation rows of one base parcel into the entries that the rotation window
 * works on.
 */
#include "records/Kiertohistoria.h"

#include "plandb/Kierrot.h"

namespace Kiertohistoria {

bool LuePeruslohkonKierrotDBsta(const QString& polku, QList<clsKiertoAlkio>& tapahtumat, qint32 peruslohkonAvain)
{
    // The list is emptied before the read, so after a failure it is empty and the caller's earlier
    // entries are gone.
    tapahtumat.clear();
    QList<KiertoRivi> rivit;
    if (!basTIEDOSTOT::LueKierrot(polku, "Lue peruslohkon kierrot", peruslohkonAvain, rivit))
        return false;
    // The values are matched by position, with the phosphorus balance before nitrogen. The row's
    // numeric key becomes text, by which an entry is later found.
    for (const KiertoRivi& r : rivit)
        tapahtumat << clsKiertoAlkio{r.lFKeyPeruslohko,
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
    return true;
}

} // namespace Kiertohistoria
