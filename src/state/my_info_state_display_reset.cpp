#include "state/my_info_state.h"
#include "state/own_display.h"

namespace vaelmoor {

void MyInfoState::ResetDisplayState() {
  OwnDisplay& display = Display();
  const uint16_t option465 = display.service.option465;
  display.service = ItemServiceState{};
  display.service.option465 = option465;
  display.displayState.modeFlags = {};
}

}  // namespace vaelmoor
