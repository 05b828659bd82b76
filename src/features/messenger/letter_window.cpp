/*
 * Lays out the messenger dialog one page at a time: ToggleLetterWindow settles whether the window
 * opens, closes or stays, then hands the dialog to the function for the wanted page. Lists and
 * statics that belong to the dialog are hidden and shown again, while buttons, tabs and edit boxes
 * are dropped and added anew. That is why a page function hides first, removes second, and adds or
 * shows last. The friends, block and followers pages also send requests to the messenger server
 * for their data, and the followers page picks its buttons by the role kept there.
 */
#include "features/messenger/letter_window.h"

#include <cstdint>
#include <string>

#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/events/messenger_window_controls.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kLetterColour = 0xFF32FF32;
// The lists, statics and buttons that a page switch hides unless the page shows them.
constexpr uint32_t kPageListIds[] = {kMessengerFriendList,         kMessengerPartyList,
                                     kMessengerReceivedLetterList, kMessengerSentLetterList,
                                     kMessengerCheckedList,        kMessengerRoomList,
                                     kMessengerBlockList,          kMessengerBlockSecondList,
                                     kMessengerFollowerList,       kMessengerGraduateList};
// HideOtherPages hides this set and CouplePage shows the same set, so an id added here is handled
// by both.
constexpr uint32_t kCoupleStatics[] = {kMessengerCouplePartnerName,   kMessengerCoupleNumberText,
                                       kMessengerCoupleValueText,     kMessengerCoupleJobText,
                                       kMessengerCoupleAttributeText, kMessengerCoupleOtherName,
                                       kMessengerCoupleStatusText,    kMessengerCoupleDateText,
                                       kMessengerCoupleTimeText,      kMessengerCoupleChannelText};

