/*
 * Holds the effect port in one pointer, initially the static null object, so effect calls need no
 * null check.
 */
#include "objects/musa_effect_port.h"

namespace vaelmoor {

namespace {

NullMusaEffectPort null_port;
MusaEffectPort* installed = &null_port;

}  // namespace

void SetMusaEffectPort(MusaEffectPort* port) {
  installed = port != nullptr ? port : &null_port;
}

MusaEffectPort& GetMusaEffectPort() {
  return *installed;
}

}  // namespace vaelmoor
