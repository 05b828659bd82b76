/*
 * Animates a segmented health bar from three values: targetValue is where the bar should end,
 * while shownValue and trailValue step towards it at their own pace. SetMax comes before
 * SetFilling, which either starts the fill-in or jumps to a full bar; AddValue then moves the
 * target and works out the steps. Update advances the fade, fill and steps by one tick, and Draw
 * paints the result. The two share shakeTicks: Update counts it up and Draw restarts it after a
 * flash.
 */
#include "stage/boss_gauge.h"

#include "core/process_owned.h"
#include "gui/gui_services.h"
#include "platform/numeric.h"

namespace vaelmoor::raid {
namespace {

constexpr uint32_t kOpaque = 0xFFFFFFFFu;
constexpr uint32_t kTrailColour = 0x7DFFFFFFu;
constexpr uint32_t kFlashColour = 0xAAFFFFFFu;
constexpr int32_t kDefeatedFrame = 9;

// The same byte goes into all four channels, so the picture darkens as it turns transparent: 128
// gives 0x80808080. Only the low 8 bits count, which is why Update caps the fade at 255.
uint32_t FadeColour(int32_t alpha) {
  const auto a = static_cast<uint32_t>(alpha) & 0xFFu;
  return a << 24 | a << 16 | a << 8 | a;
}

// The whole segments a value fills.
int32_t FullSegments(float value, float segmentValue) {
  if (segmentValue <= 0.0f) return 0;
  return FloatToInt(static_cast<float>(FloatToInt(value)) / segmentValue);
}

}  // namespace

// The sprite, the steps and drawsDefeated are left as they are, so a gauge told to omit the
// defeated picture still omits it after Reset.
int32_t BossGauge::Init() {
  maxValue = shownValue = trailValue = targetValue = 0.0f;
  fadeAlpha = 0;
  filling = 0;
  segments = 1;
  frameWidth = frameHeight = 1;
  shakeTicks = 0;
  return 1;
}

int32_t BossGauge::Release() {
  sprite.reset();
  // A size of 1 rather than 0 keeps the width usable as a divisor.
  frameWidth = frameHeight = 1;
  return 1;
}

void BossGauge::Reset() {
  Release();
  Init();
}

// The old sprite goes first, so a failed load leaves no sprite and Draw paints nothing. Without an
// image in frame 1 the bar size stays 1 by 1.
bool BossGauge::Load(const std::u16string& path) {
  Release();
  auto loaded = std::make_unique<jSprite>();
  if (!loaded->Load(path)) return false;
  sprite = std::move(loaded);
  if (sprite->frameCount > 1) {
    jSpriteFrame* bar = sprite->Frame(1);
    if (bar != nullptr && bar->image) {
      frameWidth = bar->image->width;
      frameHeight = bar->image->height;
    }
  }
  return true;
}

float BossGauge::SegmentValue() const {
  return segments > 0 ? maxValue / static_cast<float>(segments) : 0.0f;
}

void BossGauge::SetMax(int32_t value, int32_t segmentCount) {
  segments = segmentCount;
  maxValue = static_cast<float>(value);
  shownValue = trailValue = 0.0f;
}

// Switching on restarts only the fade and leaves the bars where SetMax put them, at 0. Switching
// off copies maxValue, so the maximum has to be set by then.
void BossGauge::SetFilling(bool on) {
  if (on) {
    fadeAlpha = 0;
    filling = 1;
    return;
  }
  fadeAlpha = 255;
  shownValue = trailValue = targetValue = maxValue;
  filling = 0;
}

void BossGauge::AddValue(int32_t delta) {
  // A change that arrives during the fill-in ends it: the bar jumps to full and the change counts
  // from there.
  if (filling != 0) {
    filling = 0;
    shownValue = targetValue = trailValue = maxValue;
  }
  targetValue += static_cast<float>(delta);
  if (targetValue == shownValue) return;
  shownStep = (targetValue - shownValue) / 40.0f;
  trailStep = (targetValue - trailValue) / 30.0f;
  const float pixelValue = SegmentValue() / static_cast<float>(frameWidth > 0 ? frameWidth : 1);
  // A falling target has a negative step, so it ends up here and runs down one bar pixel per
  // update whatever the size of the loss. With segments worth 200 and a bar 100 wide that is 2 per
  // update, and 1.5 for the trail, which therefore lags behind. A rise is only lifted to this pace
  // when it would be slower.
  if (pixelValue > shownStep) {
    shownStep = delta <= 0 ? -pixelValue : pixelValue;
    trailStep = shownStep * 0.75f;
  }
  shakeTicks = 0;
}

void BossGauge::Update() {
  if (filling != 0) {
    // Filling waits for the fade: 36 updates reach 252, the 37th is capped at 255 and starts the
    // fill, which then takes about 20 updates per segment.
    fadeAlpha += 7;
    if (fadeAlpha <= 255) return;
    fadeAlpha = 255;
    // Without a maximum there is nothing to fill: the fill-in ends at once.
    if (maxValue > 0.0f) shownValue += SegmentValue() / 20.0f;
    if (maxValue <= 0.0f || maxValue < shownValue) {
      filling = 0;
      shownValue = trailValue = targetValue = maxValue;
    }
    return;
  }
  if (shownValue != targetValue) {
    shownValue += shownStep;
    if ((shownStep > 0.0f && shownValue >= targetValue) ||
        (shownStep < 0.0f && shownValue <= targetValue)) {
      shownValue = targetValue;
      shownStep = 0.0f;
      // The increment below makes this 10, the count at which Draw paints its flash.
      shakeTicks = 9;
    }
    ++shakeTicks;
  }
  if (trailValue != targetValue) {
    trailValue += trailStep;
    if ((trailStep >= 0.0f && trailValue >= targetValue) ||
        (trailStep <= 0.0f && trailValue <= targetValue))
      trailValue = targetValue;
  }
}

void BossGauge::Draw(int32_t x, int32_t y) {
  // A maximum of 0 or less has no segment to fill or divide by.
  if (!sprite || segments <= 0 || maxValue <= 0.0f) return;
  int32_t X = x;
  int32_t Y = y - 3;
  // Ticks 2 to 5 push the gauge 3 px left and the other ticks below 9 push it 3 px right, both 3
  // px up; from 9 on it sits at the given place.
  if (shakeTicks >= 2 && shakeTicks <= 5)
    X = x - 3;
  else if (shakeTicks < 9)
    X = x + 3;
  else
    Y = y;
  const uint32_t frameColour = filling != 0 ? FadeColour(fadeAlpha) : kOpaque;
  sprite->DrawFrameEx(0, X, Y, 1, 1.0f, 0.0f, frameColour, 0.0f, 0.0f);
  const float segmentValue = SegmentValue();
  // Frame `full` lies underneath as the completed segment and frame full + 1 is stretched over it.
  // With segments of 200, a bar 100 wide and 450 shown, that is frame 2 whole and frame 3 at 25
  // px.
  const int32_t full = FullSegments(shownValue, segmentValue);
  if (full > 0) sprite->DrawFrameEx(full, X + 10, Y + 8, 1, 1.0f, 0.0f, kOpaque, 0.0f, 0.0f);
  const auto barWidth = [&](float value, int32_t whole) {
    return FloatToInt((value - static_cast<float>(whole) * segmentValue) / segmentValue *
                      static_cast<float>(frameWidth));
  };
  // Painted before the shown bar, which covers it, so only the part not yet caught up stays
  // visible.
  if (trailValue != shownValue && trailValue > 0.0f) {
    const int32_t tfull = FullSegments(trailValue, segmentValue);
    sprite->DrawFrameStretched(tfull + 1, X + 10, Y + 8, barWidth(trailValue, tfull), frameHeight,
                               0, kTrailColour);
  }
  if (shownValue > 0.0f) {
    sprite->DrawFrameStretched(full + 1, X + 10, Y + 8, barWidth(shownValue, full), frameHeight, 0,
                               kOpaque);
    if (shakeTicks >= 10) {
      // Restarting the count makes the shake and flash repeat while a long change is still
      // running.
      shakeTicks = 0;
      const float pixelValue = segmentValue / static_cast<float>(frameWidth > 0 ? frameWidth : 1);
      const float partial = shownValue - static_cast<float>(full) * segmentValue;
      if (jSprite* plain = GetGuiServices().fillSprite; plain != nullptr && pixelValue > 0.0f)
        plain->DrawFrameStretched(0, X + 10, Y + 8,
                                  FloatToInt(static_cast<float>(FloatToInt(partial)) / pixelValue),
                                  frameHeight, 0, kFlashColour);
    }
    return;
  }
  if (drawsDefeated != 0)
    sprite->DrawFrameEx(kDefeatedFrame, X, Y, 1, 1.0f, 0.0f, FadeColour(fadeAlpha), 0.0f, 0.0f);
}

BossGauge& GetFieldBossGauge() {
  return ProcessOwned<BossGauge>();
}

}  // namespace vaelmoor::raid
