#pragma once

#include "gui/daily_mission_port.h"

namespace vaelmoor {

// The quest journal's side panel, drawn by the daily missions with the list's toggle as their
// ShowPanel, and the reward window's questions of the event window's cases.
class DailyMissionAdapter final : public DailyMissionPort {
 public:
  void DrawQuestPanel(int32_t dx, int32_t dy, bool shown) override;
  void SetRewardChoice(int32_t choice) override;
  bool RewardDlgOpen() override;
  void SetRewardDlgOpen(bool open) override;
  void OpenRewardDlg() override;
  void CloseRewardDlg() override;
  void RequestReward() override;
  void ReportMission(uint8_t kind) override;
};

}  // namespace vaelmoor
