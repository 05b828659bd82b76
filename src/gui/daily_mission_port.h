#pragma once

#include <cstdint>

namespace vaelmoor {

// The daily missions as the folders before them ask: the quest journal's tree list (dialog
// 15335) has them draw their side panel while its under-way tab is chosen (inside the list's
// drawing); the windows' cases ask for the reward window's chosen tier, its open flag, opening
// it into the shared event dialog, closing it and the reward request, and report the missions
// only the client sees (the NPC search's kind 11). Main thread.
// Implemented by: features/
class DailyMissionPort {
 public:
  virtual ~DailyMissionPort() = default;
  // DailyMission::DrawQuestPanel at the journal's position; `shown` is the list's panel toggle.
  virtual void DrawQuestPanel(int32_t dx, int32_t dy, bool shown) = 0;
  // RewardChoice: the tier 1 to 4 the radios chose.
  virtual void SetRewardChoice(int32_t choice) = 0;
  virtual bool RewardDlgOpen() = 0;
  virtual void SetRewardDlgOpen(bool open) = 0;
  // DailyMission::OpenRewardDlg, CloseRewardDlg and RequestReward.
  virtual void OpenRewardDlg() = 0;
  virtual void CloseRewardDlg() = 0;
  virtual void RequestReward() = 0;
  // DailyMission::ReportMission: message 757 for each of today's missions of that kind.
  virtual void ReportMission(uint8_t kind) = 0;
};

// No daily missions yet: no panel, the window is never open and nothing is requested.
class NullDailyMissionPort final : public DailyMissionPort {
 public:
  void DrawQuestPanel(int32_t, int32_t, bool) override {}
  void SetRewardChoice(int32_t) override {}
  bool RewardDlgOpen() override { return false; }
  void SetRewardDlgOpen(bool) override {}
  void OpenRewardDlg() override {}
  void CloseRewardDlg() override {}
  void RequestReward() override {}
  void ReportMission(uint8_t) override {}
};

// Not owned; null restores the null port. Main thread.
void SetDailyMissionPort(DailyMissionPort* port);
DailyMissionPort& GetDailyMissionPort();

}  // namespace vaelmoor
