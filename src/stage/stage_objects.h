#pragma once

#include "objects/object_stage_port.h"

namespace vaelmoor {

// The stage's values the game objects read: the current map, the map's weather and the local
// player's position and state byte. The event modes, the field pause, the summoning flag, the
// eye event, the timed look change and the tutorial guide's freeze have no stage state yet and
// answer as the null port does.
class StageObjects final : public ObjectStagePort {
 public:
  int32_t CurrentTheme() override;
  int32_t CurrentStage() override;
  int32_t StageEventMode(int32_t index) override;
  int32_t WeatherKind() override;
  bool FieldPaused() override;
  bool LocalPlayerPosition(double* x, double* y) override;
  uint8_t LocalPlayerStateByte() override;
  void ClearSummoningFlag() override;
  bool EyeEventFlag() override;
  bool LookChangeFlag() override;
  ObjectMapMove WarpDestination() override;
  bool IsSkillIconShown(int32_t skillId) override;
  void RaiseDeathFlag() override;
  bool TutorialFreeze(bool* reverse) override;
  int32_t ScreenViewMode() override;
  int32_t SideWarState() override;
};

}  // namespace vaelmoor
