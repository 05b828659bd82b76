/*
 * Keeps the installed area-names port in one pointer and hands out a function-local null port
 * while that pointer is null.
 */
#include "ui/quest_area_names_port.h"

namespace vaelmoor {

namespace {

NullQuestAreaNamesPort& NullPort() {
  static NullQuestAreaNamesPort port;
  return port;
}

QuestAreaNamesPort* g_port = nullptr;

}  // namespace

void SetQuestAreaNamesPort(QuestAreaNamesPort* port) {
  g_port = port;
}

QuestAreaNamesPort& GetQuestAreaNamesPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
