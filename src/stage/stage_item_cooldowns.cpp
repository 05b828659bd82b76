/*
 * Passes the item-use sender's cool-down checks and starts to the stage's group functions, keeping
 * no state.
 */
#include "stage/stage_item_cooldowns.h"

#include "stage/stage_state.h"

namespace vaelmoor {

bool StageItemCooldowns::CooldownRunning(int32_t group) {
  return ItemCooldownRunning(group);
}

void StageItemCooldowns::StartCooldown(int32_t group, int32_t seconds) {
  StartItemCooldownGroup(group, seconds);
}

}  // namespace vaelmoor
