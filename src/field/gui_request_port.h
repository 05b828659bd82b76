#pragma once

#include <string>

namespace vaelmoor {

// What the GUI's event handlers leave for the field messages to read; main thread, inside a
// receive step.
// Implemented by: none yet, waiting for what nothing defines: the GUI handler that sets the
// pending name is not named (ui/ would answer).
class GuiRequestPort {
 public:
  virtual ~GuiRequestPort() = default;
  // The name a handler set while asking for something by character name; empty when none.
  virtual std::u16string PendingNameText() = 0;
};

// Installed until the owner installs its own: no pending name.
class NullGuiRequestPort final : public GuiRequestPort {
 public:
  // Waits for: the handlers that set the pending name (they are called only "a handler asking
  // for something by character name"; none is named).
  std::u16string PendingNameText() override { return {}; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetGuiRequestPort(GuiRequestPort* port);
GuiRequestPort& GetGuiRequestPort();

}  // namespace vaelmoor
