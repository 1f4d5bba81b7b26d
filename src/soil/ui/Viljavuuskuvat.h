#pragma once

#include "plandb/LohkoTietue.h"

#include <QColor>
#include <QList>
#include <QString>

class QLabel;

namespace PERUS {

// Shows the class icon of a fertility class: from the large set on a light grey
// background (the crop forms' frames), otherwise from the small set.
void AsetaViljavuusluokanKuva(QLabel& kuva, const QString& luokka, const QColor& tausta);

// Shows the current parcel's P, K, Cu, B, Mn, Zn and Mg class icons, in this
// order, in the form's seven icon places, from the large set.
void NaytaLohkonViljavuuskuvat(const QList<QLabel*>& imgKuvake, const LohkoTietue& lohko);

} // namespace PERUS
