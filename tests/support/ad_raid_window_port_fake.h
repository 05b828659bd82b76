/*
 * Turns requests to the AD raid window port into short texts in one list, so that a test can
 * compare a whole sequence with plain strings. Exists answers from a field and leaves no text.
 */
#pragma once

// Installed while it lives; an AD raid window that exists when the test says so, recording the
// calls in order.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/ad_raid_window_port.h"

namespace vaelmoor::test {

class AdRaidWindowPortFake final : public AdRaidWindowPort {
 public:
  AdRaidWindowPortFake() { SetAdRaidWindowPort(this); }
  // Puts back null and not an earlier port, so two of these alive at once would leave none
  // installed after the first is destroyed.
  ~AdRaidWindowPortFake() override { SetAdRaidWindowPort(nullptr); }
  AdRaidWindowPortFake(const AdRaidWindowPortFake&) = delete;
  AdRaidWindowPortFake& operator=(const AdRaidWindowPortFake&) = delete;

  bool Exists() override { return exists; }
  void RequestRanking(int32_t request) override {
    // Request 5 is recorded as "request 5".
    calls.push_back("request " + std::to_string(request));
  }
  void Open(bool show) override { calls.push_back(show ? "open" : "close"); }
  void ShowResultTab() override { calls.push_back("result"); }
  void ShowRewardTab() override { calls.push_back("reward"); }
  void ShowHelpTab() override { calls.push_back("help"); }
  void ShowTopRankView() override { calls.push_back("top"); }
  void ShowCutLineView() override { calls.push_back("cut line"); }
  void ShowRankRewardView() override { calls.push_back("rank rewards"); }
  void ShowPointRewardView() override { calls.push_back("point rewards"); }

  // False at the start: a test that needs the window has to set it.
  bool exists = false;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
