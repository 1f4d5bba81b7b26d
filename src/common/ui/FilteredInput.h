#pragma once

#include "common/ui/LineEditFilters.h"

class QLineEdit;
class QObject;

namespace common::ui {

// The event filter that puts a box's key rule over everything that reaches
// the box: typed keys one by one, and text that arrives whole (a paste by keys,
// by the box's menu or by the middle button, a drop, an input method's commit)
// as though typed, taken whole or not at all. Owned by the box.
QObject* suodatettuSyotto(QLineEdit* kentta, KeyFilter suodatin);

} // namespace common::ui
