/*
 * Tosses, spins, lands, fades and scales one item without any map lookup: landing is a plain
 * comparison with landY. Process fades and scales first, then tests the landing, moves, and builds
 * the hit box last, so the box matches the new position. Fading, scaling and the hit box go on
 * after the landing.
 */
#include "objects/interface_item_object.h"

#include "objects/round_tenth.h"
#include "platform/clock.h"
#include "platform/numeric.h"
#include "resources/sprite.h"

namespace vaelmoor {

jObject_ItemInterface::jObject_ItemInterface() {
  jObject_ItemInterface::Reset();
}

jObject_ItemInterface::~jObject_ItemInterface() = default;

void jObject_ItemInterface::Reset() {
  jObject::Reset();
  alpha = 255.0f;
  fading = 0;
  alphaStep = 0.0f;
  scaleMode = 0;
  scaleStep = 0.0f;
}

bool jObject_ItemInterface::Process() {
  if (inUse == 0) return false;
  prevTickTime = tickTime;
  tickTime = TickCount();
  if (GetCurrentFrameRec() == nullptr) return false;
  if (fading != 0) StepAlphaFade(alpha, alphaStep, fading);
  if (scaleMode == 1) {
    scale += scaleStep;
    if (scale > maxScale) scale = maxScale;
  } else if (scaleMode == -1) {
    scale -= scaleStep;
    if (scale < minScale) scale = minScale;
  }
  StepFrame();

  if (workFlagC != 0 && GetMotion() == 0 && landY < GetY()) {
    SetAction(1);
    moveSpeed = 0.0f;
    angle = 0.0f;
  }
  if (GetMotion() == 0) {
    if (IsLoop() == 0) SetLoop(1);
    workA += 15;
    angle = static_cast<float>(workA);
    if (workFlagD != 0) {
      const double dx = direction * moveSpeed * 0.1;
      // A tenth of moveSpeed goes sideways; it also adds to the drop unless the item is rising.
      // With direction 1, moveSpeed 6 and speed 1.4, dx is 0.6 and dy is 7.4.
      const double dy = speed < 0.0f ? speed : speed + moveSpeed;
      MoveBy(dx, dy);
    }
    if (workFlagC != 0) {
      // Gravity comes after the move, so the new speed counts from the next call; workFlagD lets
      // that move happen.
      SetSpeed(speed + 1.4f);
      workFlagD = 1;
    }
  }

  Rect frameRect;
  if (GetSpriteFrameRect(&frameRect)) {
    const int32_t hw = frameRect.Width() / 2;
    const int32_t hh = frameRect.Height() / 2;
    const double px = GetX(), py = GetY();
    hitBox =
        Rect{FloatToInt(px - hw), FloatToInt(py - hh), FloatToInt(px + hw), FloatToInt(py + hh)};
  }
  return true;
}

void jObject_ItemInterface::DrawPlain(int32_t colour) {
  jSpriteFrame* spriteFrame = GetCurrentSpriteFrame();
  if (spriteFrame == nullptr) return;
  spriteFrame->DrawEx2(FloatToInt(GetX()), FloatToInt(GetY()), 1, scale, angle,
                       static_cast<uint32_t>(colour), 0.0f, 0.0f);
}

}  // namespace vaelmoor
