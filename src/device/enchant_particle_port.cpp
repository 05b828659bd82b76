/*
 * Keeps the installed particle port, unowned, and substitutes a static one that emits nothing
 * while the pointer is null, so callers need no null check.
 */
#include "device/enchant_particle_port.h"

namespace vaelmoor {

namespace {

NullEnchantParticlePort& NullPort() {
  static NullEnchantParticlePort port;
  return port;
}

EnchantParticlePort* g_port = nullptr;

}  // namespace

void SetEnchantParticlePort(EnchantParticlePort* port) {
  g_port = port;
}

EnchantParticlePort& GetEnchantParticlePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
