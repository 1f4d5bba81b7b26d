#pragma once

#include <QStringList>

class QComboBox;
class QListWidget;

// The ready care texts the care page's "V" and the care dialog offer.
namespace basMallit {

// The thirteen texts in their order, each ending in one blank so that the user
// can type the product after it.
const QStringList& ValmiitMerkinnat();
// Empties the list or combo box and adds the texts.
void TaytaValmiitMerkinnat(QComboBox& lista);
void TaytaValmiitMerkinnat(QListWidget& lista);

} // namespace basMallit
