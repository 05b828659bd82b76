#pragma once

#include <cstdint>

namespace vaelmoor {

class cInputLayer;

// Whether the stage keys see a move this frame: never while a held game action owns the keys
// (0, 1, 3-7, 14-21, 59, or 2 off the tutorial theme); then an arrow key, action 43 or 9 held
// or Enter just pressed; else whether action 66 is held.
bool IsStageMoveInput(const cInputLayer& input, int32_t current_theme);
// The same over the process input layer and the current theme; false without an input layer.
bool IsStageMoveInput();

}  // namespace vaelmoor
