#pragma once

#include "platform/report/ReportDefinition.h"

#include <Qt>

namespace platform::report::ui {

// A column's alignment as the painter takes it.
inline Qt::Alignment alignmentOf(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left:
        return Qt::AlignLeft;
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

} // namespace platform::report::ui
