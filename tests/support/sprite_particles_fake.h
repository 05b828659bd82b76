/*
 * Replaces a particle system's work with lists and counters a test can read. Clear and Enable only
 * count, so earlier emissions stay listed after a Clear, and nothing moves or expires on Update.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "device/sprite_instance.h"

namespace vaelmoor::test {

// A particle system that records what is emitted into it, its updates and draws, and whether it
// was cleared and enabled.
class SpriteParticlesFake final : public SpriteParticles {
 public:
  // Emit fills this by position from a braced list, so the field order here and the order in that
  // list must change together.
  struct Emission {
    int32_t kind;
    float x, y, gravity, vy, scale;
    uint8_t noCull;
  };
  struct Updated {
    int32_t viewWidth, viewHeight, cameraX, cameraY;
  };
  struct Drawn {
    int32_t layer, x, y;
  };
  void Clear() override { ++clears; }
  void Enable() override { ++enables; }
  void Update(int32_t viewWidth, int32_t viewHeight, int32_t cameraX, int32_t cameraY) override {
    updates.push_back({viewWidth, viewHeight, cameraX, cameraY});
  }
  void DrawLayer(const Rect&, int32_t layer, uint8_t, uint8_t, uint8_t, int32_t x,
                 int32_t y) override {
    // The rectangle and the three uint8_t arguments are not kept, so a test can't check them here.
    draws.push_back({layer, x, y});
  }
  void Emit(int32_t kind, jSprite*, jMotionSet*, int32_t, float x, float y, int32_t, float gravity,
            uint32_t, uint8_t, int32_t, float, float vy, float, float scale, int8_t,
            uint8_t noCull) override {
    // Keeps seven of the seventeen arguments; the sprite and motion pointers are ignored, so they
    // may be null.
    emissions.push_back({kind, x, y, gravity, vy, scale, noCull});
  }
  std::vector<Emission> emissions;
  std::vector<Updated> updates;
  std::vector<Drawn> draws;
  int32_t clears = 0;
  int32_t enables = 0;
};

}  // namespace vaelmoor::test
