/*
 * Draws a countdown from startMs and durationMs, worked out anew from the tick count at each draw,
 * so no per-frame update is needed. MarkTime sets the start, and nothing appears until enabled is
 * set and the sprite is loaded.
 */
#include "features/minigame/raid/boss_time_sprite.h"

#include "core/process_owned.h"
#include "platform/clock.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor::raid {
namespace {

constexpr int32_t kSeparatorFrame = 20;
// Added to a digit's frame number to reach its highlighted picture, so 4 becomes 14.
constexpr int32_t kHighlighted = 10;

}  // namespace

void BossTimeSprite::MarkTime() {
  startMs = TickCount();
}

bool BossTimeSprite::Load() {
  Release();
  return LoadUISprite(sprite, u"BossTime.spr");
}

void BossTimeSprite::Release() {
  sprite.reset();
}

void BossTimeSprite::Draw(int32_t x, int32_t y) {
  if (enabled == 0 || !sprite) return;
  const uint32_t now = TickCount();
  lastDrawMs = now;
  const auto r = static_cast<int32_t>(startMs + durationMs - now);
  // With 754321 ms left, the places are m10 1, m1 2, s10 3, s1 4 and t 3, which reads 12:34.3.
  const int32_t t = r % 1000 / 100;
  const int32_t s1 = r % 10000 / 1000;
  const int32_t s10 = r % 60000 / 10000;
  const int32_t m1 = r % 600000 / 60000;
  const int32_t m10 = r / 600000;
  const bool fresh = t < 2;
  sprite->DrawFrameCentered(t / 2 + (t % 2 != 0 ? kHighlighted : 0), x + 164, y);
  sprite->DrawFrameCentered(kSeparatorFrame, x + 139, y);
  sprite->DrawFrameCentered(s1 + (fresh ? kHighlighted : 0), x + 114, y);
  sprite->DrawFrameCentered(s10 + (fresh && s1 == 0 ? kHighlighted : 0), x + 82, y);
  sprite->DrawFrameCentered(kSeparatorFrame, x + 57, y);
  // A minute digit lights only when the seconds below it are 0: with 120100 ms left, m1 is 2 and
  // uses frame 12.
  sprite->DrawFrameCentered(m1 + (fresh && s1 == 0 && s10 == 0 ? kHighlighted : 0), x + 32, y);
  sprite->DrawFrameCentered(m10 + (fresh && s1 == 0 && s10 == 0 && m1 == 0 ? kHighlighted : 0), x,
                            y);
}

BossTimeSprite& GetBossTimeSprite() {
  return ProcessOwned<BossTimeSprite>();
}

}  // namespace vaelmoor::raid
