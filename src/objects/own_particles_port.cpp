/*
 * Gives the auras and pulse one port to read, with the null twin as the starting value.
 */
#include "objects/own_particles_port.h"

namespace vaelmoor {

namespace {

NullOwnParticlesPort null_port;
OwnParticlesPort* installed = &null_port;

}  // namespace

void SetOwnParticlesPort(OwnParticlesPort* port) {
  installed = port != nullptr ? port : &null_port;
}

OwnParticlesPort& GetOwnParticlesPort() {
  return *installed;
}

}  // namespace vaelmoor
