/*
 * Feeds GuiBlockPort two independent values: setting divination_state does not make GuiBlocked
 * answer true, so a test sets both where it needs both.
 */
#pragma once

// Installed while it lives; answers `blocked`.

#include <cstdint>

#include "gui/gui_block_port.h"

namespace vaelmoor::test {

class GuiBlockPortFake final : public GuiBlockPort {
 public:
  GuiBlockPortFake() { SetGuiBlockPort(this); }
  ~GuiBlockPortFake() override { SetGuiBlockPort(nullptr); }
  GuiBlockPortFake(const GuiBlockPortFake&) = delete;
  GuiBlockPortFake& operator=(const GuiBlockPortFake&) = delete;

  bool GuiBlocked() const override { return blocked; }
  int32_t DivinationState() const override { return divination_state; }

  bool blocked = false;
  int32_t divination_state = 0;
};

}  // namespace vaelmoor::test
