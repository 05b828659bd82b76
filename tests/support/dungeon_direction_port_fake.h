#pragma once

#include <string>
#include <vector>

#include "stage/dungeon_direction_port.h"

namespace vaelmoor::test {

// Records the direction screens' steps in order, the last arm or start, and answers with the
// sprites it is given;
// installs itself while it lives.
class DungeonDirectionPortFake : public DungeonDirectionPort {
 public:
  DungeonDirectionPortFake() { SetDungeonDirectionPort(this); }
  ~DungeonDirectionPortFake() override { SetDungeonDirectionPort(nullptr); }
  void ReleaseSprites() override { calls.push_back("release"); }
  void ReloadSprites() override { calls.push_back("reload"); }
  void StepOnResultMap() override { calls.push_back("result map step"); }
  void StepFrame() override { calls.push_back("frame step"); }
  void Draw() override { calls.push_back("draw"); }
  jSprite* PortraitSprite() override { return portraits; }
  jSprite* NamePlateSprite() override { return names; }
  jSprite* NamePlateBackSprite() override { return name_backs; }
  // The overlay's draws, as "A 3 42 4".
  void DrawDungeonDirectionA(uint8_t step, int32_t theme, int32_t stage) override {
    RecordDraw("A", step, theme, stage);
  }
  void DrawDungeonDirectionB(uint8_t step, int32_t theme, int32_t stage) override {
    RecordDraw("B", step, theme, stage);
  }
  void ArmStageDirection(int32_t a, int32_t, int32_t) override { armed = a; }
  void StartStageDirection(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t text,
                           int32_t) override {
    started_text = text;
  }

  std::vector<std::string> calls;
  jSprite* portraits = nullptr;
  jSprite* names = nullptr;
  jSprite* name_backs = nullptr;
  // The direction's last arm or start.
  int32_t armed = 0;
  int32_t started_text = 0;
  std::vector<std::string> draws;

 private:
  void RecordDraw(const char* which, uint8_t step, int32_t theme, int32_t stage) {
    draws.push_back(std::string(which) + " " + std::to_string(step) + " " + std::to_string(theme) +
                    " " + std::to_string(stage));
  }
};

}  // namespace vaelmoor::test
