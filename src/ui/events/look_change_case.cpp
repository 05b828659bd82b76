/*
 * Runs the windows for changing gender, hair, eyes, name and jewels. Arrow clicks step an index
 * through a look table and keep the index and its item in the shared look change state. The start
 * buttons later send those kept items to the field server, so the arrows' results must be in the
 * state before a start click. The name buttons go mostly to outside handlers, while closing or
 * leaving also resets the pending name edit.
 */
#include "ui/events/look_change_case.h"

#include <algorithm>

#include "field/field_server.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "stage/look_change_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/battle_server_port.h"
#include "ui/events/case_helpers.h"
#include "ui/events/look_change_openers.h"
#include "ui/events/name_edit_buttons.h"

namespace vaelmoor {
namespace {

// The row is the character's own gender less 1, and the column is LookBodyIndex. The eye and hair
// tables differ here: for a gender change they are read at the other gender's index.
constexpr int32_t kLookCostumes[2][5] = {{8110012, 8120012, 8130012, 8140012, 8160012},
                                         {8110011, 8120011, 8130011, 8140011, 8160011}};

// 1 or 2; 0 without an own state.
int32_t LookGender() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().sex : 0;
}

// The stepping rule over a list of `count` entries; false (nothing changed) for an empty list,
// which has no entry to pick.
bool LookStep(int16_t& index, int32_t count, int32_t step) {
  // The index stops at both ends and does not wrap: with 5 entries, a step of 1 from 4 stays at 4,
  // and a step of -1 from 0 stays at 0.
  if (count <= 0) return false;
  int32_t next = std::max(index + step, 0);
  next = std::min(next, count - 1);
  index = static_cast<int16_t>(next);
  return true;
}

// Index and value change together or not at all; an empty list leaves both as they were.
void LookStepList(int16_t& index, int32_t& value, const std::vector<int32_t>& list, int32_t step) {
  if (LookStep(index, static_cast<int32_t>(list.size()), step))
    value = list[static_cast<size_t>(index)];
}

// The other gender's list index for the gender change; -1 (with its box) for any other value.
int32_t OtherLookGender() {
  // Gender 1 gives index 1 and gender 2 gives index 0.
  const int32_t g = LookGender();
  if (g != 1 && g != 2) {
    ShowTextBox(1074168);
    return -1;
  }
  return g == 1 ? 1 : 0;
}

// The character's own gender's list index; -1 for a value without lists.
int32_t OwnLookGender() {
  // Gender 1 gives index 0 and gender 2 gives index 1. Unlike the gender change, a value without
  // lists shows no box, and the preview arrows then do nothing.
  const int32_t g = LookGender();
  return g == 1 || g == 2 ? g - 1 : -1;
}

void HideLookDialog(uint32_t id) {
  if (CGUIDialog* d = FindDialog(id); d != nullptr && d->visible) d->SetVisible(0);
}

void ClearNameEditBoxes() {
  CGUIDialog* d = FindDialog(kNameEditDialogId);
  if (d == nullptr) return;
  for (uint32_t id : {36019u, 36021u})
    if (CGUIIMEEditBox* edit = d->GetIMEEditBox(id)) edit->buffer.Clear();
}

// 36016: refused while a messenger request waits; otherwise the box goes and the name edit
// dialog is built afresh.
void OpenNameEditFromBox(GuiEvent& event) {
  if (GetBattleServerPort().MessengerRoomFlagSet()) {
    ShowTextBox(1050933);
    return;
  }
  GUIHoverControl = nullptr;
  if (event.control != nullptr && event.control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    event.control->dialog->SetVisible(0);
  }
  // The event is passed by reference, so its sender also finds no control in it afterwards.
  event.control = nullptr;
  OnNameEditOpen();
}

// The return to character selection, as a click on the system menu's button starts it.
void ClickCharSelectReturn() {
  // Going through the menu's own click event keeps one path for leaving to character selection.
  // Without the menu or the button nothing happens.
  CGUIDialog* menu = FindDialog(kSystemMenuDialogId);
  CGUIButton* button = menu != nullptr ? menu->GetButton(kSystemMenuChannelSelectButton) : nullptr;
  if (button != nullptr) menu->SendEvent(kGuiEventClicked, 1, button);
}

}  // namespace

// The faces offered are the other gender's, as the character will have that gender after the
// change.
void StepLookFace(int32_t step) {
  LookChangeState& s = GetLookChangeState();
  if (const int32_t g = OtherLookGender(); g >= 0)
    LookStepList(s.LookFaceIndex, s.LookFaceItem, GetLookTables().eyes[g], step);
}

void StepLookHair(int32_t step) {
  LookChangeState& s = GetLookChangeState();
  if (const int32_t g = OtherLookGender(); g >= 0)
    LookStepList(s.LookHairIndex, s.LookHairItem, GetLookTables().hair[g], step);
}

void StepLookBody(int32_t step) {
  const int32_t g = LookGender();
  if (g != 1 && g != 2) {
    ShowTextBox(1074168);
    return;
  }
  LookChangeState& s = GetLookChangeState();
  // The 5 is the row length of kLookCostumes and must change with it, since the stepped index is
  // used there unchecked.
  if (LookStep(s.LookBodyIndex, 5, step))
    s.LookBodyItem = kLookCostumes[g - 1][static_cast<size_t>(s.LookBodyIndex)];
}

// Hair and eye previews share one index and one item, so the latest arrow click in either window
// decides what OnAppearanceChangeStart sends.
void StepLookPreviewHair(int32_t step) {
  LookChangeState& s = GetLookChangeState();
  if (const int32_t g = OwnLookGender(); g >= 0)
    LookStepList(s.LookPreviewIndex, s.LookPreviewItem, GetLookTables().hair[g], step);
}

