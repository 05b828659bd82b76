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

class KeyConfigDialog {
 public:
  static void Open();
  static void Close();
  static void Draw();
};

}  // namespace vaelmoor
