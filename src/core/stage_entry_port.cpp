/*
 * Keeps one replaceable pointer to the stage entry port; a do-nothing port stands in until another
 * is set, so calls need no null check.
 */
#include "core/stage_entry_port.h"

namespace vaelmoor {

namespace {

NullStageEntryPort& NullPort() {
  static NullStageEntryPort port;
  return port;
}

StageEntryPort*& Installed() {
  static StageEntryPort* port = &NullPort();
  return port;
}

}  // namespace

void SetStageEntryPort(StageEntryPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

StageEntryPort& GetStageEntryPort() {
  return *Installed();
}

}  // namespace vaelmoor
