#include "objects/game_object.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_effects.h"

namespace vaelmoor {

void MyInfoState::ResetDisplayState() {
  OwnDisplay& display = Display();
  const uint16_t option465 = display.service.option465;
  display.service = ItemServiceState{};
  display.service.option465 = option465;
  display.displayState.modeFlags = {};
}

void MyInfoState::ResetEmbeddedObjects() {
  for (jObject& object : Effects().effectObjects) object.Reset();
}

}  // namespace vaelmoor
