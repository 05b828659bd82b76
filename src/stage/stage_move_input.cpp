/*
 * Decides from the held actions and keys whether the stage takes a move; the blocking actions are
 * tested first, so they win over any move key.
 */
#include "stage/stage_move_input.h"

#include <cstdint>

#include "device/input_layer.h"
#include "platform/input_keys.h"
#include "stage/stage_state.h"

namespace vaelmoor {

bool IsStageMoveInput(const cInputLayer& input, int32_t current_theme) {
  for (int action : {0, 1, 3, 4, 5, 6, 7, 14, 15, 16, 17, 18, 19, 20, 21, 59})
    if (input.IsActionHeld(action)) return false;
  // With theme 0, action 2 does not block: held together with the left arrow it still gives true.
  if (current_theme != 0 && input.IsActionHeld(2)) return false;
  if (input.IsKeyDown(DIK_LEFT) || input.IsKeyDown(DIK_RIGHT) || input.IsKeyDown(DIK_UP) ||
      input.IsKeyDown(DIK_DOWN))
    return true;
  if (input.IsActionHeld(43) || input.IsActionHeld(9) || input.WasKeyPressed(DIK_RETURN))
    return true;
  return input.IsActionHeld(66);
}

bool IsStageMoveInput() {
  const cInputLayer* input = cInputLayer::Instance();
  return input != nullptr && IsStageMoveInput(*input, GetStageState().CurrentTheme);
}

}  // namespace vaelmoor
