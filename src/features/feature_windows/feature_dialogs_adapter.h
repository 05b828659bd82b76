#pragma once

#include "ui/feature_dialogs_port.h"

namespace vaelmoor {

// The feature windows the game dialogs' build makes. The infinity dungeon's windows are built
// so far; the others are not built yet and answer as the null port does.
class FeatureDialogsAdapter final : public FeatureDialogsPort {
 public:
  void BuildInfinityDungeonDialogs() override;
  void BuildTraGrEventDialogs() override { rest_.BuildTraGrEventDialogs(); }
  void BuildAdRaidRankDialog() override { rest_.BuildAdRaidRankDialog(); }
  bool CwAttRankingExists() override { return rest_.CwAttRankingExists(); }
  void BuildCwAttRankingDialog() override { rest_.BuildCwAttRankingDialog(); }
  void BuildAutoHuntDialogs() override { rest_.BuildAutoHuntDialogs(); }

 private:
  NullFeatureDialogsPort rest_;
};

}  // namespace vaelmoor
