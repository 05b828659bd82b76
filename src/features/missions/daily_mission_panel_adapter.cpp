/*
 * Copies the shown flag into ShowPanel before each draw, since DailyMission::DrawQuestPanel reads
 * it from there.
 */
#include "features/missions/daily_mission_panel_adapter.h"

#include "features/missions/daily_mission.h"

namespace vaelmoor {

void DailyMissionPanelAdapter::DrawQuestPanel(int32_t dx, int32_t dy, bool shown) {
  DailyMission& mission = GetDailyMission();
  mission.ShowPanel = shown ? 1 : 0;
  mission.DrawQuestPanel(dx, dy);
}

}  // namespace vaelmoor
