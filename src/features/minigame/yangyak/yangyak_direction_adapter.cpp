#include "features/minigame/yangyak/yangyak_direction_adapter.h"

#include "features/minigame/yangyak/yangyak_direction.h"
#include "features/minigame/yangyak/yangyak_event_icon.h"

namespace vaelmoor {

void YangyakDirectionAdapter::ReleaseSprites() {
  GetYangyakDirection().ReleaseSprites();
}

void YangyakDirectionAdapter::ReloadSprites() {
  GetYangyakDirection().Reload();
}

// The stage calls this while a petal byte is set on the two flower maps.
void YangyakDirectionAdapter::StepOnResultMap() {
  EmitYangyakPetals();
}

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
