/*
 * Forwards each reward window call to the one DailyMission and holds nothing itself. The choice
 * has to be set before RequestReward, which reads it from RewardChoice; the open flag is merely
 * stored, and OpenRewardDlg and CloseRewardDlg leave it alone.
 */
#include "features/missions/daily_mission_reward_adapter.h"

#include "features/missions/daily_mission.h"

namespace vaelmoor {

void DailyMissionRewardAdapter::SetRewardChoice(int32_t choice) {
  GetDailyMission().RewardChoice = choice;
}

bool DailyMissionRewardAdapter::RewardDlgOpen() {
  return GetDailyMission().RewardDlgOpen != 0;
}

void DailyMissionRewardAdapter::SetRewardDlgOpen(bool open) {
  GetDailyMission().RewardDlgOpen = open ? 1 : 0;
}

void DailyMissionRewardAdapter::OpenRewardDlg() {
  GetDailyMission().OpenRewardDlg();
}

void DailyMissionRewardAdapter::CloseRewardDlg() {
  GetDailyMission().CloseRewardDlg();
}

void DailyMissionRewardAdapter::RequestReward() {
  GetDailyMission().RequestReward();
}

void DailyMissionRewardAdapter::ReportMission(uint8_t kind) {
  GetDailyMission().ReportMission(kind);
}

}  // namespace vaelmoor
