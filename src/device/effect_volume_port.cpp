/*
 * Keeps one installed port pointer and falls back to a static null port, so GetEffectVolumePort
 * returns a usable reference before any install.
 */
#include "device/effect_volume_port.h"

namespace vaelmoor {

namespace {

NullEffectVolumePort& NullPort() {
  static NullEffectVolumePort port;
  return port;
}

EffectVolumePort* g_port = nullptr;

}  // namespace

void SetEffectVolumePort(EffectVolumePort* port) {
  g_port = port;
}

EffectVolumePort& GetEffectVolumePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
