#include "features/minigame/yangyak/yangyak_direction_adapter.h"

#include "features/minigame/yangyak/yangyak_direction.h"
#include "features/minigame/yangyak/yangyak_event_icon.h"
#include "tables/string_tbl.h"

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

void YangyakDirectionAdapter::DrawDungeonDirectionA(uint8_t step, int32_t theme, int32_t stage) {
  DrawYangyakIcon(step, theme, stage);
}

void YangyakDirectionAdapter::DrawDungeonDirectionB(uint8_t step, int32_t theme, int32_t stage) {
  DrawYangyakIconTooltip(step, theme, stage);
}

void YangyakDirectionAdapter::ArmStageDirection(int32_t running, int32_t countdown, int32_t state) {
  YangyakDirection& direction = GetYangyakDirection();
  direction.PlayTitleObject();
  direction.StartSequenceA(running, countdown, state);
}

void YangyakDirectionAdapter::StartStageDirection(int32_t illustration, int32_t name, int32_t hold,
                                                  int32_t namePlate, int32_t layout, int32_t text,
                                                  int32_t autoClose) {
  GetYangyakDirection().ShowText(illustration, name, hold, namePlate, static_cast<int8_t>(layout),
                                 StringText(text), autoClose != 0);
}

}  // namespace vaelmoor
