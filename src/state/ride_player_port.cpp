/*
 * Gives the ride check its current player port by reference; setting another one affects later
 * gets, not references already held.
 */
#include "state/ride_player_port.h"

namespace vaelmoor {
namespace {

NullRidePlayerPort& NullPort() {
  static NullRidePlayerPort port;
  return port;
}

RidePlayerPort*& Installed() {
  static RidePlayerPort* port = &NullPort();
  return port;
}

}  // namespace

void SetRidePlayerPort(RidePlayerPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

RidePlayerPort& GetRidePlayerPort() {
  return *Installed();
}

}  // namespace vaelmoor
