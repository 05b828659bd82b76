/*
 * Stores the installed route port; while the pointer is null, callers get a static object whose
 * calls do nothing.
 */
#include "gui/quest_route_port.h"

namespace vaelmoor {

namespace {

NullQuestRoutePort& NullPort() {
  static NullQuestRoutePort port;
  return port;
}

QuestRoutePort* g_port = nullptr;

}  // namespace

void SetQuestRoutePort(QuestRoutePort* port) {
  g_port = port;
}

QuestRoutePort& GetQuestRoutePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
