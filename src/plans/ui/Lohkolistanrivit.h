#pragma once

#include "plandb/Lohkot.h"

#include <QList>

class QListWidget;

// The lines of a parcel list as the rules over parcel lines take them: each
// line's text with its parcel key.
QList<LohkolistanRivi> lohkolistanRivit(const QListWidget& lista);
