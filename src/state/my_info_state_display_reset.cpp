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
  // The values effect kinds 6, 7 and 12 change go back to full; kind 8's value is kept.
  OwnEffects& effects = Effects();
  effects.effectDisplayValues[0] = 255;
  effects.effectDisplayValues[1] = 255;
  effects.effectDisplayValues[3] = 255;
}

void MyInfoState::ResetEmbeddedObjects() {
  for (jObject& object : Effects().effectObjects) object.Reset();
}

}  // namespace vaelmoor
