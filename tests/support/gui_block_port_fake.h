#pragma once

// Installed while it lives; answers `blocked`.

#include "gui/gui_block_port.h"

namespace vaelmoor::test {

class GuiBlockPortFake final : public GuiBlockPort {
 public:
  GuiBlockPortFake() { SetGuiBlockPort(this); }
  ~GuiBlockPortFake() override { SetGuiBlockPort(nullptr); }
  GuiBlockPortFake(const GuiBlockPortFake&) = delete;
  GuiBlockPortFake& operator=(const GuiBlockPortFake&) = delete;

  bool GuiBlocked() const override { return blocked; }

  bool blocked = false;
};

}  // namespace vaelmoor::test