void StepLookPreviewFace(int32_t step) {
  LookChangeState& s = GetLookChangeState();
  if (const int32_t g = OwnLookGender(); g >= 0)
    LookStepList(s.LookPreviewIndex, s.LookPreviewItem, GetLookTables().eyes[g], step);
}

void SendLookChange() {
  const LookChangeState& s = GetLookChangeState();
  const int32_t g = LookGender();
  // The values start at byte 12, and five of 4 bytes each fill the message exactly: 12 + 5 * 4 =
  // 32. A further field needs a larger size.
  auto m = NewUnnumberedFieldMessage<32>(594);
  PutLe32(m.data() + 12, static_cast<uint32_t>(static_cast<int32_t>(s.LookSlot)));
  PutLe32(m.data() + 16, static_cast<uint32_t>(s.LookHairItem));
  PutLe32(m.data() + 20, static_cast<uint32_t>(s.LookFaceItem));
  PutLe32(m.data() + 24, static_cast<uint32_t>(s.LookBodyItem));
  // The gender to change to: 1 becomes 2 and 2 becomes 1.
  PutLe32(m.data() + 28, static_cast<uint32_t>(g == 1 ? g + 1 : g - 1));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  HideLookDialog(kSexChangeDialogId);
}

void OnJewelChangeConfirm() {
  constexpr int64_t kJewelChangeFee = 101000000;
  // The money is compared here but not reduced; the own state keeps its amount when the request
  // goes out.
  if (g_pMyInfoState == nullptr || g_pMyInfoState->Pockets().money < kJewelChangeFee) {
    ShowTextBox(1071016);
    return;
  }
  auto m = NewUnnumberedFieldMessage<16>(312);
  PutLe32(m.data() + 12, 1);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

// Serves the start buttons of both the hair and the eye window, so it hides whichever of them is
// showing.
void OnAppearanceChangeStart() {
  const LookChangeState& s = GetLookChangeState();
  auto m = NewUnnumberedFieldMessage<FieldMsg635>();
  m.SetChoiceA(s.lookItemPocket).SetChoiceB(s.lookItemSlot);
  m.SetKeptValue(static_cast<uint32_t>(s.LookPreviewItem));
  GetFieldServer().SendPacket(m.data(), FieldMsg635::kSize);
  HideLookDialog(kEyeChangeDialogId);
  HideLookDialog(kHairChangeDialogId);
}

void OnSexChangeStart() {
  SendLookChange();
}

bool LookChangeCase::OnGuiEvent(GuiEvent& event) {
  // Left arrows have the even ids of their pairs.
  const int32_t step = event.id % 2 == 0 ? -1 : 1;
  switch (event.id) {
    case 37779:
      HideOwnerDialogResetHover(event.control);
      OnSexChangeConfirm();
      return true;
    case 37800:
    case 37809:
      HideOwnerDialogResetHover(event.control);
      OnAppearanceCouponConfirm(event.id);
      return true;
    case kSexChangeStartButton:
      OnSexChangeStart();
      return true;
    case 36016:
      OpenNameEditFromBox(event);
      return true;
    case kNameEditCheckButton:
      if (event.control != nullptr && event.control->dialog != nullptr) OnNameCheckButton();
      return true;
    case kNameEditOkButton:
      OnNameEditOkButton();
      return true;
    case 36025:
      // The box's value is read before the box is hidden and the next one is shown.
      OnNameChangeConfirm(static_cast<uint32_t>(SystemMessageDialog.gameValues[0]));
      HideOwnerDialog(event.control);
      ShowTextBox(1074230, 36029);
      return true;
    case kJewelExchangeChangeButton:
      OnJewelChangeConfirm();
      return true;
    case kSexChangeFacePrevButton:
    case kSexChangeFaceNextButton:
      StepLookFace(step);
      return true;
    case kSexChangeHairPrevButton:
    case kSexChangeHairNextButton:
      StepLookHair(step);
      return true;
    case kSexChangeBodyPrevButton:
    case kSexChangeBodyNextButton:
      StepLookBody(step);
      return true;
    case kHairChangePrevButton:
    case kHairChangeNextButton:
      StepLookPreviewHair(step);
      return true;
    case kEyeChangePrevButton:
    case kEyeChangeNextButton:
      // The direction comes from comparing the id, so this pair does not depend on the even and
      // odd rule used for step.
      StepLookPreviewFace(event.id == kEyeChangePrevButton ? -1 : 1);
      return true;
    case kHairChangeStartButton:
    case kEyeChangeStartButton:
      OnAppearanceChangeStart();
      return true;
    case kNameEditCancelButton:
      OnNameEditCancelButton();
      return true;
    case 36026:
      // Giving up the name edit drops the pending state, the typed text and the dialog, so a later
      // opening starts empty.
      GetLookChangeState().NameEditPending = -1;
      ClearNameEditBoxes();
      HideLookDialog(kNameEditDialogId);
      HideOwnerDialogResetHover(event.control);
      return true;
    case 36028:
      // Here the edit boxes are left alone; the pending state is reset before the click that
      // starts the return.
      GetLookChangeState().NameEditPending = -1;
      HideOwnerDialogResetHover(event.control);
      ClickCharSelectReturn();
      return true;
    case kJewelExchangeCancelButton:
      HideOwnerDialogResetHover(event.control);
      return true;
    default:
      // An id without a case still counts as handled.
      return true;
  }
}

}  // namespace vaelmoor
