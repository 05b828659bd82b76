#pragma once

// Installed while it lives; answers `open`.

#include "gui/key_config_window_port.h"

namespace vaelmoor::test {

class KeyConfigWindowPortFake final : public KeyConfigWindowPort {
 public:
  KeyConfigWindowPortFake() { SetKeyConfigWindowPort(this); }
  ~KeyConfigWindowPortFake() override { SetKeyConfigWindowPort(nullptr); }
  KeyConfigWindowPortFake(const KeyConfigWindowPortFake&) = delete;
  KeyConfigWindowPortFake& operator=(const KeyConfigWindowPortFake&) = delete;

  bool KeyConfigWindowOpen() const override { return open; }

  bool open = false;
};

}  // namespace vaelmoor::test
