#pragma once

#include <cstdint>

#include "stage/hud_event_port.h"

namespace vaelmoor {

// What the HUD asks of the mini-games: the divination's state so far.
class HudEventAdapter final : public HudEventPort {
 public:
  // Waits for: the tutorial guide.
  bool TutorialGuideActive() override { return false; }
  // 2 while the divination runs, else 0.
  int32_t DivinationState() override;
  // Waits for: the dungeon-direction overlay.
  void DrawDungeonDirectionA(uint8_t, int32_t, int32_t) override {}
  // Waits for: the dungeon-direction overlay.
  void DrawDungeonDirectionB(uint8_t, int32_t, int32_t) override {}
};

}  // namespace vaelmoor
