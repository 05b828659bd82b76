#include "stage/letter_bell.h"

#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "objects/game_object.h"
#include "platform/rect.h"

namespace vaelmoor {
namespace {

float RestY() {
  return static_cast<float>(GetScreenHeight() - kLetterBellRestAboveBottom);
}

}  // namespace

void StartLetterBell(jObject* bell) {
  if (bell == nullptr) return;
  bell->active = 1;
  bell->kindFlag = 0;
  // A press or a stage leave hid it; a flight nobody sees would announce nothing.
  bell->SetVisible(1);
  bell->SetAction(kLetterBellFlying);
  // Its place is in screen pixels, whatever the map view shows.
  bell->drawMode = kDrawModeScreen;
  bell->SetPos(static_cast<double>(kLetterBellStartX - GetScreenHeight()), 0.0);
  bell->SetMoveTarget(kLetterBellRestX, RestY(), 0.0f);
  bell->moveSpeed = kLetterBellSpeed;
}

void UpdateLetterBell(jObject* bell) {
  if (bell == nullptr || bell->active != 1) return;
  switch (bell->GetMotion()) {
    case kLetterBellFlying:
      if (bell->UpdateMoveTargetFast()) {
        bell->SetAction(kLetterBellRinging);
        bell->SetVisible(0);
      }
      if (bell->GetMoveTargetDistance() <= kLetterBellSoundDistance && bell->kindFlag == 0) {
        bell->kindFlag = 1;
        PlaySound2D(kLetterBellSoundId, kLetterBellSound, 0, 0);
      }
      break;
    case kLetterBellRinging:
      if (bell->IsLastFrame() && bell->delay <= 0) {
        bell->SetAction(kLetterBellResting);
        bell->SetVisible(1);
        bell->SetMoveTarget(kLetterBellRestX, RestY(), 0.0f);
      }
      break;
    case kLetterBellResting:
      bell->SetPos(kLetterBellRestX, RestY());
      bell->SetMoveTarget(kLetterBellRestX, RestY(), 0.0f);
      break;
    default:
      break;
  }
  bell->Process();
}

void StopLetterBell(jObject* bell) {
  if (bell == nullptr) return;
  bell->active = 0;
  bell->SetVisible(0);
}

void DrawLetterBell(jObject* bell) {
  if (bell == nullptr || bell->active != 1 || bell->IsVisible() == 0) return;
  const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
  bell->Draw(screen, -1);
}

}  // namespace vaelmoor
