/*
 * Tracks a boss's health and turns it into a gauge of stacked rows. Set stores the values and
 * loads the sprite on first use, Update lowers the lag value towards the current one, and Draw
 * paints what ComputeLayout derives from both. Draw shows nothing until a Set has loaded the
 * sprite.
 */
#include "features/events/boss_gauge.h"

#include <cmath>

#include "core/process_owned.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kUntinted = 0xFFFFFFFFu;
constexpr uint32_t kLagTint = 0xFF808080u;

}  // namespace

void BossGauge::Set(float maximum, float current, float damage, int32_t level, bool doubled,
                    uint16_t frames, bool eightRows) {
  if (!Sprite) LoadUISprite(Sprite, u"bossgauge.spr");
  // The lag bar starts at the health before the hit: current 700 with damage 200 gives Shown 900.
  Shown = current + damage;
  Max = maximum;
  Current = current < 0.0f ? 0.0f : current;
  // Level 120 gives 3 rows, or 6 when doubled; eightRows overrides either result below.
  Rows = level / 50 + 1;
  if (doubled) Rows *= 2;
  if (Sprite && Sprite->frameCount >= 2) {
    SpriteRect box{};
    if (jSpriteFrame* bar = Sprite->Frame(1); bar != nullptr && bar->GetRect(&box)) {
      BarWidth = box.right - box.left;
      BarHeight = box.bottom - box.top;
    }
  }
  Level = static_cast<uint8_t>(level);
  Timer = frames;
  if (eightRows) Rows = 8;
}

void BossGauge::Update() {
  if (Current >= Shown) return;
  Shown -= static_cast<float>((Level / 50 + 1) * 150);
  if (Shown < Current) Shown = Current;
}

BossGauge::Layout BossGauge::ComputeLayout() const {
  Layout out;
  float per = Rows > 0 ? Max / static_cast<float>(Rows) : Max;
  // The minimum of 1 keeps whole non-zero for the modulo below, even when Max is 0.
  if (per < 1.0f) per = 1.0f;
  const float scale = static_cast<float>(BarWidth) / per;
  // Max 8000 in 8 rows gives per 1000: Current 2500 is 2 whole rows plus half a bar, so fullFrame
  // is 2 and currentFrame 3.
  int32_t cur = static_cast<int32_t>(std::floor(Current / per));
  int32_t lag = static_cast<int32_t>(std::floor(Shown / per));
  const int64_t whole = static_cast<int64_t>(std::floor(per));
  const auto part = [&](float value) {
    return static_cast<int32_t>(
        static_cast<float>(static_cast<int64_t>(std::floor(value)) % whole) * scale);
  };
  out.currentWidth = part(Current);
  out.lagWidth = part(Shown);
  out.lagAbove = lag > cur;
  // Exactly 8 whole rows keep frame 8 beneath and wrap currentFrame to 1; 9 rows show frame 1
  // beneath and 2 on top.
  if (cur > 8) cur -= 8;
  if (cur >= 1) out.fullFrame = cur;
  if (cur >= 8) cur -= 8;
  if (cur < 1) cur = 0;
  if (lag >= 8) lag -= 8;
  out.lagFrame = lag + 1;
  out.currentFrame = cur + 1;
  return out;
}

void BossGauge::Draw(int32_t x, int32_t y) {
  if (!Sprite) return;
  Sprite->DrawFrame(0, x, y);
  const Layout l = ComputeLayout();
  if (l.fullFrame >= 1) Sprite->DrawFrame(l.fullFrame, x + 10, y + 8);
  // The grey bar goes down first so that, within one row, the current bar covers it up to the
  // present health.
  Sprite->DrawFrameStretched(l.lagFrame, x + 10, y + 8, l.lagWidth, BarHeight, 0, kLagTint);
  Sprite->DrawFrameStretched(l.currentFrame, x + 10, y + 8, l.currentWidth, BarHeight, 0,
                             kUntinted);
  if (l.lagAbove)
    Sprite->DrawFrameStretched(l.lagFrame, x + 10, y + 8, l.lagWidth, BarHeight, 0, kLagTint);
}

void BossGauge::ReleaseSprite() {
  Sprite.reset();
}

BossGauge& GetBossGauge() {
  return ProcessOwned<BossGauge>();
}

void ResetBossGauge() {
  GetBossGauge() = BossGauge{};
}

}  // namespace vaelmoor
