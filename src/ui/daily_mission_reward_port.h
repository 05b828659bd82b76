#pragma once

#include <cstdint>

namespace vaelmoor {

// The daily missions as the windows' cases ask them: the reward window's chosen tier, its open
// flag, opening it into the shared event dialog, closing it and the reward request; and the
// report of the missions only the client sees (the NPC search's kind 11). Main thread.
// Implemented by: features/
class DailyMissionRewardPort {
 public:
  virtual ~DailyMissionRewardPort() = default;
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

// No daily missions yet: the window is never open and nothing is requested.
class NullDailyMissionRewardPort final : public DailyMissionRewardPort {
 public:
  void SetRewardChoice(int32_t) override {}
  bool RewardDlgOpen() override { return false; }
  void SetRewardDlgOpen(bool) override {}
  void OpenRewardDlg() override {}
  void CloseRewardDlg() override {}
  void RequestReward() override {}
  void ReportMission(uint8_t) override {}
};

// Not owned; null restores the null port. Main thread.
void SetDailyMissionRewardPort(DailyMissionRewardPort* port);
DailyMissionRewardPort& GetDailyMissionRewardPort();

}  // namespace vaelmoor
