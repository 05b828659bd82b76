/*
 * Answers clicks on the chat target menu, the channel filter boxes, the shop close button and the
 * minimap controls. Choosing a chat tab is a chain in which each step feeds the next: the mode and
 * its preset row are written to the stage's chat state, the filter boxes are set from that row,
 * and the chat list is rebuilt from the boxes. The handler stores nothing itself; the state lives
 * in the stage and in the dialogs' controls.
 */
#include "ui/events/chat_shop_controls_case.h"

#include <utility>

#include "gui/feature_window_port.h"
#include "gui/gui_check_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/minimap_ids.h"
#include "gui/shop_state.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/event_map_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_world_map.h"
#include "ui/chat_dialogs.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/chat_window.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/dialogs/minimap_layout.h"
#include "ui/events/case_helpers.h"
#include "ui/events/chat_tab_buttons.h"
#include "ui/events/fate_war_join.h"
#include "ui/events/minimap_buttons.h"

namespace vaelmoor {
namespace {

bool Visible(uint32_t dialogId) {
  const CGUIDialog* d = FindDialog(dialogId);
  return d != nullptr && d->visible;
}

// While one of the auction dialogs is visible, or on a map that IsGtEventMap reports, the click
// changes nothing, so a menu that is already open stays open as well.
void ToggleTargetMenu() {
  if (Visible(kAuctionBuyDialogId) || Visible(kAuctionSellDialogId) ||
      Visible(kAuctionSearchDialogId) || GetEventMapPort().IsGtEventMap())
    return;
  CGUIDialog& menu = GetChatDialogs().TargetMenu();
  menu.SetVisible(menu.visible ? 0 : 1);
}

void ClearCaption() {
  if (CGUIStatic* caption = GetChatDialogs().Window().GetStatic(kChatTargetCaption))
    caption->SetTextNoResize(u"");
}

// Without a stage the mode is silently dropped, while the callers still go on to update the
// dialogs.
void SetChatMode(int8_t mode) {
  if (g_pMyStage != nullptr) g_pMyStage->Chat().ChatTab = mode;
}

// The preset has to be written before ApplyChatTabFilter copies it to the boxes, and
// OnChatTabButton comes last because it picks the chat lines by those boxes. Mode 2, for example,
// sets preset [2][2], so box 2 ends up checked and the lines of channel 2 are listed.
void SetChatTarget(int8_t mode) {
  SetChatMode(mode);
  // Every tab but the seventh keeps its own channel shown.
  if (g_pMyStage != nullptr && mode >= 0 && mode < 6) {
    const auto tab = static_cast<size_t>(mode);
    g_pMyStage->Chat().ChatTabFilterPresets[tab][tab] = 1;
  }
  CGUIDialog::ClearFocus();
  GetChatDialogs().TargetMenu().SetVisible(0);
  ApplyChatTabFilter(mode);
  ClearCaption();
  OnChatTabButton();
}

// The tab menu's radios, one handler a tab.
void OnChatTabMenuAll() {
  SetChatTarget(0);
}

void OnChatTabMenuGuild() {
  SetChatTarget(1);
}

void OnChatTabMenuParty() {
  SetChatTarget(2);
}

void OnChatTabMenuAlli() {
  SetChatTarget(4);
}

void OnChatTabMenuMentor() {
  SetChatTarget(5);
}

void OnChatTabMenuSeventh() {
  SetChatTarget(6);
}

// An id without a case of its own, such as kChatTargetAll, becomes mode 0. Mode 3 has no entry
// because the whisper choice goes through OnChatTargetInput instead.
void OnChatTabMenu(uint32_t id) {
  switch (id) {
    case kChatTargetTab1:
      return OnChatTabMenuGuild();
    case kChatTargetTab2:
      return OnChatTabMenuParty();
    case kChatTargetTab4:
      return OnChatTabMenuAlli();
    case kChatTargetTab5:
      return OnChatTabMenuMentor();
    case kChatTargetTab6:
      return OnChatTabMenuSeventh();
    default:
      return OnChatTabMenuAll();
  }
}

// The shops close together: both hidden and emptied, the shop's drag reference dropped.
void CloseShopDialogs() {
  for (const auto& [dialog, list] : {std::pair{kShopRepurchaseDialogId, kShopRepurchaseList},
                                     std::pair{kNpcShopDialogId, kShopGoodsList}}) {
    CGUIDialog* d = FindDialog(dialog);
    // A missing dialog is skipped without ending the loop, so the other shop still closes, and
    // SaleItem is cleared in either case.
    if (d == nullptr) continue;
    d->SetVisible(0);
    if (CGUIListBoxMCol* rows = d->GetListBoxMCol(list)) rows->RemoveAllItems();
  }
  SaleItem.Clear();
}

// The result is inverted: false when HideCountBoxAndOwner returns true. This makes the shop close
// button the one control here whose event can end with false.
bool CloseShops(GuiEvent& event) {
  CloseShopDialogs();
  return !HideCountBoxAndOwner(event);
}

// Sets the mode and opens the text box but leaves the filter boxes and the chat list as they were.
void OnChatTargetInput() {
  SetChatMode(3);
  CGUIDialog::ClearFocus();
  GetChatDialogs().TargetMenu().SetVisible(0);
  ShowTextBox(1043034, 37620);
}

}  // namespace

void ApplyChatTabFilter(int32_t mode) {
  constexpr uint32_t kBoxes = 7;
  CGUIDialog& bar = GetChatDialogs().FilterBar();
  // The cast gives null both for a missing control and for one that is not a check box, so both
  // loops below test it before use.
  auto box = [&bar](uint32_t c) {
    return dynamic_cast<CGUICheckBox*>(bar.GetControlById(ChatWindow::kFirstBox + c));
  };
  // Every box goes off first, so a mode without a row (-1) leaves all seven unchecked.
  for (uint32_t c = 0; c < kBoxes; ++c)
    if (CGUICheckBox* b = box(c); b != nullptr && b->checked) b->SetCheckedInternal(0, 0);
  // Rows 0 to 6 are valid. A row with only entries 0 and 2 set leaves exactly boxes 0 and 2
  // checked, since the loop above has cleared the others.
  if (g_pMyStage == nullptr || mode < 0 || mode >= static_cast<int32_t>(kBoxes)) return;
  const auto& row = g_pMyStage->Chat().ChatTabFilterPresets[static_cast<size_t>(mode)];
  for (uint32_t c = 0; c < kBoxes; ++c)
    if (CGUICheckBox* b = box(c); b != nullptr && row[c] != 0) b->SetCheckedInternal(1, 0);
}

bool ChatShopControlsCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 20102:
    case 20103:
      return true;
    case kChatTargetButton:
      ToggleTargetMenu();
      return true;
    case kChatTargetWhisper:
      OnChatTargetInput();
      return true;
    case kChatTargetTab1:
    case kChatTargetTab2:
    case kChatTargetTab4:
    case kChatTargetTab5:
    case kChatTargetAll:
    case kChatTargetTab6:
      // The reset runs first so that a whisper name box left from an earlier choice is gone. It
      // passes through mode 0, which SetChatTarget then overwrites with the chosen tab's mode.
      ResetChatTarget();
      OnChatTabMenu(event.id);
      return true;
    case kShopOutButton:
      return CloseShops(event);
    case kMinimapEnlargeButton:
      if (GetFeatureWindowPort().IsTraGrMap())
        AddTextNotice(1010141, 255, 0, 0, 1600);
      else
        OnMinimapEnlargeButton();
      return true;
    case kMinimapShrinkButton:
      LayoutMinimapDialog();
      return true;
    case kMinimapWorldMapButton:
      if (g_pMyStage != nullptr) OpenWorldMapView(*g_pMyStage);
      return true;
    case kMinimapQuestHelperTab:
      OnMinimapQuestHelperTab();
      return true;
    case kMinimapNpcSearchTab:
      OnMinimapNpcSearchTab();
      return true;
    case kMinimapGuildButton:
      OnMinimapGuildButton();
      return true;
    case kMinimapChannelYes:
      HideOwnerDialogResetHover(event.control);
      OnChannelChangeConfirm();
      return true;
    case kMinimapFriendWhisperButton:
    case kMinimapAreaWhisperButton:
      OnNotifyWhisperButton();
      return true;
    case kMinimapFriendLetterButton:
      OnNotifyLetterButton();
      return true;
    case kMinimapFriendChatButton:
      if (CGUIDialog* note = FindDialog(kMinimapFriendMenuDialogId)) note->SetVisible(0);
      ShowTextBox(100011);
      return true;
    default:
      break;
  }
  // The boxes are matched by range, and the distance from the first id is the channel: first box +
  // 2 is channel 2. The list is rebuilt after the toggle because the rebuild reads the boxes.
  if (event.id >= kChatFilterFirstBox && event.id <= kChatFilterLastBox) {
    ToggleChatChannelFilter(static_cast<int32_t>(event.id),
                            static_cast<int32_t>(event.id) - kChatFilterFirstBox);
    OnChatTabButton();
  }
  return true;
}

// Sets the boxes but does not refill the chat list; a caller that needs the lines to match must
// run OnChatTabButton afterwards, as SetChatTarget does.
void ResetChatTarget() {
  SystemMessageDialog.RemoveControl(kSystemMessageWhisperNameBox);
  ClearCaption();
  SetChatMode(0);
  // The all-chat always shows normal chat again, whatever the saved settings left.
  if (g_pMyStage != nullptr) g_pMyStage->Chat().ChatTabFilterPresets[0][0] = 1;
  ApplyChatTabFilter(0);
  if (CGUIControl* list = GetChatDialogs().Window().GetControlById(kChatList)) list->visible = 1;
}

}  // namespace vaelmoor
