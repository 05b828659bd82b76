#pragma once

#include "ui/ad_raid_window_port.h"

namespace vaelmoor {

// The AD raid window's radios, answered by the window object while it exists.
class AdRaidAdapter final : public AdRaidWindowPort {
 public:
  bool Exists() override;
  void RequestRanking(int32_t request) override;
  void Open(bool show) override;
  void ShowResultTab() override;
  void ShowRewardTab() override;
  void ShowHelpTab() override;
  void ShowTopRankView() override;
  void ShowCutLineView() override;
  void ShowRankRewardView() override;
  void ShowPointRewardView() override;
};

}  // namespace vaelmoor
