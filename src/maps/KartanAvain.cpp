/*
 * Builds plan-to-map link records and appends them to the caller's list, going through one builder
 * so that the polygon ID is cut alike everywhere.
 */
#include "maps/KartanAvain.h"

namespace basSUUNNITELMA {

clsKartanAvaimet UusiKartanAvain(qint32 lFKeyLohko, const QString& kartanPolku, const QString& polygoni)
{
    clsKartanAvaimet liitos;
    liitos.lFKeyLohko = lFKeyLohko;
    liitos.sKartanPolkunimi = kartanPolku;
    liitos.sFKeyPolygon = polygoni.left(polygoninPituus);
    return liitos;
}

bool LisaaKartanAvain(QList<clsKartanAvaimet>& liitokset, qint32 lFKeyLohko, const QString& kartanPolku,
                      const QString& polygoni)
{
    liitokset << UusiKartanAvain(lFKeyLohko, kartanPolku, polygoni);
    // Duplicates are not looked for; a link already held is added again.
    return true;
}

} // namespace basSUUNNITELMA
