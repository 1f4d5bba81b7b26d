#pragma once

#include <QtGlobal>
#include <optional>

class QWidget;

namespace PERUS {

// Opens the help at the context number, or at the calling window's default
// topic when none is given. Failures pass silently: help is never worth a box.
void NaytaOhje(QWidget* kutsuja, std::optional<qint32> konteksti = std::nullopt);

} // namespace PERUS
