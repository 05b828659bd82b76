#pragma once

#include <cstdint>
#include <initializer_list>

#include "device/input_layer.h"
#include "platform/input_devices.h"

namespace vaelmoor::test {

// Two polls of the headless keyboard: one with nothing held, then one holding exactly `keys`,
// so each of them went down at the second.
inline void PressOnly(cInputLayer& input, std::initializer_list<uint8_t> keys) {
  KeyboardState state{};
  HeadlessInput::SetKeyboardState(state);
  input.Update();
  for (uint8_t k : keys) state[k] = 0x80;
  HeadlessInput::SetKeyboardState(state);
  input.Update();
}

}  // namespace vaelmoor::test
