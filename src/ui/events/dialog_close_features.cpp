/*
 * Puts the feature windows and the state behind them back to a starting point when a shared close
 * button is pressed. Two functions switch on the dialog's id: RunDialogCloseCleanups calls
 * RunDialogCloseFeatureCleanups early, and RunDialogCloseFeatureTail after the last step that can
 * refuse, so the tail's work is left undone when the dialog stays open. The beauty shop has a part
 * in both. Much of what is reset lives outside the dialogs, in the stage state, UiState and the
 * messenger state, and would otherwise carry over to the next opening.
 */
#include "ui/events/dialog_close_features.h"

#include "gui/beauty_shop_ids.h"
#include "gui/event_league_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/feature_window_port.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/guild_cafe_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/messenger_window_ids.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/preview_players.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/events/look_change_apply.h"
#include "ui/gamble_system_port.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// Both ends are included, so 71992 to 72001 empties ten slots. Ids without a slot are passed over.
void EmptyClosedSlotRange(CGUIDialog& d, uint32_t first, uint32_t last) {
  for (uint32_t id = first; id <= last; ++id)
    if (CGUISlot* slot = d.GetSlot(id)) slot->SetContent(-1, -1, -1);
}

void HideClosedCompanion(uint32_t id) {
  if (CGUIDialog* d = FindDialog(id)) d->SetVisible(0);
}

// The refine dialog gives its five items back and stops both of its effects.
void CloseRefineDialog(CGUIDialog& refine) {
  EmptyClosedSlotRange(refine, kEquipRefineEquipmentCell, kEquipRefineResultCell);
  // The cells belong to the dialog and are emptied even without an own state; the two effect flags
  // need one.
  if (g_pMyInfoState == nullptr) return;
  EquipRefineState& state = g_pMyInfoState->Display().equipRefine;
  state.basic = 0;
  state.catalyst = 0;
}

// The 25 numbered buttons go hidden, each keeping its own number for the next opening.
void CloseNumberedButtons(CGUIDialog& d) {
  for (int32_t k = 0; k < 25; ++k) {
    // The button ids run on from the first cell, so k = 7 is the eighth button and gets 7 back as
    // its value.
    if (CGUIButton* button = d.GetButton(kEventBingoFirstCell + static_cast<uint32_t>(k))) {
      button->visible = 0;
      button->userValue1 = k;
    }
  }
}

// The shop's figure is reset with its turn: the next opening makes and dresses it anew.
void ForgetBeautyPreview() {
  if (jObject_Player* figure = BeautyPreviewCharacter()) figure->Reset();
  StageState& s = GetStageState();
  s.BeautyPreviewPartial = 0;
  s.BeautyPreviewRotation = {};
}

// The event notices and the guild cafe share one close: the web pages they host are let go.
void CloseEventNotices() {
  if (g_pMyStage != nullptr) {
    ResetPendingWindows(*g_pMyStage);
    MyStageWindowsData& w = g_pMyStage->WindowsData();
    w.WebPageStateA = w.WebPageStateB = w.WebPageStateC = 0;
  }
  // These are hidden with or without a stage, unlike the page states above, which live in it.
  for (uint32_t id : {29508u, 29510u, 29516u, 30031u}) HideClosedCompanion(id);
}

void CloseSoulWindow() {
  UiState& ui = GetUiState();
  if (ui.SoulItemIndex != 0 || ui.SoulItemParts[0] != 0 || ui.SoulItemParts[1] != 0) {
    ui.SoulItemIndex = 0;
    ui.SoulItemParts = {};
  }
  // The value goes back to -1 only together with the busy flag; with the flag at 0 it is left as
  // it stands.
  if (ui.SoulWindowBusy != 0) {
    ui.SoulWindowBusy = 0;
    ui.SoulWindowBusyValue = -1;
  }
}

void CloseSoulHelp(CGUIDialog& help, uint32_t workingId) {
  // Another close id leaves the soul window and the NPC shop state untouched here.
  if (workingId != 1) return;
  FoldSoulHelp(help);
  StageState& s = GetStageState();
  s.NpcShopStateBytes = {};
  s.NpcShopReopen = 1;
}

