#pragma once

#include <cstdint>

namespace vaelmoor {

// The cursor motions, which are also the cursor set's slot numbers.
enum CursorMotion : int32_t {
  kCursorNormal = 0,
  kCursorIdle = 1,
  kCursorHover = 2,
  kCursorHeld = 3,
};

// One update of the sprite cursor: it follows the mouse, holds the pressed look while a button
// is down and now and then plays its idle animation. Nothing without the cursor object.
void UpdateCursorAnimation();

}  // namespace vaelmoor
