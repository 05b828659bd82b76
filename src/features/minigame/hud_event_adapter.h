#pragma once

#include "stage/hud_event_port.h"

namespace vaelmoor {

// The HUD's event marks of the mini-games: the Yangyak event icon and its tooltip.
class HudEventAdapter final : public HudEventPort {
 public:
  // Waits for: the tutorial guide.
  bool TutorialGuideActive() override { return false; }
  // Waits for: the divination event.
  int32_t DivinationState() override { return 0; }
  // The Yangyak event icon and its tooltip, given the stage's first event kind and the map.
  void DrawDungeonDirectionA(uint8_t step, int32_t theme, int32_t stage) override;
  void DrawDungeonDirectionB(uint8_t step, int32_t theme, int32_t stage) override;
};

}  // namespace vaelmoor
