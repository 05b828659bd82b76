/*
 * Keeps the one current skill use port; a new one replaces the previous without destroying it,
 * since only the pointer changes.
 */
#include "state/skill_use_port.h"

namespace vaelmoor {
namespace {

NullSkillUsePort& NullPort() {
  static NullSkillUsePort port;
  return port;
}

SkillUsePort*& Installed() {
  static SkillUsePort* port = &NullPort();
  return port;
}

}  // namespace

void SetSkillUsePort(SkillUsePort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

SkillUsePort& GetSkillUsePort() {
  return *Installed();
}

}  // namespace vaelmoor
