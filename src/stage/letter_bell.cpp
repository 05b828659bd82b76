/*
 * Drives the letter bell through three motions: flying in, ringing, and resting until it is
 * pressed. StartLetterBell arms the object, UpdateLetterBell moves it on once a frame, and
 * DrawLetterBell and PressLetterBell work against the same screen rectangle. All state lives in
 * the bell object itself, so nothing is kept here between calls.
 */
#include "stage/letter_bell.h"

#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/menu_ids.h"
#include "gui/messenger_window_ids.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/game_object.h"
#include "platform/rect.h"
#include "stage/letter_bell_port.h"

namespace vaelmoor {
namespace {

Rect Screen() {
  return Rect{0, 0, GetScreenWidth(), GetScreenHeight()};
}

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
  // With a height of 768 the bell starts at x -421, y 0 and rests at 312, 733: it covers 733
  // pixels on both axes, an exact diagonal at any height.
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
      // Tested after the move and also on the arrival frame, so even a flight that ends in one
      // step is heard. kindFlag keeps it to one sound per start.
      if (bell->GetMoveTargetDistance() <= kLetterBellSoundDistance && bell->kindFlag == 0) {
        bell->kindFlag = 1;
        PlaySound2D(kLetterBellSoundId, kLetterBellSound, 0, 0);
      }
      break;
    case kLetterBellRinging:
      // The bell has been hidden since its arrival, so it can be neither drawn nor pressed until
      // the motion's last frame has run out its delay.
      if (bell->IsLastFrame() && bell->delay <= 0) {
        bell->SetAction(kLetterBellResting);
        bell->SetVisible(1);
        bell->SetMoveTarget(kLetterBellRestX, RestY(), 0.0f);
      }
      break;
    case kLetterBellResting:
      // Set again each frame so the bell follows a changed screen height. The shown byte is left
      // alone, which keeps a pressed bell hidden.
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
  // PressLetterBell does not look at active, so hiding is what stops a halted bell from taking
  // presses.
  bell->SetVisible(0);
}

void DrawLetterBell(jObject* bell) {
  if (bell == nullptr || bell->active != 1 || bell->IsVisible() == 0) return;
  bell->Draw(Screen(), -1);
}

bool PressLetterBell(jObject* bell, int32_t x, int32_t y) {
  if (bell == nullptr || bell->IsVisible() == 0 || !bell->HitTest(Screen(), x, y)) return false;
  bell->SetVisible(0);
  // The received letters (box 0).
  GetMessengerServer().SendMsg<3900>();
  CGUIDialog* letters = FindDialog(kMessengerDialogId);
  // An open letter window gets no click. Without the info window or its button nothing is opened,
  // but the press still counts as handled.
  if (letters == nullptr || letters->visible == 0) {
    CGUIDialog* info = FindDialog(kInformationWindowDialogId);
    if (CGUIControl* button =
            info != nullptr ? info->GetControlById(kInfoInterchangeButton) : nullptr)
      info->SendEvent(kGuiEventClicked, 1, button);
  }
  CGUIDialog::ClearFocus();
  GetLetterBellPort().ShowFirstLetterPage();
  return true;
}

}  // namespace vaelmoor
