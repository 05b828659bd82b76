/*
 * Holds the current route port; the null object stands in, so the getter always has a target.
 */
#include "field/goal_item_route_port.h"

namespace vaelmoor {
namespace {

NullGoalItemRoutePort g_null;
GoalItemRoutePort* g_port = &g_null;

}  // namespace

void SetGoalItemRoutePort(GoalItemRoutePort* port) {
  g_port = port != nullptr ? port : &g_null;
}

GoalItemRoutePort& GetGoalItemRoutePort() {
  return *g_port;
}

}  // namespace vaelmoor
