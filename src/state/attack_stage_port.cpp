/*
 * Keeps the port the attack rolls query; the installer swaps null for the fallback object, which
 * lets the getter dereference without a test.
 */
#include "state/attack_stage_port.h"

namespace vaelmoor {
namespace {

NullAttackStagePort& NullPort() {
  static NullAttackStagePort port;
  return port;
}

AttackStagePort*& Installed() {
  static AttackStagePort* port = &NullPort();
  return port;
}

}  // namespace

void SetAttackStagePort(AttackStagePort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

AttackStagePort& GetAttackStagePort() {
  return *Installed();
}

}  // namespace vaelmoor
