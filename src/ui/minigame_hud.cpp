/*
 * Empties the scores and names of the record, and answers -1 for a party match index out of range.
 */
#include "ui/minigame_hud.h"

namespace vaelmoor {

void MinigameHud::Reset() {
  scoreSlots.fill(-1);
  for (auto& name : names) name.fill(u'\0');
}

int32_t MinigameHud::PartyMatchValue(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(partyMatch.size())
             ? partyMatch[static_cast<size_t>(index)]
             : -1;
}

}  // namespace vaelmoor
