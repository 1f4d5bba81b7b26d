#pragma once

#include "common/Syottosaanto.h"
#include "common/ui/LineEditFilters.h"

class QLineEdit;
class QObject;

namespace common::ui {

// The event filter that puts a box's key rule over everything that reaches
// the box: typed keys one by one where the caret stands, and text that arrives
// whole (a paste by keys, by the box's menu or by the middle button, a drop, an
// input method's commit) as though typed, taken whole or not at all; and what
// passes must leave a text the rule takes. Owned by the box; it takes the
// place of the box's earlier one.
QObject* suodatettuSyotto(QLineEdit* kentta, common::Syottosaanto saanto, KeyFilter suodatin);

} // namespace common::ui
