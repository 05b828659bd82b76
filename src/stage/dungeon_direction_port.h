#pragma once

#include <cstdint>

namespace vaelmoor {

class jSprite;

// What the dungeon text display, the HUD and the event state message ask of the stage's
// direction screens object (the mini-games folder owns it and implements the port): its
// sprites, its steps and its drawing. Main thread, inside the stage's start-up data, update
// and draw.
// Implemented by: features/
class DungeonDirectionPort {
 public:
  virtual ~DungeonDirectionPort() = default;
  // Releases or loads again the sprites of the direction screens.
  virtual void ReleaseSprites() = 0;
  virtual void ReloadSprites() = 0;
  // The step that runs on the dungeon result maps while a dungeon mode flag is 1, and the
  // per-frame step that runs every update.
  virtual void StepOnResultMap() = 0;
  virtual void StepFrame() = 0;
  virtual void Draw() = 0;
  // The three sprites of the talk layout (portraits, name plates, name-plate backgrounds);
  // borrowed, null when not loaded.
  virtual jSprite* PortraitSprite() = 0;
  virtual jSprite* NamePlateSprite() = 0;
  virtual jSprite* NamePlateBackSprite() = 0;
  // The event state message's direction screens: armed with its three display values (the
  // title object with its sequence), or started as a text box.
  // The HUD's dungeon-direction overlay: its two draws, given the stage's dungeon step byte and
  // the map.
  virtual void DrawDungeonDirectionA(uint8_t step, int32_t theme, int32_t stage) = 0;
  virtual void DrawDungeonDirectionB(uint8_t step, int32_t theme, int32_t stage) = 0;
  virtual void ArmStageDirection(int32_t running, int32_t countdown, int32_t state) = 0;
  virtual void StartStageDirection(int32_t illustration, int32_t name, int32_t hold,
                                   int32_t namePlate, int32_t layout, int32_t text,
                                   int32_t autoClose) = 0;
};

// No direction screens yet: nothing loads, steps or draws, and no sprite exists.
class NullDungeonDirectionPort final : public DungeonDirectionPort {
 public:
  void ReleaseSprites() override {}
  void ReloadSprites() override {}
  void StepOnResultMap() override {}
  void StepFrame() override {}
  void Draw() override {}
  jSprite* PortraitSprite() override { return nullptr; }
  jSprite* NamePlateSprite() override { return nullptr; }
  jSprite* NamePlateBackSprite() override { return nullptr; }
  void DrawDungeonDirectionA(uint8_t, int32_t, int32_t) override {}
  void DrawDungeonDirectionB(uint8_t, int32_t, int32_t) override {}
  void ArmStageDirection(int32_t, int32_t, int32_t) override {}
  void StartStageDirection(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {
  }
};

// Not owned; null restores the null port.
void SetDungeonDirectionPort(DungeonDirectionPort* port);
DungeonDirectionPort& GetDungeonDirectionPort();

}  // namespace vaelmoor
