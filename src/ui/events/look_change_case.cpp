#include "ui/events/look_change_case.h"

#include <algorithm>

#include "field/field_server.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/events/case_helpers.h"
#include "ui/events/gui_event_callback.h"

namespace vaelmoor {
namespace {

constexpr int32_t kLookCostumes[2][5] = {{8110012, 8120012, 8130012, 8140012, 8160012},
                                         {8110011, 8120011, 8130011, 8140011, 8160011}};

// 1 or 2; 0 without an own state.
int32_t LookGender() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().sex : 0;
}

// The stepping rule over a list of `count` entries; false (nothing changed) for an empty list,
// which has no entry to pick.
bool LookStep(int16_t& index, int32_t count, int32_t step) {
  if (count <= 0) return false;
  int32_t next = std::max(index + step, 0);
  next = std::min(next, count - 1);
  index = static_cast<int16_t>(next);
  return true;
}

void LookStepList(int16_t& index, int32_t& value, const std::vector<int32_t>& list, int32_t step) {
  if (LookStep(index, static_cast<int32_t>(list.size()), step))
    value = list[static_cast<size_t>(index)];
}

// The other gender's list index for the gender change; -1 (with its box) for any other value.
int32_t OtherLookGender() {
  const int32_t g = LookGender();
  if (g != 1 && g != 2) {
    ShowTextBox(1074168);
    return -1;
  }
  return g == 1 ? 1 : 0;
}

// The character's own gender's list index; -1 for a value without lists.
int32_t OwnLookGender() {
  const int32_t g = LookGender();
  return g == 1 || g == 2 ? g - 1 : -1;
}

void HideLookDialog(uint32_t id) {
  if (CGUIDialog* d = FindDialog(id); d != nullptr && d->visible) d->SetVisible(0);
}

void ClearNameEditBoxes() {
  CGUIDialog* d = FindDialog(36018);
  if (d == nullptr) return;
  for (uint32_t id : {36019u, 36021u})
    if (CGUIIMEEditBox* edit = d->GetIMEEditBox(id)) edit->buffer.Clear();
}

// The return to character selection, as a click on the system menu's button starts it.
void ClickCharSelectReturn() {
  CGUIDialog* menu = FindDialog(17000);
  CGUIButton* button = menu != nullptr ? menu->GetButton(17015) : nullptr;
  if (button != nullptr) OnGUIEvent(kGuiEventClicked, 17015, button);
}

}  // namespace

LookChangeState& GetLookChangeState() {
  static LookChangeState state;
  return state;
}

LookTables& GetLookTables() {
  static LookTables tables;
  return tables;
}

void StepGenderChangeEyes(int32_t step) {
  LookChangeState& s = GetLookChangeState();
  if (const int32_t g = OtherLookGender(); g >= 0)
    LookStepList(s.genderEyeIndex, s.genderEyes, GetLookTables().eyes[g], step);
}

void StepGenderChangeHair(int32_t step) {
  LookChangeState& s = GetLookChangeState();
  if (const int32_t g = OtherLookGender(); g >= 0)
    LookStepList(s.genderHairIndex, s.genderHair, GetLookTables().hair[g], step);
}

void StepGenderChangeCostume(int32_t step) {
  const int32_t g = LookGender();
  if (g != 1 && g != 2) {
    ShowTextBox(1074168);
    return;
  }
  LookChangeState& s = GetLookChangeState();
  if (LookStep(s.genderCostumeIndex, 5, step))
    s.genderCostume = kLookCostumes[g - 1][static_cast<size_t>(s.genderCostumeIndex)];
}

void StepHairChange(int32_t step) {
  LookChangeState& s = GetLookChangeState();
  if (const int32_t g = OwnLookGender(); g >= 0)
    LookStepList(s.lookIndex, s.lookChoice, GetLookTables().hair[g], step);
}

void StepEyeChange(int32_t step) {
  LookChangeState& s = GetLookChangeState();
  if (const int32_t g = OwnLookGender(); g >= 0)
    LookStepList(s.lookIndex, s.lookChoice, GetLookTables().eyes[g], step);
}

void OnLookChangeApply() {
  const LookChangeState& s = GetLookChangeState();
  auto m = NewUnnumberedFieldMessage<20>(635);
  m[12] = s.lookItemPocket;
  m[13] = s.lookItemSlot;
  PutLe32(m.data() + 16, static_cast<uint32_t>(s.lookChoice));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  HideLookDialog(37801);
  HideLookDialog(37792);
}

bool LookChangeCase::OnGuiEvent(GuiEvent& event) {
  // Left arrows have the even ids of their pairs.
  const int32_t step = event.id % 2 == 0 ? -1 : 1;
  switch (event.id) {
    case 37782:
    case 37783:
      StepGenderChangeEyes(step);
      return true;
    case 37784:
    case 37785:
      StepGenderChangeHair(step);
      return true;
    case 37786:
    case 37787:
      StepGenderChangeCostume(step);
      return true;
    case 37794:
    case 37795:
      StepHairChange(step);
      return true;
    case 37803:
    case 37804:
      StepEyeChange(event.id == 37803 ? -1 : 1);
      return true;
    case 37797:
    case 37806:
      OnLookChangeApply();
      return true;
    case 36023:
      ClearNameEditBoxes();
      CGUIDialog::ClearFocus();
      if (CGUIDialog* d = FindDialog(36018)) d->SetVisible(0);
      return true;
    case 36026:
      GetLookChangeState().NameEditPending = -1;
      ClearNameEditBoxes();
      HideLookDialog(36018);
      HideOwnerDialogResetHover(event.control);
      return true;
    case 36028:
      GetLookChangeState().NameEditPending = -1;
      HideOwnerDialogResetHover(event.control);
      ClickCharSelectReturn();
      return true;
    case 35205:
      HideOwnerDialogResetHover(event.control);
      return true;
    default:
      return true;
  }
}

}  // namespace vaelmoor
