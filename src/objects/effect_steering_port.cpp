/*
 * Keeps one pointer to the steering port in use, which is never null because null selects the
 * static null port.
 */
#include "objects/effect_steering_port.h"

namespace vaelmoor {

namespace {

NullEffectSteeringPort null_port;
EffectSteeringPort* installed = &null_port;

}  // namespace

void SetEffectSteeringPort(EffectSteeringPort* port) {
  installed = port != nullptr ? port : &null_port;
}

EffectSteeringPort& GetEffectSteeringPort() {
  return *installed;
}

}  // namespace vaelmoor
