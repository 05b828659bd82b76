/*
 * Stores the installed quest-script port and answers with a static null object until one is set or
 * after null.
 */
#include "gui/quest_script_port.h"

namespace vaelmoor {

namespace {

NullQuestScriptPort& NullPort() {
  static NullQuestScriptPort port;
  return port;
}

QuestScriptPort* g_port = nullptr;

}  // namespace

void SetQuestScriptPort(QuestScriptPort* port) {
  g_port = port;
}

QuestScriptPort& GetQuestScriptPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
