/*
 * Holds the installed slot port in a pointer shared by setter and getter.
 */
#include "gui/slot_control_port.h"

namespace vaelmoor {
namespace {

NullSlotControlPort& NullSlotPort() {
  static NullSlotControlPort port;
  return port;
}

// Returns a reference to the pointer itself so the setter can assign through it.
SlotControlPort*& InstalledSlotPort() {
  static SlotControlPort* port = &NullSlotPort();
  return port;
}

}  // namespace

void SetSlotControlPort(SlotControlPort* port) {
  InstalledSlotPort() = port != nullptr ? port : &NullSlotPort();
}

SlotControlPort& GetSlotControlPort() {
  return *InstalledSlotPort();
}

}  // namespace vaelmoor
