#pragma once

#include "gui/gui_dialog.h"
#include "gui/key_config_ids.h"

namespace vaelmoor {

// The key configuration window: five buttons and 171 cells on the fixed grids of its keyboard,
// keypad and joystick pages. A HUD dialog, hidden until the key-binding table opens it. Main
// thread. Its ids are named in gui/key_config_ids.h (KeyConfigControlId).
CGUIDialog& KeyConfigDialog();
void BuildKeyConfigDialog();

}  // namespace vaelmoor
