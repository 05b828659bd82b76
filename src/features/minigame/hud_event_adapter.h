#pragma once

#include <cstdint>

#include "stage/hud_event_port.h"

namespace vaelmoor {

// What the HUD asks of the mini-games: the divination's state, the Yangyak event icon and its
// tooltip.
class HudEventAdapter final : public HudEventPort {
 public:
  // The special stages' guide exists.
  bool TutorialGuideActive() override;
  // 2 while the divination runs, else 0.
  int32_t DivinationState() override;
  // The Yangyak event icon and its tooltip, given the stage's first event kind and the map.
  void DrawDungeonDirectionA(uint8_t step, int32_t theme, int32_t stage) override;
  void DrawDungeonDirectionB(uint8_t step, int32_t theme, int32_t stage) override;
};

}  // namespace vaelmoor
