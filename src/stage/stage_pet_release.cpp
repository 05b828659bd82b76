/*
 * Keeps the own pet windows in step with the pet objects as pets appear, leave and are released.
 * The two pet windows share one place: a shown second window takes it, and the first then stands
 * to its right. Showing or releasing an own pet also places the party window again, while another
 * player's pet changes only its object. OnPetLeaving just starts a fade; the release functions
 * reset the object at once.
 */
#include "stage/stage_pet_release.h"

#include "field/field_state.h"
#include "gui/character_hud_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/musa_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/party_window_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "net/wire_bytes.h"
#include "objects/pet_object.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "stage/pet_mode_button_port.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

struct PetHudSize {
  int32_t w = 0;
  int32_t h = 0;
};

// Frame 0 of a dialog's background; 0 x 0 without the dialog, its sprite or the frame.
PetHudSize PetHudBackground(uint32_t id) {
  const CGUIDialog* d = FindDialog(id);
  const jSpriteFrame* f = d != nullptr ? SpriteSet::GetFrame(d->sprite, 0) : nullptr;
  if (f == nullptr || !f->image) return {};
  return {f->image->width, f->image->height};
}

void MovePetHud(CGUIDialog* d, int32_t x, int32_t y) {
  if (d == nullptr) return;
  d->x = x;
  d->y = y;
  d->UpdateRect();
}

bool PetHudShown(const CGUIDialog* d) {
  return d != nullptr && d->visible != 0;
}

void HidePetHud(uint32_t id) {
  if (CGUIDialog* d = FindDialog(id)) d->SetVisible(0);
}

// The first pet-window place: right of the status panel (and of the charge dialog's width, which
// the stage keeps beside it), at the height of the character panel.
void MoveToFirstPetPlace(CGUIDialog* d) {
  // With backgrounds 200 and 60 wide and a character panel 90 high, the window lands at 260, 90.
  MovePetHud(d, PetHudBackground(kSoulIconDialogId).w + PetHudBackground(kEnergyBlastDialogId).w,
             PetHudBackground(kCharacterInfoDialogId).h);
}

// Pool A's window beside a shown pool-B window.
void StandRightOfSecondPetWindow(CGUIDialog* first, const CGUIDialog* second) {
  if (first == nullptr || !PetHudShown(second)) return;
  // Adds to the current x, so the first window must be put back at its base place beforehand: 260
  // plus a width of 180 gives 440, and a second call alone would give 620.
  MovePetHud(first, first->x + second->width, first->y);
}

}  // namespace

void PlacePartyWindow() {
  const CGUIDialog* panel = FindDialog(kSoulIconDialogId);
  // The status panel's height counts even while it is hidden: 90 plus 40 puts the party window at
  // y 130.
  MovePetHud(FindDialog(kPartyMemberDialogId), 0,
             PetHudBackground(kCharacterInfoDialogId).h + (panel ? panel->height : 0));
}

void ReleaseOwnerPet(int32_t ownerId) {
  if (g_pProject == nullptr) return;
  jObject_PET* pet = g_pProject->FindPetByOwnerId(ownerId, 0);
  // Without a pet object the windows stay as they are too.
  if (pet == nullptr) return;
  if (ownerId == MyCharacterId) {
    PlacePartyWindow();
    // While the pet mode holds the window (message 645), it stays for the next pet.
    if (PetMode != 1) HidePetHud(kPetBarDialogId);
    if (CGUIDialog* second = FindDialog(kToyBarDialogId); PetHudShown(second))
      MoveToFirstPetPlace(second);
    // The pet dialog's user word: set while an item slot holds it open.
    if (CGUIDialog* dialog = FindDialog(kPetDialogId)) {
      // A nonzero word keeps the dialog open for this release only; it is cleared next, so the
      // following release hides the dialog.
      if (dialog->gameValues[0] == 0) dialog->SetVisible(0);
      dialog->gameValues[0] = 0;
    }
  }
  pet->Reset();
}

void ReleaseOwnerPetB(int32_t ownerId) {
  if (g_pProject == nullptr) return;
  jObject_PET* pet = g_pProject->FindPetBByOwnerId(ownerId, 0);
  if (pet == nullptr) return;
  if (ownerId == MyCharacterId) {
    CGUIDialog* first = FindDialog(kPetBarDialogId);
    // The second window is about to go, so the first returns from beside it to the base place,
    // such as from 440 to 260.
    if (PetHudShown(first)) MoveToFirstPetPlace(first);
    PlacePartyWindow();
    HidePetHud(kToyBarDialogId);
    HidePetHud(kToyDialogId);
    if (first != nullptr) first->Refresh();
  }
  pet->Reset();
}

void ShowOwnPetWindows() {
  CGUIDialog* first = FindDialog(kPetBarDialogId);
  CGUIDialog* second = FindDialog(kToyBarDialogId);
  if (first != nullptr) {
    first->SetVisible(1);
    MoveToFirstPetPlace(first);
  }
  GetPetModeButtonPort().ShowPetModeButton(0);
  if (PetHudShown(second)) {
    // Relies on the first window having just been placed at its base x above.
    StandRightOfSecondPetWindow(first, second);
    MoveToFirstPetPlace(second);
  }
  PlacePartyWindow();
  if (first != nullptr) first->Refresh();
}

void ShowOwnPetBWindows() {
  CGUIDialog* first = FindDialog(kPetBarDialogId);
  CGUIDialog* second = FindDialog(kToyBarDialogId);
  if (second != nullptr) {
    second->SetVisible(1);
    MoveToFirstPetPlace(second);
  }
  if (PetHudShown(first)) {
    // Back to the base place before the shift, or each repeated call would push the window further
    // right.
    MoveToFirstPetPlace(first);
    StandRightOfSecondPetWindow(first, second);
  }
  PlacePartyWindow();
  if (first != nullptr) first->Refresh();
  if (second != nullptr) second->Refresh();
}

void OnPetLeaving(const uint8_t* record, size_t size) {
  // The owner id is four little-endian bytes at offset 12, so 16 bytes are the least that can be
  // read.
  if (record == nullptr || size < 16 || g_pProject == nullptr) return;
  const auto owner = static_cast<int32_t>(GetLe32(record + 12));
  jObject_PET* pet = g_pProject->FindPetBByOwnerId(owner, 0);
  // Comes before the pet test, so the own player gets the notice even when no pet object is found.
  if (owner == MyCharacterId) MainNoticeLines.AddLine(StringText(1113092), 255, 50, 50, 1600);
  if (pet == nullptr || pet->active == 0) return;
  pet->SetMotionCounter(0);
  // A repeated message must not restart the fade: a pet already down to 120 would jump back to
  // 255.
  if (pet->fadeState == 2) return;
  pet->fadeState = 2;
  pet->fadeValue = 255.0f;
}

}  // namespace vaelmoor
