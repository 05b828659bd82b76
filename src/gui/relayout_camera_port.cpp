/*
 * Holds the installed port in a pointer that is never null.
 */
#include "gui/relayout_camera_port.h"

namespace vaelmoor {

namespace {

NullRelayoutCameraPort& NullPort() {
  static NullRelayoutCameraPort port;
  return port;
}

// Function-local, so the first call sets it up, even during another file's static initialization.
RelayoutCameraPort*& Installed() {
  static RelayoutCameraPort* port = &NullPort();
  return port;
}

}  // namespace

void SetRelayoutCameraPort(RelayoutCameraPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

RelayoutCameraPort& GetRelayoutCameraPort() {
  return *Installed();
}

}  // namespace vaelmoor
