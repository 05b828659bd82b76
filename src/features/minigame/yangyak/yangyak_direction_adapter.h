#pragma once

#include "stage/dungeon_direction_port.h"

namespace vaelmoor {

// The stage's dungeon text display and frame steps reach the one YangyakDirection.
class YangyakDirectionAdapter final : public DungeonDirectionPort {
 public:
  void ReleaseSprites() override;
  void ReloadSprites() override;
  void StepOnResultMap() override;
  void StepFrame() override;
  void Draw() override;
  jSprite* PortraitSprite() override;
  jSprite* NamePlateSprite() override;
  jSprite* NamePlateBackSprite() override;
};

}  // namespace vaelmoor
