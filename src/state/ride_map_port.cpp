/*
 * Holds the map rules port the ride check queries; the static pointer begins at the null port, so
 * getting it early is valid.
 */
#include "state/ride_map_port.h"

namespace vaelmoor {
namespace {

NullRideMapPort& NullPort() {
  static NullRideMapPort port;
  return port;
}

RideMapPort*& Installed() {
  static RideMapPort* port = &NullPort();
  return port;
}

}  // namespace

void SetRideMapPort(RideMapPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

RideMapPort& GetRideMapPort() {
  return *Installed();
}

}  // namespace vaelmoor
