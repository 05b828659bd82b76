/*
 * Turns a counter and its total into one of sixty sprite frames and draws it as a dark shade over
 * a cell. The three draw functions share CooldownFrame and the sprite from CoolTime; they differ
 * in draw call, colour and how they treat a frame outside 0-59.
 */
#include "ui/inventory/cooldown_overlays.h"

#include <cmath>

#include "resources/sprite.h"
#include "state/skill_data.h"
#include "ui/inventory/inventory_sprites.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kShade = 0xC8000000;

jSprite* CoolTime() {
  LoadInventorySprites();
  return GetInventorySprites().coolTime.get();
}

}  // namespace

// With total 120 and value 30 a step is 2, so the frame is 60 - 15 = 45. Value 0 gives 60, one
// past the last frame.
int32_t CooldownFrame(float value, float total) {
  // No total: no division, nothing to draw.
  if (!(total > 0.0f)) return -1;
  const double step = static_cast<double>(total) / 60.0;
  const double frame = 60.0 - std::trunc(static_cast<double>(value) / step);
  // Converting a double beyond the int32_t range is undefined, so a huge quotient becomes a number
  // that callers treat as outside 0-59.
  if (frame < -1000000.0 || frame > 1000000.0) return 1000000;
  return static_cast<int32_t>(frame);
}

void DrawCooldownOverlay(float x, float y, float value, float total) {
  // Without this return the -1 for a missing total would be turned into frame 59 below.
  if (!(total > 0.0f)) return;
  int32_t frame = CooldownFrame(value, total);
  if (frame < 0 || frame > 59) frame = 59;
  if (jSprite* sprite = CoolTime())
    sprite->DrawFrameEx2(frame, static_cast<int32_t>(x), static_cast<int32_t>(y), 0, 1.0f, 0.0f,
                         kShade, 0.0f, 0.0f);
}

// The total comes before the value here, the reverse of DrawCooldownOverlay.
void DrawCooldownOverlayScaled(float x, float y, float scale, float total, float value) {
  const int32_t frame = CooldownFrame(value, total);
  if (frame < 0 || frame > 59) return;
  if (jSprite* sprite = CoolTime())
    sprite->DrawFrameEx(frame, static_cast<int32_t>(x), static_cast<int32_t>(y), 0, scale, 0.0f,
                        kShade, 0.0f, 0.0f);
}

void DrawSkillCooldownOverlay(float x, float y, const SkillData* record) {
  if (record == nullptr) return;
  const int32_t frame =
      CooldownFrame(static_cast<float>(record->timerA), static_cast<float>(record->timerA2));
  if (frame < 0 || frame > 59) return;
  if (jSprite* sprite = CoolTime())
    sprite->DrawFrameEx(frame, static_cast<int32_t>(x), static_cast<int32_t>(y), 0, 1.0f, 0.0f,
                        0xC8323232, 0.0f, 0.0f);
}

}  // namespace vaelmoor
