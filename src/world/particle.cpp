/*
 * Steps and draws one particle that plays a motion over a sprite set. Init gives the defaults,
 * StartMotion picks a motion, Animate advances life, fade, scale and frame by one update, and Draw
 * turns the current frame into a screen position and colour. Draw shares its last frame lookup
 * with the next particle through the ParticleView.
 */
#include "world/particle.h"

#include <cmath>

#include "core/screen_size.h"
#include "objects/round_tenth.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

int32_t Trunc(float v) {
  return static_cast<int32_t>(v);
}

}  // namespace

void Particle::Init() {
  kind = -1;
  live = still = fading = scaling = phase = 0;
  life = motion = frame = delay = 0;
  sprite = nullptr;
  motionSet = nullptr;
  alphaStep = scaleStep = 0.0f;
  x = y = vx = vy = ax = ay = mass = forceX = forceY = angle = angleBase = 0.0f;
  alpha = 255.0f;
  floorLayer = -1;
  animate = 1;
  loop = 0;
  facing = 1;
  scale = 1.0f;
}

// An out-of-range motion keeps the current one but still restarts it. The frame is reset before
// the record is read, so the delay belongs to frame 0.
void Particle::StartMotion(int32_t m) {
  if (motionSet != nullptr && m >= 0 && m < motionSet->motionCount) motion = m;
  if (MotionFrameCount() >= 1) frame = 0;
  const MotionFrame* record = CurrentFrameRecord();
  delay = record != nullptr ? record->delay : 0;
}

void Particle::SetFrame(int32_t f) {
  if (f >= 0 && f < MotionFrameCount()) frame = f;
}

int32_t Particle::MotionFrameCount() const {
  const jMotion* m = MotionTable::GetMotion(motionSet, motion);
  return m != nullptr ? m->frameCount : 0;
}

const MotionFrame* Particle::CurrentFrameRecord() const {
  return GetFrameRecord(MotionTable::GetMotion(motionSet, motion), frame);
}

jSpriteFrame* Particle::CurrentSpriteFrame() const {
  const MotionFrame* record = CurrentFrameRecord();
  return record != nullptr ? SpriteSet::GetFrame(sprite, record->frame0) : nullptr;
}

bool Particle::IsAtEnd() const {
  return frame == MotionFrameCount() - 1 && delay < 1;
}

float Particle::GetXRounded() const {
  return RoundTenth(x);
}

float Particle::GetYRounded() const {
  return RoundTenth(y);
}

void Particle::Animate() {
  if (CurrentFrameRecord() == nullptr) return;
  // A negative life is not counted down and does not expire. A fade that reaches 0 sets life to 0
  // below, so live is cleared on the next update.
  if (life > 0) --life;
  if (life == 0) live = 0;
  if (fading != 0) {
    alpha += alphaStep;
    if (alpha <= 0.0f) {
      alpha = 0.0f;
      life = 0;
      fading = 0;
    } else if (alpha > 255.0f) {
      alpha = 255.0f;
      fading = 0;
    }
  }
  if (scaling != 0) {
    scale += scaleStep;
    // Scaling stays on after the drop to 0: with a step of 0.5, 8.5 becomes 9.0, is set to 0, and
    // grows again from 0.5.
    if (scale >= 9.0f || scale <= 0.0f) scale = 0.0f;
  }
  --delay;
  const auto loadDelay = [this] {
    const MotionFrame* record = CurrentFrameRecord();
    delay = record != nullptr ? record->delay : 0;
  };
  // The last frame is handled before the animate test, so a looping motion wraps even with animate
  // 0. Without loop the delay rests at 0, which IsAtEnd looks for.
  if (frame == MotionFrameCount() - 1) {
    if (delay > 0) return;
    if (loop == 0) {
      delay = 0;
    } else {
      frame = 0;
      loadDelay();
    }
    return;
  }
  if (animate == 0 || delay > 0) return;
  ++frame;
  loadDelay();
}

ParticleView MakeParticleView(const Rect& view) {
  return ParticleView{view, GetScreenWidth(), GetScreenHeight()};
}

// The view keeps pointers found for the previous particle, so it must not be used on after the
// motion or sprite tables change.
void Particle::Draw(ParticleView& target, uint32_t rgb) {
  // CurrentFrameRecord and CurrentSpriteFrame, inline and kept for the next particle of the
  // same frame: this runs for every particle every frame.
  if (motionSet != target.lastMotionSet || motion != target.lastMotion ||
      frame != target.lastFrame || sprite != target.lastSprite) {
    const MotionFrame* found = GetFrameRecord(MotionTable::GetMotion(motionSet, motion), frame);
    target.lastMotionSet = motionSet;
    target.lastMotion = motion;
    target.lastFrame = frame;
    target.lastSprite = sprite;
    target.lastRecord = found;
    target.lastSpriteFrame =
        found != nullptr ? SpriteSet::GetFrame(sprite, found->frame0) : nullptr;
  }
  const MotionFrame* record = target.lastRecord;
  jSpriteFrame* spriteFrame = target.lastSpriteFrame;
  // A sprite frame is set only together with a record, so this test covers record as well.
  if (spriteFrame == nullptr || !spriteFrame->image) return;
  const Rect& view = target.view;
  const float oxf = static_cast<float>(record->x0) * scale * static_cast<float>(facing);
  const float oyf = static_cast<float>(record->y0) * scale;
  const int32_t ox = Trunc(oxf);
  const int32_t oy = Trunc(oyf);
  int32_t sx = Trunc(oxf + x - static_cast<float>(view.left));
  int32_t sy = Trunc(y - static_cast<float>(view.top) + oyf);
  const int32_t hw = Trunc(static_cast<float>(spriteFrame->image->width / 2) * scale);
  const int32_t hh = Trunc(static_cast<float>(spriteFrame->image->height / 2) * scale);
  // The upright half size says nothing about the extent of a rotated image, so only unrotated
  // particles are culled.
  if (angle == 0.0f) {
    if (!(-hw < sx && sx < target.screenWidth + hw && -hh < sy && sy < target.screenHeight + hh)) {
      return;
    }
  }
  // Alpha goes into the top byte: 128 with 0xFFFFFF gives 0x80FFFFFF. The top byte of rgb has to
  // be 0.
  const uint32_t colour = static_cast<uint32_t>(static_cast<uint8_t>(Trunc(alpha))) << 24 | rgb;
  // Under rotation the frame offset is passed on only as ox and oy, not in the position too.
  if (angle != 0.0f) {
    sx -= ox;
    sy -= oy;
  }
  spriteFrame->DrawEx2(sx, sy, facing, scale, angle, colour, static_cast<float>(ox),
                       static_cast<float>(oy));
}

}  // namespace vaelmoor
