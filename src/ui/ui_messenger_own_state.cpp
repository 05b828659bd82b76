/*
 * Answers the messenger from the option values and the stage state, the two sources the own state
 * does not cover.
 */
#include "ui/ui_messenger_own_state.h"

#include "stage/stage_state.h"
#include "ui/events/option_values.h"

namespace vaelmoor {

std::u16string UiMessengerOwnState::OptInText() {
  return GetOptionValues().OptionText[kOptionLineMessenger];
}

void UiMessengerOwnState::SetChannelMoveTarget(uint32_t channel) {
  // The stage keeps the channel in a signed byte, so only numbers up to 127 keep their value.
  GetStageState().TargetChannelNumber = static_cast<int8_t>(channel);
}

}  // namespace vaelmoor
