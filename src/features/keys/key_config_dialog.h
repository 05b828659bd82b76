#pragma once

#include <cstdint>

namespace vaelmoor {

// The key configuration window (dialog 60000) over the one KeyConfig: its opening, closing and
// drawing. Main thread.
enum KeyConfigControl : uint32_t {
  kKeyConfigDialog = 60000,
  kKeyConfigSaveButton = 60001,
  kKeyConfigCancelButton = 60002,
  kKeyConfigClearButton = 60003,
  kKeyConfigDefaultsButton = 60004,
  kKeyConfigCloseButton = 60005,
  kKeyConfigFirstKeyCell = 60083,
  kKeyConfigSpaceKeyCell = 60142,
  kKeyConfigFirstKeypadCell = 60154,
  kKeyConfigFirstGamepadCell = 60174,
};

// The window's page tabs, a shared UI sprite: frames 0 and 1 the keyboard tab selected and
// plain, 2 and 3 the keypad's, 4 and 5 the gamepad's.
inline constexpr char16_t kKeyConfigTabSpriteFile[] = u"Btn_KeyConfig_Tab.spr";

class KeyConfigDialog {
 public:
  static void Open();
  static void Close();
  static void Draw();
};

}  // namespace vaelmoor
