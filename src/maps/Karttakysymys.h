#pragma once

#include "common/Presenter.h"

#include <QString>
#include <optional>

namespace maps {

// A warning question with No as the default, its help topic (when given) in the
// map help: true for Yes. `vastaamatta` is its answer when no one is there to give it.
bool KysyVaroittaen(const QString& teksti, common::Answer vastaamatta, std::optional<qint32> ohje = std::nullopt);

} // namespace maps
