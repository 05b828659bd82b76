/*
 * Advances a map object by one tick: the fade first, then the scale, the countdowns and the motion
 * frame. A finished fade clears inUse and active, but the later steps do not check them, so the
 * frame still advances in that tick. Without a current frame, nothing but the tick times changes.
 * Both view tests go straight to the base class.
 */
#include "objects/map_object.h"

#include "platform/clock.h"

namespace vaelmoor {

jObject_Object::jObject_Object() {
  jObject_Object::Reset();
}

jObject_Object::~jObject_Object() = default;

bool jObject_Object::ProcessInView(const Rect& view) {
  return jObject::ProcessInView(view);
}

bool jObject_Object::ProcessInViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return jObject::ProcessInViewRect(left, top, right, bottom);
}

bool jObject_Object::Process() {
  prevTickTime = tickTime;
  tickTime = TickCount();
  if (GetCurrentFrameRec() == nullptr) return false;
  if (fading) {
    alpha = fadeStep + alpha;
    if (alpha <= 0.0f) {
      alpha = 0.0f;
      fading = 0;
      inUse = 0;
      active = 0;
    }
  }
  // The scale wraps to 0 and keeps zooming: a growing object starts again from 0.
  if (zooming) {
    scale = zoomStep + scale;
    if (scale >= 9.0f || scale <= 0.0f) scale = 0.0f;
  }
  timer = timer - 1 < 0 ? 0 : timer - 1;
  timer2 = timer2 - 1 < 0 ? 0 : timer2 - 1;
  delay = delay - 1;
  if (IsLastFrame()) {
    if (delay > 0) {
      frameDone = 0;
    } else if (loop) {
      RewindMotion();
      LoadFrameDelay();
      frameDone = 1;
    } else {
      // Without loop the last frame is held: delay goes back to 0 each tick and frameDone stays 1.
      delay = 0;
      frameDone = 1;
    }
  } else if (delay > 0) {
    frameDone = 0;
  } else {
    NextFrame();
    LoadFrameDelay();
    frameDone = 1;
  }
  return true;
}

void jObject_Object::Reset() {
  jObject::Reset();
  alpha = 255.0f;
  recordValue = 0;
  fadeStep = 0.0f;
  zoomStep = 0.0f;
  fading = 0;
  zooming = 0;
}

}  // namespace vaelmoor
