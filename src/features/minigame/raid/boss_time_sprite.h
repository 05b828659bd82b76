#pragma once

#include <cstdint>
#include <memory>

#include "resources/sprite.h"

namespace vaelmoor::raid {

// The raid clock both raids share: minutes, seconds and tenths left, a place flashing in its
// highlighted digits for 200 ms after it changes. Main thread.
class BossTimeSprite {
 public:
  static constexpr uint32_t kDefaultDurationMs = 1290000;

  void MarkTime();
  bool Load();
  void Release();
  void Draw(int32_t x, int32_t y);

  uint8_t enabled = 0;
  uint32_t startMs = 0;
  uint32_t durationMs = kDefaultDurationMs;
  std::unique_ptr<jSprite> sprite;
  uint32_t lastDrawMs = 0;
};

BossTimeSprite& GetBossTimeSprite();

}  // namespace vaelmoor::raid
