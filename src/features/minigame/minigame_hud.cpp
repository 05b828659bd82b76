/*
 * Empties the record: score slots become -1, names all zeros.
 */
#include "features/minigame/minigame_hud.h"

namespace vaelmoor {

void MinigameHud::Reset() {
  scoreSlots.fill(-1);
  for (auto& name : names) name.fill(u'\0');
}

}  // namespace vaelmoor
