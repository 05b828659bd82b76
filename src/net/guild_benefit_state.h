#pragma once

#include <cstdint>

namespace vaelmoor {

// The guild's active benefits as the messenger's benefit list (3916) leaves them, read by the
// benefits window and its tooltips; 0 means none. Kind 3 keeps the benefit's id (kind x 1000 +
// step), kinds 4 and 5 the benefit's index within its kind and the pair's value. The pending
// indexes are the benefits of kinds 3 to 5 a purchase question is open for; the list clears
// them too. Main thread.
struct GuildBenefitState {
  int32_t kind3BenefitId = 0;
  int32_t kind4Index = 0;
  int32_t kind4Value = 0;
  int32_t kind5FirstIndex = 0;
  int32_t kind5FirstValue = 0;
  int32_t kind5SecondIndex = 0;
  int32_t kind5SecondValue = 0;
  int32_t pendingKind3Index = 0;
  int32_t pendingKind4Index = 0;
  int32_t pendingKind5Index = 0;
  int32_t unused = 0;  // only cleared
};
static_assert(sizeof(GuildBenefitState) == 44);

// Lives in the network folder's state (net_state.h).
extern GuildBenefitState& g_GuildBenefitState;

}  // namespace vaelmoor
