#include "features/minigame/divination/divination_gui_block.h"

#include "features/minigame/divination/divination_event.h"

namespace vaelmoor {

bool DivinationGuiBlock::GuiBlocked() const {
  return GetDivinationEvent().IsActive();
}

}  // namespace vaelmoor
