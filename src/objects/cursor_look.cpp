/*
 * Changes the sprite cursor and the cursor set together, so both show the same slot.
 */
#include "objects/cursor_look.h"

#include "device/cursor_set.h"
#include "objects/game_object.h"

namespace vaelmoor {

void SetCursorLook(jObject& cursor, uint8_t visible, CursorMotion motion) {
  cursor.SetVisible(visible);
  cursor.SetMotion(motion);
  UpdateMouseCursor(motion);
}

}  // namespace vaelmoor
