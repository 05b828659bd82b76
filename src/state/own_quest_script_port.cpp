/*
 * Hands out one swappable quest script port.
 */
#include "state/own_quest_script_port.h"

namespace vaelmoor {

namespace {

NullOwnQuestScriptPort null_port;
OwnQuestScriptPort* installed = &null_port;

}  // namespace

void SetOwnQuestScriptPort(OwnQuestScriptPort* port) {
  // Only the address is kept, so pass null before destroying the port.
  installed = port != nullptr ? port : &null_port;
}

OwnQuestScriptPort& GetOwnQuestScriptPort() {
  return *installed;
}

}  // namespace vaelmoor
