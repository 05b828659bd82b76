/*
 * Directs skill window calls to the last installed port; until one is set, the null port accepts
 * them and does nothing.
 */
#include "state/skill_window_port.h"

namespace vaelmoor {
namespace {

NullSkillWindowPort& NullPort() {
  static NullSkillWindowPort port;
  return port;
}

SkillWindowPort*& Installed() {
  static SkillWindowPort* port = &NullPort();
  return port;
}

}  // namespace

void SetSkillWindowPort(SkillWindowPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

SkillWindowPort& GetSkillWindowPort() {
  return *Installed();
}

}  // namespace vaelmoor
