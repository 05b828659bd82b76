/*
 * Answers the HUD's questions from the tutorial guide and the divination event, and passes its two
 * icon calls to the Yangyak drawing functions with their arguments unchanged; the adapter keeps no
 * state of its own.
 */
#include "features/minigame/hud_event_adapter.h"

#include "features/minigame/divination/divination_event.h"
#include "features/minigame/tutorial/tutorial_guide.h"
#include "features/minigame/yangyak/yangyak_event_icon.h"

namespace vaelmoor {

bool HudEventAdapter::TutorialGuideActive() {
  return GetTutorialGuide() != nullptr;
}

int32_t HudEventAdapter::DivinationState() {
  return GetDivinationEvent().IsActive() ? 2 : 0;
}

void HudEventAdapter::DrawDungeonDirectionA(uint8_t step, int32_t theme, int32_t stage) {
  DrawYangyakIcon(step, theme, stage);
}

void HudEventAdapter::DrawDungeonDirectionB(uint8_t step, int32_t theme, int32_t stage) {
  DrawYangyakIconTooltip(step, theme, stage);
}

}  // namespace vaelmoor
