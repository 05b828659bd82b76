#pragma once

#include <cstdint>

#include "gui/key_config_ids.h"

namespace vaelmoor {

// The window's page tabs, a shared UI sprite: frames 0 and 1 the keyboard tab selected and
// plain, 2 and 3 the keypad's, 4 and 5 the gamepad's.
inline constexpr char16_t kKeyConfigTabSpriteFile[] = u"Btn_KeyConfig_Tab.spr";

// The key configuration window (dialog kKeyConfigDialogId, its ids in gui/key_config_ids.h)
// over the one KeyConfig: its opening, closing and drawing. Main thread.
class KeyConfigDialog {
 public:
  static void Open();
  static void Close();
  static void Draw();
};

}  // namespace vaelmoor
