/*
 * Connects slash commands to the current stage port through one static pointer, which the setter
 * never lets become null.
 */
#include "state/slash_stage_port.h"

namespace vaelmoor {
namespace {

NullSlashStagePort& NullPort() {
  static NullSlashStagePort port;
  return port;
}

SlashStagePort*& Installed() {
  static SlashStagePort* port = &NullPort();
  return port;
}

}  // namespace

void SetSlashStagePort(SlashStagePort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

SlashStagePort& GetSlashStagePort() {
  return *Installed();
}

}  // namespace vaelmoor
