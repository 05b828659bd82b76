#pragma once

#include <cstdint>

namespace vaelmoor {

// What the HUD's draw step asks of the events of the mini-games and the stage dialogs (their
// folders implement it). Main thread, inside the stage draw.
// Implemented by: features/
class HudEventPort {
 public:
  virtual ~HudEventPort() = default;
  // The tutorial map's guide runs; the PvP-event icons hide while it does.
  virtual bool TutorialGuideActive() = 0;
  // The divination event's state; at 2 the PvP-event icons show only to names on the war list.
  virtual int32_t DivinationState() = 0;
  // The dungeon-direction overlay's two draws, given the stage's dungeon step byte and the map.
  virtual void DrawDungeonDirectionA(uint8_t step, int32_t theme, int32_t stage) = 0;
  virtual void DrawDungeonDirectionB(uint8_t step, int32_t theme, int32_t stage) = 0;
};

// No events yet: no guide, divination state 0, no overlay drawn.
class NullHudEventPort final : public HudEventPort {
 public:
  bool TutorialGuideActive() override { return false; }
  int32_t DivinationState() override { return 0; }
  void DrawDungeonDirectionA(uint8_t, int32_t, int32_t) override {}
  void DrawDungeonDirectionB(uint8_t, int32_t, int32_t) override {}
};

// Not owned; null restores the null port.
void SetHudEventPort(HudEventPort* port);
HudEventPort& GetHudEventPort();

}  // namespace vaelmoor
