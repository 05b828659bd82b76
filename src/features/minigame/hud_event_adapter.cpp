#include "features/minigame/hud_event_adapter.h"

#include "features/minigame/yangyak/yangyak_event_icon.h"

namespace vaelmoor {

void HudEventAdapter::DrawDungeonDirectionA(uint8_t step, int32_t theme, int32_t stage) {
  DrawYangyakIcon(step, theme, stage);
}

void HudEventAdapter::DrawDungeonDirectionB(uint8_t step, int32_t theme, int32_t stage) {
  DrawYangyakIconTooltip(step, theme, stage);
}

}  // namespace vaelmoor
