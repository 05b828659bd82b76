/*
 * Directs particle emission to the installed port, or to the null twin, which drops every call.
 */
#include "objects/particle_emit_port.h"

namespace vaelmoor {

namespace {

NullParticleEmitPort null_port;
ParticleEmitPort* installed = &null_port;

}  // namespace

void SetParticleEmitPort(ParticleEmitPort* port) {
  installed = port != nullptr ? port : &null_port;
}

ParticleEmitPort& GetParticleEmitPort() {
  return *installed;
}

}  // namespace vaelmoor
