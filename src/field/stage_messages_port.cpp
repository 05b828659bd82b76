/*
 * Stores which port serves the stage messages; until one is set, g_null answers and OwnSync yields
 * nothing.
 */
#include "field/stage_messages_port.h"

namespace vaelmoor {
namespace {

NullStageMessagesPort g_null;
StageMessagesPort* g_port = &g_null;

}  // namespace

void SetStageMessagesPort(StageMessagesPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

StageMessagesPort& GetStageMessagesPort() {
  return *g_port;
}

}  // namespace vaelmoor
