/*
 * Switches the journal's panel drawing between the installed port and a null one that draws
 * nothing; the pointer is plain, unlocked state.
 */
#include "gui/daily_mission_panel_port.h"

namespace vaelmoor {

namespace {

NullDailyMissionPanelPort& NullPort() {
  static NullDailyMissionPanelPort port;
  return port;
}

DailyMissionPanelPort* g_port = nullptr;

}  // namespace

void SetDailyMissionPanelPort(DailyMissionPanelPort* port) {
  g_port = port;
}

DailyMissionPanelPort& GetDailyMissionPanelPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
