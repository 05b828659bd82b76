/*
 * Routes the mission calls to one installed port; installing another replaces it at once, and
 * neither is deleted here.
 */
#include "gui/daily_mission_port.h"

namespace vaelmoor {

namespace {

NullDailyMissionPort& NullPort() {
  static NullDailyMissionPort port;
  return port;
}

DailyMissionPort* g_port = nullptr;

}  // namespace

void SetDailyMissionPort(DailyMissionPort* port) {
  g_port = port;
}

DailyMissionPort& GetDailyMissionPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
