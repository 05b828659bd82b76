/*
 * Holds the installed port, with a do-nothing fallback.
 */
#include "gui/quest_tree_port.h"

namespace vaelmoor {
namespace {

NullQuestTreePort& NullPort() {
  static NullQuestTreePort port;
  return port;
}

// Constant-initialized, so a call during static initialization reads null.
QuestTreePort* g_port = nullptr;

}  // namespace

void SetQuestTreePort(QuestTreePort* port) {
  g_port = port;
}

QuestTreePort& GetQuestTreePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
