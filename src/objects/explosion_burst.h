#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vaelmoor {

class jMotionSet;
class jSprite;

// The screen-wide explosion some monsters leave when they die: 40 frames of particle groups
// around one centre, from its own sprite and motion files. Owns what it loads. Main thread.
class ExplosionBurst {
 public:
  static constexpr const char* kSpritePath = "Data/OBJ/Other/Explosion.spr";
  static constexpr const char* kMotionPath = "Data/OBJ/Other/Explosion.mot";

  ExplosionBurst();
  ~ExplosionBurst();
  ExplosionBurst(ExplosionBurst&&) noexcept;
  ExplosionBurst& operator=(ExplosionBurst&&) noexcept;

  // Replaces a previous burst. The files load through the data-path resolver, so their case does
  // not matter; a file that does not load leaves the burst without resources (and silent).
  void Start(int16_t centreX, int16_t centreY, uint8_t on, int16_t frames,
             const std::string& spritePath, const std::string& motionPath);
  // One frame, while frames are left and both resources exist.
  void Update();

  uint8_t active = 0;
  int16_t ticks = -1;
  int16_t x = -1;
  int16_t y = -1;
  std::unique_ptr<jSprite> sprite;
  std::unique_ptr<jMotionSet> motionSet;
};

}  // namespace vaelmoor
