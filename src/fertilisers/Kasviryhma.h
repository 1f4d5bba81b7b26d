#pragma once

#include <QString>

namespace LANNOITA {

// The crop group the crop forms hand to the trace-element dialog, which
// preselects each element's crop list from it: 1 cereals, seed grasses and reed
// canary grass, 2 pea and lupin, 3 potatoes, 4 grass and leys, 5 oil crops,
// 8 sugar beet and field bean, 0 "-" and every other name. The name is trimmed
// and compared as it stands.
qint16 HaeKasviryhma(const QString& kasvi);

} // namespace LANNOITA
