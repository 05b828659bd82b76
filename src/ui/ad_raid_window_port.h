#pragma once

#include <cstdint>

namespace vaelmoor {

// The AD raid ranking window (AdRaidRankDialog behind AdRaidRankWindow) as the NPC's entry
// button and its tab and view radios ask it. The window object is null until its feature creates
// it; the radios then do nothing. Main thread.
// Implemented by: features/
class AdRaidWindowPort {
 public:
  virtual ~AdRaidWindowPort() = default;
  virtual bool Exists() = 0;
  // Message 1843: 1 the top ranking, 2 the cut-line list.
  virtual void RequestRanking(int32_t request) = 0;
  // Shown (or hidden) on its result tab, centred.
  virtual void Open(bool show) = 0;
  virtual void ShowResultTab() = 0;
  virtual void ShowRewardTab() = 0;
  virtual void ShowHelpTab() = 0;
  virtual void ShowTopRankView() = 0;
  virtual void ShowCutLineView() = 0;
  virtual void ShowRankRewardView() = 0;
  virtual void ShowPointRewardView() = 0;
};

// No window object yet.
class NullAdRaidWindowPort final : public AdRaidWindowPort {
 public:
  bool Exists() override { return false; }
  void RequestRanking(int32_t) override {}
  void Open(bool) override {}
  void ShowResultTab() override {}
  void ShowRewardTab() override {}
  void ShowHelpTab() override {}
  void ShowTopRankView() override {}
  void ShowCutLineView() override {}
  void ShowRankRewardView() override {}
  void ShowPointRewardView() override {}
};

// Not owned; null restores the null port. Main thread.
void SetAdRaidWindowPort(AdRaidWindowPort* port);
AdRaidWindowPort& GetAdRaidWindowPort();

}  // namespace vaelmoor
