#include "app/cursor_animation.h"

#include "app/main_window.h"
#include "core/app_globals.h"
#include "device/cursor_set.h"
#include "objects/game_object.h"
#include "objects/objects_state.h"
#include "platform/crt_random.h"

namespace vaelmoor {

namespace {

// One update in this many starts the idle animation.
constexpr int32_t kIdleChance = 500;

}  // namespace

void UpdateCursorAnimation() {
  if (!CursorObject) return;
  jObject& cursor = *CursorObject;
  cursor.Process();
  cursor.SetPos(MouseX.load(), MouseY.load());
  if (MouseButtonHeld.load() != 0) {
    if (cursor.GetMotion() != kCursorHeld) SetCursorLook(cursor, 0, kCursorHeld);
    return;
  }
  if (cursor.GetMotion() == kCursorIdle && cursor.IsLastFrame() && cursor.GetDelay() < 1)
    SetCursorLook(cursor, 1, kCursorNormal);
  if (cursor.GetMotion() == kCursorNormal && CrtRand() % kIdleChance == 0)
    return SetCursorLook(cursor, 0, kCursorIdle);
  const int32_t motion = cursor.GetMotion();
  if (motion != kCursorIdle && motion != kCursorHover) SetCursorLook(cursor, 1, kCursorNormal);
}

}  // namespace vaelmoor
