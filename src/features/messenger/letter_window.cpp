#include "features/messenger/letter_window.h"

#include <cstdint>
#include <string>

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "ui/events/messenger_window_controls.h"
#include "ui/events/messenger_window_state.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kLetterColour = 0xFF32FF32;
// The lists, statics and buttons that a page switch hides unless the page shows them.
constexpr uint32_t kPageListIds[] = {71312, 71338, 71349, 71355, 71402,
                                     71483, 71416, 71423, 71560, 71567};
constexpr uint32_t kCoupleStatics[] = {71431, 71432, 71433, 71434, 71435,
                                       71436, 71437, 71443, 71438, 71439};

jSprite* Slot(int32_t slot) {
  return &GlobalSpriteTable()[static_cast<size_t>(slot)];
}

void SetShown(CGUIDialog& d, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

CGUIListControl* List(CGUIDialog& d, uint32_t id) {
  return dynamic_cast<CGUIListControl*>(d.GetControl(id, kGuiListControl));
}

// Every page's lists and statics hidden, the follower lists emptied, the fee buttons hidden.
void HideOtherPages(CGUIDialog& d) {
  for (uint32_t id : kPageListIds) SetShown(d, id, 0);
  for (uint32_t id : kCoupleStatics) SetShown(d, id, 0);
  for (uint32_t id : {71556u, 71557u}) SetShown(d, id, 0);
  for (uint32_t id = 71561; id <= 71565; ++id) SetShown(d, id, 0);
  for (uint32_t id : {71560u, 71567u})
    if (CGUIListControl* list = List(d, id)) list->RemoveAllRows();
}

void CheckTab(CGUIDialog& d, uint32_t id) {
  if (auto* tab = dynamic_cast<CGUIRadioButton*>(d.GetControl(id, kGuiRadioButton)))
    tab->SetChecked(1, 1, 0);
}

void AddRadioWhenMissing(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t slot,
                         uint8_t checked) {
  if (d.GetControlById(id) == nullptr)
    d.AddRadioButton(id, 2, x, y, Slot(slot), 0, 0, checked, nullptr);
}

void SendIdOnly3600() {
  uint8_t m[2] = {};
  PutLe16(m, 3600);
  GetMessengerServer().SendMsg<3600>(m);
}

void FriendsPage(CGUIDialog& d) {
  CGUIListControl* friends = List(d, 71312);
  if (friends != nullptr && friends->visible == 0) {
    friends->RemoveAllRows();
    SendIdOnly3600();
  }
  MessengerPage(d) = 0;
  HideOtherPages(d);
  SetShown(d, 71312, 1);
  d.RemoveNonFixedControls();
  d.AddButton(71310, 90, 346, Slot(49), 0, 0, nullptr);
  d.AddButton(71311, 162, 346, Slot(51), 0, 0, nullptr);
  d.AddButton(71328, 235, 346, Slot(689), 0, 0, nullptr);
  d.AddButton(71417, 310, 346, Slot(692), 0, 0, nullptr);
  d.AddButton(71313, 10, 330, Slot(68), 0, 0, nullptr);
  static constexpr int32_t kSortX[] = {25, 110, 230, 356};
  for (uint32_t k = 0; k < 4; ++k)
    d.AddRadioButton(71316 + k, 2, kSortX[k], 63, Slot(71 + static_cast<int32_t>(k)), 0, 0,
                     k == 0 ? 1 : 0, nullptr);
  d.AddStatic(71329, 0, 0, nullptr, 0, 0, nullptr);
}

void PartyPage(CGUIDialog& d) {
  MessengerPage(d) = 1;
  CheckTab(d, 71302);
  HideOtherPages(d);
  SetShown(d, 71338, 1);
  d.RemoveNonFixedControls();
  struct Button {
    uint32_t id;
    int32_t x;
    int32_t slot;
  };
  static constexpr Button kButtons[] = {
      {71339, 94, 56}, {71340, 163, 57}, {71336, 236, 54}, {71337, 305, 55}};
  const bool game_runs = GetEventMapPort().IsMinigameArmed();
  for (const Button& b : kButtons) {
    d.AddButton(b.id, b.x, 346, Slot(b.slot), 0, 0, nullptr);
    if (game_runs) SetShown(d, b.id, 0);
  }
  GetMessengerWindowState().LetterWindowStep = 1;
}

void WritePage(CGUIDialog& d, const char16_t* name) {
  MessengerPage(d) = 2;
  CheckTab(d, 71303);
  HideOtherPages(d);
  d.RemoveNonFixedControlsExcept(71341, 71342, 71353, 0, 0);
  AddRadioWhenMissing(d, 71341, 17, 57, 58, 1);
  AddRadioWhenMissing(d, 71342, 101, 57, 59, 0);
  AddRadioWhenMissing(d, 71353, 185, 57, 60, 0);
  CGUIIMEEditBox* to = nullptr;
  d.AddIMEEditBox(71345, nullptr, 13, 117, 99, 94, 191, 81, 0, &to);
  if (to != nullptr) d.RequestFocus(to);
  CGUIIMEEditBox* body = nullptr;
  d.AddIMEEditBox(71346, nullptr, 180, 1620, 39, 115, 368, 165, 0, &body);
  if (body != nullptr) {
    body->multiLine = 1;
    body->lineSpacing = 15;
  }
  GetMessengerWindowState().LetterTextColour = kLetterColour;
  d.AddButton(71343, 163, 346, Slot(63), 0, 0, nullptr);
  d.AddButton(71344, 236, 346, Slot(64), 0, 0, nullptr);
  if (name != nullptr && to != nullptr && body != nullptr) {
    std::u16string recipient(name);
    if (recipient.size() > 63) recipient.resize(63);
    to->buffer.InsertRange(recipient.data(), recipient.data() + recipient.size());
    body->buffer.Clear();
    d.RequestFocus(body);
    body->OnFocusIn();
  }
  GetMessengerWindowState().LetterWindowStep = 1;
}

void CouplePage(CGUIDialog& d) {
  MessengerPage(d) = 12;
  HideOtherPages(d);
  d.RemoveNonFixedControls();
  // The couple system's relation kind 3 gives the two-button form; until that system keeps a
  // relation the page has the one button, drawn without the system's sprite.
  constexpr int32_t kCoupleRelationKind = 0;
  if (kCoupleRelationKind == 3) {
    d.AddButton(71430, 160, 346, nullptr, 0, 0, nullptr);
    d.AddButton(71442, 241, 346, nullptr, 0, 0, nullptr);
  } else {
    d.AddButton(71430, 200, 346, nullptr, 0, 0, nullptr);
  }
  for (uint32_t id : kCoupleStatics) SetShown(d, id, 1);
}

void BlockPage(CGUIDialog& d) {
  uint8_t m[2] = {};
  PutLe16(m, 3050);
  GetMessengerServer().SendCopyMsg<3050>(m);
  MessengerPage(d) = 15;
  HideOtherPages(d);
  d.RemoveNonFixedControls();
  SetShown(d, 71416, 1);
  SetShown(d, 71423, 1);
  d.AddButton(71418, 164, 346, Slot(692), 0, 0, nullptr);
  d.AddButton(71419, 235, 346, Slot(693), 0, 0, nullptr);
  GetMessengerWindowState().LetterWindowStep = 1;
}

void RecruitTabsPage(CGUIDialog& d) {
  for (uint32_t id : {71560u, 71567u, 71556u, 71557u}) SetShown(d, id, 0);
  for (uint32_t id = 71561; id <= 71565; ++id) SetShown(d, id, 0);
  d.RemoveNonFixedControlsExcept(71446, 71447, 71448, 0, 0);
  AddRadioWhenMissing(d, 71446, 17, 57, 84, 1);
  AddRadioWhenMissing(d, 71447, 101, 57, 85, 0);
  AddRadioWhenMissing(d, 71448, 185, 57, 86, 0);
}

void AddFollowerButtonsWhenMissing(CGUIDialog& d) {
  if (d.GetControlById(71568) != nullptr) return;
  d.AddButton(71568, 126, 346, Slot(108), 0, 0, nullptr);
  d.AddButton(71573, 199, 346, Slot(109), 0, 0, nullptr);
  d.AddButton(71576, 272, 346, Slot(110), 0, 0, nullptr);
}

void FollowersPage(CGUIDialog& d) {
  MessengerPage(d) = 19;
  HideOtherPages(d);
  CheckTab(d, 71306);
  d.RemoveNonFixedControls();
  for (uint32_t id : {71341u, 71342u, 71353u}) SetShown(d, id, 0);
  if (d.GetControlById(71552) == nullptr) {
    d.AddStatic(71552, 57, 116, nullptr, 0, 1, nullptr);
    d.AddStatic(71553, 147, 116, nullptr, 0, 1, nullptr);
    d.AddStatic(71554, 233, 116, nullptr, 0, 1, nullptr);
    d.AddStatic(71558, 385, 123, nullptr, 0, 1, nullptr);
  }
  if (d.GetControlById(71551) == nullptr) {
    d.AddStatic(71551, 210, 70, nullptr, 0, 1, nullptr);
    CGUIStatic* fee = nullptr;
    d.AddStatic(71555, 367, 64, nullptr, 0, 1, &fee);
    if (fee != nullptr) fee->SetSize(56, 17);
    d.AddStatic(71556, 385, 91, nullptr, 0, 1, nullptr);
    d.AddStatic(71557, 385, 107, nullptr, 0, 1, nullptr);
    d.AddRadioButton(71559, 2, 26, 154, Slot(104), 0, 1, 0, nullptr);
    d.AddRadioButton(71566, 2, 80, 154, Slot(105), 0, 1, 0, nullptr);
  }
  AddFollowerButtonsWhenMissing(d);
  for (uint32_t id : {71568u, 71573u, 71576u, 71560u, 71567u}) SetShown(d, id, 0);
  for (uint32_t id = 71561; id <= 71565; ++id) SetShown(d, id, 0);
  CGUIListControl* followers = List(d, 71560);
  if (followers != nullptr) followers->RemoveAllRows();
  if (GetMessengerWindowState().FollowerSelectionName.empty()) {
    for (uint32_t value : {1u, 2u}) {
      uint8_t m[6] = {};
      PutLe16(m, 3923);
      PutLe32(m + 2, value);
      GetMessengerServer().SendMsg<3923>(m);
    }
  }
  for (uint32_t id = 71551; id <= 71558; ++id) SetShown(d, id, 1);
  SetShown(d, 71559, 1);
  CheckTab(d, 71559);
  SetShown(d, 71566, 1);
  SetShown(d, 71560, 1);
  GetMessengerServer().UpdateDialogA(GetMessengerServer().Records().masterInfo.data());
  AddFollowerButtonsWhenMissing(d);
  const bool room = followers == nullptr || followers->GetRowCount() < 5;
  switch (GetMessengerServer().followerRole) {
    case 1:
      if (d.GetControlById(71579) == nullptr)
        d.AddButton(71579, 357, 153, Slot(107), 0, 0, nullptr);
      SetShown(d, 71568, room ? 1 : 0);
      SetShown(d, 71573, 1);
      SetShown(d, 71576, 0);
      break;
    case 2:
      SetShown(d, 71568, 0);
      SetShown(d, 71573, 0);
      SetShown(d, 71576, 1);
      break;
    case 0:
      SetShown(d, 71568, room ? 1 : 0);
      SetShown(d, 71573, 0);
      SetShown(d, 71576, 0);
      break;
    default:
      break;
  }
  SetShown(d, 71560, 1);
}

}  // namespace

void ToggleLetterWindow(MyStage*, CGUIDialog& dialog, int32_t page, uint8_t toggle,
                        const char16_t* name) {
  if (toggle != 0 && dialog.visible != 0) {
    dialog.SetVisible(0);
    return;
  }
  if (dialog.visible == 0) dialog.SetVisible(1);
  switch (page) {
    case 0:
      FriendsPage(dialog);
      break;
    case 1:
      PartyPage(dialog);
      break;
    case 2:
      WritePage(dialog, name);
      break;
    case 12:
      CouplePage(dialog);
      break;
    case 15:
      BlockPage(dialog);
      break;
    case 16:
      RecruitTabsPage(dialog);
      break;
    case 19:
      FollowersPage(dialog);
      break;
    default:
      break;
  }
  dialog.Refresh();
}

void LetterWindow::ToggleLetterWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle,
                                      const char16_t* name) {
  vaelmoor::ToggleLetterWindow(g_pMyStage, dialog, page, toggle, name);
}

}  // namespace vaelmoor