// The messenger starts its friend list over on the first view, and its friend card goes.
void CloseMessenger() {
  MessengerWindowState& s = GetMessengerWindowState();
  s.FriendListView = 1;
  // The sort choice goes back to the first radio only if the repeat flag was set; otherwise it
  // survives the close.
  if (s.FriendListSortRepeat != 0) {
    s.FriendListSortRepeat = 0;
    MessengerSelectedMenuId = kMessengerSortRadio0;
  }
  if (CGUIDialog* card = FindDialog(kFriendMenuDialogId)) {
    CGUIDialog::ClearFocus();
    card->focus = 0;
    card->SetVisible(0);
  }
}

}  // namespace

// The help page folds back into the soul window, which widens to show its skill list again.
void FoldSoulHelp(CGUIDialog& help) {
  help.SetVisible(0);
  CGUIDialog* soul = FindDialog(kSoulWindowDialogId);
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  // Without a visible soul window, or with m_soulForm at 0, hiding the help page is the whole
  // effect.
  if (soul != nullptr && soul->visible != 0 && own != nullptr && own->m_soulForm != 0) {
    CGUIDialog::ClearFocus();
    soul->focus = 0;
    GetUiState().SoulHelpOpen = 1;
    if (CGUIControl* text = soul->GetControl(kSoulSkillPanel, kGuiStatic)) text->visible = 1;
    if (CGUIControl* list = soul->GetControlById(kSkillWindowList)) list->visible = 1;
    // Grows by the help frame's width less 18: with a frame 300 wide, a soul window of 400 becomes
    // 682. The change is relative, so a second call with no narrowing in between would widen the
    // window again.
    soul->width += GuiFrameWidth(help.sprite, 0) - 18;
    soul->UpdateRect();
    // Placed from the new width, so it has to follow the widening: a width of 682 puts the button
    // at 656.
    if (CGUIButton* close = soul->GetButton(1)) close->SetX(soul->width - 26);
    soul->Refresh();
  }
}

void ResetInvenListToTop(CGUIDialog& dialog, uint32_t listId) {
  // The cast is unchecked and rests on the lookup asking for kGuiInvenListBox.
  auto* list = static_cast<CGUIInvenListBox*>(dialog.GetControl(listId, kGuiInvenListBox));
  if (list == nullptr) return;
  list->pressedCell = -1;
  list->scrollBar.position = 0;
  // Comes after the position is set, so that the bar's rectangles are worked out for the top of
  // the list.
  list->scrollBar.UpdateRects();
}

void RunDialogCloseFeatureCleanups(CGUIDialog& d, uint32_t workingId) {
  switch (d.id) {
    case kYutNoriBoardDialogId:
      GetFeatureWindowPort().ReleaseBoardGameSprites();
      break;
    case kEquipRefineDialogId:
      CloseRefineDialog(d);
      break;
    case 71987:
      EmptyClosedSlotRange(d, 71992, 72001);
      break;
    case 71919:
      CloseNumberedButtons(d);
      break;
    case kBeautyShopDialogId:
      ForgetBeautyPreview();
      break;
    case kGuildCafeDialogId:
    case kThirtyEventDialogId:
    case kAttendanceEventDialogId:
    case kOrbrinEventDialogId:
    case 30031:
      // Closing one of these five windows takes down the whole group, its companions included.
      CloseEventNotices();
      break;
    case 70826:
      GetGambleSystemPort().ResetGamble();
      break;
    case kUserInfoDialogId:
      if (g_pMyStage != nullptr) ClearUserInfoTarget(*g_pMyStage);
      break;
    case kSoulWindowDialogId:
      CloseSoulWindow();
      break;
    case kSoulHelpDialogId:
      CloseSoulHelp(d, workingId);
      break;
    default:
      break;
  }
}

void RunDialogCloseFeatureTail(CGUIDialog& d) {
  switch (d.id) {
    case kBeautyShopDialogId:
      GetStageState().BeautyPreviewRotation = {};
      if (g_pMyInfoState != nullptr) g_pMyInfoState->ClearItemBlock();
      ResetInvenListToTop(d, kBeautyShopLooksList);
      break;
    case kMessengerDialogId:
      CloseMessenger();
      break;
    case kLookChangeDialogId:
      CloseLookChangeWindow();
      break;
    default:
      break;
  }
}

}  // namespace vaelmoor
