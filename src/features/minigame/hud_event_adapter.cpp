#include "features/minigame/hud_event_adapter.h"

#include "features/minigame/divination/divination_event.h"

namespace vaelmoor {

int32_t HudEventAdapter::DivinationState() {
  return GetDivinationEvent().IsActive() ? 2 : 0;
}

}  // namespace vaelmoor
