#pragma once

#include <QString>
#include <optional>

namespace maps {

// A warning question with No as the default, its help topic (when given) in the
// map help: true for Yes.
bool KysyVaroittaen(const QString& teksti, std::optional<qint32> ohje = std::nullopt);

} // namespace maps
