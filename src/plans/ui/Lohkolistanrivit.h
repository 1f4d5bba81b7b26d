#pragma once

#include "plandb/Lohkot.h"

#include <QList>

class QListWidget;
class QListWidgetItem;

// The lines of a parcel list as the rules over parcel lines take them: each
// line's text with its parcel key and the parts the text shows, as the item
// carries them (asetaRivi), so that no reader takes a figure or a name back out
// of the text.
QList<LohkolistanRivi> lohkolistanRivit(const QListWidget& lista);
// The line of one item; a bare item (text and key only) gives its text and key.
LohkolistanRivi lohkolistanRivi(const QListWidgetItem& rivi);
// Gives the item the line's text, its parcel key and its parts.
void asetaRivi(QListWidgetItem& kohta, const LohkolistanRivi& rivi);
