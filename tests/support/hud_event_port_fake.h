/*
 * Two plain fields answer the questions, and both overlay draws pass through one private formatter
 * into a shared list, which keeps the order between A and B draws. The object is registered for
 * its own lifetime, and destruction passes null.
 */
#pragma once

#include <string>
#include <vector>

#include "stage/hud_event_port.h"

namespace vaelmoor::test {

// Answers the HUD's event questions as set and records the overlay draws ("A 3 42 4");
// installs itself while it lives.
class HudEventPortFake : public HudEventPort {
 public:
  HudEventPortFake() { SetHudEventPort(this); }
  ~HudEventPortFake() override { SetHudEventPort(nullptr); }
  bool TutorialGuideActive() override { return tutorial_guide; }
  int32_t DivinationState() override { return divination_state; }
  void DrawDungeonDirectionA(uint8_t step, int32_t theme, int32_t stage) override {
    Record("A", step, theme, stage);
  }
  void DrawDungeonDirectionB(uint8_t step, int32_t theme, int32_t stage) override {
    Record("B", step, theme, stage);
  }

  bool tutorial_guide = false;
  int32_t divination_state = 0;
  std::vector<std::string> draws;

 private:
  void Record(const char* which, uint8_t step, int32_t theme, int32_t stage) {
    // std::to_string promotes the uint8_t step to int, so step 3 is written as the digit "3" and
    // not as a character code.
    draws.push_back(std::string(which) + " " + std::to_string(step) + " " + std::to_string(theme) +
                    " " + std::to_string(stage));
  }
};

}  // namespace vaelmoor::test
