#pragma once

// A sprite instance's own particle manager behind the device layer's SpriteParticles seam, for
// the scene's SpriteInstanceWorld::CreateParticles. Main thread.

#include <cstdint>
#include <memory>

#include "device/sprite_instance.h"
#include "world/particle_manager.h"

namespace vaelmoor {

class SpriteInstanceParticles final : public SpriteParticles {
 public:
  void Clear() override { manager_.Clear(); }
  void Enable() override { manager_.Enable(); }
  void Update(int32_t viewWidth, int32_t viewHeight, int32_t cameraX, int32_t cameraY) override {
    manager_.Update(viewWidth, viewHeight, cameraX, cameraY);
  }
  void DrawLayer(const Rect& view, int32_t layer, uint8_t r, uint8_t g, uint8_t b, int32_t x,
                 int32_t y) override {
    manager_.DrawLayer(&view, layer, r, g, b, x, y);
  }
  void Emit(int32_t kind, jSprite* sprite, jMotionSet* motionSet, int32_t motion, float x, float y,
            int32_t count, float gravity, uint32_t layer, uint8_t collide, int32_t tag, float vx,
            float vy, float angle, float scale, int8_t facing, uint8_t noCull) override {
    manager_.Emit(kind, sprite, motionSet, motion, x, y, count, gravity, layer, collide, tag, vx,
                  vy, angle, scale, facing, noCull);
  }
  // Where the enchant effects emit their template particles.
  ParticleManager& Manager() { return manager_; }

 private:
  ParticleManager manager_;
};

// A new, still disabled manager for a sprite instance (the instance enables it).
std::unique_ptr<SpriteParticles> CreateSpriteInstanceParticles();

}  // namespace vaelmoor
