#pragma once

#include <cstdint>

namespace vaelmoor {

// The control ids of the key configuration window: its five buttons and the first cells of its
// keyboard, keypad and gamepad grids (each cell's id follows the one before it). Here rather
// than beside the builder because the stage's map change and mouse passes reach them too.
enum KeyConfigControlId : uint32_t {
  kKeyConfigDialogId = 60000,
  kKeyConfigSaveButton = 60001,
  kKeyConfigCancelButton = 60002,
  kKeyConfigClearButton = 60003,
  kKeyConfigDefaultsButton = 60004,
  kKeyConfigCloseButton = 60005,
  kKeyConfigFirstKeyCell = 60083,
  kKeyConfigSpaceKeyCell = 60142,
  kKeyConfigFirstKeypadCell = 60154,
  kKeyConfigFirstGamepadCell = 60174,
  // The last cells of the keyboard, keypad and gamepad grids.
  kKeyConfigLastKeyCell = 60151,
  kKeyConfigLastKeypadCell = 60163,
  kKeyConfigLastGamepadCell = 60185,
};

}  // namespace vaelmoor
