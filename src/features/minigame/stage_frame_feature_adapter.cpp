#include "features/minigame/stage_frame_feature_adapter.h"

#include "features/minigame/gamble_system.h"

namespace vaelmoor {

void StageFrameFeatureAdapter::UpdateGambleSystem() {
  if (GambleSystem* wheel = GetGambleSystem()) wheel->Update();
}

}  // namespace vaelmoor
