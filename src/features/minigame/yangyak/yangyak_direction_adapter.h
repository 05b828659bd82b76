#pragma once

#include "stage/dungeon_direction_port.h"

namespace vaelmoor {

// The stage's dungeon text display, frame steps and event state message reach the one
// YangyakDirection.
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
  // The HUD's overlay: the event icon and its tooltip.
  void DrawDungeonDirectionA(uint8_t step, int32_t theme, int32_t stage) override;
  void DrawDungeonDirectionB(uint8_t step, int32_t theme, int32_t stage) override;
  // The direction screens: the title object with its sequence, or a text box.
  void ArmStageDirection(int32_t running, int32_t countdown, int32_t state) override;
  void StartStageDirection(int32_t illustration, int32_t name, int32_t hold, int32_t namePlate,
                           int32_t layout, int32_t text, int32_t autoClose) override;
};

}  // namespace vaelmoor
