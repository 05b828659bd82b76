/*
 * Keeps the current charm port in a function-local static, built on first use, so it can be
 * installed even during static initialisation.
 */
#include "state/protect_charm_port.h"

namespace vaelmoor {
namespace {

NullProtectCharmPort& NullPort() {
  static NullProtectCharmPort port;
  return port;
}

ProtectCharmPort*& Installed() {
  static ProtectCharmPort* port = &NullPort();
  return port;
}

}  // namespace

void SetProtectCharmPort(ProtectCharmPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

ProtectCharmPort& GetProtectCharmPort() {
  return *Installed();
}

}  // namespace vaelmoor