// An id the dialog does not hold is skipped, which lets a page hide controls that another page may
// not have made yet.
void SetShown(CGUIDialog& d, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

// Null when the id is missing or the control is not a list, so callers test the result before
// touching rows.
CGUIListControl* List(CGUIDialog& d, uint32_t id) {
  return dynamic_cast<CGUIListControl*>(d.GetControl(id, kGuiListControl));
}

// Every page's lists and statics hidden, the follower lists emptied, the fee buttons hidden.
void HideOtherPages(CGUIDialog& d) {
  for (uint32_t id : kPageListIds) SetShown(d, id, 0);
  for (uint32_t id : kCoupleStatics) SetShown(d, id, 0);
  for (uint32_t id : {kMessengerMasterCounterA, kMessengerMasterCounterB}) SetShown(d, id, 0);
  // The fee buttons are reached by counting from the first id to the last, both included, so their
  // ids have to stay consecutive.
  for (uint32_t id = kMessengerFeeReceiveFirst; id <= kMessengerFeeReceiveLast; ++id)
    SetShown(d, id, 0);
  // The follower lists lose their rows as well as their visibility. The friend list keeps its rows
  // here, and FriendsPage decides for itself when to empty it.
  for (uint32_t id : {kMessengerFollowerList, kMessengerGraduateList})
    if (CGUIListControl* list = List(d, id)) list->RemoveAllRows();
}

void CheckTab(CGUIDialog& d, uint32_t id) {
  if (auto* tab = dynamic_cast<CGUIRadioButton*>(d.GetControl(id, kGuiRadioButton)))
    tab->SetChecked(1, 1, 0);
}

// The id test keeps a refresh from adding a second radio under the same id. A radio that is
// already there keeps its own state, so `checked` counts for a new one alone.
void AddRadioWhenMissing(CGUIDialog& d, uint32_t id, int32_t x, int32_t y, int32_t slot,
                         uint8_t checked) {
  if (d.GetControlById(id) == nullptr)
    d.AddRadioButton(id, 2, x, y, GlobalSpriteAt(slot), 0, 0, checked, nullptr);
}

void SendIdOnly3600() {
  GetMessengerServer().SendMsg<3600>();
}

void FriendsPage(CGUIDialog& d) {
  CGUIListControl* friends = List(d, kMessengerFriendList);
  // A visible list means the friends page is already up, and then the rows stay and nothing is
  // asked. The test has to come before HideOtherPages, which hides this very list.
  if (friends != nullptr && friends->visible == 0) {
    friends->RemoveAllRows();
    SendIdOnly3600();
  }
  MessengerPage(d) = 0;
  HideOtherPages(d);
  SetShown(d, kMessengerFriendList, 1);
  // Removal comes before the buttons are added, so that laying out the same page twice does not
  // leave two sets of them.
  d.RemoveNonFixedControls();
  d.AddButton(kMessengerWhisperButton, 90, 346, GlobalSpriteAt(49), 0, 0, nullptr);
  d.AddButton(kMessengerFriendDeleteButton, 162, 346, GlobalSpriteAt(51), 0, 0, nullptr);
  d.AddButton(kMessengerRoomCallButton, 235, 346, GlobalSpriteAt(689), 0, 0, nullptr);
  d.AddButton(kMessengerBlockFriendButton, 310, 346, GlobalSpriteAt(692), 0, 0, nullptr);
  d.AddButton(kMessengerFriendViewButton, 10, 330, GlobalSpriteAt(68), 0, 0, nullptr);
  static constexpr int32_t kSortX[] = {25, 110, 230, 356};
  // Radio k takes id kMessengerSortRadio0 + k and sprite slot 71 + k, so the four use slots 71 to
  // 74, and the first one starts checked.
  for (uint32_t k = 0; k < 4; ++k)
    d.AddRadioButton(kMessengerSortRadio0 + k, 2, kSortX[k], 63,
                     GlobalSpriteAt(71 + static_cast<int32_t>(k)), 0, 0, k == 0 ? 1 : 0, nullptr);
  d.AddStatic(kMessengerRoomCallHelp, 0, 0, nullptr, 0, 0, nullptr);
}

void PartyPage(CGUIDialog& d) {
  MessengerPage(d) = 1;
  CheckTab(d, kMessengerPartyTab);
  HideOtherPages(d);
  SetShown(d, kMessengerPartyList, 1);
  d.RemoveNonFixedControls();
  struct Button {
    uint32_t id;
    int32_t x;
    int32_t slot;
  };
  static constexpr Button kButtons[] = {{kMessengerPartyAddButton, 94, 56},
                                        {kMessengerPartyMemberButton, 163, 57},
                                        {kMessengerPartyMemberByIdButton, 236, 54},
                                        {kMessengerPartyLeaveButton, 305, 55}};
  const bool game_runs = GetEventMapPort().IsMinigameArmed();
  // The buttons are made even while a minigame is armed and are hidden right after, so lookups by
  // id still find them.
  for (const Button& b : kButtons) {
    d.AddButton(b.id, b.x, 346, GlobalSpriteAt(b.slot), 0, 0, nullptr);
    if (game_runs) SetShown(d, b.id, 0);
  }
  GetMessengerWindowState().LetterWindowStep = 1;
}

// Without a name both fields start empty and the recipient field has the focus. With a name, the
// recipient is filled in and the focus moves on to the letter's text.
void WritePage(CGUIDialog& d, const char16_t* name) {
  MessengerPage(d) = 2;
  CheckTab(d, kMessengerLettersTab);
  HideOtherPages(d);
  // The three letter tabs survive the removal, so the add calls below make just those that are
  // missing.
  d.RemoveNonFixedControlsExcept(kMessengerLetterWriteTab, kMessengerReceivedLettersTab,
                                 kMessengerSentLettersTab, 0, 0);
  AddRadioWhenMissing(d, kMessengerLetterWriteTab, 17, 57, 58, 1);
  AddRadioWhenMissing(d, kMessengerReceivedLettersTab, 101, 57, 59, 0);
  AddRadioWhenMissing(d, kMessengerSentLettersTab, 185, 57, 60, 0);
  // Both pointers start null and are tested before use, because a box that was not made leaves
  // nothing to focus or fill.
  CGUIIMEEditBox* to = nullptr;
  d.AddIMEEditBox(kMessengerLetterToEdit, nullptr, 13, 117, 99, 94, 191, 81, 0, &to);
  if (to != nullptr) d.RequestFocus(to);
  CGUIIMEEditBox* body = nullptr;
  d.AddIMEEditBox(kMessengerLetterTextEdit, nullptr, 180, 1620, 39, 115, 368, 165, 0, &body);
  if (body != nullptr) {
    body->multiLine = 1;
    body->lineSpacing = 15;
  }
  GetMessengerWindowState().LetterTextColour = kLetterColour;
  d.AddButton(kMessengerLetterSendButton, 163, 346, GlobalSpriteAt(63), 0, 0, nullptr);
  d.AddButton(kMessengerLetterCancelButton, 236, 346, GlobalSpriteAt(64), 0, 0, nullptr);
  if (name != nullptr && to != nullptr && body != nullptr) {
    std::u16string recipient(name);
    // The recipient is cut to 63 UTF-16 units before it goes into the edit buffer: a name of 70
    // units loses its last 7.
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
    d.AddButton(kMessengerCoupleButton, 160, 346, nullptr, 0, 0, nullptr);
    d.AddButton(kMessengerCoupleMoveButton, 241, 346, nullptr, 0, 0, nullptr);
  } else {
    d.AddButton(kMessengerCoupleButton, 200, 346, nullptr, 0, 0, nullptr);
  }
  // This has to follow HideOtherPages, which has just hidden the same statics.
  for (uint32_t id : kCoupleStatics) SetShown(d, id, 1);
}

void BlockPage(CGUIDialog& d) {
  // The block list is asked for on each call, a refresh of the open page included, unlike the
  // friends page, which asks when its list was hidden.
  GetMessengerServer().SendCopyMsg<3050>();
  MessengerPage(d) = 15;
  HideOtherPages(d);
  d.RemoveNonFixedControls();
  SetShown(d, kMessengerBlockList, 1);
  SetShown(d, kMessengerBlockSecondList, 1);
  d.AddButton(kMessengerBlockAddButton, 164, 346, GlobalSpriteAt(692), 0, 0, nullptr);
  d.AddButton(kMessengerBlockRemoveButton, 235, 346, GlobalSpriteAt(693), 0, 0, nullptr);
  GetMessengerWindowState().LetterWindowStep = 1;
}

// Lays the three recruitment tabs over the dialog and hides the follower controls. It neither
// writes the page number nor calls HideOtherPages, so both the number and the other lists stay as
// the page before left them.
void RecruitTabsPage(CGUIDialog& d) {
  for (uint32_t id : {kMessengerFollowerList, kMessengerGraduateList, kMessengerMasterCounterA,
                      kMessengerMasterCounterB})
    SetShown(d, id, 0);
  for (uint32_t id = kMessengerFeeReceiveFirst; id <= kMessengerFeeReceiveLast; ++id)
    SetShown(d, id, 0);
  d.RemoveNonFixedControlsExcept(kMessengerRecruitRegisterTab, kMessengerRecruitSearchTab,
                                 kMessengerRecruitThirdTab, 0, 0);
  AddRadioWhenMissing(d, kMessengerRecruitRegisterTab, 17, 57, 84, 1);
  AddRadioWhenMissing(d, kMessengerRecruitSearchTab, 101, 57, 85, 0);
  AddRadioWhenMissing(d, kMessengerRecruitThirdTab, 185, 57, 86, 0);
}

void AddFollowerButtonsWhenMissing(CGUIDialog& d) {
  // The invite button stands for all three, which are added together. With it present the call
  // does nothing, so FollowersPage can call this twice.
  if (d.GetControlById(kMessengerFollowerInviteButton) != nullptr) return;
  d.AddButton(kMessengerFollowerInviteButton, 126, 346, GlobalSpriteAt(108), 0, 0, nullptr);
  d.AddButton(kMessengerFollowerConfirmButton, 199, 346, GlobalSpriteAt(109), 0, 0, nullptr);
  d.AddButton(kMessengerFollowerLeaveButton, 272, 346, GlobalSpriteAt(110), 0, 0, nullptr);
}

// Builds the followers page in passes: hide everything, add what is missing, ask for the lists,
// show the fixed parts, then let the role decide about the buttons.
void FollowersPage(CGUIDialog& d) {
  MessengerPage(d) = 19;
  HideOtherPages(d);
  CheckTab(d, kMessengerFollowersTab);
  d.RemoveNonFixedControls();
  for (uint32_t id :
       {kMessengerLetterWriteTab, kMessengerReceivedLettersTab, kMessengerSentLettersTab})
    SetShown(d, id, 0);
  // One id is tested for the whole group, so the four statics have to be added and removed
  // together. The group under kMessengerMasterPoints follows the same rule.
  if (d.GetControlById(kMessengerMasterLevel) == nullptr) {
    d.AddStatic(kMessengerMasterLevel, 57, 116, nullptr, 0, 1, nullptr);
    d.AddStatic(kMessengerMasterName, 147, 116, nullptr, 0, 1, nullptr);
    d.AddStatic(kMessengerMasterChannel, 233, 116, nullptr, 0, 1, nullptr);
    d.AddStatic(kMessengerMasterValue, 385, 123, nullptr, 0, 1, nullptr);
  }
  if (d.GetControlById(kMessengerMasterPoints) == nullptr) {
    d.AddStatic(kMessengerMasterPoints, 210, 70, nullptr, 0, 1, nullptr);
    CGUIStatic* fee = nullptr;
    d.AddStatic(kMessengerMasterFee, 367, 64, nullptr, 0, 1, &fee);
    if (fee != nullptr) fee->SetSize(56, 17);
    d.AddStatic(kMessengerMasterCounterA, 385, 91, nullptr, 0, 1, nullptr);
    d.AddStatic(kMessengerMasterCounterB, 385, 107, nullptr, 0, 1, nullptr);
    d.AddRadioButton(kMessengerFollowerTab, 2, 26, 154, GlobalSpriteAt(104), 0, 1, 0, nullptr);
    d.AddRadioButton(kMessengerGraduateTab, 2, 80, 154, GlobalSpriteAt(105), 0, 1, 0, nullptr);
  }
  AddFollowerButtonsWhenMissing(d);
  for (uint32_t id :
       {kMessengerFollowerInviteButton, kMessengerFollowerConfirmButton,
        kMessengerFollowerLeaveButton, kMessengerFollowerList, kMessengerGraduateList})
    SetShown(d, id, 0);
  for (uint32_t id = kMessengerFeeReceiveFirst; id <= kMessengerFeeReceiveLast; ++id)
    SetShown(d, id, 0);
  CGUIListControl* followers = List(d, kMessengerFollowerList);
  if (followers != nullptr) followers->RemoveAllRows();
  // With no follower selected, message 3923 goes out twice, with the values 1 and 2. A selected
  // name skips both requests.
  if (GetMessengerWindowState().FollowerSelectionName.empty()) {
    for (uint32_t value : {1u, 2u}) {
      uint8_t m[6] = {};
      // The value follows two zero bytes in little-endian order, so 2 is sent as 00 00 02 00 00
      // 00.
      PutLe32(m + 2, value);
      GetMessengerServer().SendMsg<3923>(m);
    }
  }
  // Shows every id in the numeric range from points to value, so this step depends on how those
  // ids are numbered.
  for (uint32_t id = kMessengerMasterPoints; id <= kMessengerMasterValue; ++id) SetShown(d, id, 1);
  SetShown(d, kMessengerFollowerTab, 1);
  CheckTab(d, kMessengerFollowerTab);
  SetShown(d, kMessengerGraduateTab, 1);
  SetShown(d, kMessengerFollowerList, 1);
  GetMessengerServer().UpdateDialogA(GetMessengerServer().Records().masterInfo.data());
  AddFollowerButtonsWhenMissing(d);
  // Fewer than five rows leaves room for an invitation, and so does a missing list. The rows were
  // emptied above, so the count covers what was added since then.
  const bool room = followers == nullptr || followers->GetRowCount() < 5;
  // Role 1 may invite while there is room, confirm, and change the fee; role 2 may leave; role 0
  // may invite while there is room. Another value leaves the buttons as they stand.
  switch (GetMessengerServer().followerRole) {
    case 1:
      if (d.GetControlById(kMessengerChangeFeeButton) == nullptr)
        d.AddButton(kMessengerChangeFeeButton, 357, 153, GlobalSpriteAt(107), 0, 0, nullptr);
      SetShown(d, kMessengerFollowerInviteButton, room ? 1 : 0);
      SetShown(d, kMessengerFollowerConfirmButton, 1);
      SetShown(d, kMessengerFollowerLeaveButton, 0);
      break;
    case 2:
      SetShown(d, kMessengerFollowerInviteButton, 0);
      SetShown(d, kMessengerFollowerConfirmButton, 0);
      SetShown(d, kMessengerFollowerLeaveButton, 1);
      break;
    case 0:
      SetShown(d, kMessengerFollowerInviteButton, room ? 1 : 0);
      SetShown(d, kMessengerFollowerConfirmButton, 0);
      SetShown(d, kMessengerFollowerLeaveButton, 0);
      break;
    default:
      break;
  }
  SetShown(d, kMessengerFollowerList, 1);
}

}  // namespace

void ToggleLetterWindow(MyStage*, CGUIDialog& dialog, int32_t page, uint8_t toggle,
                        const char16_t* name) {
  // A toggle on a visible window closes it and builds nothing. With `toggle` 0 a visible window
  // stays open and its page is laid out again.
  if (toggle != 0 && dialog.visible != 0) {
    dialog.SetVisible(0);
    return;
  }
  if (dialog.visible == 0) dialog.SetVisible(1);
  // A page number without a case changes no controls, yet the window has been opened and is still
  // refreshed below.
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

}  // namespace vaelmoor
