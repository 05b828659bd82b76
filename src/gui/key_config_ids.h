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
  // The first and last cells of the action groups 0 to 8 (group 2 fills two rows) and of the
  // gamepad page's action lists A and B.
  kKeyConfigGroup0FirstCell = 60006,
  kKeyConfigGroup0LastCell = 60014,
  kKeyConfigGroup1FirstCell = 60015,
  kKeyConfigGroup1LastCell = 60019,
  kKeyConfigGroup2FirstCell = 60021,
  kKeyConfigGroup2SecondRowCell = 60030,
  kKeyConfigGroup2LastCell = 60038,
  kKeyConfigGroup3FirstCell = 60039,
  kKeyConfigGroup3LastCell = 60045,
  kKeyConfigGroup4FirstCell = 60046,
  kKeyConfigGroup4LastCell = 60051,
  kKeyConfigGroup5FirstCell = 60052,
  kKeyConfigGroup5LastCell = 60057,
  kKeyConfigGroup6FirstCell = 60058,
  kKeyConfigGroup6LastCell = 60062,
  kKeyConfigGroup7FirstCell = 60063,
  kKeyConfigGroup7LastCell = 60067,
  kKeyConfigGroup8FirstCell = 60186,
  kKeyConfigGroup8LastCell = 60191,
  kKeyConfigListAFirstCell = 60069,
  kKeyConfigListALastCell = 60073,
  kKeyConfigListBFirstCell = 60075,
  kKeyConfigListBLastCell = 60082,
};

}  // namespace vaelmoor
