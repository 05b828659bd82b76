#pragma once

#include <cstdint>

namespace vaelmoor {

// The two bytes of the global dialog state that make the own character busy (an item operation
// or a modal window of the GUI handlers waits). Main thread.
// Implemented by: ui/
class DialogStatePort {
 public:
  virtual ~DialogStatePort() = default;
  // which: 0 or 1.
  virtual uint8_t DialogStateByte(int32_t which) = 0;
};

// No dialog open.
class NullDialogStatePort final : public DialogStatePort {
 public:
  uint8_t DialogStateByte(int32_t /*which*/) override { return 0; }
};

// Null restores the null implementation; the port is not owned.
void SetDialogStatePort(DialogStatePort* port);
DialogStatePort& GetDialogStatePort();

}  // namespace vaelmoor
