#pragma once

#include <vector>

#include "ui/dialogs/gui_sprite_table.h"
#include "ui/feature_dialogs_port.h"

namespace vaelmoor {

// The feature windows the game dialogs' build makes, each on its feature's object.
class FeatureDialogsAdapter final : public FeatureDialogsPort {
 public:
  void BuildInfinityDungeonDialogs() override;
  // The TraGr event the preload made, built once; without it nothing.
  void BuildTraGrEventDialogs() override;
  // Creates the window object when there is none yet, then its sprites and its layout.
  void BuildAdRaidRankDialog() override;
  bool CwAttRankingExists() override;
  void BuildCwAttRankingDialog() override;
  // Creates the assistant when there is none yet, then builds its two dialogs.
  void BuildAutoHuntDialogs() override;
  void CreateScreenEffect() override;
  void BuildNpcSceneDialog() override;
  void BuildSeanceCardAlbum() override;
};

// The files the built feature windows load into their own sprite slots.
std::vector<GuiSpriteFile> FeatureWindowSpriteFiles();

}  // namespace vaelmoor
