/*
 * Selects the port that receives the property inventory's per-frame calls, with the null port as
 * the default.
 */
#include "state/property_inventory_frame_port.h"

namespace vaelmoor {
namespace {

NullPropertyInventoryFramePort& NullPort() {
  static NullPropertyInventoryFramePort port;
  return port;
}

PropertyInventoryFramePort*& Installed() {
  static PropertyInventoryFramePort* port = &NullPort();
  return port;
}

}  // namespace

void SetPropertyInventoryFramePort(PropertyInventoryFramePort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

// A reference kept across a later set still names the previous port.
PropertyInventoryFramePort& GetPropertyInventoryFramePort() {
  return *Installed();
}

}  // namespace vaelmoor
