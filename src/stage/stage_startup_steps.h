#pragma once

#include "gamedata/startup_steps_port.h"

namespace vaelmoor {

// The data start-up's stage steps: the dungeon texts (after their four sprites), then the NPC
// texts, and the ten preview players. The monster dictionary's and the world map's tables and
// the pocket items belong to subsystems that are not here yet. The sprite cursor's object is
// the objects' global.
class StageStartupSteps : public StartupStepsPort {
 public:
  void LoadFeatureTexts(const std::u16string& tableFolder) override;
  void BuildPocketItemTable() override;
  void CreatePreviewPlayers() override;
  bool CreateCursorObject(jSprite* sprite, jMotionSet* motions) override;
};

}  // namespace vaelmoor
