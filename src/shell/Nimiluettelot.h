#pragma once

namespace GLOBAL {
struct Ajo;
}

// The fixed name lists and the nitrogen tuning tables. A crop plan stores the
// position of its choice in these lists, so an entry never moves: new entries
// are only ever added at the end.
namespace shell {

void TaytaNimiluettelot(GLOBAL::Ajo& tila);
void AsetaTaulukot(GLOBAL::Ajo& tila);

} // namespace shell
