#include "features/minigame/yangyak/yangyak_direction_adapter.h"

#include "features/minigame/yangyak/yangyak_direction.h"

namespace vaelmoor {

void YangyakDirectionAdapter::ReleaseSprites() {
  GetYangyakDirection().ReleaseSprites();
}

void YangyakDirectionAdapter::ReloadSprites() {
  GetYangyakDirection().Reload();
}

// Waits for: the dungeon result maps' own step, which the direction screens do not describe.
void YangyakDirectionAdapter::StepOnResultMap() {}

void YangyakDirectionAdapter::StepFrame() {
  GetYangyakDirection().Update();
}

void YangyakDirectionAdapter::Draw() {
  GetYangyakDirection().Draw();
}

jSprite* YangyakDirectionAdapter::PortraitSprite() {
  return GetYangyakDirection().Illustrations();
}

jSprite* YangyakDirectionAdapter::NamePlateSprite() {
  return GetYangyakDirection().Names();
}

jSprite* YangyakDirectionAdapter::NamePlateBackSprite() {
  return GetYangyakDirection().NamePlates();
}

}  // namespace vaelmoor
