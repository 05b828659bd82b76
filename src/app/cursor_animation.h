#pragma once

#include "objects/cursor_look.h"

namespace vaelmoor {

// One update of the sprite cursor: it follows the mouse, holds the pressed look while a button
// is down and now and then plays its idle animation. Nothing without the cursor object.
void UpdateCursorAnimation();

}  // namespace vaelmoor
