/*
 * Writes calls about the quest panel, reward dialog and mission reports as short text lines into
 * one list, so a test can compare their sequence across methods. Two fields carry state between
 * calls: the choice set earlier is the one a later request logs, and the open flag is what the
 * query returns.
 */
#pragma once

// Installed while it lives; keeps the open flag and the choice, and records the calls in order.

#include <cstdint>
#include <string>
#include <vector>

#include "gui/daily_mission_port.h"

namespace vaelmoor::test {

class DailyMissionPortFake final : public DailyMissionPort {
 public:
  DailyMissionPortFake() { SetDailyMissionPort(this); }
  ~DailyMissionPortFake() override { SetDailyMissionPort(nullptr); }
  DailyMissionPortFake(const DailyMissionPortFake&) = delete;
  DailyMissionPortFake& operator=(const DailyMissionPortFake&) = delete;

  void DrawQuestPanel(int32_t dx, int32_t dy, bool shown) override {
    // DrawQuestPanel(3, -4, true) is logged as "panel 3 -4 1".
    calls.push_back("panel " + std::to_string(dx) + " " + std::to_string(dy) + " " +
                    std::to_string(shown ? 1 : 0));
  }
  void SetRewardChoice(int32_t c) override {
    choice = c;
    calls.push_back("choice " + std::to_string(c));
  }
  bool RewardDlgOpen() override { return open; }
  void SetRewardDlgOpen(bool o) override {
    open = o;
    calls.push_back(o ? "open flag 1" : "open flag 0");
  }
  // Opening and closing only add a line; the open flag changes through SetRewardDlgOpen or a
  // test's own write.
  void OpenRewardDlg() override { calls.push_back("open"); }
  void CloseRewardDlg() override { calls.push_back("close"); }
  void RequestReward() override { calls.push_back("request " + std::to_string(choice)); }
  void ReportMission(uint8_t kind) override { calls.push_back("report " + std::to_string(kind)); }

  int32_t choice = 0;
  bool open = false;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
