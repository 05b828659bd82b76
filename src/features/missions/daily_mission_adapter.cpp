/*
 * Forwards the journal's port calls to the one DailyMission and keeps no state of its own. Each
 * draw first copies the caller's shown flag into ShowPanel, because DailyMission::DrawQuestPanel
 * decides by that field whether it paints the panel or only hides the reward button.
 */
#include "features/missions/daily_mission_adapter.h"

#include "features/missions/daily_mission.h"

namespace vaelmoor {

void DailyMissionAdapter::DrawQuestPanel(int32_t dx, int32_t dy, bool shown) {
  DailyMission& mission = GetDailyMission();
  mission.ShowPanel = shown ? 1 : 0;
  mission.DrawQuestPanel(dx, dy);
}

void DailyMissionAdapter::SetRewardChoice(int32_t choice) {
  GetDailyMission().RewardChoice = choice;
}

bool DailyMissionAdapter::RewardDlgOpen() {
  return GetDailyMission().RewardDlgOpen != 0;
}

void DailyMissionAdapter::SetRewardDlgOpen(bool open) {
  GetDailyMission().RewardDlgOpen = open ? 1 : 0;
}

void DailyMissionAdapter::OpenRewardDlg() {
  GetDailyMission().OpenRewardDlg();
}

void DailyMissionAdapter::CloseRewardDlg() {
  GetDailyMission().CloseRewardDlg();
}

void DailyMissionAdapter::RequestReward() {
  GetDailyMission().RequestReward();
}

void DailyMissionAdapter::ReportMission(uint8_t kind) {
  GetDailyMission().ReportMission(kind);
}

}  // namespace vaelmoor
