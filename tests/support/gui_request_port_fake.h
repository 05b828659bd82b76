#pragma once

#include <string>

#include "field/gui_request_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers the pending name set.
class GuiRequestPortFake final : public GuiRequestPort {
 public:
  GuiRequestPortFake() { SetGuiRequestPort(this); }
  ~GuiRequestPortFake() override { SetGuiRequestPort(nullptr); }
  GuiRequestPortFake(const GuiRequestPortFake&) = delete;
  GuiRequestPortFake& operator=(const GuiRequestPortFake&) = delete;

  std::u16string PendingNameText() override { return pending_name; }

  std::u16string pending_name;
};

}  // namespace vaelmoor::test
