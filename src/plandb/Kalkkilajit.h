#pragma once

#include "plandb/KalkkilajiTietue.h"

#include <QList>
#include <QString>

// The lime types of the shared database (table KALKKILAJIT), in key order.
// Each routine opens the file by path; a failure shows the disk-error box and
// gives false.
namespace basKALKKI {

bool LueKalkkilajit(const QString& polku, QList<KalkkilajiTietue>& lajit);
// The same without a word on failure: the liming window then falls back on the
// built-in types.
bool LueKalkkilajitHiljaa(const QString& polku, QList<KalkkilajiTietue>& lajit);
bool LisaaKalkkilaji(const QString& polku, const KalkkilajiTietue& laji);
// Rewrites the name and factor of the type with the key.
bool MuutaKalkkilaji(const QString& polku, const KalkkilajiTietue& laji);
bool PoistaKalkkilaji(const QString& polku, qint32 keyKalkkilaji);

} // namespace basKALKKI
