#pragma once

#include "ui/daily_mission_reward_port.h"

namespace vaelmoor {

// The reward window's questions of the event window's cases, answered by the daily missions.
class DailyMissionRewardAdapter final : public DailyMissionRewardPort {
 public:
  void SetRewardChoice(int32_t choice) override;
  bool RewardDlgOpen() override;
  void SetRewardDlgOpen(bool open) override;
  void OpenRewardDlg() override;
  void CloseRewardDlg() override;
  void RequestReward() override;
  void ReportMission(uint8_t kind) override;
};

}  // namespace vaelmoor
