#pragma once

#include "plandb/KartanAvaimet.h"

#include <QList>
#include <QString>

namespace basSUUNNITELMA {

// The widths of a link's map path and polygon ID in the plan table.
constexpr qsizetype kartanPolunPituus = 250;
constexpr qsizetype polygoninPituus = 15;

// A link as it will be stored: the path and polygon ID cut to their widths. The
// path keeps its case, since two paths differing in case are two files here.
clsKartanAvaimet UusiKartanAvain(qint32 lFKeyLohko, const QString& kartanPolku, const QString& polygoni);

// Appends a new link (row key 0 until the links are stored and read again). The
// plan window's linking and the new plan's carry-over both build links here.
bool LisaaKartanAvain(QList<clsKartanAvaimet>& liitokset, qint32 lFKeyLohko, const QString& kartanPolku,
                      const QString& polygoni);

} // namespace basSUUNNITELMA
