#pragma once

#include <vector>

#include "ui/dialogs/gui_sprite_table.h"
#include "ui/feature_dialogs_port.h"

namespace vaelmoor {

// The feature windows the game dialogs' build makes. The infinity dungeon's, the AD raid's and
// the CW_ATT windows are built so far; the others are not built yet and answer as the null port
// does.
class FeatureDialogsAdapter final : public FeatureDialogsPort {
 public:
  void BuildInfinityDungeonDialogs() override;
  void BuildTraGrEventDialogs() override { rest_.BuildTraGrEventDialogs(); }
  // Creates the window object when there is none yet, then its sprites and its layout.
  void BuildAdRaidRankDialog() override;
  bool CwAttRankingExists() override;
  void BuildCwAttRankingDialog() override;
  // Creates the assistant when there is none yet, then builds its two dialogs.
  void BuildAutoHuntDialogs() override;
  void CreateScreenEffect() override;
  void BuildNpcSceneDialog() override;
  void BuildSeanceCardAlbum() override;

 private:
  NullFeatureDialogsPort rest_;
};

// The files the built feature windows load into their own sprite slots.
std::vector<GuiSpriteFile> FeatureWindowSpriteFiles();

}  // namespace vaelmoor
