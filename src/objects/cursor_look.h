#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;

// The cursor motions, which are also the cursor set's slot numbers.
enum CursorMotion : int32_t {
  kCursorNormal = 0,
  kCursorIdle = 1,
  kCursorHover = 2,
  kCursorHeld = 3,
};

// The sprite cursor's look: shown or hidden, the motion started from its first frame, and the
// cursor set's cursor of that slot put up with it.
void SetCursorLook(jObject& cursor, uint8_t visible, CursorMotion motion);

}  // namespace vaelmoor
