#pragma once

namespace GLOBAL {
struct State;
}

// The fixed name lists and the nitrogen tuning tables. A crop plan stores the
// position of its choice in these lists, so an entry never moves: new entries
// are only ever added at the end.
namespace shell {

void TaytaNimiluettelot(GLOBAL::State& tila);
void AsetaTaulukot(GLOBAL::State& tila);

} // namespace shell
