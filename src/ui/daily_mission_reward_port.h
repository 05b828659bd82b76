#pragma once

#include <cstdint>

namespace vaelmoor {

// The daily missions' reward window as the event window's cases ask it: its chosen tier, its
// open flag, opening it into the shared event dialog, closing it and the reward request. Main
// thread.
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
};

// Not owned; null restores the null port. Main thread.
void SetDailyMissionRewardPort(DailyMissionRewardPort* port);
DailyMissionRewardPort& GetDailyMissionRewardPort();

}  // namespace vaelmoor
